#pragma once
// A long text read in a pop-up's scroll list (the help, the credits): the text node in the list's
// content, left-aligned from the top, and its height fitted to the laid-out text so that the list
// scrolls exactly as far as the text goes.
#include <string>

#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"

namespace Velmora::ScrollingText {

UI::Text& Add(UI::ScrollList& list, std::string name, float fontSize);
// Shows `text`, wrapped at `width` (the list's width in design units).
void Show(UI::Text& body, std::string text, float width);

}  // namespace Velmora::ScrollingText
