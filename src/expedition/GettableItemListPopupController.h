#pragma once
// The items a place can yield, one icon per row of its table, without quantities.
#include <memory>
#include <string>

#include "platform/ui/ScrollList.h"
#include "roster/ItemGrid.h"
#include "presentation/PopupControllerBase.h"

namespace Velmora {

class GettableItemListPopupController : public PopupControllerBase {
public:
    static constexpr const char* kName = "GettableItemListPopupController";

    explicit GettableItemListPopupController(std::string name);
    void SetUp(int expeditionPlaceId);

private:
    UI::ScrollList* list_;
    std::unique_ptr<ItemGrid> grid_;
};

}  // namespace Velmora
