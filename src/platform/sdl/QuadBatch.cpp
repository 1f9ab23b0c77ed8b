/*
 * Collects rectangles as vertices on the CPU and draws them in batches, keeping the order in which
 * they were added. A pass runs Begin, then SetClip and Add as needed, then End. The pending
 * vertices share one texture, blend mode and clip; a change to any of these, or a full buffer,
 * makes Flush draw what is waiting before the new state is stored. Rounded corners are worked out
 * per pixel in the fragment shader from each vertex's local position.
 */
#include "platform/sdl/QuadBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <string>

namespace Velmora::Sdl {
namespace {

// Sizes the vertex buffer, the index buffer and the limit in Add alike. Four vertices each make
// 16384, which 16-bit indices can address; beyond 16384 quads they could not.
constexpr size_t kMaxQuads = 4096;

// Maps pixels with y down to clip space with y up: in an 800×600 viewport the point (200, 150)
// becomes (-0.5, 0.5).
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec3 aShape;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv;
uniform vec2 uViewport;
out vec2 vLocal;
out vec3 vShape;
out vec4 vColor;
out vec2 vUv;
void main() {
    gl_Position = vec4(aPos.x / uViewport.x * 2.0 - 1.0, 1.0 - aPos.y / uViewport.y * 2.0, 0.0, 1.0);
    vLocal = aLocal;
    vShape = aShape;
    vColor = aColor;
    vUv = aUv;
}
)";

// Rounded corners by the distance to a rounded box, with one pixel of smoothing at the edge. Untextured
// quads get their own program without the texture fetch: with software GL every per-pixel step counts.
constexpr const char* kFragmentBody = R"(
in vec2 vLocal;
in vec3 vShape;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
    vec4 c = vColor * TEXEL;
    float radius = vShape.z;
    if (radius > 0.0) {
        vec2 q = abs(vLocal) - vShape.xy + vec2(radius);
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    }
    oColor = c;
}
)";

}  // namespace

Result<std::unique_ptr<QuadBatch>> QuadBatch::Create() {
    // TEXEL is defined in front of the shared body, so one source yields both programs and only
    // this one samples the texture.
    const std::string textured = std::string("#define TEXEL texture(uTexture, vUv)\n") + kFragmentBody;
    const std::string flat = std::string("#define TEXEL vec4(1.0)\n") + kFragmentBody;
    VELMORA_TRY(GlProgram texturedProgram, GlProgram::Build("quad", kVertex, textured.c_str()));
    VELMORA_TRY(GlProgram flatProgram, GlProgram::Build("flat quad", kVertex, flat.c_str()));
    GLuint vao = 0, vbo = 0, ibo = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxQuads * 4 * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    std::vector<uint16_t> indices;
    indices.reserve(kMaxQuads * 6);
    for (size_t q = 0; q < kMaxQuads; ++q) {
        // Corners come as top left, top right, bottom left, bottom right, and two triangles share
        // the middle pair: quad 1 gets 4, 5, 6, 6, 5, 7. The pattern never changes, so the indices
        // are uploaded just once.
        const auto base = static_cast<uint16_t>(q * 4);
        for (uint16_t i : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<uint16_t>(base + i));
    }
    glGenBuffers(1, &ibo);
    // The vertex array records this binding, so it must be bound at this point; Flush then only
    // binds the vertex array to get the indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto attribute = [&](GLuint index, GLint count, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));  // NOLINT: GL takes offsets as pointers
    };
    // The numbers are the layout locations in kVertex. Attribute 2 reads halfW, halfH and radius
    // as one vec3 and attribute 3 reads r to a, so those fields must stay next to each other in
    // Vertex.
    attribute(0, 2, offsetof(Vertex, x));
    attribute(1, 2, offsetof(Vertex, localX));
    attribute(2, 3, offsetof(Vertex, halfW));
    attribute(3, 4, offsetof(Vertex, r));
    attribute(4, 2, offsetof(Vertex, u));
    glBindVertexArray(0);
    return std::unique_ptr<QuadBatch>(new QuadBatch(std::move(texturedProgram), std::move(flatProgram), vao, vbo, ibo));
}

QuadBatch::QuadBatch(GlProgram textured, GlProgram flat, GLuint vao, GLuint vbo, GLuint ibo)
    : textured_(std::move(textured)), flat_(std::move(flat)), vao_(vao), vbo_(vbo), ibo_(ibo) {
    // glUniform1i acts on the program in use. Sampler 0 matches the GL_TEXTURE0 unit that Flush
    // binds to.
    textured_.Use();
    glUniform1i(textured_.Uniform("uTexture"), 0);
    // Add flushes at this size, so the vector never has to grow during a pass.
    vertices_.reserve(kMaxQuads * 4);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// Resets the batch and sets the GL state the quads rely on, since scene drawing may have left
// depth testing or culling on. It clears the clip too, so SetClip has to come after it.
void QuadBatch::Begin(int framebufferWidth, int framebufferHeight) {
    width_ = std::max(framebufferWidth, 1);
    height_ = std::max(framebufferHeight, 1);
    vertices_.clear();
    texture_ = 0;
    blend_ = true;
    clip_.reset();
    drawCalls_ = 0;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    // Alpha has its own factors so that an opaque target stays opaque: a source alpha of 0.5 over
    // 1 gives 0.5 + 1 × 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void QuadBatch::Add(const Rect& r, Color top, Color bottom, float cornerRadius, GLuint texture, const Rect& uv,
                    float rotationDegrees) {
    if (r.w <= 0 || r.h <= 0) return;
    // Opaque flat quads skip blending, which software GL pays for on every pixel.
    const bool blend = texture != 0 || cornerRadius > 0 || top.a < 1 || bottom.a < 1;
    if (texture != texture_ || blend != blend_ || vertices_.size() >= kMaxQuads * 4) {
        // Must run before the two assignments, because Flush draws the waiting quads with the
        // stored texture and blend mode.
        Flush();
        texture_ = texture;
        blend_ = blend;
    }
    const float hw = r.w / 2, hh = r.h / 2;
    const float cx = r.x + hw, cy = r.y + hh;
    // A radius beyond half the shorter side would break the corner shape: 50 on a 100×40 rectangle
    // becomes 20, giving round ends.
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(hw, hh));
    const float angle = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(angle), s = std::sin(angle);
    const struct {
        float lx, ly, u, v;
        Color color;
    } corners[4] = {{-hw, -hh, uv.x, uv.y, top},
                    {hw, -hh, uv.x + uv.w, uv.y, top},
                    {-hw, hh, uv.x, uv.y + uv.h, bottom},
                    {hw, hh, uv.x + uv.w, uv.y + uv.h, bottom}};
    for (const auto& k : corners) {
        // Only the position is rotated, about the centre and clockwise for positive angles as y
        // points down. The local coordinates stay unrotated, so the shader's corner distance is
        // measured along the rectangle's own sides.
        vertices_.push_back({cx + k.lx * c - k.ly * s, cy + k.lx * s + k.ly * c, k.lx, k.ly, hw, hh, radius, k.color.r,
                             k.color.g, k.color.b, k.color.a, k.u, k.v});
    }
}

void QuadBatch::SetClip(std::optional<PixelRect> clip) {
    // Setting the same clip again must not split the batch.
    if (clip == clip_) return;
    Flush();
    clip_ = clip;
}

void QuadBatch::End() {
    // Without this the quads added last would never be drawn; Begin would throw them away.
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void QuadBatch::Flush() {
    // An empty batch costs no draw call and isn't counted, so callers may flush freely.
    if (vertices_.empty()) return;
    if (clip_) {
        glEnable(GL_SCISSOR_TEST);
        // GL counts scissor rows from the bottom.
        glScissor(clip_->x, height_ - clip_->y - clip_->h, std::max(clip_->w, 0), std::max(clip_->h, 0));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    if (blend_) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    const GlProgram& program = texture_ != 0 ? textured_ : flat_;
    program.Use();
    // Uniforms belong to a program, and the two take turns, so the size is set for the one about
    // to draw.
    glUniform2f(program.Uniform("uViewport"), static_cast<float>(width_), static_cast<float>(height_));
    if (texture_ != 0) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture_);
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());
    // Four vertices stand for six indices: 8 vertices draw 12, taken from the start of the fixed
    // index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    // Keeps the reserved memory for the next batch.
    vertices_.clear();
    ++drawCalls_;
}

}  // namespace Velmora::Sdl
