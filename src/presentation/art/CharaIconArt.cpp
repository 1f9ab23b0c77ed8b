/*
 * Paints the icons of battle and support characters from simple shapes, back to front, so each
 * layer covers those painted before it. Positions are fractions of the canvas with y running
 * downwards, and arc angles start at the right and turn through the bottom. Paint, PaintPortrait
 * and PaintUnmet each take a look from LookOf and pass it to Portrait, which chooses the battle or
 * the support drawing. The `face` flag leaves out eyes, blush and mouth for a silhouette. Texture
 * and UnmetTexture hand the painters to the mesh cache under a key made of kind and id.
 */
#include "presentation/art/CharaIconArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "master/MasterDataManager.h"
#include "presentation/art/ArtColor.h"
#include "presentation/art/CharaLook.h"
#include "presentation/art/MeshCache.h"
#include "presentation/art/TextureCanvas.h"

namespace Velmora::Art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Support characters take looks of their own, apart from the battle characters' authored ones.
constexpr int kSupportLookOffset = 1000;

void Eyes(TextureCanvas& c, const CharaLook& look, float y, float spread, float size) {
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 p{0.5f + side * spread, y};
        c.FillEllipse(p, {size * 0.8f, size}, Color::Rgb(0x2a2238));
        // The iris sits low inside the dark shape: it ends 0.9 of `size` below the centre but
        // reaches just 0.6 above, which leaves a thick dark band on top like a lash line.
        c.FillEllipse({p.x, p.y + size * 0.15f}, {size * 0.6f, size * 0.75f}, look.eyes);
        // The glint is shifted left in both eyes rather than mirrored, as if lit from one side.
        c.FillEllipse({p.x - size * 0.25f, p.y - size * 0.35f}, {size * 0.25f, size * 0.25f}, Color::Rgb(0xffffff));
    }
}

// With y running down, angles between 0 and pi trace the lower half of the ellipse, so the curve
// is a smile. Its lowest point lies 0.01 below `y`.
void Mouth(TextureCanvas& c, float y) {
    c.Arc({0.5f, y - 0.02f}, {0.04f, 0.03f}, 0.2f, kPi - 0.2f, 0.012f, Color::Rgb(0x8a3a3a), 8);
}

void Blush(TextureCanvas& c, float y, float spread) {
    for (float side : {-1.0f, 1.0f})
        c.FillEllipse({0.5f + side * spread, y}, {0.04f, 0.02f}, Color::Rgb(0xf29a9a, 0.5f));
}

// Draws head and shoulders from back to front; moving a step changes what covers what.
void BattlePortrait(TextureCanvas& c, const CharaLook& look, bool face) {
    const Color hairDark = Shade(look.hair, 0.8f);
    // Hair behind the head: the style decides its reach.
    switch (look.hairStyle) {
        case HairStyle::Long:
            c.FillEllipse({0.5f, 0.62f}, {0.3f, 0.36f}, hairDark);
            break;
        // The tails are centred 0.32 from the middle, while the hair painted later reaches 0.29,
        // so their outer parts stay in sight.
        case HairStyle::TwinTails:
            c.FillEllipse({0.18f, 0.62f}, {0.1f, 0.22f}, hairDark);
            c.FillEllipse({0.82f, 0.62f}, {0.1f, 0.22f}, hairDark);
            break;
        case HairStyle::Ponytail:
            c.FillEllipse({0.74f, 0.58f}, {0.1f, 0.24f}, hairDark);
            break;
        case HairStyle::Buns:
            c.FillEllipse({0.26f, 0.2f}, {0.1f, 0.1f}, hairDark);
            c.FillEllipse({0.74f, 0.2f}, {0.1f, 0.1f}, hairDark);
            break;
        // Nothing shows behind the head for these two; they differ in `hairReach` below, 0.26 for
        // Short against 0.29.
        case HairStyle::Bob:
        case HairStyle::Short:
            break;
    }
    // Shoulders and collar.
    c.FillEllipse({0.5f, 1.02f}, {0.36f, 0.24f}, look.outfit);
    c.FillEllipse({0.5f, 0.84f}, {0.1f, 0.05f}, look.accent);
    // The neck starts at y 0.72, just above the chin at 0.5 + 0.23 = 0.73, so the face painted
    // after it hides the joint.
    c.Line({0.5f, 0.72f}, {0.5f, 0.8f}, 0.08f, Shade(look.skin, 0.92f));
    // Hair around the head, the face, then the fringe over the brow.
    const float hairReach = look.hairStyle == HairStyle::Short ? 0.26f : 0.29f;
    // Hair and skin both end at y 0.73, but the hair begins at 0.17 and the skin at 0.27. That
    // leaves a cap of hair on top and none under the chin.
    c.FillEllipse({0.5f, 0.45f}, {hairReach, 0.28f}, look.hair);
    c.FillEllipse({0.5f, 0.5f}, {0.21f, 0.23f}, look.skin);
    // Three overlapping ellipses make the fringe. It reaches down to y 0.41 and so stays clear of
    // the eyes, which begin at 0.52 - 0.045 = 0.475.
    c.FillEllipse({0.38f, 0.32f}, {0.14f, 0.09f}, look.hair);
    c.FillEllipse({0.62f, 0.32f}, {0.14f, 0.09f}, look.hair);
    c.FillEllipse({0.5f, 0.29f}, {0.16f, 0.08f}, look.hair);
    c.Arc({0.5f, 0.37f}, {0.2f, 0.16f}, kPi * 1.15f, kPi * 1.85f, 0.02f, Shade(look.hair, 1.3f), 10);
    // A ribbon or pin in the accent colour.
    c.FillEllipse({0.7f, 0.26f}, {0.05f, 0.04f}, look.accent);
    // A silhouette ends here, with its hair and clothes drawn but no features.
    if (!face) return;
    Eyes(c, look, 0.52f, 0.085f, 0.045f);
    Blush(c, 0.6f, 0.13f);
    Mouth(c, 0.66f);
}

// What each support character is the spirit of, drawn on the round spirit body: the twenty of the
// tables have their own; any other id takes one by its id.
enum class Motif {
    // The order is data: MotifOf turns an id into a position in this list, so moving an entry
    // changes the picture of existing characters.
    Lantern, TeaLeaf, StarHat, Bell, Shadow, Songbird, Owl, Doll, Scarecrow, Fins,
    Scales, BakerHat, Droplet, Bookmark, WispFlame, Bat, Weathervane, Clover, Smith, SleepyCat
};
// Must equal the number of entries in Motif. A larger value would let MotifOf yield a motif that
// no case draws, a smaller one would leave the last entries unused.
constexpr int kMotifCount = 20;

// Ids start at 1: id 1 is Lantern, 20 is SleepyCat and 21 starts again at Lantern. Since % keeps
// the sign in C++, the count is added and the remainder taken again, so id 0 goes from -1 to 19
// instead of a negative index.
Motif MotifOf(int supportId) {
    const int n = ((supportId - 1) % kMotifCount + kMotifCount) % kMotifCount;
    return static_cast<Motif>(n);
}

// The motifs' own colours (a flame's orange, a clover's green); a silhouette paints them in its one dark.
struct Ink {
    bool silhouette = false;
    Color figure;
    // The silhouette keeps the alpha of the colour it replaces. Fixed colours go through here,
    // while those taken from the look need no swap because PaintUnmet has already overwritten
    // them.
    Color operator()(Color c) const { return silhouette ? WithAlpha(figure, c.a) : c; }
};

// Behind the head: wings or wisps, tails and glows.
void MotifBehind(TextureCanvas& c, const CharaLook& look, Motif motif) {
    // Cases that return have wings and skip the two side wisps at the end; cases that break get
    // the wisps as well.
    switch (motif) {
        case Motif::Bat:
            // `s` mirrors the shapes about x 0.5: the wing tips at 0.46 fall on x 0.04 and 0.96.
            // The darker triangle shares that tip and makes the fold.
            for (float s : {-1.0f, 1.0f}) {
                c.FillTriangle({0.5f + 0.18f * s, 0.5f}, {0.5f + 0.46f * s, 0.36f}, {0.5f + 0.4f * s, 0.72f},
                               Shade(look.outfit, 0.6f));
                c.FillTriangle({0.5f + 0.3f * s, 0.62f}, {0.5f + 0.46f * s, 0.36f}, {0.5f + 0.36f * s, 0.78f},
                               Shade(look.outfit, 0.45f));
            }
            return;
        case Motif::Songbird:
        case Motif::Owl:
            for (float s : {-1.0f, 1.0f}) {
                c.FillEllipse({0.5f + 0.3f * s, 0.64f}, {0.1f, 0.16f}, Shade(look.outfit, 0.85f));
                c.Arc({0.5f + 0.3f * s, 0.66f}, {0.07f, 0.1f}, 0.3f, kPi - 0.3f, 0.015f, Shade(look.outfit, 0.6f), 8);
            }
            return;
        case Motif::WispFlame:
        case Motif::Droplet:
            // A tail of flame or mist trailing down to one side.
            c.FillTriangle({0.34f, 0.7f}, {0.66f, 0.7f}, {0.82f, 0.98f}, WithAlpha(Shade(look.accent, 1.2f), 0.8f));
            break;
        case Motif::Shadow:
            c.FillEllipse({0.5f, 0.78f}, {0.3f, 0.14f}, WithAlpha(Shade(look.hair, 0.5f), 0.7f));
            break;
        default:
            break;
    }
    // Partly covered by the head, whose edge lies at 0.5 - 0.27 = 0.23, so the outer part of each
    // wisp is what remains visible.
    c.FillEllipse({0.2f, 0.6f}, {0.12f, 0.07f}, WithAlpha(look.outfit, 0.9f));
    c.FillEllipse({0.8f, 0.6f}, {0.12f, 0.07f}, WithAlpha(look.outfit, 0.9f));
}

// On and around the head: hats, ears, leaves and the things they carry.
void MotifOver(TextureCanvas& c, const CharaLook& look, Motif motif, const Ink& k) {
    // Drawn over the finished head but under the facial features. The head spans y 0.33 to 0.83,
    // so hats and ears start a little below its top edge and leave no gap.
    const Color a = look.accent;
    // There is no default case, so a new motif without a case here would draw nothing on the head.
    switch (motif) {
        case Motif::Lantern:
            // A flame on the tuft and a paper lantern hung below the chin.
            c.FillEllipse({0.5f, 0.26f}, {0.06f, 0.08f}, k(Color::Rgb(0xffb347)));
            c.FillEllipse({0.5f, 0.28f}, {0.03f, 0.045f}, k(Color::Rgb(0xfff1a8)));
            c.Line({0.5f, 0.8f}, {0.5f, 0.84f}, 0.012f, Shade(a, 0.6f));
            c.FillRoundRect({0.44f, 0.84f}, {0.56f, 0.97f}, 0.04f, k(Color::Rgb(0xff7a4a)));
            c.FillEllipse({0.5f, 0.905f}, {0.03f, 0.045f}, k(Color::Rgb(0xffe08a)));
            break;
        case Motif::TeaLeaf:
            // Two triangles share the edge from (0.5, 0.34) to (0.7, 0.2) as the dark and light
            // halves of one leaf, with the vein drawn close to that edge.
            c.FillTriangle({0.5f, 0.34f}, {0.7f, 0.2f}, {0.6f, 0.38f}, k(Color::Rgb(0x6fbf5a)));
            c.FillTriangle({0.5f, 0.34f}, {0.62f, 0.14f}, {0.7f, 0.2f}, k(Color::Rgb(0x8fd86a)));
            c.Line({0.5f, 0.36f}, {0.66f, 0.2f}, 0.01f, k(Color::Rgb(0x3f7a36)));
            break;
        case Motif::StarHat:
            c.FillEllipse({0.5f, 0.36f}, {0.3f, 0.05f}, Shade(look.outfit, 0.7f));
            c.FillTriangle({0.32f, 0.35f}, {0.68f, 0.35f}, {0.6f, 0.04f}, look.outfit);
            // One triangle pointing up and one pointing down overlap to form the star.
            c.FillTriangle({0.6f, 0.12f}, {0.56f, 0.22f}, {0.66f, 0.2f}, k(Color::Rgb(0xffe27a)));
            c.FillTriangle({0.6f, 0.24f}, {0.54f, 0.16f}, {0.67f, 0.15f}, k(Color::Rgb(0xffe27a)));
            break;
        case Motif::Bell:
            // The collar hangs down to y 0.85 and the bell starts at 0.82, so the bell overlaps it
            // and looks attached.
            c.Arc({0.5f, 0.8f}, {0.16f, 0.05f}, 0.1f, kPi - 0.1f, 0.02f, a, 10);
            c.FillEllipse({0.5f, 0.88f}, {0.06f, 0.06f}, k(Color::Rgb(0xf2c45a)));
            c.FillEllipse({0.5f, 0.91f}, {0.015f, 0.015f}, k(Color::Rgb(0x7a5a1a)));
            break;
        case Motif::Shadow:
            c.FillTriangle({0.36f, 0.4f}, {0.44f, 0.38f}, {0.38f, 0.28f}, Shade(look.hair, 0.6f));
            c.FillTriangle({0.64f, 0.4f}, {0.56f, 0.38f}, {0.62f, 0.28f}, Shade(look.hair, 0.6f));
            break;
        case Motif::Songbird:
            c.FillTriangle({0.46f, 0.34f}, {0.54f, 0.34f}, {0.44f, 0.18f}, a);
            c.FillTriangle({0.5f, 0.34f}, {0.58f, 0.34f}, {0.56f, 0.2f}, Shade(a, 1.2f));
            // A full turn on a very flat ellipse gives a ring seen at a slant.
            c.Arc({0.5f, 0.22f}, {0.16f, 0.04f}, 0, 2 * kPi, 0.014f, k(Color::Rgb(0xffe9a0)), 20);
            break;
        case Motif::Owl:
            for (float s : {-1.0f, 1.0f}) {
                c.FillTriangle({0.5f + 0.12f * s, 0.38f}, {0.5f + 0.26f * s, 0.4f}, {0.5f + 0.24f * s, 0.24f},
                               Shade(look.hair, 0.8f));
            }
            // The letter it carries.
            c.FillRoundRect({0.56f, 0.78f}, {0.78f, 0.92f}, 0.01f, k(Color::Rgb(0xfdf6e8)));
            // The flap runs along the letter's top edge and comes to a point at y 0.86, where the
            // seal is then set over it.
            c.FillTriangle({0.56f, 0.78f}, {0.78f, 0.78f}, {0.67f, 0.86f}, k(Color::Rgb(0xe8dcc2)));
            c.FillEllipse({0.67f, 0.85f}, {0.015f, 0.015f}, k(Color::Rgb(0xc8403a)));
            break;
        case Motif::Doll:
            c.FillTriangle({0.3f, 0.42f}, {0.7f, 0.42f}, {0.78f, 0.24f}, a);
            // The ball sits over the cap's drooping tip at (0.78, 0.24).
            c.FillEllipse({0.79f, 0.24f}, {0.04f, 0.04f}, k(Color::Rgb(0xffffff)));
            break;
        case Motif::Scarecrow:
            // Brim, crown and band go in this order, each lying over the one before.
            c.FillEllipse({0.5f, 0.38f}, {0.36f, 0.06f}, k(Color::Rgb(0xd9b45a)));
            c.FillEllipse({0.5f, 0.32f}, {0.17f, 0.08f}, k(Color::Rgb(0xe8c870)));
            c.Line({0.34f, 0.34f}, {0.66f, 0.34f}, 0.02f, k(Color::Rgb(0xb8403a)));
            c.FillRoundRect({0.56f, 0.7f}, {0.64f, 0.77f}, 0.01f, Shade(look.outfit, 0.8f));
            break;
        case Motif::Fins:
            for (float s : {-1.0f, 1.0f}) {
                c.FillTriangle({0.5f + 0.24f * s, 0.5f}, {0.5f + 0.38f * s, 0.4f}, {0.5f + 0.36f * s, 0.6f},
                               Shade(a, 1.15f));
            }
            for (float x : {0.42f, 0.5f, 0.58f}) c.Arc({x, 0.42f}, {0.035f, 0.03f}, 0, kPi, 0.01f, Shade(look.hair, 1.3f), 6);
            break;
        case Motif::Scales:
            c.Arc({0.5f, 0.24f}, {0.15f, 0.04f}, 0, 2 * kPi, 0.014f, k(Color::Rgb(0xffe9a0)), 20);
            // The beam runs from x 0.3 to 0.7, and the pans below are centred 0.2 to either side
            // of the middle, right under its ends.
            c.Line({0.3f, 0.86f}, {0.7f, 0.86f}, 0.014f, Shade(a, 0.7f));
            c.Line({0.5f, 0.8f}, {0.5f, 0.86f}, 0.014f, Shade(a, 0.7f));
            for (float s : {-1.0f, 1.0f}) c.Arc({0.5f + 0.2f * s, 0.88f}, {0.06f, 0.04f}, 0, kPi, 0.014f, Shade(a, 0.7f), 8);
            break;
        case Motif::BakerHat:
            c.FillRoundRect({0.36f, 0.3f}, {0.64f, 0.38f}, 0.01f, k(Color::Rgb(0xffffff)));
            // The puffs reach down to y 0.32, past the band's top at 0.3, so hat and band join.
            for (float x : {0.4f, 0.5f, 0.6f}) c.FillEllipse({x, 0.24f}, {0.08f, 0.08f}, k(Color::Rgb(0xfdfbf5)));
            c.FillEllipse({0.3f, 0.84f}, {0.07f, 0.05f}, k(Color::Rgb(0xc8884a)));
            break;
        case Motif::Droplet:
            // The wide foot lies inside the head and has its colour, which turns the round head
            // into a drop with its point at y 0.14.
            c.FillTriangle({0.38f, 0.42f}, {0.62f, 0.42f}, {0.5f, 0.14f}, look.hair);
            c.FillEllipse({0.44f, 0.36f}, {0.025f, 0.05f}, WithAlpha(k(Color::Rgb(0xffffff)), 0.7f));
            break;
        case Motif::Bookmark:
            c.FillTriangle({0.56f, 0.3f}, {0.7f, 0.3f}, {0.7f, 0.44f}, k(Color::Rgb(0xfdf6e8)));
            c.FillRoundRect({0.62f, 0.72f}, {0.68f, 0.98f}, 0.005f, a);
            // A darker triangle on the foot of the ribbon suggests a notched end.
            c.FillTriangle({0.62f, 0.98f}, {0.68f, 0.98f}, {0.65f, 0.94f}, Shade(a, 0.6f));
            break;
        case Motif::WispFlame:
            c.FillTriangle({0.4f, 0.4f}, {0.6f, 0.4f}, {0.52f, 0.12f}, Shade(a, 1.25f));
            c.FillTriangle({0.45f, 0.4f}, {0.57f, 0.4f}, {0.52f, 0.22f}, k(Color::Rgb(0xf2fbff)));
            break;
        case Motif::Bat:
            for (float s : {-1.0f, 1.0f}) {
                c.FillTriangle({0.5f + 0.1f * s, 0.38f}, {0.5f + 0.24f * s, 0.4f}, {0.5f + 0.2f * s, 0.22f},
                               look.hair);
            }
            break;
        case Motif::Weathervane:
            c.Line({0.5f, 0.34f}, {0.5f, 0.14f}, 0.014f, Shade(a, 0.6f));
            c.FillTriangle({0.5f, 0.14f}, {0.68f, 0.16f}, {0.5f, 0.2f}, a);
            c.FillTriangle({0.5f, 0.14f}, {0.34f, 0.12f}, {0.38f, 0.2f}, Shade(a, 0.8f));
            break;
        case Motif::Clover:
            // The leaves stand at 45, 135, 225 and 315 degrees around (0.5, 0.26); the first is at
            // about (0.535, 0.295).
            for (int leaf = 0; leaf < 4; ++leaf) {
                const float ang = static_cast<float>(leaf) * kPi / 2 + kPi / 4;
                c.FillEllipse({0.5f + 0.05f * std::cos(ang), 0.26f + 0.05f * std::sin(ang)}, {0.045f, 0.045f},
                              k(Color::Rgb(0x5ab85a)));
            }
            c.Line({0.5f, 0.3f}, {0.52f, 0.38f}, 0.012f, k(Color::Rgb(0x3f7a36)));
            break;
        case Motif::Smith:
            c.Line({0.28f, 0.44f}, {0.72f, 0.44f}, 0.04f, a);
            // The handle goes first so that the hammer's head covers its upper end.
            c.Line({0.72f, 0.96f}, {0.84f, 0.76f}, 0.02f, k(Color::Rgb(0x8a5a32)));
            c.FillRoundRect({0.78f, 0.7f}, {0.92f, 0.78f}, 0.01f, k(Color::Rgb(0x8a8fa0)));
            break;
        case Motif::SleepyCat:
            for (float s : {-1.0f, 1.0f}) {
                c.FillTriangle({0.5f + 0.1f * s, 0.38f}, {0.5f + 0.26f * s, 0.42f}, {0.5f + 0.22f * s, 0.24f},
                               look.hair);
                // The inner ear is a smaller triangle within the outer one, so it has to follow
                // it.
                c.FillTriangle({0.5f + 0.14f * s, 0.38f}, {0.5f + 0.22f * s, 0.4f}, {0.5f + 0.2f * s, 0.3f},
                               k(Color::Rgb(0xf2a0b0)));
            }
            c.FillEllipse({0.72f, 0.36f}, {0.04f, 0.025f}, WithAlpha(k(Color::Rgb(0xffffff)), 0.8f));
            break;
    }
}

// These motifs get lowered lids in SupportPortrait in place of open eyes.
bool HasClosedEyes(Motif motif) { return motif == Motif::SleepyCat || motif == Motif::Doll; }

void SupportPortrait(TextureCanvas& c, const CharaLook& look, int supportId, bool face) {
    const Motif motif = MotifOf(supportId);
    // A round spirit: glow, what it wears behind (wisps, wings, a tail), a tuft, a big soft head.
    c.FillEllipse({0.5f, 0.56f}, {0.4f, 0.36f}, WithAlpha(Shade(look.accent, 1.4f), 0.35f));
    // Having no face is what marks a silhouette. The hair colour can stand for the whole figure
    // because PaintUnmet sets every colour of the look to the same value.
    const Ink ink{!face, look.hair};
    MotifBehind(c, look, motif);
    c.FillEllipse({0.5f, 0.58f}, {0.27f, 0.25f}, look.hair);
    c.FillEllipse({0.5f, 0.62f}, {0.22f, 0.19f}, look.skin);
    // Droplet and WispFlame rise to a point of their own in MotifOver, so they go without the
    // tuft.
    if (motif != Motif::Droplet && motif != Motif::WispFlame) {
        c.Arc({0.5f, 0.3f}, {0.06f, 0.08f}, kPi * 0.6f, kPi * 1.9f, 0.03f, look.hair, 10);
    }
    MotifOver(c, look, motif, ink);
    if (!face) return;
    if (HasClosedEyes(motif)) {
        for (float side : {-1.0f, 1.0f})
            c.Arc({0.5f + side * 0.08f, 0.59f}, {0.035f, 0.025f}, 0.2f, kPi - 0.2f, 0.014f, Color::Rgb(0x2a2238), 8);
    } else {
        Eyes(c, look, 0.6f, 0.08f, 0.04f);
    }
    Blush(c, 0.67f, 0.12f);
    Mouth(c, 0.72f);
}

// Support ids are shifted, so support character 3 asks for look 1003 and battle character 3 for
// look 3. An id missing from the tables still gets a look, with species 1 and, for a battle
// character, attack effect 0.
CharaLook LookOf(CommonLibrary::CharaType charaType, int charaId) {
    auto& master = Master::MasterDataManager::Instance();
    if (charaType == CommonLibrary::CharaType::SupportChara) {
        const auto* row = master.GetSupportCharaMasterById(charaId);
        return CharaLook::Of(kSupportLookOffset + charaId, row != nullptr ? row->Species() : 1, 0);
    }
    const auto* row = master.GetBattleCharaMasterById(charaId);
    return CharaLook::Of(charaId, row != nullptr ? row->Species() : 1, row != nullptr ? row->Attack1Effect() : 0);
}

// The disc behind the portrait: a rim, the disc, a lighter dome towards the top.
void Disc(TextureCanvas& c, Color disc) {
    // The radii 0.49 and 0.46 leave a rim 0.03 wide. Each ellipse covers the middle of the one
    // before, so the largest must come first.
    c.FillEllipse({0.5f, 0.5f}, {0.49f, 0.49f}, Shade(disc, 0.7f));
    c.FillEllipse({0.5f, 0.5f}, {0.46f, 0.46f}, disc);
    c.FillEllipse({0.5f, 0.42f}, {0.4f, 0.34f}, Shade(disc, 1.2f));
}

// A question mark centred at `at`, `height` tall: the hook, the stem and the dot.
void QuestionMark(TextureCanvas& c, Vec2 at, float height, Color color) {
    // Every part scales with `height`. At 0.34, centred on y 0.5, the radius is about 0.082, the
    // stroke 0.044, the hook's centre lies at y 0.418 and the dot at 0.636.
    const float r = height * 0.24f, stroke = height * 0.13f;
    const Vec2 hook{at.x, at.y - height * 0.24f};
    // Runs from just short of the left side over the top and on to 54 degrees below the right
    // side.
    c.Arc(hook, {r, r * 0.95f}, kPi * 0.95f, kPi * 2.3f, stroke, color, 14);
    // Repeats the arc's end angle and its 0.95 squash to find where it stops; change them together
    // or the stem comes away from the hook.
    const Vec2 hookEnd{hook.x + r * std::cos(kPi * 2.3f), hook.y + r * 0.95f * std::sin(kPi * 2.3f)};
    const Vec2 stemTop{at.x, at.y + height * 0.08f};
    c.Line(hookEnd, stemTop, stroke, color);
    c.Line(stemTop, {at.x, at.y + height * 0.16f}, stroke, color);
    c.FillEllipse({at.x, at.y + height * 0.4f}, {stroke * 0.68f, stroke * 0.68f}, color);
}

// Whatever is not a support character is drawn as a battle character, which does not need the id.
void Portrait(TextureCanvas& c, CommonLibrary::CharaType charaType, int charaId, const CharaLook& look, bool face) {
    if (charaType == CommonLibrary::CharaType::SupportChara) {
        SupportPortrait(c, look, charaId, face);
    } else {
        BattlePortrait(c, look, face);
    }
}

}  // namespace

Render::TextureData CharaIconArt::Paint(CommonLibrary::CharaType charaType, int charaId) {
    const CharaLook look = LookOf(charaType, charaId);
    const Color disc = Mix(look.accent, Color::Rgb(0x2a2440), 0.35f);
    // The clear background carries the disc's own colour at alpha 0, so no foreign colour lies
    // next to the round edge.
    TextureCanvas canvas(kSize, kSize, WithAlpha(disc, 0));
    Disc(canvas, disc);
    Portrait(canvas, charaType, charaId, look, true);
    // The same radius as the rim in Disc, so the two should change together.
    return canvas.ToRoundTexture(0.49f);
}

// The figure alone, with no disc behind it and no round cut.
Render::TextureData CharaIconArt::PaintPortrait(CommonLibrary::CharaType charaType, int charaId) {
    const CharaLook look = LookOf(charaType, charaId);
    TextureCanvas canvas(kSize, kSize, WithAlpha(look.accent, 0));
    Portrait(canvas, charaType, charaId, look, true);
    return canvas.ToTexture();
}

Render::TextureData CharaIconArt::PaintUnmet(CommonLibrary::CharaType charaType, int charaId) {
    // Only the figure's outline in the dark: its hair and build show, none of its colours or its face.
    CharaLook shadow = LookOf(charaType, charaId);
    // The colours become one but the hair style stays, so the outline still differs between
    // characters. Parts painted through Shade can still stand out a little.
    shadow.hair = shadow.skin = shadow.outfit = shadow.accent = shadow.eyes = kUnmetFigure;
    TextureCanvas canvas(kSize, kSize, WithAlpha(kUnmetDisc, 0));
    Disc(canvas, kUnmetDisc);
    Portrait(canvas, charaType, charaId, shadow, false);
    const bool support = charaType == CommonLibrary::CharaType::SupportChara;
    // Painted last so that it lies over the figure. It sits lower for a support character, whose
    // head is centred at y 0.58 rather than around 0.45.
    QuestionMark(canvas, {0.5f, support ? 0.6f : 0.5f}, 0.34f, kUnmetMark);
    return canvas.ToRoundTexture(0.49f);
}

Render::TextureId CharaIconArt::Texture(CommonLibrary::CharaType charaType, int charaId) {
    // The two kinds have separate id ranges that may overlap, so the prefix keeps battle 5
    // ("icon/battle/5") apart from support 5.
    const std::string key =
        std::string(charaType == CommonLibrary::CharaType::SupportChara ? "icon/support/" : "icon/battle/") +
        std::to_string(charaId);
    return MeshCache::Instance().Texture(key, [charaType, charaId] { return Paint(charaType, charaId); });
}

Render::TextureId CharaIconArt::UnmetTexture(CommonLibrary::CharaType charaType, int charaId) {
    // Prefixes of their own keep the silhouette from sharing a cache entry with the full icon of
    // the same character.
    const std::string key =
        std::string(charaType == CommonLibrary::CharaType::SupportChara ? "icon/support-unmet/" : "icon/battle-unmet/") +
        std::to_string(charaId);
    return MeshCache::Instance().Texture(key, [charaType, charaId] { return PaintUnmet(charaType, charaId); });
}

}  // namespace Velmora::Art
