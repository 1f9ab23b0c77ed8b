/*
 * Creates an empty text inside a scroll list, then on each SetUp() loads the help text and fits
 * the node to its measured height.
 */
#include "presentation/HelpPopupController.h"

#include "platform/Runtime.h"
#include "presentation/BuiltInText.h"
#include "presentation/UiTheme.h"

namespace Velmora {

HelpPopupController::HelpPopupController(std::string name) : PopupControllerBase(std::move(name), {660, 1000}) {
    list_ = &Content().Add<UI::ScrollList>("HelpList");
    list_->Stretch();
    UI::TextStyle style;
    style.size = 27;
    style.color = UiTheme::kInk;
    style.hAlign = UI::HAlign::Left;
    style.vAlign = UI::VAlign::Top;
    style.lineSpacing = 1.15f;
    body_ = &list_->Content().Add<UI::Text>("HelpText", "", style);
}

void HelpPopupController::SetUp() {
    SetTitle("ヘルプ");
    body_->SetText(std::string(BuiltInText::Get("Help")));
    // The text's height decides how far the list scrolls.
    const float width = 660 - 72;  // the window less the content insets
    body_->SetSize({0, 2000});
    // Measures at 660 - 72 = 588, which must match the width the text is drawn at; otherwise lines
    // break elsewhere and the height is wrong. A measured height of 900 gives a node of 908.
    const auto& layout = UI::TextLayout::Layout(body_->RichText(), body_->Style(), {width, 2000},
                                                Runtime::Current().Platform().Renderer().Fonts());
    body_->SetSize({0, layout.height + 8});
}

}  // namespace Velmora
