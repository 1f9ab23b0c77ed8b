#pragma once
// The tutorial guide's pictures: Honori, the lantern spirit who speaks the messages, and the pointer
// that bobs over the button she asks for. She is painted as the characters' portraits are: layered,
// shaded shapes on a canvas in the colours of her look, with a face drawn the way the cast's faces are.
#include <string>

#include "platform/RenderFrame.h"
#include "platform/ui/Node.h"
#include "presentation/art/CharaLook.h"

namespace Velmora::TutorialGuideArt {

// Her colours: lantern paper for the skin, lacquer for the lines of her face, amber eyes, the flame's
// gold for the accent.
Art::CharaLook Look();
// The round paper lantern that is her body, lit from within, with her face, cap, foot and paper hands;
// the flame on her head; the glow around her. Square, clear around the shapes.
Render::TextureData PaintLantern();
Render::TextureData PaintFlame();
Render::TextureData PaintHalo();

// Adds her portrait under `parent`: the glow breathing behind her, the lantern floating, the flame on
// top flickering.
UI::Node& Portrait(UI::Node& parent, std::string name);
// Adds the pointer under `parent`; it points down until PointDown(…, false) turns it up.
UI::Node& Pointer(UI::Node& parent, std::string name);
void PointDown(UI::Node& pointerGroup, bool down);

}  // namespace Velmora::TutorialGuideArt
