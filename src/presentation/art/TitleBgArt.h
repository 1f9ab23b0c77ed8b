#pragma once
// The title screen's backgrounds, one per title variant (by its resource name): a field of the game
// under the variant's time of day, seen from the fighting ground with two of the cast standing in it,
// drawn once per variant by the renderer. Painted taller than the design so that a taller window shows
// more of the sky and the ground; a screen shows the middle part of its own shape (VisiblePart).
#include <string_view>

#include "platform/RenderFrame.h"

namespace Velmora::Art {

class TitleBgArt {
public:
    static constexpr int kWidth = 750;
    static constexpr int kHeight = 1680;

    // Whether a variant of that resource name has a look of its own (the others get the dusk one).
    static bool HasLook(std::string_view resourceName);
    static Render::Scene3D Scene(std::string_view resourceName);
    static Render::TextureId Texture(std::string_view resourceName);
};

}  // namespace Velmora::Art
