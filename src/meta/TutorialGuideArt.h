#pragma once
// The tutorial guide's pictures: Honori, the lantern spirit who speaks the messages, and the pointer
// that bobs over the button she asks for.
#include <string>

#include "platform/ui/Node.h"

namespace Velmora::TutorialGuideArt {

// Adds her portrait (a paper lantern with a face and a flame for a topknot) under `parent`.
UI::Node& Portrait(UI::Node& parent, std::string name);
// Adds the pointer under `parent`; it points down until PointDown(…, false) turns it up.
UI::Node& Pointer(UI::Node& parent, std::string name);
void PointDown(UI::Node& pointerGroup, bool down);

}  // namespace Velmora::TutorialGuideArt
