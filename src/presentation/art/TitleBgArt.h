#pragma once
// The title screen's backgrounds, one per title variant (by its resource name): a sky from zenith to
// horizon with haze, stars, a sun or a (crescent) moon, two ranges of mountains and the dark ground,
// painted once per variant at the full design size and registered with the renderer.
#include <string_view>

#include "platform/RenderFrame.h"

namespace Velmora::Art {

class TitleBgArt {
public:
    static constexpr int kWidth = 750;
    static constexpr int kHeight = 1334;

    // Whether a variant of that resource name has a look of its own (the others get the dusk one).
    static bool HasLook(std::string_view resourceName);
    static Render::TextureData Paint(std::string_view resourceName);
    static Render::TextureId Texture(std::string_view resourceName);
};

}  // namespace Velmora::Art
