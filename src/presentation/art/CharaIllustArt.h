#pragma once
// The イラスト pop-up's picture of a character: a battle character stands whole (her cut-in's head and
// shoulders on a body in her outfit, arms and legs, shoes) before a backdrop in her own colours with a
// halo behind her head and a scatter of sparkles; a support spirit floats large before its own. Painted
// once per character, when the pop-up first shows it.
#include "core/Enumerations.h"
#include "platform/RenderFrame.h"

namespace Velmora::Art {

class CharaIllustArt {
public:
    static constexpr int kSize = 512;

    static Render::TextureData Paint(CommonLibrary::CharaType charaType, int charaId);
    static Render::TextureId Texture(CommonLibrary::CharaType charaType, int charaId);
};

}  // namespace Velmora::Art
