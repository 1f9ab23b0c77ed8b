#pragma once
// The characters' icons: a head-and-shoulders portrait in the character's own colours (hair style,
// eyes, outfit) on a disc of its accent colour. Battle characters wear their figure's look; support
// characters are small spirits with a round head, a glow and a pair of wisps. A character not yet met
// shows only its outline, dark on a night-blue disc, with a pale question mark where its face would be.
// Painted once per character and registered with the renderer.
#include "core/Enumerations.h"
#include "platform/RenderFrame.h"

namespace Velmora::Art {

class CharaIconArt {
public:
    static constexpr int kSize = 192;  // sharp enough for the summoning screen's large portrait

    static constexpr Color kUnmetDisc = Color::Rgb(0x3a3566);
    static constexpr Color kUnmetFigure = Color::Rgb(0x1c1936);
    static constexpr Color kUnmetMark = Color::Rgb(0xe4defc);

    static Render::TextureData Paint(CommonLibrary::CharaType charaType, int charaId);
    static Render::TextureId Texture(CommonLibrary::CharaType charaType, int charaId);
    // The portrait alone on a clear canvas of kSize, without the disc (the illustrations stand it on a
    // painted backdrop).
    static Render::TextureData PaintPortrait(CommonLibrary::CharaType charaType, int charaId);
    // The look of a character still to be met.
    static Render::TextureData PaintUnmet(CommonLibrary::CharaType charaType, int charaId);
    static Render::TextureId UnmetTexture(CommonLibrary::CharaType charaType, int charaId);
};

}  // namespace Velmora::Art
