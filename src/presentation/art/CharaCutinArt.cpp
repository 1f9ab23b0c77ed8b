/*
 * Paints a character's portrait as a flat texture from the same kind of look that describes its
 * figure. Paint layers it from back to front: back hair, body, head with face and fringe, then the
 * marks of the species. Later shapes cover earlier ones, so the order of the calls is part of the
 * drawing. Positions are fractions of the canvas with y running down, and Texture keeps the result
 * in MeshCache under the character's id.
 */
#include "presentation/art/CharaCutinArt.h"

#include <numbers>
#include <string>

#include "core/Enumerations.h"
#include "master/MasterDataManager.h"
#include "presentation/art/ArtColor.h"
#include "presentation/art/CharaFaces.h"
#include "presentation/art/CharaLook.h"
#include "presentation/art/MeshCache.h"
#include "presentation/art/TextureCanvas.h"

namespace Velmora::Art {
namespace {

using CommonLibrary::SpeciesType;
constexpr float kPi = std::numbers::pi_v<float>;

// Where the head sits on the canvas (0..1, y down).
constexpr Vec2 kHead{0.5f, 0.44f};
constexpr Vec2 kHeadRadius{0.27f, 0.26f};

void BackHair(TextureCanvas& c, const CharaLook& look) {
    // Hair behind the head is darkened to 0.78 so that it stays distinct from the full-colour hair
    // Head paints over it.
    const Color dark = Shade(look.hair, 0.78f);
    switch (look.hairStyle) {
        case HairStyle::Long:
            c.FillEllipse({0.5f, 0.66f}, {0.33f, 0.36f}, dark);
            break;
        case HairStyle::TwinTails:
            // The sign mirrors a shape about the middle: 0.5 + 0.33 * s puts the tails at 0.17 and
            // 0.83. The other paired shapes use the same trick.
            for (float s : {-1.0f, 1.0f}) {
                c.FillEllipse({0.5f + 0.33f * s, 0.66f}, {0.1f, 0.25f}, dark);
                c.FillEllipse({0.5f + 0.27f * s, 0.3f}, {0.05f, 0.05f}, look.accent);
            }
            break;
        case HairStyle::Ponytail:
            c.FillEllipse({0.78f, 0.56f}, {0.1f, 0.26f}, dark);
            c.FillEllipse({0.72f, 0.3f}, {0.05f, 0.05f}, look.accent);
            break;
        case HairStyle::Buns:
            for (float s : {-1.0f, 1.0f}) {
                c.FillEllipse({0.5f + 0.2f * s, 0.18f}, {0.11f, 0.11f}, look.hair);
                c.Arc({0.5f + 0.2f * s, 0.23f}, {0.1f, 0.06f}, 0.2f, kPi - 0.2f, 0.018f, look.accent, 8);
            }
            break;
        // Neither has hair behind the body; Head adds the side locks of the bob.
        case HairStyle::Bob:
        case HairStyle::Short:
            break;
    }
}

void Body(TextureCanvas& c, const CharaLook& look) {
    const auto species = static_cast<SpeciesType>(look.species);
    if (species == SpeciesType::Vampire) {
        // The cape's high collar behind the shoulders, lined in the accent colour.
        c.FillTriangle({0.1f, 1.0f}, {0.3f, 0.66f}, {0.5f, 1.0f}, Shade(look.outfit, 0.5f));
        c.FillTriangle({0.9f, 1.0f}, {0.7f, 0.66f}, {0.5f, 1.0f}, Shade(look.outfit, 0.5f));
    }
    // The neck starts at 0.68, above the chin at 0.73, so the face painted later hides its upper
    // end and no gap shows.
    c.Line({0.5f, 0.68f}, {0.5f, 0.78f}, 0.13f, Shade(look.skin, 0.88f));
    // The darker ellipse tops out at 0.75 and the lighter one over it at 0.79, which leaves a
    // shaded edge along the shoulders. Both are centred at or below the bottom edge, so their
    // lower halves fall outside the picture.
    c.FillEllipse({0.5f, 1.0f}, {0.4f, 0.25f}, Shade(look.outfit, 0.85f));
    c.FillEllipse({0.5f, 1.02f}, {0.34f, 0.23f}, look.outfit);
    // The collar ribbon of the figure.
    c.FillEllipse({0.45f, 0.79f}, {0.05f, 0.035f}, look.accent);
    c.FillEllipse({0.55f, 0.79f}, {0.05f, 0.035f}, look.accent);
    c.FillEllipse({0.5f, 0.795f}, {0.025f, 0.025f}, Shade(look.accent, 0.8f));
    if (species == SpeciesType::God) c.Line({0.24f, 0.86f}, {0.7f, 1.0f}, 0.05f, look.accent);  // the sash
}

// The hair goes down first as a full cap and the face covers its middle, so what remains frames
// the face. With a face radius of 0.27, a reach of 0.32 leaves 0.05 of hair at each side and the
// short style's 0.29 leaves 0.02. The fringe must come after the face: it reaches down to 0.36,
// over a face that begins at 0.21.
void Head(TextureCanvas& c, const CharaLook& look, const Render::TextureData& face) {
    const float reach = look.hairStyle == HairStyle::Short ? 0.29f : 0.32f;
    c.FillEllipse({kHead.x, kHead.y - 0.02f}, {reach, 0.3f}, look.hair);
    if (look.hairStyle == HairStyle::Bob || look.hairStyle == HairStyle::Buns) {
        for (float s : {-1.0f, 1.0f}) c.FillEllipse({0.5f + 0.25f * s, 0.56f}, {0.07f, 0.14f}, look.hair);
    }
    // The figure's face, as its head wears it.
    c.FillEllipseWith(kHead + Vec2{0, 0.03f}, kHeadRadius, face);
    // The fringe over the brow, with a shine.
    c.FillEllipse({0.36f, 0.27f}, {0.16f, 0.09f}, look.hair);
    c.FillEllipse({0.64f, 0.27f}, {0.16f, 0.09f}, look.hair);
    c.FillEllipse({0.5f, 0.24f}, {0.2f, 0.08f}, look.hair);
    c.Arc({0.5f, 0.33f}, {0.22f, 0.17f}, kPi * 1.15f, kPi * 1.85f, 0.018f, Shade(look.hair, 1.3f), 12);
}

// Painted last, so these lie over the hair and fringe. A species without a case adds nothing.
void Extras(TextureCanvas& c, const CharaLook& look) {
    switch (static_cast<SpeciesType>(look.species)) {
        case SpeciesType::Human:
            // The ribbon at the side of the head.
            c.FillTriangle({0.72f, 0.2f}, {0.84f, 0.12f}, {0.84f, 0.28f}, look.accent);
            c.FillTriangle({0.72f, 0.2f}, {0.62f, 0.1f}, {0.62f, 0.26f}, look.accent);
            c.FillEllipse({0.72f, 0.2f}, {0.03f, 0.03f}, Shade(look.accent, 0.8f));
            break;
        case SpeciesType::Monster:
            for (float s : {-1.0f, 1.0f}) {
                // The accent triangle that follows is smaller and lies within this one, leaving a
                // border of hair colour.
                c.FillTriangle({0.5f + 0.12f * s, 0.2f}, {0.5f + 0.3f * s, 0.16f}, {0.5f + 0.26f * s, 0.0f}, look.hair);
                c.FillTriangle({0.5f + 0.16f * s, 0.18f}, {0.5f + 0.26f * s, 0.16f}, {0.5f + 0.24f * s, 0.06f},
                               look.accent);
            }
            break;
        case SpeciesType::Vampire:
            for (float s : {-1.0f, 1.0f}) {
                c.FillTriangle({0.5f + 0.12f * s, 0.16f}, {0.5f + 0.3f * s, 0.1f}, {0.5f + 0.24f * s, 0.2f},
                               Shade(look.outfit, 0.55f));
            }
            break;
        case SpeciesType::Ghost:
            c.FillTriangle({0.44f, 0.2f}, {0.56f, 0.2f}, {0.5f, 0.28f}, Color{1, 1, 1, 1});
            break;
        case SpeciesType::Magician:
            // The pointed hat with its band, tipped back a little as the figure wears it.
            c.FillEllipse({0.5f, 0.2f}, {0.42f, 0.06f}, Shade(look.outfit, 0.75f));
            // The tip at y -0.12 lies above the canvas, so the hat runs off the top edge; its x of
            // 0.58 against the middle at 0.5 gives the tilt.
            c.FillTriangle({0.27f, 0.19f}, {0.73f, 0.19f}, {0.58f, -0.12f}, look.outfit);
            c.Line({0.29f, 0.16f}, {0.71f, 0.16f}, 0.04f, look.accent);
            break;
        case SpeciesType::God:
            c.Arc({0.5f, 0.1f}, {0.2f, 0.05f}, 0, 2 * kPi, 0.025f, Color::Rgb(0xffe9a0), 24);
            break;
    }
}

}  // namespace

CharaLook CharaCutinArt::LookOf(int charaId) {
    // An id without a row still gets a look, made from the id with species 1 and attack effect 0.
    const auto* row = Master::MasterDataManager::Instance().GetBattleCharaMasterById(charaId);
    return CharaLook::Of(charaId, row != nullptr ? row->Species() : 1, row != nullptr ? row->Attack1Effect() : 0);
}

Render::TextureData CharaCutinArt::Paint(int charaId) {
    const CharaLook look = LookOf(charaId);
    // The empty canvas is fully transparent but carries the hair's colour, so soft edges blended
    // with it tend towards the hair and not towards a dark outline.
    TextureCanvas canvas(kSize, kSize, WithAlpha(look.hair, 0));
    BackHair(canvas, look);
    Body(canvas, look);
    // The face is painted from the same look as the rest, then fitted into the head's ellipse.
    Head(canvas, look, CharaFaces::Paint(look, "SpellCard"));
    Extras(canvas, look);
    return canvas.ToTexture();
}

Render::TextureId CharaCutinArt::Texture(int charaId) {
    // The id is captured by value, so the builder does not depend on this call's argument staying
    // alive.
    return MeshCache::Instance().Texture("cutin/" + std::to_string(charaId), [charaId] { return Paint(charaId); });
}

}  // namespace Velmora::Art
