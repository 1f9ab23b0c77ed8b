#pragma once
// The short effects of the growth operations: a rising caption over the button or panel that grew.
#include <string>

#include "platform/Math.h"
#include "platform/ui/Node.h"

namespace Velmora::RosterEffects {

// "LEVEL UP!" rising over the node.
void ShowLvUp(UI::Node& over);
// A banner with a caption (and an optional second line) across the node, fading after a moment.
void ShowBanner(UI::Node& over, std::string name, std::string caption, std::string detail, Color color);

}  // namespace Velmora::RosterEffects
