#pragma once
// The battle items, from the header's item button: every battle item of the table with its count.
// A tap opens the use pop-up; using one calls back with the item's id and closes this pop-up too.
#include <functional>
#include <memory>

#include "presentation/PopupControllerBase.h"
#include "roster/ItemGrid.h"

namespace Velmora {

class BattleItemSelectPopupController : public PopupControllerBase {
public:
    explicit BattleItemSelectPopupController(std::string name);
    ~BattleItemSelectPopupController() override;

    void SetUp(std::function<void(int itemId)> onItemUsed);

private:
    std::unique_ptr<ItemGrid> grid_;
    std::function<void(int)> onItemUsed_;
};

}  // namespace Velmora
