/*
 * Fills a pop-up with the required ticket, a hint and a grid of portraits, and turns a tap on a
 * portrait into a confirmed pick. SetUp does the building: it stores the callback, reads the
 * ticket count, sorts the pool and gives each portrait its tap handler. A pick then runs from the
 * portrait through a yes/no question to the stored callback, and the pop-up hides. No ticket is
 * taken off in this code.
 */
#include "summon/SelectGachaConfirmPopupController.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Define.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "platform/ui/ScrollList.h"
#include "presentation/IconGrid.h"
#include "presentation/PopupManager.h"
#include "presentation/UiTheme.h"
#include "roster/ItemIconButtonController.h"
#include "summon/CharacterIconController.h"
#include "summon/GachaProcessor.h"

namespace Velmora {

using CommonLibrary::CharaType;
using CommonLibrary::Define;

namespace {
constexpr float kIcon = 112;

}  // namespace

SelectGachaConfirmPopupController::SelectGachaConfirmPopupController(std::string name)
    : PopupControllerBase(std::move(name), {690, 1000}) {}

// Whatever is not SupportChara gets the battle prefix. The prefix keeps the node names apart when
// both kinds share an id: 12 gives "SelectBattle12" and "SelectSupport12".
std::string SelectGachaConfirmPopupController::IconName(int charaId, CharaType charaType) {
    return fmt::format("{}{}", charaType == CharaType::SupportChara ? "SelectSupport" : "SelectBattle", charaId);
}

void SelectGachaConfirmPopupController::SetUp(std::function<void(int, CharaType)> onCharaSelected) {
    SetTitle("選択召喚");
    onSelected_ = std::move(onCharaSelected);
    // Read once, so that the ticket icon and the portraits' buttons below work from the same
    // number.
    const int tickets =
        CommonLibrary::GameManager::Instance().GetItemOwnDataById(Define::SELECTABLE_GACHATICKET_ITEM_ID).Quantity();

    auto& ticket = Content().Add<ItemIconButtonController>("TicketIcon");
    ticket.Place({0.5f, 0}, {-200, 0}, {ItemIconButtonController::kWidth, ItemIconButtonController::kHeight});
    // The handler asks for the quantity again instead of capturing the count, so the item pop-up
    // shows what is held at the moment of the tap.
    ticket.SetUpAsRequiredItem(Define::SELECTABLE_GACHATICKET_ITEM_ID, 1, tickets, [] {
        const auto* item =
            Master::MasterDataManager::Instance().GetItemMasterById(Define::SELECTABLE_GACHATICKET_ITEM_ID);
        if (item == nullptr) return;
        PopupManager::Instance().ItemInfoPopupController().SetUp(
            item->Name(), Define::SELECTABLE_GACHATICKET_ITEM_ID,
            CommonLibrary::GameManager::Instance()
                .GetItemOwnDataById(Define::SELECTABLE_GACHATICKET_ITEM_ID)
                .Quantity(),
            item->Description());
    });
    auto& hint = UiTheme::Label(Content(), "HintText", "召喚したいキャラをえらんでください", 26, UiTheme::kInk,
                                UI::HAlign::Left);
    hint.Place({0.5f, 0}, {80, 40}, {400, 60});

    auto& list = Content().Add<UI::ScrollList>("SelectCharaList", 10);
    list.Stretch(0, 160, 0, 0);
    IconGrid grid(list.Content(), 690 - 72, {kIcon, kIcon}, 10);
    auto pool = GachaProcessor::GetValidCharaList();
    // Type number first, then table id: (type 2, id 1), (1, 9), (1, 4) come out as (1, 4), (1, 9),
    // (2, 1).
    std::stable_sort(pool.begin(), pool.end(), [](const auto* a, const auto* b) {
        return a->CharaType() != b->CharaType() ? a->CharaType() < b->CharaType() : a->Id() < b->Id();
    });
    for (const auto* row : pool) {
        const auto type = static_cast<CharaType>(row->CharaType());
        auto& icon = grid.Add<CharacterIconController>(IconName(row->CharaId(), type));
        icon.SetUpAsAction(row->CharaId(), type, [this](int charaId, CharaType charaType) {
            PopupManager::Instance().OKCancelPopupController().SetUp(
                "選択召喚", fmt::format("{0}を召喚しますか？", CharacterIconController::ShortName(charaId, charaType)),
                "召喚", "やめる", [this, charaId, charaType] {
                    // Calling an empty std::function throws, hence the test. The callback runs
                    // before the pop-up starts to hide.
                    if (onSelected_) onSelected_(charaId, charaType);
                    Hide();
                });
        });
        icon.SetButtonInteractive(tickets >= 1);
    }
}

}  // namespace Velmora
