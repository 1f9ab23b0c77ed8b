/*
 * Looks a shape up by its key and, when the key is new, builds it, registers it with the renderer
 * and remembers the id. Meshes and textures have separate maps, but the three kinds of texture
 * share one, so their keys must not clash. The key alone decides a hit: a different builder or
 * size under a known key is ignored.
 */
#include "presentation/art/MeshCache.h"

#include "platform/Runtime.h"

namespace Velmora::Art {

MeshCache& MeshCache::Instance() { return Runtime::Current().Singleton<MeshCache>(); }

Render::MeshId MeshCache::Mesh(const std::string& key, const std::function<Render::MeshData()>& build) {
    if (auto it = meshes_.find(key); it != meshes_.end()) return it->second;
    const Render::MeshId id = Runtime::Current().Platform().Renderer().RegisterMesh(build());
    ++meshesBuilt_;
    meshes_.emplace(key, id);
    return id;
}

Render::TextureId MeshCache::Texture(const std::string& key, const std::function<Render::TextureData()>& build) {
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    const Render::TextureId id = Runtime::Current().Platform().Renderer().RegisterTexture(build());
    ++texturesBuilt_;
    textures_.emplace(key, id);
    return id;
}

Render::TextureId MeshCache::SceneTexture(const std::string& key, const std::function<Render::Scene3D()>& build,
                                          int width, int height) {
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    const Render::Scene3D scene = build();
    const Render::TextureId id = Runtime::Current().Platform().Renderer().RegisterSceneTexture(scene, width, height);
    ++texturesBuilt_;
    textures_.emplace(key, id);
    return id;
}

// Unlike the other requests, this one hands the painter on to the renderer, so what it captures
// must outlive this call. The count rises at registration, not at painting.
Render::TextureId MeshCache::PaintedTexture(const std::string& key, std::function<Render::TextureData()> paint) {
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    const Render::TextureId id = Runtime::Current().Platform().Renderer().RegisterPaintedTexture(std::move(paint));
    ++texturesBuilt_;
    textures_.emplace(key, id);
    return id;
}

}  // namespace Velmora::Art
