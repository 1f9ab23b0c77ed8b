#pragma once
// The figures' meshes and textures, registered with the renderer once per shape: a key names the shape
// ("chara/3/head", "enemy/12/body" …), the first request builds and registers it, later ones get the
// same id. One cache per runtime, since registrations belong to the runtime's renderer.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/RenderFrame.h"

namespace Velmora::Art {

class MeshCache {
public:
    static MeshCache& Instance();

    Render::MeshId Mesh(const std::string& key, const std::function<Render::MeshData()>& build);
    Render::TextureId Texture(const std::string& key, const std::function<Render::TextureData()>& build);
    // A picture of a 3D scene, drawn once by the renderer.
    Render::TextureId SceneTexture(const std::string& key, const std::function<Render::Scene3D()>& build, int width,
                                   int height);
    // A picture painted on the CPU, painted when the renderer first needs it (headless: when a picture
    // shows it).
    Render::TextureId PaintedTexture(const std::string& key, std::function<Render::TextureData()> paint);

    // How many shapes were built and registered: figures rebuilt for the same ids add nothing.
    int64_t MeshesBuilt() const { return meshesBuilt_; }
    int64_t TexturesBuilt() const { return texturesBuilt_; }

private:
    std::unordered_map<std::string, Render::MeshId> meshes_;
    std::unordered_map<std::string, Render::TextureId> textures_;
    int64_t meshesBuilt_ = 0;
    int64_t texturesBuilt_ = 0;
};

}  // namespace Velmora::Art
