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
        c.FillEllipse({p.x, p.y + size * 0.15f}, {size * 0.6f, size * 0.75f}, look.eyes);
        c.FillEllipse({p.x - size * 0.25f, p.y - size * 0.35f}, {size * 0.25f, size * 0.25f}, Color::Rgb(0xffffff));
    }
}

void Mouth(TextureCanvas& c, float y) {
    c.Arc({0.5f, y - 0.02f}, {0.04f, 0.03f}, 0.2f, kPi - 0.2f, 0.012f, Color::Rgb(0x8a3a3a), 8);
}

void Blush(TextureCanvas& c, float y, float spread) {
    for (float side : {-1.0f, 1.0f})
        c.FillEllipse({0.5f + side * spread, y}, {0.04f, 0.02f}, Color::Rgb(0xf29a9a, 0.5f));
}

void BattlePortrait(TextureCanvas& c, const CharaLook& look, bool face) {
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
        case HairStyle::Bob:
        case HairStyle::Short:
            break;
    }
    // Shoulders and collar.
    c.FillEllipse({0.5f, 1.02f}, {0.36f, 0.24f}, look.outfit);
    c.FillEllipse({0.5f, 0.84f}, {0.1f, 0.05f}, look.accent);
    c.Line({0.5f, 0.72f}, {0.5f, 0.8f}, 0.08f, Shade(look.skin, 0.92f));
    // Hair around the head, the face, then the fringe over the brow.
    const float hairReach = look.hairStyle == HairStyle::Short ? 0.26f : 0.29f;
    c.FillEllipse({0.5f, 0.45f}, {hairReach, 0.28f}, look.hair);
    c.FillEllipse({0.5f, 0.5f}, {0.21f, 0.23f}, look.skin);
    c.FillEllipse({0.38f, 0.32f}, {0.14f, 0.09f}, look.hair);
    c.FillEllipse({0.62f, 0.32f}, {0.14f, 0.09f}, look.hair);
    c.FillEllipse({0.5f, 0.29f}, {0.16f, 0.08f}, look.hair);
    c.Arc({0.5f, 0.37f}, {0.2f, 0.16f}, kPi * 1.15f, kPi * 1.85f, 0.02f, Shade(look.hair, 1.3f), 10);
    // A ribbon or pin in the accent colour.
    c.FillEllipse({0.7f, 0.26f}, {0.05f, 0.04f}, look.accent);
    if (!face) return;
    Eyes(c, look, 0.52f, 0.085f, 0.045f);
    Blush(c, 0.6f, 0.13f);
    Mouth(c, 0.66f);
}

void SupportPortrait(TextureCanvas& c, const CharaLook& look, bool face) {
    // A round spirit: glow, two wisps like little wings, a tuft, a big soft head.
    c.FillEllipse({0.5f, 0.56f}, {0.4f, 0.36f}, WithAlpha(Shade(look.accent, 1.4f), 0.35f));
    c.FillEllipse({0.2f, 0.6f}, {0.12f, 0.07f}, WithAlpha(look.outfit, 0.9f));
    c.FillEllipse({0.8f, 0.6f}, {0.12f, 0.07f}, WithAlpha(look.outfit, 0.9f));
    c.FillEllipse({0.5f, 0.58f}, {0.27f, 0.25f}, look.hair);
    c.FillEllipse({0.5f, 0.62f}, {0.22f, 0.19f}, look.skin);
    c.Arc({0.5f, 0.3f}, {0.06f, 0.08f}, kPi * 0.6f, kPi * 1.9f, 0.03f, look.hair, 10);
    if (!face) return;
    Eyes(c, look, 0.6f, 0.08f, 0.04f);
    Blush(c, 0.67f, 0.12f);
    Mouth(c, 0.72f);
}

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
    c.FillEllipse({0.5f, 0.5f}, {0.49f, 0.49f}, Shade(disc, 0.7f));
    c.FillEllipse({0.5f, 0.5f}, {0.46f, 0.46f}, disc);
    c.FillEllipse({0.5f, 0.42f}, {0.4f, 0.34f}, Shade(disc, 1.2f));
}

// A question mark centred at `at`, `height` tall: the hook, the stem and the dot.
void QuestionMark(TextureCanvas& c, Vec2 at, float height, Color color) {
    const float r = height * 0.24f, stroke = height * 0.13f;
    const Vec2 hook{at.x, at.y - height * 0.24f};
    c.Arc(hook, {r, r * 0.95f}, kPi * 0.95f, kPi * 2.3f, stroke, color, 14);
    const Vec2 hookEnd{hook.x + r * std::cos(kPi * 2.3f), hook.y + r * 0.95f * std::sin(kPi * 2.3f)};
    const Vec2 stemTop{at.x, at.y + height * 0.08f};
    c.Line(hookEnd, stemTop, stroke, color);
    c.Line(stemTop, {at.x, at.y + height * 0.16f}, stroke, color);
    c.FillEllipse({at.x, at.y + height * 0.4f}, {stroke * 0.68f, stroke * 0.68f}, color);
}

void Portrait(TextureCanvas& c, CommonLibrary::CharaType charaType, const CharaLook& look, bool face) {
    if (charaType == CommonLibrary::CharaType::SupportChara) {
        SupportPortrait(c, look, face);
    } else {
        BattlePortrait(c, look, face);
    }
}

}  // namespace

Render::TextureData CharaIconArt::Paint(CommonLibrary::CharaType charaType, int charaId) {
    const CharaLook look = LookOf(charaType, charaId);
    const Color disc = Mix(look.accent, Color::Rgb(0x2a2440), 0.35f);
    TextureCanvas canvas(kSize, kSize, WithAlpha(disc, 0));
    Disc(canvas, disc);
    Portrait(canvas, charaType, look, true);
    return canvas.ToRoundTexture(0.49f);
}

Render::TextureData CharaIconArt::PaintUnmet(CommonLibrary::CharaType charaType, int charaId) {
    // Only the figure's outline in the dark: its hair and build show, none of its colours or its face.
    CharaLook shadow = LookOf(charaType, charaId);
    shadow.hair = shadow.skin = shadow.outfit = shadow.accent = shadow.eyes = kUnmetFigure;
    TextureCanvas canvas(kSize, kSize, WithAlpha(kUnmetDisc, 0));
    Disc(canvas, kUnmetDisc);
    Portrait(canvas, charaType, shadow, false);
    const bool support = charaType == CommonLibrary::CharaType::SupportChara;
    QuestionMark(canvas, {0.5f, support ? 0.6f : 0.5f}, 0.34f, kUnmetMark);
    return canvas.ToRoundTexture(0.49f);
}

Render::TextureId CharaIconArt::Texture(CommonLibrary::CharaType charaType, int charaId) {
    const std::string key =
        std::string(charaType == CommonLibrary::CharaType::SupportChara ? "icon/support/" : "icon/battle/") +
        std::to_string(charaId);
    return MeshCache::Instance().Texture(key, [charaType, charaId] { return Paint(charaType, charaId); });
}

Render::TextureId CharaIconArt::UnmetTexture(CommonLibrary::CharaType charaType, int charaId) {
    const std::string key =
        std::string(charaType == CommonLibrary::CharaType::SupportChara ? "icon/support-unmet/" : "icon/battle-unmet/") +
        std::to_string(charaId);
    return MeshCache::Instance().Texture(key, [charaType, charaId] { return PaintUnmet(charaType, charaId); });
}

}  // namespace Velmora::Art
