/*
 * Draws a 3D scene with OpenGL in a fixed order: shadow map, sky, opaque meshes, then translucent
 * meshes. Create builds the shaders, Upload turns mesh data into GPU buffers kept under their id,
 * and Draw looks those buffers up for each instance. The shadow map is kept between frames
 * together with a record of the light matrix and casters it was drawn from, and is drawn again
 * only when that record differs or a mesh has been uploaded since. The passes share GL's global
 * state, so each one sets or restores the depth, blend and scissor switches that the next relies
 * on. All of it needs a current GL context.
 */
#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/SceneLook.h"

namespace Velmora::Sdl {
namespace {

using Render::Inverse;
using Render::IsTranslucent;
using Render::Lighting;
using Render::LightingOf;
using Render::LookOf;
using Render::SkyLook;

// The attribute locations must match the ones Upload enables. Normals go through the inverse
// transpose of the model matrix, which keeps them perpendicular to the surface under uneven
// scaling. They are normalized later, in the fragment shader, because interpolation shortens them
// anyway.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec4 vLight;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(uModel))) * aNormal;
    vColor = aColor;
    vUv = aUv;
    vLight = uLightViewProj * world;
    gl_Position = uViewProj * world;
}
)";

// Lit averages nine shadow comparisons around the fragment, so 3 lit of 9 gives 0.33. Points
// outside the map count as lit. The bias grows as the surface turns from the light: dot 0.5 gives
// 0.002 * 0.5 = 0.001, and from dot 0.7 up the floor of 0.0006 holds. Shadow scales only the
// directional light, so ambient remains, and emissive is added before fog, so fog covers it too.
// The 0.001 floor on the fog range avoids a division by zero when start equals end.
constexpr const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec4 vLight;
uniform vec4 uColor;
uniform vec4 uEmissive;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform int uUnlit;
uniform int uShadows;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCamera;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform float uAlpha;
out vec4 oColor;

float Lit(vec3 n) {
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.z > 1.0 || p.x < 0.0 || p.y < 0.0 || p.x > 1.0 || p.y > 1.0) return 1.0;
    float bias = max(0.002 * (1.0 - dot(n, uToLight)), 0.0006);
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) lit += texture(uShadowMap, vec3(p.xy + vec2(x, y) * texel, p.z - bias));
    }
    return lit / 9.0;
}

void main() {
    vec4 base = uColor * vColor * texture(uTexture, vUv);
    vec3 rgb = base.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        // Lit from the side the camera sees, whatever the winding of the procedural mesh.
        if (dot(n, uCamera - vWorld) < 0.0) n = -n;
        float diffuse = max(dot(n, uToLight), 0.0);
        float lit = uShadows != 0 && diffuse > 0.0 ? Lit(n) : 1.0;
        rgb = base.rgb * (uAmbient + uLightColor * diffuse * lit);
    }
    rgb += uEmissive.rgb * uEmissive.a;
    if (uFog != 0) {
        float f = clamp((distance(vWorld, uCamera) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
        rgb = mix(rgb, uFogColor, f);
    }
    oColor = vec4(rgb, base.a * uAlpha);
}
)";

// Must place vertices with the same light matrix that the mesh shader uses for vLight, or the
// depths compared there would not correspond. It reads only location 0, so the vertex arrays made
// by Upload serve both programs.
constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * uModel * vec4(aPos, 1.0); }
)";

// Empty because the rasterizer writes depth by itself and the shadow framebuffer has no colour
// buffer to write to.
constexpr const char* kDepthFragment = R"(
void main() {}
)";

// One triangle over the whole viewport; each pixel looks up the sky along its view ray.
constexpr const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// The view ray comes from a far-plane point carried back to world space, minus the camera
// position. Its height h picks the gradient: the ground colour is reached in full at h = -0.25.
// uSunSize is a margin on the cosine: 0.01 gives a full disc where dot exceeds 0.994 and an edge
// fading out at 0.99. Zero skips the sun, which also keeps smoothstep from getting equal edges. A
// star's centre strays at most 0.1 from the middle of its cell and its glow ends at 0.38, so it
// reaches 0.48, short of the edge at 0.5.
constexpr const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCamera;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform float uSunSize;
uniform int uStars;
uniform int uClouds;
out vec4 oColor;

float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

void main() {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCamera);
    float h = dir.y;
    vec3 c = h >= 0.0 ? mix(uHorizon, uZenith, pow(clamp(h, 0.0, 1.0), 0.6))
                      : mix(uHorizon, uGround, clamp(-h * 4.0, 0.0, 1.0));
    if (uSunSize > 0.0) {
        float s = dot(dir, uSunDir);
        c += uSunColor * (smoothstep(1.0 - uSunSize, 1.0 - uSunSize * 0.6, s) + 0.3 * pow(max(s, 0.0), 24.0));
    }
    if (uStars != 0 && h > 0.0) {
        // The upper sky laid flat from its lowest point: the mapping keeps shapes, so a round star on
        // the plane is round on the sky. A few cells of a grid on it hold a star each, placed, sized
        // and lit by the cell: a bright core fading to a soft rim, with a faint glow around the largest.
        vec2 uv = dir.xz / (1.0 + h) * 120.0;
        vec2 cell = floor(uv);
        if (Hash(vec3(cell, 5.0)) > 0.965) {
            // Kept inside its cell, glow and all, so no star is cut by its cell's edge.
            vec2 centre = cell + 0.5 + (vec2(Hash(vec3(cell, 1.0)), Hash(vec3(cell, 2.0))) - 0.5) * 0.2;
            float size = Hash(vec3(cell, 3.0));
            float radius = mix(0.08, 0.22, size * size);
            float d = length(uv - centre);
            float core = 1.0 - smoothstep(radius * 0.3, radius, d);
            float glow = (1.0 - smoothstep(radius, 0.38, d)) * 0.25 * size;
            float twinkle = mix(0.55, 1.0, Hash(vec3(cell, 4.0)));
            c += mix(vec3(0.85, 0.9, 1.0), vec3(1.0, 0.95, 0.8), size) * (core + glow) * twinkle *
                 smoothstep(0.0, 0.3, h);
        }
    }
    if (uClouds != 0 && h > 0.0) {
        float band = sin(dir.x * 9.0 + sin(dir.z * 7.0)) * sin(dir.z * 11.0 + dir.x * 3.0);
        float cloud = smoothstep(0.3, 0.8, band) * smoothstep(0.02, 0.15, h) * (1.0 - smoothstep(0.35, 0.6, h));
        c = mix(c, vec3(1.0), cloud * 0.7);
    }
    oColor = vec4(c, 1.0);
}
)";

// No transpose is asked for, so the matrix must be stored column by column, with the translation
// in elements 12 to 14. Like SetColor3, it writes to the program in use, so Use has to come first.
void SetMat4(GLint location, const Mat4& m) { glUniformMatrix4fv(location, 1, GL_FALSE, m.m.data()); }
void SetColor3(GLint location, Color c) { glUniform3f(location, c.r, c.g, c.b); }

}  // namespace

// The three programs are built before the constructor runs, since a constructor taking finished
// programs has no failure to report. The constructor is private, hence the plain new.
Result<std::unique_ptr<SceneRenderer>> SceneRenderer::Create() {
    VELMORA_TRY(GlProgram mesh, GlProgram::Build("mesh", kMeshVertex, kMeshFragment));
    VELMORA_TRY(GlProgram depth, GlProgram::Build("shadow", kDepthVertex, kDepthFragment));
    VELMORA_TRY(GlProgram sky, GlProgram::Build("sky", kSkyVertex, kSkyFragment));
    return std::unique_ptr<SceneRenderer>(new SceneRenderer(std::move(mesh), std::move(depth), std::move(sky)));
}

SceneRenderer::SceneRenderer(GlProgram mesh, GlProgram depth, GlProgram sky)
    : mesh_(std::move(mesh)), depth_(std::move(depth)), sky_(std::move(sky)) {
    glGenTextures(1, &shadowMap_);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    // Reserves storage without contents. shadowMapDrawn_ starts false, so the first frame with
    // shadows clears and fills the map before sampling it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A sampler2DShadow needs compare mode, otherwise its result is undefined. With LEQUAL a
    // lookup yields 1 when the fragment is no farther from the light than the stored depth, so 1
    // means lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
    // There is depth here and no colour. In GL 3.3 a draw or read buffer naming an absent
    // attachment makes the framebuffer incomplete, so both are set to none while it is bound.
    const GLenum noColour = GL_NONE;
    glDrawBuffers(1, &noColour);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // Stands in for a missing texture: multiplying by white leaves the material and vertex colours
    // as they are, and the shader needs no untextured variant.
    const uint32_t whitePixel = 0xffffffffu;
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &whitePixel);
    // The default minifying filter expects mipmaps. With this single level the texture would count
    // as incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The core profile refuses to draw without a vertex array bound, even when the shader reads no
    // attributes, as in the sky pass.
    glGenVertexArrays(1, &emptyVao_);

    // Sampler units are stored in the program, so setting them once is enough. They must differ:
    // two sampler types on the same unit make draw calls fail. Draw binds the material's texture
    // to unit 0 and the shadow map to unit 1.
    mesh_.Use();
    glUniform1i(mesh_.Uniform("uTexture"), 0);
    glUniform1i(mesh_.Uniform("uShadowMap"), 1);
}

// Deleting GL objects acts on the current context, so the renderer has to go before its context
// does.
SceneRenderer::~SceneRenderer() {
    for (auto& [id, m] : meshes_) {
        glDeleteBuffers(1, &m.ibo);
        glDeleteBuffers(1, &m.vbo);
        glDeleteVertexArrays(1, &m.vao);
    }
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteTextures(1, &white_);
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowMap_);
}

void SceneRenderer::Upload(Render::MeshId id, const Render::MeshData& mesh) {
    shadowMapDrawn_ = false;  // a caster drawn without its mesh is drawn with it now
    GpuMesh gpu;
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Render::Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // Indices past the vertex list would read outside the buffer: such triangles are dropped.
    std::vector<uint32_t> indices;
    indices.reserve(mesh.indices.size());
    // Takes whole triples only: 7 indices give two triangles and the last index is ignored.
    // Writing i + 2 on the left avoids the unsigned wraparound that size() - 2 would bring for a
    // list shorter than two.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // With 4 vertices the valid indices are 0 to 3, so the triple 0, 1, 4 is dropped whole.
        if (std::max({a, b, c}) >= mesh.vertices.size()) continue;
        indices.insert(indices.end(), {a, b, c});
    }
    glGenBuffers(1, &gpu.ibo);
    // The vertex array records this binding, so it must be made while the array is bound. Draw
    // then binds the array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    // Counts the indices that were kept, not those handed in, so drawing stops at the end of the
    // filtered buffer.
    gpu.indexCount = static_cast<GLsizei>(indices.size());
    const auto stride = static_cast<GLsizei>(sizeof(Render::Vertex));
    auto attribute = [&](GLuint index, GLint count, size_t offset) {
        glEnableVertexAttribArray(index);
        // With a vertex buffer bound, the pointer argument is read as a byte offset into it.
        glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(Render::Vertex, position));
    attribute(1, 3, offsetof(Render::Vertex, normal));
    attribute(2, 4, offsetof(Render::Vertex, color));
    attribute(3, 2, offsetof(Render::Vertex, uv));
    glBindVertexArray(0);
    meshes_[id] = gpu;
}

// Sets the light's eye 60 units back from the centre, given a unit-length direction. With planes
// at 1 and 140, depth runs from 59 units before the centre to 80 beyond it, and casters outside
// that range are clipped.
Mat4 SceneRenderer::LightViewProjection(Vec3 direction, Vec3 center) const {
    // An up vector parallel to the view direction leaves LookAt no sideways axis. Light falling
    // straight down, (0, -1, 0), therefore takes z as up.
    const Vec3 up = std::abs(direction.y) > 0.99f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
    const Mat4 view = Mat4::LookAt(center - direction * 60.0f, center, up);
    return Mat4::Orthographic(-kShadowExtent, kShadowExtent, -kShadowExtent, kShadowExtent, 1, 140) * view;
}

// More than a query: on a mismatch it records the new light and casters as drawn, so a caller that
// gets false must redraw the map from shadowCasters_ at once. The comparison is exact and follows
// scene order, so reordered casters also cause a redraw.
bool SceneRenderer::ShadowMapHolds(const Mat4& lightViewProjection, const Render::Scene3D& scene) {
    auto& casters = castersScratch_;
    casters.clear();
    for (const auto& instance : scene.meshes) {
        if (!instance.castShadow || IsTranslucent(instance.material)) continue;
        casters.push_back({instance.mesh, instance.transform});
    }
    const bool holds = shadowMapDrawn_ && lightViewProjection.m == shadowLight_.m && casters == shadowCasters_;
    if (!holds) {
        // Swapping keeps the storage of both lists for later frames. The old casters land in the
        // scratch list, which the next call clears.
        std::swap(casters, shadowCasters_);
        shadowLight_ = lightViewProjection;
        shadowMapDrawn_ = true;
    }
    return holds;
}

// Leaves the depth test and depth writes off; Draw turns them on again before the meshes.
void SceneRenderer::DrawSky(const Render::Scene3D& scene, const Mat4& viewProjection) {
    const SkyLook look = LookOf(scene.sky);
    sky_.Use();
    SetMat4(sky_.Uniform("uInvViewProj"), Inverse(viewProjection));
    const Vec3 eye = scene.camera.position;
    glUniform3f(sky_.Uniform("uCamera"), eye.x, eye.y, eye.z);
    SetColor3(sky_.Uniform("uZenith"), look.zenith);
    SetColor3(sky_.Uniform("uHorizon"), look.horizon);
    SetColor3(sky_.Uniform("uGround"), look.ground);
    // The shader compares a dot product with a cosine, which holds only for unit vectors.
    const Vec3 sun = look.sunDirection.Normalized();
    glUniform3f(sky_.Uniform("uSunDir"), sun.x, sun.y, sun.z);
    SetColor3(sky_.Uniform("uSunColor"), look.sun);
    glUniform1f(sky_.Uniform("uSunSize"), look.sunSize);
    glUniform1i(sky_.Uniform("uStars"), look.stars ? 1 : 0);
    glUniform1i(sky_.Uniform("uClouds"), look.clouds ? 1 : 0);
    // The sky leaves no depth behind, so meshes at any distance draw over it.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVao_);
    // The shader makes the corners (-1,-1), (3,-1) and (-1,3) from the vertex number; clipping
    // trims that triangle to the viewport.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

// Clears depth but not colour, so with Sky::None the scene is drawn over what the framebuffer
// already shows. On return the target framebuffer and viewport stay set, blending, depth test and
// scissor are off, and texture unit 0 is active.
void SceneRenderer::Draw(const Render::Scene3D& scene, GLuint framebuffer, int x, int y, int width, int height,
                         const std::function<GLuint(Render::TextureId)>& textureOf) {
    const auto& camera = scene.camera;
    const float aspect = static_cast<float>(std::max(width, 1)) / static_cast<float>(std::max(height, 1));
    const Mat4 view =
        Mat4::RotationEuler({0, 0, camera.rollDegrees}) * Mat4::LookAt(camera.position, camera.target, Vec3{0, 1, 0});
    const Mat4 viewProjection = Mat4::Perspective(camera.fieldOfViewDegrees, aspect, camera.nearZ, camera.farZ) * view;
    const Lighting lighting = LightingOf(scene);
    const Mat4 lightViewProjection = LightViewProjection(lighting.direction, camera.target);
    const bool shadows = scene.light.shadows;

    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // glClear obeys the scissor rectangle, so one left on by earlier drawing would clear only part
    // of the shadow map.
    glDisable(GL_SCISSOR_TEST);
    // With shadows off the check is not made, so the record still describes the map and can be
    // reused once shadows return.
    if (shadows && !ShadowMapHolds(lightViewProjection, scene)) {
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
        glViewport(0, 0, kShadowMapSize, kShadowMapSize);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depths away from the light, so that surfaces do not shadow themselves.
        // It works together with the bias in Lit; changing one shifts the balance between speckles
        // and detached shadows.
        glPolygonOffset(1.5f, 3.0f);
        depth_.Use();
        SetMat4(depth_.Uniform("uLightViewProj"), lightViewProjection);
        const GLint model = depth_.Uniform("uModel");
        for (const auto& caster : shadowCasters_) {
            auto it = meshes_.find(caster.mesh);
            // A caster whose mesh is not there yet is skipped. Its later Upload resets
            // shadowMapDrawn_, which brings the redraw.
            if (it == meshes_.end()) continue;
            SetMat4(model, caster.transform);
            glBindVertexArray(it->second.vao);
            glDrawElements(GL_TRIANGLES, it->second.indexCount, GL_UNSIGNED_INT, nullptr);
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(x, y, width, height);
    // A viewport does not limit glClear, so the scissor keeps the depth outside this rectangle
    // untouched.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    // With depth writes masked off, glClear would leave the old depth in place.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    if (scene.sky != Render::Sky::None) DrawSky(scene, viewProjection);

    mesh_.Use();
    SetMat4(mesh_.Uniform("uViewProj"), viewProjection);
    SetMat4(mesh_.Uniform("uLightViewProj"), lightViewProjection);
    // The lighting direction points the way the light travels, while the shader wants the way back
    // to its source.
    const Vec3 toLight = lighting.direction * -1.0f;
    glUniform3f(mesh_.Uniform("uToLight"), toLight.x, toLight.y, toLight.z);
    SetColor3(mesh_.Uniform("uLightColor"), lighting.color);
    SetColor3(mesh_.Uniform("uAmbient"), lighting.ambient);
    glUniform3f(mesh_.Uniform("uCamera"), camera.position.x, camera.position.y, camera.position.z);
    glUniform1i(mesh_.Uniform("uShadows"), shadows ? 1 : 0);
    glUniform1i(mesh_.Uniform("uFog"), scene.fog.enabled ? 1 : 0);
    SetColor3(mesh_.Uniform("uFogColor"), lighting.fog);
    glUniform2f(mesh_.Uniform("uFogRange"), scene.fog.start, scene.fog.end);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    const GLint model = mesh_.Uniform("uModel"), color = mesh_.Uniform("uColor"), emissive = mesh_.Uniform("uEmissive"),
                unlit = mesh_.Uniform("uUnlit"), alpha = mesh_.Uniform("uAlpha");

    // Draws one instance with the program and locations set up above. A mesh not uploaded is
    // passed over, and a texture that is unset or resolves to 0 falls back to white.
    auto drawInstance = [&](const Render::MeshInstance& instance, float alphaScale) {
        auto it = meshes_.find(instance.mesh);
        if (it == meshes_.end()) return;
        const auto& m = instance.material;
        SetMat4(model, instance.transform);
        glUniform4f(color, m.color.r, m.color.g, m.color.b, m.color.a);
        glUniform4f(emissive, m.emissive.r, m.emissive.g, m.emissive.b, m.emissive.a);
        glUniform1i(unlit, m.unlit ? 1 : 0);
        glUniform1f(alpha, alphaScale);
        glActiveTexture(GL_TEXTURE0);
        const GLuint texture = m.texture != 0 ? textureOf(m.texture) : 0;
        glBindTexture(GL_TEXTURE_2D, texture != 0 ? texture : white_);
        glBindVertexArray(it->second.vao);
        glDrawElements(GL_TRIANGLES, it->second.indexCount, GL_UNSIGNED_INT, nullptr);
    };

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    std::vector<const Render::MeshInstance*> translucent;
    for (const auto& instance : scene.meshes) {
        if (IsTranslucent(instance.material)) {
            translucent.push_back(&instance);
        } else {
            drawInstance(instance, 1);
        }
    }
    // Back to front, so nearer see-through figures blend over farther ones.
    auto distance = [&](const Render::MeshInstance* i) {
        // Sorts by the instance's origin, not by its nearest surface, so large or overlapping
        // meshes are ordered only approximately.
        const Vec3 p{i->transform.m[12], i->transform.m[13], i->transform.m[14]};
        return (p - camera.position).Length();
    };
    // Distances 3, 8, 5 draw as 8, 5, 3. Equal distances keep their scene order, so ties do not
    // swap between frames.
    std::stable_sort(translucent.begin(), translucent.end(),
                     [&](auto* a, auto* b) { return distance(a) > distance(b); });
    if (!translucent.empty()) {
        glEnable(GL_BLEND);
        // Alpha gets its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 +
        // 1 * 0.5 = 1, where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // The colour pass meets exactly the depths its own depth pass wrote, and GL_LESS would
        // reject those equal values.
        glDepthFunc(GL_LEQUAL);
        for (const auto* instance : translucent) {
            // Depth first, then colour over it: only the figure's nearest surface blends with what is
            // behind, so its own back faces and limbs do not show through it.
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            // Has to be turned on for each instance, because the previous one ended with depth
            // writes off.
            glDepthMask(GL_TRUE);
            drawInstance(*instance, 1);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glDepthMask(GL_FALSE);
            // A see-through material at full opacity is shown at half, the look of characters during skills.
            const bool halve = instance->material.seeThrough && instance->material.color.a >= 1;
            // A seeThrough colour alpha of 1 becomes 0.5, while one of 0.4 is already faint and
            // stays 0.4.
            drawInstance(*instance, halve ? 0.5f : 1.0f);
        }
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LESS);
        glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace Velmora::Sdl
