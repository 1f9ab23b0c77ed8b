#pragma once
// The desktop renderer: draws a Render::Frame with OpenGL 3.3 straight into the window's back buffer (3D
// scene first, then the 2D tree over it). ReadPixels reads the back buffer; once the frame has been shown
// it draws the last frame again first, since the back buffer's content is then undefined. (An off-screen
// copy of every frame would cost a third of the frame time with Mesa's software rasteriser.)
#include "platform/sdl/Gl.h"

#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/RenderFrame.h"
#include "platform/sdl/LetterBox.h"
#include "platform/sdl/QuadBatch.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TtfFont.h"

namespace Velmora::Sdl {

class GlRenderer final : public Render::Renderer {
public:
    // Needs a current OpenGL 3.3 core context.
    static Result<std::unique_ptr<GlRenderer>> Create(std::unique_ptr<TtfFont> font);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    Render::FontMetrics& Fonts() override { return *font_; }
    Render::MeshId RegisterMesh(Render::MeshData mesh) override;
    Render::TextureId RegisterTexture(Render::TextureData texture) override;
    Render::TextureId RegisterSceneTexture(const Render::Scene3D& scene, int width, int height) override;
    // The scene drawn off-screen, top row first (black where the target could not be made).
    Render::TextureData DrawScenePicture(const Render::Scene3D& scene, int width, int height);
    void Draw(const Render::Frame& frame) override;
    // The graphics device's name as its driver reports it.
    const std::string& DeviceName() const { return deviceName_; }
    Result<Render::TextureData> ReadPixels() override;
    // Render targets are textures with a framebuffer of their own (and a depth buffer for the 3D scene).
    Render::TextureId CreateRenderTarget(int width, int height) override;
    Result<void> DrawToTarget(Render::TextureId target, const Render::Frame& frame) override;
    Result<Render::TextureData> ReadTarget(Render::TextureId target) override;

    // The window's drawable size in pixels; the next Draw() fits the design area into it.
    void SetWindowSize(int width, int height);
    const LetterBox& Fit() const { return letterBox_; }
    // Called right before the back buffer is shown.
    void Present();
    // OpenGL errors seen so far (each is logged when it happens).
    int ErrorCount() const { return errorCount_; }
    int64_t FramesDrawn() const { return framesDrawn_; }
    int LastDrawCalls() const { return lastDrawCalls_; }
    size_t CachedTextRuns() const { return text_->Size(); }
    const TextCache& Text() const { return *text_; }
    // The pixel size text of this design size is rasterised at: glyphs are drawn for the drawable's
    // own pixels (twice as many on a 2× display), never scaled up from smaller images.
    int GlyphPixelSize(float designSize) const { return static_cast<int>(std::lround(designSize * letterBox_.Scale())); }

private:
    GlRenderer(std::unique_ptr<TtfFont> font, std::unique_ptr<QuadBatch> quads, std::unique_ptr<SceneRenderer> scene);
    // Draws the frame into a framebuffer (0: the window's back buffer) fitted by letterBox_.
    void DrawInto(GLuint framebuffer, const Render::Frame& frame);
    void DrawUi(const Render::Frame& frame);
    void DrawText(const Render::TextRun& run);
    void CheckErrors(const char* where);

    std::unique_ptr<TtfFont> font_;
    std::unique_ptr<QuadBatch> quads_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<TextCache> text_;
    std::string deviceName_;
    LetterBox letterBox_{static_cast<int>(Render::kDesignWidth), static_cast<int>(Render::kDesignHeight)};
    Result<Render::TextureData> ReadBackBuffer();
    bool drawnNotShown_ = false;
    std::optional<Render::Frame> lastFrame_;
    std::unordered_map<Render::TextureId, GLuint> textures_;
    struct RenderTarget {
        GLuint fbo = 0;
        GLuint depth = 0;
        int width = 0;
        int height = 0;
        bool complete = false;
    };
    std::unordered_map<Render::TextureId, RenderTarget> renderTargets_;
    Render::TextureId lastTexture_ = 0;
    Render::MeshId lastMesh_ = 0;
    int errorCount_ = 0;
    int64_t framesDrawn_ = 0;
    int lastDrawCalls_ = 0;
};

}  // namespace Velmora::Sdl
