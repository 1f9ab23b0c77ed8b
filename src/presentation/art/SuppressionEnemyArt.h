#pragma once
// The suppression bosses' pictures: each boss's own battle figure, crowned as it fights, standing on
// the lantern hill under the evening sky and seen from a little below its face, drawn once per boss.
#include "platform/RenderFrame.h"

namespace Velmora::Art {

class SuppressionEnemyArt {
public:
    // Pixels of the square picture; the list shows it at 142 units and the boss's arrival at 300.
    static constexpr int kSize = 320;

    // The scene of the boss alone on its field, as the picture shows it.
    static Render::Scene3D Scene(int suppressionEnemyId);
    static Render::TextureId Texture(int suppressionEnemyId);
};

}  // namespace Velmora::Art
