/*
 * Paints a round portrait icon for a battle or support character and caches it by kind and id. The
 * master row supplies the species and, for battle characters, the attack effect, from which the
 * look is made; a disc in the accent colour is laid down, the matching portrait is painted over
 * it, and the finished pixels are trimmed to a circle. Both portraits share the eye, blush and
 * mouth helpers and are built back to front, so the order of the fills decides what stays visible.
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

// The spread is measured from the middle to one eye. The iris is smaller than the dark ellipse and
// set lower, which leaves a thicker dark band above it that reads as a lash. The shine sits up and
// to the left on both eyes.
void Eyes(TextureCanvas& c, const CharaLook& look, float y, float spread, float size) {
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 p{0.5f + side * spread, y};
        c.FillEllipse(p, {size * 0.8f, size}, Color::Rgb(0x2a2238));
        c.FillEllipse({p.x, p.y + size * 0.15f}, {size * 0.6f, size * 0.75f}, look.eyes);
        c.FillEllipse({p.x - size * 0.25f, p.y - size * 0.35f}, {size * 0.25f, size * 0.25f}, Color::Rgb(0xffffff));
    }
}

void Mouth(TextureCanvas& c, float y) {
    // Angles just inside 0 to pi trace the lower half of the ellipse, which gives a smile.
    c.Arc({0.5f, y - 0.02f}, {0.04f, 0.03f}, 0.2f, kPi - 0.2f, 0.012f, Color::Rgb(0x8a3a3a), 8);
}

void Blush(TextureCanvas& c, float y, float spread) {
    for (float side : {-1.0f, 1.0f})
        c.FillEllipse({0.5f + side * spread, y}, {0.04f, 0.02f}, Color::Rgb(0xf29a9a, 0.5f));
}

void BattlePortrait(TextureCanvas& c, const CharaLook& look) {
    const Color hairDark = Shade(look.hair, 0.8f);
    // Hair behind the head: the style decides its reach.
    switch (look.hairStyle) {
        case HairStyle::Long:
            c.FillEllipse({0.5f, 0.62f}, {0.3f, 0.36f}, hairDark);
            break;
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
        // These two have nothing behind the head; they differ in how wide the hair around the face
        // is drawn below.
        case HairStyle::Bob:
        case HairStyle::Short:
            break;
    }
    // Shoulders and collar.
    c.FillEllipse({0.5f, 1.02f}, {0.36f, 0.24f}, look.outfit);
    c.FillEllipse({0.5f, 0.84f}, {0.1f, 0.05f}, look.accent);
    // The neck comes after the collar and before the head, so it overlaps the one and is tucked
    // under the other.
    c.Line({0.5f, 0.72f}, {0.5f, 0.8f}, 0.08f, Shade(look.skin, 0.92f));
    // Hair around the head, the face, then the fringe over the brow.
    const float hairReach = look.hairStyle == HairStyle::Short ? 0.26f : 0.29f;
    // Hair and face ellipses both end at v 0.73, so hair frames the top and sides without showing
    // under the chin.
    c.FillEllipse({0.5f, 0.45f}, {hairReach, 0.28f}, look.hair);
    c.FillEllipse({0.5f, 0.5f}, {0.21f, 0.23f}, look.skin);
    // The fringe has to follow the face to cover the brow. It ends at v 0.41, above the eyes,
    // whose tops are at 0.475.
    c.FillEllipse({0.38f, 0.32f}, {0.14f, 0.09f}, look.hair);
    c.FillEllipse({0.62f, 0.32f}, {0.14f, 0.09f}, look.hair);
    c.FillEllipse({0.5f, 0.29f}, {0.16f, 0.08f}, look.hair);
    c.Arc({0.5f, 0.37f}, {0.2f, 0.16f}, kPi * 1.15f, kPi * 1.85f, 0.02f, Shade(look.hair, 1.3f), 10);
    // A ribbon or pin in the accent colour.
    c.FillEllipse({0.7f, 0.26f}, {0.05f, 0.04f}, look.accent);
    Eyes(c, look, 0.52f, 0.085f, 0.045f);
    Blush(c, 0.6f, 0.13f);
    Mouth(c, 0.66f);
}

void SupportPortrait(TextureCanvas& c, const CharaLook& look) {
    // A round spirit: glow, two wisps like little wings, a tuft, a big soft head.
    c.FillEllipse({0.5f, 0.56f}, {0.4f, 0.36f}, WithAlpha(Shade(look.accent, 1.4f), 0.35f));
    // The wisps reach in to 0.32 while the head starts at 0.23, so painting them first tucks their
    // roots behind it.
    c.FillEllipse({0.2f, 0.6f}, {0.12f, 0.07f}, WithAlpha(look.outfit, 0.9f));
    c.FillEllipse({0.8f, 0.6f}, {0.12f, 0.07f}, WithAlpha(look.outfit, 0.9f));
    c.FillEllipse({0.5f, 0.58f}, {0.27f, 0.25f}, look.hair);
    c.FillEllipse({0.5f, 0.62f}, {0.22f, 0.19f}, look.skin);
    c.Arc({0.5f, 0.3f}, {0.06f, 0.08f}, kPi * 0.6f, kPi * 1.9f, 0.03f, look.hair, 10);
    Eyes(c, look, 0.6f, 0.08f, 0.04f);
    Blush(c, 0.67f, 0.12f);
    Mouth(c, 0.72f);
}

}  // namespace

Render::TextureData CharaIconArt::Paint(CommonLibrary::CharaType charaType, int charaId) {
    auto& master = Master::MasterDataManager::Instance();
    CharaLook look;
    if (charaType == CommonLibrary::CharaType::SupportChara) {
        const auto* row = master.GetSupportCharaMasterById(charaId);
        // The offset lifts support ids past the authored range: support character 1 asks for look
        // 1001, not the hand-picked look 1. A missing row falls back to species 1, so an icon is
        // still painted.
        look = CharaLook::Of(kSupportLookOffset + charaId, row != nullptr ? row->Species() : 1, 0);
    } else {
        const auto* row = master.GetBattleCharaMasterById(charaId);
        look = CharaLook::Of(charaId, row != nullptr ? row->Species() : 1, row != nullptr ? row->Attack1Effect() : 0);
    }
    const Color disc = Mix(look.accent, Color::Rgb(0x2a2440), 0.35f);
    // The clear background keeps the disc's colour at zero alpha, so a filtered edge has no
    // foreign colour to pick up.
    TextureCanvas canvas(kSize, kSize, WithAlpha(disc, 0));
    // The larger, darker disc stays visible as a rim 0.03 wide, nearly 6 pixels.
    canvas.FillEllipse({0.5f, 0.5f}, {0.49f, 0.49f}, Shade(disc, 0.7f));
    canvas.FillEllipse({0.5f, 0.5f}, {0.46f, 0.46f}, disc);
    canvas.FillEllipse({0.5f, 0.42f}, {0.4f, 0.34f}, Shade(disc, 1.2f));
    if (charaType == CommonLibrary::CharaType::SupportChara) {
        SupportPortrait(canvas, look);
    } else {
        BattlePortrait(canvas, look);
    }
    // The shoulders reach past the disc: cut the picture round.
    Render::TextureData texture = canvas.ToTexture();
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kSize - 0.5f,
                        dy = (static_cast<float>(y) + 0.5f) / kSize - 0.5f;
            // Signed distance in pixels from the circle of radius 0.49, negative inside, measured
            // at the pixel's centre.
            const float outside = (std::sqrt(dx * dx + dy * dy) - 0.49f) * kSize;
            // The edge fades over one pixel. A centre 0.25 pixels outside keeps 0.25, so an alpha
            // of 255 becomes 63; half a pixel outside nothing remains.
            const float keep = std::clamp(0.5f - outside, 0.0f, 1.0f);
            uint8_t& alpha = texture.rgba[static_cast<size_t>((y * kSize + x) * 4 + 3)];
            alpha = static_cast<uint8_t>(static_cast<float>(alpha) * keep);
        }
    }
    return texture;
}

Render::TextureId CharaIconArt::Texture(CommonLibrary::CharaType charaType, int charaId) {
    // The kind is in the key because battle and support characters may share an id.
    const std::string key =
        std::string(charaType == CommonLibrary::CharaType::SupportChara ? "icon/support/" : "icon/battle/") +
        std::to_string(charaId);
    return MeshCache::Instance().Texture(key, [charaType, charaId] { return Paint(charaType, charaId); });
}

}  // namespace Velmora::Art
