/*
 * Turns a face name into a painted texture for one character. A request is first resolved to a
 * known name, which together with the character id forms the cache key; on a miss the painter
 * looks up the expression for that name and lays it over a canvas of plain skin. Shapes go down
 * back to front, so blush, eyes, brows and mouth depend on their drawing order. Positions and
 * sizes are fractions of the texture, with v growing downwards.
 */
#include "presentation/art/CharaFaces.h"

#include <numbers>
#include <string>

#include "presentation/art/ArtColor.h"
#include "presentation/art/MeshCache.h"
#include "presentation/art/TextureCanvas.h"

namespace Velmora::Art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Where the features sit on the face texture (u right, v down; the head's front is the middle).
constexpr float kEyeY = 0.53f;
// Half the distance between the eyes: their centres fall at u 0.355 and 0.645.
constexpr float kEyeX = 0.145f;
constexpr float kMouthY = 0.69f;

enum class Eye { Open, Happy, Closed, Squeeze, Round, Narrow };
enum class Mouth { Smile, Grin, Open, O, Pout, Flat };

// Left and right are meant as seen in the picture, so left is the eye at the smaller u. The
// defaults make up the normal face.
struct Expression {
    Eye left = Eye::Open;
    Eye right = Eye::Open;
    Mouth mouth = Mouth::Smile;
    float brows = 0;  // 0 none, > 0 frowning (inner ends down), < 0 raised
    bool blush = true;
};

// A name without a row here, "Normal" included, falls through to the default expression. A face
// added to kNamed therefore needs a row too, or it is cached under its own name but looks normal.
Expression ExpressionOf(std::string_view face) {
    if (face == CharaFaces::kAttack) return {Eye::Narrow, Eye::Narrow, Mouth::Open, 1, false};
    if (face == "Smile") return {Eye::Happy, Eye::Happy, Mouth::Grin, 0, true};
    if (face == "Wink") return {Eye::Open, Eye::Happy, Mouth::Grin, 0, true};
    if (face == "Surprised") return {Eye::Round, Eye::Round, Mouth::O, -1, false};
    if (face == "Shout") return {Eye::Squeeze, Eye::Squeeze, Mouth::Open, 1, true};
    if (face == "Closed") return {Eye::Closed, Eye::Closed, Mouth::Smile, 0, true};
    if (face == "Pout") return {Eye::Open, Eye::Open, Mouth::Pout, 0.6f, true};
    if (face == "Serious") return {Eye::Narrow, Eye::Narrow, Mouth::Flat, 0.8f, false};
    if (face == "Skill") return {Eye::Narrow, Eye::Narrow, Mouth::Grin, 0.7f, true};
    if (face == "SpellCard") return {Eye::Round, Eye::Round, Mouth::Open, -0.6f, true};
    if (face == "Calm") return {Eye::Narrow, Eye::Narrow, Mouth::Smile, 0, true};
    if (face == "Focus") return {Eye::Narrow, Eye::Narrow, Mouth::Flat, 0.4f, false};
    if (face == "Sleepy") return {Eye::Closed, Eye::Closed, Mouth::O, -0.3f, true};
    if (face == "Smirk") return {Eye::Narrow, Eye::Open, Mouth::Grin, 0.3f, false};
    return {};
}

// The side is -1 for the left eye and 1 for the right; multiplying horizontal offsets by it
// mirrors the details, so one set of numbers serves both eyes.
void DrawEye(TextureCanvas& c, const CharaLook& look, Eye eye, float x, float side) {
    const Color line = Shade(look.hair, 0.35f);
    const Vec2 centre{x, kEyeY};
    switch (eye) {
        case Eye::Open:
        case Eye::Round:
        case Eye::Narrow: {
            const float h = eye == Eye::Narrow ? 0.062f : 0.092f;
            const float w = eye == Eye::Round ? 0.064f : 0.058f;
            // The white is 0.008 larger than the iris, and the iris sits 0.008 lower, so their
            // lower edges meet and the white shows at the top and sides.
            c.FillEllipse(centre, {w + 0.008f, h + 0.008f}, Color::Rgb(0xffffff));
            c.FillEllipse(centre + Vec2{0, 0.008f}, {w, h}, look.eyes);
            const float pupil = eye == Eye::Round ? 0.45f : 0.6f;
            c.FillEllipse(centre + Vec2{0, 0.012f}, {w * pupil, h * pupil}, Shade(look.eyes, 0.3f));
            // The shine is shifted towards the nose on both eyes.
            c.FillEllipse(centre + Vec2{-0.016f * side, -0.025f}, {0.014f, 0.018f}, Color::Rgb(0xffffff));
            // The upper lash line, a little heavier at the outer corner.
            c.Arc(centre + Vec2{0, 0.01f}, {w + 0.01f, h + 0.01f}, kPi * 1.1f, kPi * 1.9f, 0.02f, line);
            c.Line(centre + Vec2{(w + 0.005f) * side, -h * 0.35f}, centre + Vec2{(w + 0.022f) * side, -h * 0.55f},
                   0.016f, line);
            break;
        }
        case Eye::Happy:
            // Angles from pi to two pi run over the top of the ellipse because v points down, so
            // this arc bulges upwards; the closed eye uses the lower half and sags.
            c.Arc(centre + Vec2{0, 0.02f}, {0.045f, 0.04f}, kPi * 1.05f, kPi * 1.95f, 0.022f, line);
            break;
        case Eye::Closed:
            c.Arc(centre - Vec2{0, 0.01f}, {0.045f, 0.03f}, kPi * 0.1f, kPi * 0.9f, 0.02f, line);
            break;
        case Eye::Squeeze:
            c.Line(centre + Vec2{-0.04f * side, -0.03f}, centre + Vec2{0.03f * side, 0}, 0.022f, line);
            c.Line(centre + Vec2{0.03f * side, 0}, centre + Vec2{-0.04f * side, 0.03f}, 0.022f, line);
            break;
    }
}

void DrawMouth(TextureCanvas& c, const CharaLook& look, Mouth mouth) {
    const Color lip = Color::Rgb(0x9a3a3a);
    const Vec2 at{0.5f, kMouthY};
    switch (mouth) {
        case Mouth::Smile:
            c.Arc(at - Vec2{0, 0.02f}, {0.035f, 0.025f}, kPi * 0.2f, kPi * 0.8f, 0.014f, lip);
            break;
        case Mouth::Grin:
            // The crescent comes from covering: the lip ellipse spans -0.018 to 0.034 around the
            // mouth line, then a skin-coloured one hides everything above 0.008. The tongue must
            // follow both, and the cover works because it matches the canvas colour.
            c.FillEllipse(at + Vec2{0, 0.008f}, {0.04f, 0.026f}, lip);
            c.FillEllipse(at - Vec2{0, 0.008f}, {0.044f, 0.016f}, look.skin);
            c.FillEllipse(at + Vec2{0, 0.02f}, {0.022f, 0.01f}, Color::Rgb(0xf08a8a));
            break;
        case Mouth::Open:
            c.FillEllipse(at + Vec2{0, 0.01f}, {0.04f, 0.035f}, lip);
            c.FillEllipse(at + Vec2{0, 0.03f}, {0.024f, 0.014f}, Color::Rgb(0xf08a8a));
            break;
        case Mouth::O:
            c.FillEllipse(at + Vec2{0, 0.012f}, {0.02f, 0.026f}, lip);
            break;
        case Mouth::Pout:
            c.Arc(at + Vec2{0, 0.03f}, {0.025f, 0.02f}, kPi * 1.2f, kPi * 1.8f, 0.014f, lip);
            break;
        case Mouth::Flat:
            c.Line(at + Vec2{-0.03f, 0.005f}, at + Vec2{0.03f, 0.005f}, 0.014f, lip);
            break;
    }
}

}  // namespace

// Returns the class's own constant, not the caller's text, so the result stays valid after the
// argument is gone.
std::string_view CharaFaces::Resolve(std::string_view name) {
    if (name == kAttack) return kAttack;
    for (const char* named : kNamed) {
        if (name == named) return named;
    }
    return kNormal;
}

Render::TextureData CharaFaces::Paint(const CharaLook& look, std::string_view face) {
    TextureCanvas c(kSize, kSize, look.skin);
    const Expression e = ExpressionOf(Resolve(face));
    // Blush goes down before the eyes, so where they overlap the eye stays clear.
    if (e.blush) {
        const Color blush = WithAlpha(Color::Rgb(0xf29a9a), 0.45f);
        c.FillEllipse({0.5f - kEyeX - 0.045f, 0.635f}, {0.04f, 0.022f}, blush);
        c.FillEllipse({0.5f + kEyeX + 0.045f, 0.635f}, {0.04f, 0.022f}, blush);
    }
    DrawEye(c, look, e.left, 0.5f - kEyeX, -1);
    DrawEye(c, look, e.right, 0.5f + kEyeX, 1);
    if (e.brows != 0) {
        const Color brow = Shade(look.hair, 0.6f);
        for (float side : {-1.0f, 1.0f}) {
            const float inner = 0.5f + side * 0.06f, outer = 0.5f + side * 0.19f;
            // A positive value lowers the inner end and lifts the outer one. At 1 they sit at v
            // 0.44 and 0.40, a frown; at -1 the two heights swap.
            c.Line({inner, 0.42f + 0.02f * e.brows}, {outer, 0.42f - 0.02f * e.brows}, 0.018f, brow);
        }
    }
    DrawMouth(c, look, e.mouth);
    return c.ToTexture();
}

Render::TextureId CharaFaces::Texture(int charaId, const CharaLook& look, std::string_view name) {
    const std::string_view face = Resolve(name);
    // Keying on the resolved name lets every unknown name share the normal face's texture. The
    // look is not part of the key, so a character id has to come with the same look each time.
    return MeshCache::Instance().Texture("face/" + std::to_string(charaId) + "/" + std::string(face),
                                         [&] { return Paint(look, face); });
}

}  // namespace Velmora::Art
