#pragma once
// The meshes of the battle's bonus pickups, each its own shape: a ribboned present box, a faceted
// crystal, a thick gold coin with a star on its faces, a round potion flask with a cork. About 0.8
// units across, centred on the origin.
#include <string_view>

#include "platform/RenderFrame.h"

namespace Velmora::Art {

class BonusPickupArt {
public:
    // The mesh of a tag ("PresentBox", "Crystal", "Coin", "SkillPotion"); a plain orb for another.
    static Render::MeshId Mesh(std::string_view tag);
    // The colour of the kind's sparkle and opening burst.
    static Color SparkleColor(std::string_view tag);
    // The one small glint the sparkle is made of.
    static Render::MeshId GlintMesh();
};

}  // namespace Velmora::Art
