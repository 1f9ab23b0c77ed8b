#pragma once
// The roster screens' character pictures, colours and the looks they share, in one place.
#include "core/Enumerations.h"
#include "platform/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Velmora::RosterArt {

// The character's own colour (its outfit for battle characters, its glow for support characters).
Color CharaColor(CommonLibrary::CharaType type, int charaId);
// Puts the character's picture on `image`; a character not owned is drawn solid black.
void SetCharaPicture(UI::Image& image, CommonLibrary::CharaType type, int charaId, bool owned);
// A tab button, gold while its tab is shown.
void SetTabLook(UI::Button& tab, bool selected);
// A slot frame of the selection pop-ups (sally members, support characters): "Focused" / "NotFocused".
UI::Button& AddSlotFrame(UI::Node& parent, std::string name, Vec2 position, float cornerRadius);
void SetSlotFrameFocused(UI::Button& frame, bool focused);

}  // namespace Velmora::RosterArt
