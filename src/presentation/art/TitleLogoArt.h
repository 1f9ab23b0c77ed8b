#pragma once
// The game's logo on the title screen, painted letter by letter from strokes of our own: the name
// "Velmora" in gilded letters with a dark edge and a warm glow, its "l" a lamp post with a star for its
// flame, and the subtitle "星灯りの遠征記" in pale letters on a night-blue ribbon. Painted once per run.
#include "platform/Math.h"
#include "platform/RenderFrame.h"

namespace Velmora::Art {

class TitleLogoArt {
public:
    // The pictures' sizes on the screen, in design units, and how many pixels they are painted with
    // to a unit (sharp on a tall phone's screen).
    static constexpr Vec2 kNameSize{700, 230};
    static constexpr Vec2 kSubtitleSize{560, 88};
    static constexpr float kPixelsPerUnit = 1.5f;
    struct Pixels {
        int x, y;
    };
    static constexpr Pixels NamePixels() { return {Scaled(kNameSize.x), Scaled(kNameSize.y)}; }
    static constexpr Pixels SubtitlePixels() { return {Scaled(kSubtitleSize.x), Scaled(kSubtitleSize.y)}; }

    static Render::TextureData PaintName();
    static Render::TextureData PaintSubtitle();
    static Render::TextureId NameTexture();
    static Render::TextureId SubtitleTexture();

private:
    static constexpr int Scaled(float units) { return static_cast<int>(units * kPixelsPerUnit + 0.5f); }
};

}  // namespace Velmora::Art
