/*
 * Puts one empty text node inside a scroll list at construction, which SetUp later fills.
 */
#include "presentation/HelpPopupController.h"

#include "presentation/BuiltInText.h"
#include "presentation/ScrollingText.h"

namespace Velmora {

HelpPopupController::HelpPopupController(std::string name) : PopupControllerBase(std::move(name), {660, 1000}) {
    list_ = &Content().Add<UI::ScrollList>("HelpList");
    list_->Stretch();
    body_ = &ScrollingText::Add(*list_, "HelpText", 27);
}

void HelpPopupController::SetUp() {
    SetTitle("ヘルプ");
    // 660 repeats the window width given to the constructor, so lines wrap at 588; change both
    // together.
    ScrollingText::Show(*body_, std::string(BuiltInText::Get("Help")), 660 - 72);  // the window less the content insets
}

}  // namespace Velmora
