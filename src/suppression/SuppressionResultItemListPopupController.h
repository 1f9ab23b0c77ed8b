#pragma once
// What a suppression fight paid: one icon per reward with its quantity, or a line saying there was
// none. Closing it returns to the normal battle.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/GottenItemData.h"
#include "platform/ui/ScrollList.h"
#include "presentation/PopupControllerBase.h"
#include "roster/ItemGrid.h"

namespace Velmora {

class SuppressionResultItemListPopupController : public PopupControllerBase {
public:
    static constexpr const char* kName = "SuppressionResultItemListPopupController";

    explicit SuppressionResultItemListPopupController(std::string name);
    void SetUp(const std::vector<CommonLibrary::GottenItemData>& gottenItemList,
               std::function<void()> onCloseButtonClicked);

private:
    UI::ScrollList* list_;
    std::unique_ptr<ItemGrid> grid_;
    UI::Text* noItemText_;
    std::function<void()> onClose_;
};

}  // namespace Velmora
