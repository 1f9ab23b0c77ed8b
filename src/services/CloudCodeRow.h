#pragma once
// A caption over a value in a light band: how the backup pop-ups show a user code and a password.
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace Velmora {

UI::Text& CloudCodeRow(UI::Node& parent, const char* name, const char* valueName, const char* caption, float top);

}  // namespace Velmora
