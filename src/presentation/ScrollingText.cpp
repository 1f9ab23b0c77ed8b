/*
 * Creates a top-left aligned text node, then measures its wrapped text to size it; Show needs the
 * node that Add returned.
 */
#include "presentation/ScrollingText.h"

#include "platform/Runtime.h"
#include "presentation/UiTheme.h"

namespace Velmora::ScrollingText {

UI::Text& Add(UI::ScrollList& list, std::string name, float fontSize) {
    UI::TextStyle style;
    style.size = fontSize;
    style.color = UiTheme::kInk;
    style.hAlign = UI::HAlign::Left;
    style.vAlign = UI::VAlign::Top;
    style.lineSpacing = 1.15f;
    return list.Content().Add<UI::Text>(std::move(name), "", style);
}

void Show(UI::Text& body, std::string text, float width) {
    // The text goes in first because the measurement below reads it back from the node.
    body.SetText(std::move(text));
    // Laid out from the top, the text's height does not depend on the box's.
    const auto& layout = UI::TextLayout::Layout(body.RichText(), body.Style(), {width, 0},
                                                Runtime::Current().Platform().Renderer().Fonts());
    // Leaves 8 units under the last line: a layout 1200 high gives a 1208 box.
    body.SetSize({0, layout.height + 8});
}

}  // namespace Velmora::ScrollingText
