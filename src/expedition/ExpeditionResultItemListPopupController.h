/*
 * Declares a pop-up that is filled after construction in separate steps: SetUp takes the finds and
 * SetResultType the grade. ResultTypeText is static, so a grade's wording can be had without a
 * pop-up.
 */
#pragma once
// What an expedition brought back: the grade and one icon per find with its quantity.
#include <memory>
#include <string>
#include <vector>

#include "battle/GottenItemData.h"
#include "core/Enumerations.h"
#include "platform/ui/ScrollList.h"
#include "roster/ItemGrid.h"
#include "presentation/PopupControllerBase.h"

namespace Velmora {

class ExpeditionResultItemListPopupController : public PopupControllerBase {
public:
    static constexpr const char* kName = "ExpeditionResultItemListPopupController";

    explicit ExpeditionResultItemListPopupController(std::string name);

    void SetUp(const std::vector<CommonLibrary::GottenItemData>& gottenItemList);
    void SetResultType(CommonLibrary::ExpeditionResultType resultType);

    static std::string ResultTypeText(CommonLibrary::ExpeditionResultType resultType);

private:
    // The raw pointers have no initial value, so they must be assigned before anything reads them;
    // the grid alone is owned here.
    UI::Text* resultTypeText_;
    UI::ScrollList* list_;
    std::unique_ptr<ItemGrid> grid_;
    UI::Text* noItemText_;
};

}  // namespace Velmora
