#pragma once
// The characters' icons: a head-and-shoulders portrait in the character's own colours (hair style,
// eyes, outfit) on a disc of its accent colour. Battle characters wear their figure's look; support
// characters are small spirits with a round head, a glow and a pair of wisps. Painted once per
// character and registered with the renderer.
#include "core/Enumerations.h"
#include "platform/RenderFrame.h"

namespace Velmora::Art {

class CharaIconArt {
public:
    static constexpr int kSize = 192;  // sharp enough for the summoning screen's large portrait

    static Render::TextureData Paint(CommonLibrary::CharaType charaType, int charaId);
    static Render::TextureId Texture(CommonLibrary::CharaType charaType, int charaId);
};

}  // namespace Velmora::Art
