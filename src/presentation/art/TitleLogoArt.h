#pragma once
// The game's logo on the title screen, painted letter by letter from strokes of our own: the name
// "Velmora" in gilded letters with a dark edge and a warm glow, its "l" a lamp post with a star for its
// flame, and the subtitle "星灯りの遠征記" in pale letters on a night-blue ribbon. Painted at twice the
// size shown, once per run.
#include "platform/RenderFrame.h"

namespace Velmora::Art {

class TitleLogoArt {
public:
    // Pixels of the pictures; shown at half that many design units.
    static constexpr int kNameWidth = 1400;
    static constexpr int kNameHeight = 460;
    static constexpr int kSubtitleWidth = 1120;
    static constexpr int kSubtitleHeight = 176;

    static Render::TextureData PaintName();
    static Render::TextureData PaintSubtitle();
    static Render::TextureId NameTexture();
    static Render::TextureId SubtitleTexture();
};

}  // namespace Velmora::Art
