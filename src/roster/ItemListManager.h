#pragma once
// The item screen ("ItemList"): every common item of the table, owned or not, with its count; a tap
// shows the item's information. Its two doors lead to the shop and the exchange, which rebuild the
// list when they close.
#include <functional>
#include <memory>

#include "presentation/MenuManagerBase.h"
#include "presentation/MenuScreenFrame.h"
#include "roster/ItemGrid.h"

namespace Velmora {

// What the shop and the exchange reach while the item screen is open.
class ItemListModel {
public:
    // The open item screen's model, or nullptr.
    static ItemListModel* Current();

    std::function<void()> OnShopOrExchangeClosed;

private:
    friend class ItemListManager;
    ItemListModel();
    ~ItemListModel();
};

class ItemListManager : public MenuManagerBase {
public:
    static constexpr const char* kSceneName = "ItemList";

    ItemListManager();
    ~ItemListManager() override;
    void Start() override;

    void Initialize();
    void CreateItemList();

private:
    void OnCloseButtonClicked();

    MenuScreenFrame frame_;
    std::unique_ptr<ItemGrid> grid_;
    ItemListModel model_;
};

}  // namespace Velmora
