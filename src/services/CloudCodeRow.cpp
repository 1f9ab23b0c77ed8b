/*
 * Builds one captioned row, 520 by 76 and centred at the given top, and returns its value label
 * for the caller to fill.
 */
#include "services/CloudCodeRow.h"

#include "platform/ui/Image.h"
#include "presentation/UiTheme.h"

namespace Velmora {

UI::Text& CloudCodeRow(UI::Node& parent, const char* name, const char* valueName, const char* caption, float top) {
    auto& row = parent.Add<UI::Node>(name);
    row.Place({0.5f, 0}, {0, top}, {520, 76});
    auto& band = row.Add<UI::Image>("Band", Color::Rgb(0x2a2238, 0.08f));
    band.Stretch();
    band.SetCornerRadius(14);
    UiTheme::Label(row, "Caption", caption, 26, UiTheme::kInk, UI::HAlign::Left, true).Stretch(24, 0, 300, 0);
    // Starts empty; the pop-up sets the text once it knows the value.
    auto& value = UiTheme::Label(row, valueName, "", 34, UiTheme::kGoldInk, UI::HAlign::Right, true);
    value.Stretch(180, 0, 24, 0);
    return value;
}

}  // namespace Velmora
