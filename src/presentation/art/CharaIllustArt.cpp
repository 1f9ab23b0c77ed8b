#include "presentation/art/CharaIllustArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "master/MasterDataManager.h"
#include "presentation/art/ArtColor.h"
#include "presentation/art/ArtRandom.h"
#include "presentation/art/CharaCutinArt.h"
#include "presentation/art/CharaIconArt.h"
#include "presentation/art/CharaLook.h"
#include "presentation/art/MeshCache.h"
#include "presentation/art/TextureCanvas.h"

namespace Velmora::Art {
namespace {

using CommonLibrary::CharaType;
constexpr float kPi = std::numbers::pi_v<float>;

// Support spirits wear looks apart from the battle characters' (as their icons do).
constexpr int kSupportLookOffset = 1000;

CharaLook LookOf(CharaType type, int charaId) {
    if (type == CharaType::BattleChara) return CharaCutinArt::LookOf(charaId);
    const auto* row = Master::MasterDataManager::Instance().GetSupportCharaMasterById(charaId);
    return CharaLook::Of(kSupportLookOffset + charaId, row != nullptr ? row->Species() : 1, 0);
}

// A four-pointed sparkle.
void Sparkle(TextureCanvas& c, Vec2 at, float size, Color color) {
    c.FillTriangle({at.x - size, at.y}, {at.x + size, at.y}, {at.x, at.y - size * 0.25f}, color);
    c.FillTriangle({at.x - size, at.y}, {at.x + size, at.y}, {at.x, at.y + size * 0.25f}, color);
    c.FillTriangle({at.x, at.y - size}, {at.x, at.y + size}, {at.x - size * 0.25f, at.y}, color);
    c.FillTriangle({at.x, at.y - size}, {at.x, at.y + size}, {at.x + size * 0.25f, at.y}, color);
}

// Her colours from top to bottom, a halo where the head will be, sparkles and a lit floor.
void Backdrop(TextureCanvas& c, const CharaLook& look, int seed, Vec2 halo) {
    const Color top = Mix(Shade(look.accent, 1.45f), Color::Rgb(0xfff7e8), 0.35f);
    const Color bottom = Mix(Shade(look.outfit, 0.55f), Color::Rgb(0x2a2440), 0.4f);
    for (int y = 0; y < c.Height(); ++y) {
        c.FillRow(y, Mix(top, bottom, static_cast<float>(y) / static_cast<float>(c.Height() - 1)));
    }
    // Soft rays from behind her.
    for (int ray = 0; ray < 9; ++ray) {
        const float angle = kPi * (0.08f + 0.105f * static_cast<float>(ray));
        const Vec2 far{halo.x + 0.9f * std::cos(angle), halo.y - 0.9f * std::sin(angle)};
        const Vec2 side{0.05f * std::sin(angle), 0.05f * std::cos(angle)};
        c.FillTriangle(halo, far + side, far - side, WithAlpha(Color::Rgb(0xfffbef), 0.16f));
    }
    c.FillEllipse(halo, {0.3f, 0.3f}, WithAlpha(Color::Rgb(0xfffbef), 0.35f));
    c.FillEllipse(halo, {0.22f, 0.22f}, WithAlpha(Color::Rgb(0xfffbef), 0.45f));
    ArtRandom random(static_cast<uint64_t>(seed), 0x11u);
    for (int i = 0; i < 14; ++i) {
        const Vec2 at{random.Range(0.05f, 0.95f), random.Range(0.05f, 0.75f)};
        Sparkle(c, at, random.Range(0.012f, 0.03f), WithAlpha(Color::Rgb(0xfffbe0), random.Range(0.5f, 0.9f)));
    }
    c.FillEllipse({0.5f, 1.02f}, {0.62f, 0.14f}, WithAlpha(Shade(look.accent, 0.7f), 0.55f));
    c.FillEllipse({0.5f, 0.965f}, {0.24f, 0.035f}, WithAlpha(Color::Rgb(0x1a1530), 0.35f));
}

// The body below the cut-in's shoulders: her dress with its trim, sleeves and hands, legs and shoes.
void Body(TextureCanvas& c, const CharaLook& look) {
    const Color outfitDark = Shade(look.outfit, 0.8f);
    // Legs, then the skirt over them.
    for (float s : {-1.0f, 1.0f}) {
        c.Line({0.5f + 0.045f * s, 0.78f}, {0.5f + 0.055f * s, 0.93f}, 0.045f, look.legs);
        c.FillEllipse({0.5f + 0.065f * s, 0.945f}, {0.04f, 0.022f}, Shade(look.legs, 0.55f));
    }
    // An A-line skirt from the waist, a rounded hem with its trim, two folds.
    c.FillTriangle({0.5f, 0.42f}, {0.27f, 0.85f}, {0.73f, 0.85f}, look.outfit);
    c.FillEllipse({0.5f, 0.85f}, {0.23f, 0.035f}, look.outfit);
    c.Arc({0.5f, 0.85f}, {0.23f, 0.035f}, 0.05f, kPi - 0.05f, 0.016f, look.accent, 16);
    for (float s : {-1.0f, 1.0f}) c.Line({0.5f + 0.04f * s, 0.68f}, {0.5f + 0.1f * s, 0.85f}, 0.008f, outfitDark);
    // The bodice and its sash.
    c.FillRoundRect({0.41f, 0.5f}, {0.59f, 0.68f}, 0.03f, look.outfit);
    c.Line({0.41f, 0.665f}, {0.59f, 0.665f}, 0.022f, Shade(look.accent, 0.85f));
    c.FillEllipse({0.5f, 0.665f}, {0.025f, 0.02f}, look.accent);
    // Sleeves and hands, one hand raised in a greeting.
    c.Line({0.39f, 0.57f}, {0.33f, 0.7f}, 0.06f, outfitDark);
    c.FillEllipse({0.325f, 0.72f}, {0.028f, 0.028f}, look.skin);
    c.Line({0.61f, 0.57f}, {0.7f, 0.5f}, 0.06f, outfitDark);
    c.Line({0.7f, 0.5f}, {0.74f, 0.4f}, 0.05f, outfitDark);
    c.FillEllipse({0.745f, 0.375f}, {0.03f, 0.032f}, look.skin);
}

}  // namespace

Render::TextureData CharaIllustArt::Paint(CharaType charaType, int charaId) {
    const CharaLook look = LookOf(charaType, charaId);
    TextureCanvas canvas(kSize, kSize, Color{0, 0, 0, 1});
    const bool battle = charaType == CharaType::BattleChara;
    const int seed = battle ? charaId : kSupportLookOffset + charaId;
    if (battle) {
        Backdrop(canvas, look, seed, {0.5f, 0.27f});
        Body(canvas, look);
        // The cut-in's head and shoulders sit on the body.
        canvas.DrawImage({0.25f, 0.02f}, {0.75f, 0.52f}, CharaCutinArt::Paint(charaId));
    } else {
        Backdrop(canvas, look, seed, {0.5f, 0.46f});
        canvas.DrawImage({0.1f, 0.1f}, {0.9f, 0.9f}, CharaIconArt::PaintPortrait(charaType, charaId));
    }
    return canvas.ToTexture();
}

Render::TextureId CharaIllustArt::Texture(CharaType charaType, int charaId) {
    const std::string key =
        std::string(charaType == CharaType::BattleChara ? "illust/battle/" : "illust/support/") + std::to_string(charaId);
    return MeshCache::Instance().PaintedTexture(key, [charaType, charaId] { return Paint(charaType, charaId); });
}

}  // namespace Velmora::Art
