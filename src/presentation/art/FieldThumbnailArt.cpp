/*
 * Builds a battle field with nobody on it, then swaps in the thumbnail's own camera and hands the
 * scene to the shared cache to be drawn as a texture.
 */
#include "presentation/art/FieldThumbnailArt.h"

#include <string>

#include "presentation/art/BattleFieldArt.h"
#include "presentation/art/MeshCache.h"

namespace Velmora::Art {

Render::Scene3D FieldThumbnailArt::EmptyField(int fieldId, Render::Sky sky) {
    BattleFieldArt art;
    art.SetField(fieldId);
    art.Show(nullptr, nullptr, nullptr, 0);
    Render::Scene3D scene;
    scene.enabled = true;
    art.Fill(scene, sky);
    return scene;
}

Render::Scene3D FieldThumbnailArt::Scene(int fieldId) {
    Render::Scene3D scene = EmptyField(fieldId, Render::Sky::Noon);
    // From behind the fighters as the battle looks, a little higher and wider.
    scene.camera.position = {2.2f, 3.4f, -6.5f};
    scene.camera.target = {0, 1.6f, 6.0f};
    scene.camera.fieldOfViewDegrees = 60;
    return scene;
}

Render::TextureId FieldThumbnailArt::Texture(int fieldId) {
    // The size is not in the key, and the scene is built only when the cache has no texture for
    // this field yet.
    return MeshCache::Instance().SceneTexture(
        "thumbnail/field/" + std::to_string(fieldId), [fieldId] { return Scene(fieldId); }, kWidth, kHeight);
}

}  // namespace Velmora::Art
