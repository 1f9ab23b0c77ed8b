#pragma once
// Batches the 2D tree's rectangles (flat, gradient, rounded, textured, rotated) into as few draw calls
// as texture and clip changes allow. Works in framebuffer pixels, origin top left, y down.
#include "platform/sdl/Gl.h"

#include <memory>
#include <optional>
#include <vector>

#include "platform/Math.h"
#include "platform/Result.h"
#include "platform/sdl/GlProgram.h"
#include "platform/sdl/LetterBox.h"

namespace Velmora::Sdl {

class QuadBatch {
public:
    static Result<std::unique_ptr<QuadBatch>> Create();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Starts a pass over a framebuffer of the given pixel size.
    void Begin(int framebufferWidth, int framebufferHeight);
    // `texture` 0 draws the colours alone. The gradient runs from `top` to `bottom` of the rectangle.
    void Add(const Rect& pixels, Color top, Color bottom, float cornerRadius, GLuint texture, const Rect& uv,
             float rotationDegrees);
    // Later quads are cut to `clip` (nothing: no cut).
    void SetClip(std::optional<PixelRect> clip);
    void End();
    int DrawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        float x, y;            // pixels
        float localX, localY;  // from the rectangle's centre, pixels
        float halfW, halfH, radius;
        float r, g, b, a;
        float u, v;
    };
    QuadBatch(GlProgram textured, GlProgram flat, GLuint vao, GLuint vbo, GLuint ibo);
    void Flush();

    GlProgram textured_, flat_;
    GLuint vao_, vbo_, ibo_;
    std::vector<Vertex> vertices_;
    GLuint texture_ = 0;  // 0: flat colours
    bool blend_ = true;
    std::optional<PixelRect> clip_;
    int width_ = 1, height_ = 1;
    int drawCalls_ = 0;
};

}  // namespace Velmora::Sdl
