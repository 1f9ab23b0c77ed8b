#pragma once
// The spell-card cut-in's portrait: the character's head and shoulders as its battle figure wears them
// (hair style, the extras of its species, outfit and accent colours) with the figure's own spell-card
// face, on a clear background. Painted once per character.
#include "platform/RenderFrame.h"

namespace Velmora::Art {

struct CharaLook;

class CharaCutinArt {
public:
    static constexpr int kSize = 256;

    // The look of a battle character as its figure has it.
    static CharaLook LookOf(int charaId);
    static Render::TextureData Paint(int charaId);
    static Render::TextureId Texture(int charaId);
};

}  // namespace Velmora::Art
