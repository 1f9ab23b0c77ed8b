/*
 * Turns a reward's type and id into a name, a size, an icon or an information pop-up. The
 * functions keep no state; each casts the type number to RewardType and switches on it. A number
 * that matches no case is allowed: it gets a "？" name, a 64-unit icon with the same mark, and no
 * pop-up. Add takes its size from DisplaySize, and ShowInfo takes an item's texts from Describe.
 */
#include "meta/RewardIcon.h"

#include "core/Enumerations.h"
#include "master/MasterDataManager.h"
#include "presentation/ContentPictures.h"
#include "presentation/PopupManager.h"
#include "presentation/UiTheme.h"

namespace Velmora::RewardIcon {
namespace {

using CommonLibrary::RewardType;
// DisplaySize doubles this for items, giving 128, the same as a character; an unknown type uses it
// undoubled.
constexpr float kItemNatural = 64;
constexpr float kCharaSize = 128;
constexpr float kMusicNatural = 96;

}  // namespace

Description Describe(int rewardType, int rewardId) {
    const auto& master = Master::MasterDataManager::Instance();
    switch (static_cast<RewardType>(rewardType)) {
        case RewardType::Item:
            if (const auto* item = master.GetItemMasterById(rewardId)) return {item->Name(), item->Description()};
            break;
        case RewardType::BattleChara:
            // Characters come with an empty text, and with their full name, where Product::Name
            // gives the short one.
            if (const auto* chara = master.GetBattleCharaMasterById(rewardId)) return {chara->Name(), ""};
            break;
        case RewardType::SupportChara:
            if (const auto* chara = master.GetSupportCharaMasterById(rewardId)) return {chara->Name(), ""};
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

// The icon becomes a child of the parent, and the returned reference lets the caller adjust it
// further, as the login calendar does to scale it into its gift button. Each call adds another
// icon, so callers that reuse a parent clear it first.
UI::Image& Add(UI::Node& parent, std::string name, int rewardType, int rewardId) {
    auto& icon = parent.Add<UI::Image>(std::move(name), Color{1, 1, 1, 1});
    icon.Place({0.5f, 0.5f}, {0, 0}, DisplaySize(rewardType));
    switch (static_cast<RewardType>(rewardType)) {
        // Items and characters return from inside the switch; going on would draw the gradient and
        // the mark meant for music over their picture.
        case RewardType::Item: ContentPictures::ItemIcon(icon, rewardId); return icon;
        case RewardType::BattleChara:
            ContentPictures::CharaIcon(icon, CommonLibrary::CharaType::BattleChara, rewardId);
            return icon;
        case RewardType::SupportChara:
            ContentPictures::CharaIcon(icon, CommonLibrary::CharaType::SupportChara, rewardId);
            return icon;
        case RewardType::Bgm: break;
    }
    // The music mark (and the mark of anything the game does not know).
    icon.SetGradient(Color::Rgb(0x8a7cf0), Color::Rgb(0x4b3fa8));
    // Half the shown side makes the mark round at either size: 48 for music at 96, 32 for an
    // unknown type at 64.
    icon.SetCornerRadius(DisplaySize(rewardType).x / 2);
    UiTheme::Label(icon, "Mark", rewardType == static_cast<int>(RewardType::Bgm) ? "♪" : "？", 56, UiTheme::kPaper,
                   UI::HAlign::Center, true)
        .Stretch();
    return icon;
}

void ShowInfo(int rewardType, int rewardId, int quantity) {
    auto& popups = PopupManager::Instance();
    const auto& master = Master::MasterDataManager::Instance();
    switch (static_cast<RewardType>(rewardType)) {
        case RewardType::Item: {
            const Description described = Describe(rewardType, rewardId);
            popups.ItemInfoPopupController().SetUp(described.name, rewardId, quantity, described.text);
            return;
        }
        case RewardType::BattleChara:
            // The pop-up is given only the id, so the row is looked up just to make sure that the
            // character exists.
            if (master.GetBattleCharaMasterById(rewardId) != nullptr) {
                popups.CharaInfoPopupController().SetUp(rewardId, CommonLibrary::CharaType::BattleChara);
            }
            return;
        case RewardType::SupportChara:
            if (master.GetSupportCharaMasterById(rewardId) != nullptr) {
                popups.CharaInfoPopupController().SetUp(rewardId, CommonLibrary::CharaType::SupportChara);
            }
            return;
        case RewardType::Bgm:
            // Here the row itself is handed over, so the lookup is both the check and the
            // argument. As with characters, the quantity is not used.
            if (const auto* bgm = master.GetBgmMasterById(rewardId)) popups.BgmInfoPopupController().SetUp({bgm});
            return;
    }
}

}  // namespace Velmora::RewardIcon
