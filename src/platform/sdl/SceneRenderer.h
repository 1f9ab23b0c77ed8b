#pragma once
// Draws the battle's 3D scene: a gradient sky (noon, evening, night, legacy), procedural meshes lit by one
// directional light with a shadow map, linear fog, and see-through materials after the opaque ones. The
// noon, evening and night skies bring their own sun, ambient light and fog colour.
#include "platform/sdl/Gl.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/RenderFrame.h"
#include "platform/Result.h"
#include "platform/sdl/GlProgram.h"

namespace Velmora::Sdl {

class SceneRenderer {
public:
    static constexpr int kShadowMapSize = 2048;
    // Half the side of the square around the camera's target that casts and receives shadows.
    static constexpr float kShadowExtent = 25;

    static Result<std::unique_ptr<SceneRenderer>> Create();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Upload(Render::MeshId id, const Render::MeshData& mesh);

    // Draws into `framebuffer` inside the viewport (GL coordinates, origin bottom left). `textureOf`
    // gives the GL texture of a registered texture id (0 when unknown).
    void Draw(const Render::Scene3D& scene, GLuint framebuffer, int x, int y, int width, int height,
              const std::function<GLuint(Render::TextureId)>& textureOf);

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
    };
    SceneRenderer(GlProgram mesh, GlProgram depth, GlProgram sky);
    void DrawSky(const Render::Scene3D& scene, const Mat4& viewProjection);
    Mat4 LightViewProjection(Vec3 direction, Vec3 center) const;

    // What the shadow map holds: the light's projection and each caster's mesh and place. A frame whose
    // casters stand where they stood draws with the map as it is.
    struct ShadowCaster {
        Render::MeshId mesh = 0;
        Mat4 transform;
        bool operator==(const ShadowCaster& other) const {
            return mesh == other.mesh && transform.m == other.transform.m;
        }
    };
    bool ShadowMapHolds(const Mat4& lightViewProjection, const Render::Scene3D& scene);

    GlProgram mesh_, depth_, sky_;
    Mat4 shadowLight_;
    std::vector<ShadowCaster> shadowCasters_, castersScratch_;
    bool shadowMapDrawn_ = false;
    GLuint shadowFbo_ = 0, shadowMap_ = 0, white_ = 0, emptyVao_ = 0;
    std::unordered_map<Render::MeshId, GpuMesh> meshes_;
};

}  // namespace Velmora::Sdl
