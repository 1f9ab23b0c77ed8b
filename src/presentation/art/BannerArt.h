#pragma once
// The emblem of the game's own banner along the bottom of the battle: the star-gazing tower it tells
// of, dark against a night disc under a full moon, a lamp lit in its window and two small stars, in a
// gold rim. Painted once and registered with the renderer.
#include "platform/RenderFrame.h"

namespace Velmora::Art {

class BannerArt {
public:
    static constexpr int kSize = 96;
    static constexpr Color kNight = Color::Rgb(0x1d2a55);
    static constexpr Color kMoon = Color::Rgb(0xffe9a8);
    static constexpr Color kTower = Color::Rgb(0x0e1226);

    static Render::TextureData PaintEmblem();
    static Render::TextureId Emblem();
};

}  // namespace Velmora::Art
