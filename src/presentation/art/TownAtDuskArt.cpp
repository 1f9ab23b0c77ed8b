#include "presentation/art/TownAtDuskArt.h"

#include "presentation/art/FieldThumbnailArt.h"
#include "presentation/art/MeshCache.h"

namespace Velmora::Art {

namespace {
constexpr int kHarbourTownField = 3;
}

Render::Scene3D TownAtDuskArt::Scene() {
    Render::Scene3D scene = FieldThumbnailArt::EmptyField(kHarbourTownField, Render::Sky::Evening);
    // From an upper window over the street, looking down it to the quay and the lighthouse.
    scene.camera.position = {0.0f, 6.5f, -7.0f};
    scene.camera.target = {0.0f, 1.0f, 16.0f};
    scene.camera.fieldOfViewDegrees = 78;
    return scene;
}

Render::TextureId TownAtDuskArt::Texture() {
    return MeshCache::Instance().SceneTexture("tutorial/town-at-dusk", [] { return Scene(); }, kWidth, kHeight);
}

}  // namespace Velmora::Art
