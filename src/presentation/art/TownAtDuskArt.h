#pragma once
// The town at dusk where a new game begins: the harbour town's street at evening, seen from where a
// newcomer stands, with its lamps lit and the sea and lighthouse at the far end. Painted once, tall
// enough for the tallest window; a screen shows the middle part that fits its own shape (VisiblePart).
#include "platform/Math.h"
#include "platform/RenderFrame.h"

namespace Velmora::Art {

class TownAtDuskArt {
public:
    static constexpr int kWidth = 750;
    static constexpr int kHeight = 1680;

    static Render::Scene3D Scene();
    static Render::TextureId Texture();
};

}  // namespace Velmora::Art
