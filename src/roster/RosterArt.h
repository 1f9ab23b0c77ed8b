#pragma once
// The roster screens' character pictures and colours, in one place.
#include "core/Enumerations.h"
#include "platform/Math.h"
#include "platform/ui/Image.h"

namespace Velmora::RosterArt {

// The character's own colour (its outfit for battle characters, its glow for support characters).
Color CharaColor(CommonLibrary::CharaType type, int charaId);
// Puts the character's picture on `image`; a character not owned is drawn solid black.
void SetCharaPicture(UI::Image& image, CommonLibrary::CharaType type, int charaId, bool owned);

}  // namespace Velmora::RosterArt
