/*
 * Runs the item screen: the constructor builds the two doors, the scroll list and its grid, and
 * Start registers Initialize, which sets the header and fills the grid. CreateItemList rebuilds
 * every icon from the item table and the player's stacks. It runs again through the model's
 * callback, which other screens reach with ItemListModel::Current().
 */
#include "roster/ItemListManager.h"

#include "core/Define.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/ScrollList.h"
#include "presentation/HeaderManager.h"
#include "presentation/PopupManager.h"
#include "presentation/ScreenInitialization.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"
#include "roster/ItemInfoPopupController.h"

namespace Velmora {
namespace {
// Points at the most recently built model and does not own it; the model is a member of the
// screen's manager.
ItemListModel* currentModel = nullptr;
}

ItemListModel* ItemListModel::Current() { return currentModel; }
ItemListModel::ItemListModel() { currentModel = this; }
ItemListModel::~ItemListModel() {
    // Only the model still registered clears the pointer, so an older one destroyed late does not
    // wipe out its successor.
    if (currentModel == this) currentModel = nullptr;
}

ItemListManager::ItemListManager() : MenuManagerBase(kSceneName), frame_(Root(), "アイテム", "ItemListCloseButton") {
    auto& body = frame_.Body();
    auto& shop = UiTheme::MainButton(body, "ShopButton", "ショップ", {300, 84});
    shop.Place({0.5f, 0}, {-160, 0}, {300, 84});
    shop.SetOnClick([] {
        SoundEffectManager::Instance().PlayOkButtonSound();
        // The additive load keeps this screen alive underneath, which is why its counts need
        // rebuilding once the shop has closed.
        Scene::SceneManager::Instance().LoadScene(std::string(CommonLibrary::Define::SCENE_NAME_SHOP),
                                                  Scene::LoadMode::Additive);
    });
    auto& exchange = UiTheme::MainButton(body, "ExchangeButton", "交換所", {300, 84});
    exchange.Place({0.5f, 0}, {160, 0}, {300, 84});
    exchange.SetOnClick([] {
        SoundEffectManager::Instance().PlayOkButtonSound();
        Scene::SceneManager::Instance().LoadScene(std::string(CommonLibrary::Define::SCENE_NAME_EXCHANGE),
                                                  Scene::LoadMode::Additive);
    });
    auto& list = body.Add<UI::ScrollList>("ItemScrollList", 10);
    list.Stretch(0, 104, 0, 0);
    list.SetPadding(4);
    // The width comes to 750 - 28 - 36 - 8 = 678. The grid is in named mode because CreateItemList
    // calls ShowName on each icon.
    grid_ = std::make_unique<ItemGrid>(list, 750 - 2 * 14 - 2 * 18 - 8, true);
    frame_.CloseButton().SetOnClick([this] { OnCloseButtonClicked(); });
    // Capturing this holds because model_ is declared last and so destroyed first: Current() stops
    // returning it before the grid goes.
    model_.OnShopOrExchangeClosed = [this] { CreateItemList(); };
}

ItemListManager::~ItemListManager() = default;

void ItemListManager::Start() {
    MenuManagerBase::Start();
    ScreenInitialization::Register(*this, [this] { Initialize(); });
}

void ItemListManager::Initialize() {
    HeaderManager::Instance().ShowInfo(false, true, false);
    CreateItemList();
}

void ItemListManager::CreateItemList() {
    // Clearing first keeps a rebuild from adding a second set of icons with the same names.
    grid_->Clear();
    auto& game = CommonLibrary::GameManager::Instance();
    for (const auto& row : Master::MasterDataManager::Instance().ItemMaster().param) {
        // Rows that are not common or not enabled get no icon; a quantity of zero is no reason to
        // skip, and such an item shows "x0".
        if (!row.IsCommon() || !row.IsEnabled()) continue;
        const int id = row.Id();
        const int quantity = game.GetItemOwnDataById(id).Quantity();
        auto& icon = grid_->Add(id);
        icon.ShowName(row.Name());
        // The callback keeps just the id and looks up row and stack again on the tap, so the
        // pop-up shows the count of that moment, not the one from when the list was built.
        icon.SetUpAsOwnedItem(id, quantity, [id] {
            const auto* master = Master::MasterDataManager::Instance().GetItemMasterById(id);
            if (master == nullptr) return;
            PopupManager::Instance().ItemInfoPopupController().SetUp(
                master->Name(), id, CommonLibrary::GameManager::Instance().GetItemOwnDataById(id).Quantity(),
                master->Description());
        });
    }
}

void ItemListManager::OnCloseButtonClicked() {
    // Undoes the header state that Initialize set for this screen.
    HeaderManager::Instance().ShowInfo(true, true, true);
    Close();  // the battle takes its view back once the screen has gone
    SoundEffectManager::Instance().PlayCancelButtonSound();
}

}  // namespace Velmora
