#include "meta/RewardIcon.h"

#include <cmath>
#include <numbers>

#include "core/Enumerations.h"
#include "master/MasterDataManager.h"
#include "presentation/UiTheme.h"
#include "presentation/art/ArtColor.h"
#include "presentation/art/CharaFaces.h"
#include "presentation/art/CharaLook.h"
#include "presentation/art/MeshCache.h"
#include "presentation/art/TextureCanvas.h"

namespace Velmora::RewardIcon {
namespace {

using CommonLibrary::RewardType;
constexpr float kItemNatural = 64;
constexpr float kCharaSize = 128;
constexpr float kMusicNatural = 96;
// Support characters draw their looks from ids of their own, apart from the battle characters'.
constexpr int kSupportLookOffset = 500;

Color Hue(float h, float s, float v) {
    const float c = v * s;
    const float hp = std::fmod(h, 1.0f) * 6;
    const float x = c * (1 - std::abs(std::fmod(hp, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    if (hp < 1) r = c, g = x;
    else if (hp < 2) r = x, g = c;
    else if (hp < 3) g = c, b = x;
    else if (hp < 4) g = x, b = c;
    else if (hp < 5) r = x, b = c;
    else r = c, b = x;
    const float m = v - c;
    return {r + m, g + m, b + m, 1};
}

Color Lift(Color c, float towardsWhite) { return Art::Shade(c, 1 + towardsWhite); }

enum class ItemShape { Coin, Orb, Gem, Key, Pouch };

ItemShape ShapeOf(int itemId) {
    switch (itemId) {
        case 1: return ItemShape::Coin;
        case 2: return ItemShape::Orb;
        case 3: return ItemShape::Gem;
        default: break;
    }
    if (itemId >= 11 && itemId <= 16) return ItemShape::Key;
    if (itemId >= 31 && itemId <= 36) return ItemShape::Gem;
    if (itemId >= 100 && itemId < 200) return ItemShape::Pouch;
    return itemId % 2 == 0 ? ItemShape::Orb : ItemShape::Pouch;
}

Color ColorOf(int itemId) {
    switch (itemId) {
        case 1: return UiTheme::kGold;
        case 2: return Color::Rgb(0x6fd38a);
        case 3: return Color::Rgb(0x8fd6ff);
        default: break;
    }
    // A golden-ratio walk round the hues keeps neighbouring ids apart.
    const float h = std::fmod(static_cast<float>(itemId) * 0.618034f, 1.0f);
    return Hue(h, 0.55f, 0.9f);
}

Render::TextureData PaintItem(int itemId) {
    const int px = static_cast<int>(kItemNatural) * 2;  // drawn at the size it is shown
    Art::TextureCanvas c(px, px, Color{0, 0, 0, 0});
    const Color base = ColorOf(itemId);
    const Color dark = Art::Shade(base, 0.55f);
    const Color light = Lift(base, 0.6f);
    switch (ShapeOf(itemId)) {
        case ItemShape::Coin:
            c.FillEllipse({0.5f, 0.52f}, {0.42f, 0.42f}, dark);
            c.FillEllipse({0.5f, 0.5f}, {0.4f, 0.4f}, base);
            c.Arc({0.5f, 0.5f}, {0.29f, 0.29f}, 0, 2 * std::numbers::pi_v<float>, 0.04f, dark, 24);
            c.Line({0.5f, 0.34f}, {0.5f, 0.66f}, 0.07f, dark);
            c.FillEllipse({0.36f, 0.34f}, {0.08f, 0.05f}, light);
            break;
        case ItemShape::Orb:
            c.FillEllipse({0.5f, 0.54f}, {0.38f, 0.38f}, dark);
            c.FillEllipse({0.5f, 0.5f}, {0.36f, 0.36f}, base);
            c.FillEllipse({0.4f, 0.38f}, {0.13f, 0.09f}, light);
            c.FillEllipse({0.62f, 0.66f}, {0.06f, 0.04f}, Lift(base, 0.3f));
            break;
        case ItemShape::Gem:
            c.Line({0.5f, 0.12f}, {0.5f, 0.88f}, 0.34f, dark);
            c.Line({0.5f, 0.16f}, {0.5f, 0.84f}, 0.28f, base);
            c.Line({0.42f, 0.26f}, {0.42f, 0.62f}, 0.06f, light);
            c.Line({0.5f, 0.12f}, {0.5f, 0.88f}, 0.02f, Art::Shade(base, 0.8f));
            break;
        case ItemShape::Key:
            c.Arc({0.34f, 0.36f}, {0.18f, 0.18f}, 0, 2 * std::numbers::pi_v<float>, 0.08f, dark, 24);
            c.Arc({0.34f, 0.34f}, {0.18f, 0.18f}, 0, 2 * std::numbers::pi_v<float>, 0.07f, base, 24);
            c.Line({0.46f, 0.46f}, {0.82f, 0.82f}, 0.09f, base);
            c.Line({0.68f, 0.68f}, {0.78f, 0.58f}, 0.07f, base);
            c.Line({0.76f, 0.76f}, {0.86f, 0.66f}, 0.07f, base);
            c.FillEllipse({0.28f, 0.26f}, {0.05f, 0.03f}, light);
            break;
        case ItemShape::Pouch:
            c.FillEllipse({0.5f, 0.6f}, {0.36f, 0.3f}, dark);
            c.FillEllipse({0.5f, 0.58f}, {0.34f, 0.28f}, base);
            c.FillEllipse({0.5f, 0.28f}, {0.16f, 0.08f}, base);
            c.Line({0.34f, 0.34f}, {0.66f, 0.34f}, 0.05f, dark);
            c.FillEllipse({0.38f, 0.5f}, {0.09f, 0.06f}, light);
            break;
    }
    return c.ToTexture();
}

void AddPortrait(UI::Image& frame, const Art::CharaLook& look, int lookId) {
    frame.SetGradient(Lift(look.accent, 0.2f), look.outfit);
    frame.SetCornerRadius(24);
    auto& hair = frame.Add<UI::Image>("Hair", look.hair);
    hair.Place({0.5f, 0}, {0, 10}, {100, 104});
    hair.SetCornerRadius(46);
    auto& face = frame.Add<UI::Image>("Face");
    face.Place({0.5f, 0}, {0, 30}, {78, 78});
    face.SetCornerRadius(39);
    face.SetTexture(Art::CharaFaces::Texture(lookId, look, "Smile"));
    auto& bangs = frame.Add<UI::Image>("Bangs", look.hair);
    bangs.Place({0.5f, 0}, {0, 22}, {86, 26});
    bangs.SetCornerRadius(13);
    auto& collar = frame.Add<UI::Image>("Collar", Lift(look.accent, 0.35f));
    collar.Place({0.5f, 1}, {0, -4}, {64, 16});
    collar.SetCornerRadius(8);
}

}  // namespace

Description Describe(int rewardType, int rewardId) {
    const auto& master = Master::MasterDataManager::Instance();
    switch (static_cast<RewardType>(rewardType)) {
        case RewardType::Item:
            if (const auto* item = master.GetItemMasterById(rewardId)) return {item->Name(), item->Description()};
            break;
        case RewardType::BattleChara:
            if (const auto* chara = master.GetBattleCharaMasterById(rewardId)) {
                return {chara->Name(), "バトルキャラ"};
            }
            break;
        case RewardType::SupportChara:
            if (const auto* chara = master.GetSupportCharaMasterById(rewardId)) {
                return {chara->Name(), "お供キャラ"};
            }
            break;
        case RewardType::Bgm:
            if (const auto* bgm = master.GetBgmMasterById(rewardId)) return {bgm->Name(), bgm->Description()};
            break;
    }
    return {"？", ""};
}

Vec2 DisplaySize(int rewardType) {
    switch (static_cast<RewardType>(rewardType)) {
        case RewardType::Item: return {kItemNatural * 2, kItemNatural * 2};
        case RewardType::BattleChara:
        case RewardType::SupportChara: return {kCharaSize, kCharaSize};
        case RewardType::Bgm: return {kMusicNatural, kMusicNatural};
    }
    return {kItemNatural, kItemNatural};
}

UI::Image& Add(UI::Node& parent, std::string name, int rewardType, int rewardId) {
    auto& icon = parent.Add<UI::Image>(std::move(name), Color{1, 1, 1, 1});
    icon.Place({0.5f, 0.5f}, {0, 0}, DisplaySize(rewardType));
    const auto& master = Master::MasterDataManager::Instance();
    switch (static_cast<RewardType>(rewardType)) {
        case RewardType::Item:
            icon.SetTexture(Art::MeshCache::Instance().Texture("icon/item/" + std::to_string(rewardId),
                                                                [rewardId] { return PaintItem(rewardId); }));
            return icon;
        case RewardType::BattleChara: {
            const auto* row = master.GetBattleCharaMasterById(rewardId);
            AddPortrait(icon,
                        Art::CharaLook::Of(rewardId, row ? row->Species() : 1, row ? row->Attack1Effect() : 0),
                        rewardId);
            return icon;
        }
        case RewardType::SupportChara: {
            const auto* row = master.GetSupportCharaMasterById(rewardId);
            const int lookId = kSupportLookOffset + rewardId;
            AddPortrait(icon, Art::CharaLook::Of(lookId, row ? row->Species() : 1, 0), lookId);
            return icon;
        }
        case RewardType::Bgm:
            break;
    }
    // The music mark (and the mark of anything the game does not know).
    icon.SetGradient(Color::Rgb(0x8a7cf0), Color::Rgb(0x4b3fa8));
    icon.SetCornerRadius(DisplaySize(rewardType).x / 2);
    UiTheme::Label(icon, "Mark", rewardType == static_cast<int>(RewardType::Bgm) ? "♪" : "？", 56, UiTheme::kPaper,
                   UI::HAlign::Center, true)
        .Stretch();
    return icon;
}

}  // namespace Velmora::RewardIcon
