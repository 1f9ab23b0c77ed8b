#pragma once
// How a 3D scene looks, apart from how it is drawn: the skies of the times of day and the light they
// bring. The OpenGL renderer and the software one (headless pictures) draw with the same looks.
#include "platform/Math.h"
#include "platform/RenderFrame.h"

namespace Velmora::Render {

struct SkyLook {
    Color zenith, horizon, ground;
    Vec3 sunDirection;  // towards the sun (or the moon)
    Color sun;
    float sunSize;  // 0: no sun
    bool stars;
    bool clouds;
    // How the time of day lights the scene: the sun's light and the sky's ambient.
    Color sunlight;
    Color ambient;
};

// The look of a sky: our own palettes for the times of day; legacy and none are the simple painted sky.
SkyLook LookOf(Sky sky);

// The light the scene is drawn with. The times of day light it themselves, as a dynamic sky does (the
// scene's own light only lends its intensity and shadow switch); legacy and no sky use the scene's light
// and fog colour.
struct Lighting {
    Vec3 direction;  // the way the light travels
    Color color;     // times the intensity
    Color ambient;
    Color fog;
};

bool IsTimeOfDay(Sky sky);
Lighting LightingOf(const Scene3D& scene);

// The general 4×4 inverse by cofactors (a singular matrix gives zeros).
Mat4 Inverse(const Mat4& a);
// Drawn after the opaque meshes, blended over them.
inline bool IsTranslucent(const Material& m) { return m.seeThrough || m.color.a < 1; }

}  // namespace Velmora::Render
