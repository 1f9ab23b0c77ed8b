/*
 * Turns a Render::Frame into OpenGL calls: DrawInto clears the target, lets the scene renderer
 * draw the 3D part, then walks the UI items in order and feeds quads and text images to the quad
 * batch. Draw aims this at the window, DrawToTarget at a texture's framebuffer, and both take
 * their scale and visible area from letterBox_. Layout rectangles count y from the top while GL
 * counts from the bottom, so rectangles are flipped where they reach GL directly. drawnNotShown_
 * links Draw, Present and ReadPixels by telling whether the back buffer holds a frame not yet
 * shown.
 */
#include "platform/sdl/GlRenderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace Velmora::Sdl {
namespace {

const char* ErrorName(GLenum error) {
    switch (error) {
        case GL_INVALID_ENUM:
            return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE:
            return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION:
            return "GL_INVALID_OPERATION";
        case GL_INVALID_FRAMEBUFFER_OPERATION:
            return "GL_INVALID_FRAMEBUFFER_OPERATION";
        case GL_OUT_OF_MEMORY:
            return "GL_OUT_OF_MEMORY";
        default:
            return "unknown GL error";
    }
}

// Rectangles that do not overlap give a width or height of 0, never a negative one: x 0 to 100
// against x 120 to 150 gives x0 = 120, x1 = 100 and a width of 0.
PixelRect Intersect(PixelRect a, PixelRect b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// Reads a rectangle of a framebuffer (GL coordinates, origin bottom left) as a picture top row first,
// opaque: what blending left in alpha is not part of it.
Render::TextureData ReadFramebuffer(GLuint framebuffer, int x, int y, int width, int height) {
    Render::TextureData image;
    image.width = width;
    image.height = height;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * static_cast<size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // The window's framebuffer has no colour attachments and a framebuffer object has no back
    // buffer, so naming the wrong one is a GL error. The framebuffer stays bound for reading
    // afterwards; callers that read an off-screen one bind 0 again.
    glReadBuffer(framebuffer == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    for (int row = 0; row < height; ++row) {
        std::memcpy(image.rgba.data() + static_cast<size_t>(row) * rowBytes,
                    bottomUp.data() + static_cast<size_t>(height - 1 - row) * rowBytes, rowBytes);
    }
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace

Result<std::unique_ptr<GlRenderer>> GlRenderer::Create(std::unique_ptr<TtfFont> font) {
    VELMORA_TRY(auto quads, QuadBatch::Create());
    VELMORA_TRY(auto scene, SceneRenderer::Create());
    auto renderer = std::unique_ptr<GlRenderer>(new GlRenderer(std::move(font), std::move(quads), std::move(scene)));
    // Also collects errors raised while the quad batch and scene renderer were being created. This
    // is the one check that runs even where kChecksEveryStep is false.
    renderer->CheckErrors("start-up");
    return renderer;
}

GlRenderer::GlRenderer(std::unique_ptr<TtfFont> font, std::unique_ptr<QuadBatch> quads,
                       std::unique_ptr<SceneRenderer> scene)
    : font_(std::move(font)), quads_(std::move(quads)), scene_(std::move(scene)) {
    // Built from the member because the parameter is null once moved from. The cache is given the
    // font object itself, which font_ keeps alive.
    text_ = std::make_unique<TextCache>(*font_);
    const auto* name = glGetString(GL_RENDERER);
    deviceName_ = name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

GlRenderer::~GlRenderer() {
    // A target's colour texture is also listed in textures_, so only its framebuffer and depth
    // buffer are deleted here; the last loop deletes the texture.
    for (auto& [id, target] : renderTargets_) {
        glDeleteFramebuffers(1, &target.fbo);
        glDeleteRenderbuffers(1, &target.depth);
    }
    text_.reset();
    scene_.reset();
    quads_.reset();
    for (auto& [id, texture] : textures_) glDeleteTextures(1, &texture);
}

Render::MeshId GlRenderer::RegisterMesh(Render::MeshData mesh) {
    // Ids are incremented before use, so the first mesh is 1 and 0 is never handed out.
    scene_->Upload(++lastMesh_, mesh);
    CheckErrors("mesh upload");
    return lastMesh_;
}

Render::TextureId GlRenderer::RegisterTexture(Render::TextureData texture) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Negative sizes are clamped before the cast, which would otherwise wrap them to huge values.
    // Each pixel takes 4 bytes, so a 64 by 32 texture needs 8192.
    const size_t expected =
        static_cast<size_t>(std::max(texture.width, 0)) * static_cast<size_t>(std::max(texture.height, 0)) * 4;
    if (texture.width > 0 && texture.height > 0 && texture.rgba.size() >= expected) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.rgba.data());
    } else {
        // Fewer pixels than the size promises would be read past the end: shown as one clear pixel instead.
        Log::Get("platform")
            .error("texture {}×{} with {} bytes not uploaded", texture.width, texture.height, texture.rgba.size());
        const uint32_t clear = 0;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &clear);
    }
    // Only level 0 is uploaded. GL's default minifying filter expects mipmaps and would leave the
    // texture incomplete, so the filter has to be set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    CheckErrors("texture upload");
    // Ids start at 1, which leaves 0 free to mean an untextured quad in DrawUi. A rejected picture
    // still gets a valid id, that of its one clear pixel.
    textures_[++lastTexture_] = id;
    return lastTexture_;
}

Render::TextureId GlRenderer::RegisterSceneTexture(const Render::Scene3D& scene, int width, int height) {
    return RegisterTexture(DrawScenePicture(scene, width, height));
}

Render::TextureData GlRenderer::DrawScenePicture(const Render::Scene3D& scene, int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // An off-screen target of its own; the picture is read back and registered like any drawn texture,
    // so it reads the right way up and outlives the target.
    GLuint fbo = 0, color = 0, depth = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    Render::TextureData image;
    image.width = width;
    image.height = height;
    // These zero bytes are what the caller gets if the framebuffer turns out incomplete; otherwise
    // the read-back replaces them.
    image.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        // glClear obeys both the scissor box and the depth mask, so state left by earlier drawing
        // could make the clear below miss pixels or skip the depth buffer.
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, width, height);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        scene_->Draw(scene, fbo, 0, 0, width, height, [&](Render::TextureId id) {
            auto it = textures_.find(id);
            return it != textures_.end() ? it->second : 0u;
        });
        image = ReadFramebuffer(fbo, 0, 0, width, height);
    } else {
        Log::Get("platform").error("no off-screen target of {}×{} for a scene picture", width, height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &depth);
    glDeleteRenderbuffers(1, &color);
    glDeleteFramebuffers(1, &fbo);
    CheckErrors("scene picture");
    return image;
}

void GlRenderer::SetWindowSize(int width, int height) {
    if (width != letterBox_.WindowWidth() || height != letterBox_.WindowHeight()) {
        letterBox_ = LetterBox(width, height);
    }
}

void GlRenderer::Draw(const Render::Frame& frame) {
    // ReadPixels passes *lastFrame_ itself, and comparing addresses avoids copying the frame onto
    // itself. Any other frame is copied, so it can be drawn again after the caller's own is gone.
    if (!lastFrame_ || &*lastFrame_ != &frame) lastFrame_ = frame;
    DrawInto(0, frame);
    drawnNotShown_ = true;
    ++framesDrawn_;
}

void GlRenderer::DrawInto(GLuint framebuffer, const Render::Frame& frame) {
    const int width = letterBox_.WindowWidth(), height = letterBox_.WindowHeight();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // Bars in black; the visible area in the frame's colour.
    const PixelRect visible = letterBox_.VisibleArea();
    // Converts the top-left y to GL's bottom-left y. LetterBox's visible area spans the full
    // window height, so this comes to 0 at present.
    const int visibleGlY = height - visible.y - visible.h;
    // The whole target is cleared to black first, then the scissor box confines the second clear
    // to the visible area. A 2000 by 1334 window has scale 1 and a 750 pixel wide area starting at
    // x = 625, leaving a 625 pixel bar on each side.
    if (visible.w < width || visible.h < height) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glScissor(visible.x, visibleGlY, visible.w, visible.h);
    }
    glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    if (frame.scene.enabled) {
        scene_->Draw(frame.scene, framebuffer, visible.x, visibleGlY, visible.w, visible.h, [&](Render::TextureId id) {
            auto it = textures_.find(id);
            return it != textures_.end() ? it->second : 0u;
        });
        // The scene was given only the visible area, while the UI is placed in pixels of the full
        // window, so the viewport has to cover all of it again.
        glViewport(0, 0, width, height);
    }
    DrawUi(frame);
    text_->EndFrame();
    CheckErrors("frame");
}

void GlRenderer::DrawUi(const Render::Frame& frame) {
    const PixelRect visible = letterBox_.VisibleArea();
    quads_->Begin(letterBox_.WindowWidth(), letterBox_.WindowHeight());
    // A stack of clips in window pixels whose first entry, the visible area, is never popped. Each
    // entry is already cut to the one below it, so the top alone is the clip in force.
    std::vector<PixelRect> clips{visible};
    quads_->SetClip(visible);
    const Rect visibleRect{static_cast<float>(visible.x), static_cast<float>(visible.y), static_cast<float>(visible.w),
                           static_cast<float>(visible.h)};
    if (frame.scene.enabled && frame.scene.screenFilter.a > 0) {
        const Color f = frame.scene.screenFilter;
        // Added before the UI items, so the filter tints the scene but lies beneath the interface.
        quads_->Add(visibleRect, f, f, 0, 0, Rect{0, 0, 1, 1}, 0);
    }
    const float scale = letterBox_.Scale();
    for (const auto& item : frame.ui) {
        switch (item.kind) {
            case Render::DrawItem::Kind::Quad: {
                const auto& q = item.quad;
                const Vec2 p = letterBox_.ToPixels({q.rect.x, q.rect.y});
                GLuint texture = 0;
                if (q.texture != 0) {
                    auto it = textures_.find(q.texture);
                    if (it == textures_.end()) break;  // an unknown texture draws nothing rather than a white box
                    texture = it->second;
                }
                // A render target's rows run bottom up, as GL draws them.
                const Rect uv = renderTargets_.contains(q.texture) ? Rect{q.uv.x, 1 - q.uv.y, q.uv.w, -q.uv.h} : q.uv;
                // For a render target the v range is mirrored: a uv with y 0.25 and height 0.5
                // becomes y 0.75 and height -0.5, so v runs from 0.75 down to 0.25. Position, size
                // and corner radius are scaled to pixels; the rotation stays in degrees.
                quads_->Add({p.x, p.y, q.rect.w * scale, q.rect.h * scale}, q.top, q.bottom, q.cornerRadius * scale,
                            texture, uv, q.rotationDegrees);
                break;
            }
            case Render::DrawItem::Kind::Text:
                DrawText(item.text);
                break;
            case Render::DrawItem::Kind::PushClip: {
                const auto& r = item.quad.rect;
                const Vec2 a = letterBox_.ToPixels({r.x, r.y});
                const Vec2 b = letterBox_.ToPixels({r.x + r.w, r.y + r.h});
                // Rounds outwards so that partly covered edge pixels stay inside the clip: edges
                // at 10.4 and 20.2 give x = 10 and a width of 21 - 10 = 11.
                const PixelRect clip{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                                     static_cast<int>(std::ceil(b.x) - std::floor(a.x)),
                                     static_cast<int>(std::ceil(b.y) - std::floor(a.y))};
                // Cutting against the current clip keeps a nested clip from showing anything its
                // parent hides.
                clips.push_back(Intersect(clips.back(), clip));
                quads_->SetClip(clips.back());
                break;
            }
            case Render::DrawItem::Kind::PopClip:
                // An unbalanced pop keeps the visible area as the outermost clip.
                if (clips.size() > 1) clips.pop_back();
                quads_->SetClip(clips.back());
                break;
        }
    }
    quads_->End();
    // Overwritten by each pass, so after DrawToTarget it holds the count of that target's frame,
    // not the window's.
    lastDrawCalls_ = quads_->DrawCalls();
}

void GlRenderer::DrawText(const Render::TextRun& run) {
    const float scale = letterBox_.Scale();
    const int pixelSize = GlyphPixelSize(run.size);
    // Small text in a small window can round to 0 pixels: size 12 at scale 0.04 is 0.48, so there
    // is nothing to draw. A run with a transparent fill is skipped together with its outline.
    if (pixelSize <= 0 || run.color.a <= 0) return;
    // Whole pixels keep the glyph images sharp.
    const Vec2 origin = letterBox_.ToPixels({run.x, run.baseline});
    const float x = std::round(origin.x), baseline = std::round(origin.y);
    // Each image knows where the run's pen and baseline stand in it (its outline and bold border).
    const auto place = [&](const TextCache::Entry& e, Color color) {
        // Moves the image back by the pen's offset inside it: with the pen at x = 100 and left =
        // 3, the image starts at 97. The size is the image's own, unscaled, because it was
        // rasterised for these pixels.
        quads_->Add({x - static_cast<float>(e.left), baseline - static_cast<float>(e.ascent),
                     static_cast<float>(e.width), static_cast<float>(e.height)},
                    color, color, 0, e.texture, Rect{0, 0, 1, 1}, 0);
    };
    if (run.outline.a > 0) {
        // The outline is 2 design units wide but at least 1 pixel: scale 1.5 gives 3, while scale
        // 0.2 gives 0.4, which rounds to 0 and is raised to 1. It is placed before the fill so
        // that the fill lies on top.
        const int outline = std::max(1, static_cast<int>(std::lround(2 * scale)));
        if (const auto* e = text_->Get(run.utf8, pixelSize, run.bold, outline)) place(*e, run.outline);
    }
    if (const auto* e = text_->Get(run.utf8, pixelSize, run.bold, 0)) place(*e, run.color);
}

void GlRenderer::Present() {
    if (!drawnNotShown_) {
        // Nothing drawn this frame: show black rather than whatever the back buffer last held.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // From here on ReadPixels has to draw again, and a further Present without a Draw shows black.
    drawnNotShown_ = false;
}

Result<Render::TextureData> GlRenderer::ReadPixels() {
    if (!lastFrame_) return Err{std::string("no frame has been drawn yet")};
    // A shown back buffer holds nothing reliable: the same frame drawn again gives the same picture,
    // and the next frame's drawing replaces it anyway.
    if (!drawnNotShown_) Draw(*lastFrame_);
    return ReadBackBuffer();
}

Result<Render::TextureData> GlRenderer::ReadBackBuffer() {
    const PixelRect v = letterBox_.VisibleArea();
    // Reads just the visible area, so the bars of a wide window are not in the picture.
    Render::TextureData image = ReadFramebuffer(0, v.x, letterBox_.WindowHeight() - v.y - v.h, v.w, v.h);
    CheckErrors("read-back");
    return image;
}

Render::TextureId GlRenderer::CreateRenderTarget(int width, int height) {
    RenderTarget target;
    target.width = std::max(width, 1);
    target.height = std::max(height, 1);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The null pointer reserves storage without filling it, so the texture's content is undefined
    // until DrawToTarget has drawn into it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width, target.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &target.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.width, target.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    // An incomplete target still gets an id. The failure is logged here and returned as an error
    // by DrawToTarget and ReadTarget.
    target.complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!target.complete) Log::Get("platform").error("no render target of {}×{}", target.width, target.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    CheckErrors("render target");
    // The same id goes into both maps: textures_ lets quads and scenes sample the target,
    // renderTargets_ marks it as drawable and as stored bottom row first.
    textures_[++lastTexture_] = texture;
    renderTargets_[lastTexture_] = target;
    return lastTexture_;
}

Result<void> GlRenderer::DrawToTarget(Render::TextureId id, const Render::Frame& frame) {
    auto it = renderTargets_.find(id);
    if (it == renderTargets_.end()) return Err{fmt::format("texture {} is no render target", id)};
    const RenderTarget& target = it->second;
    if (!target.complete)
        return Err{fmt::format("the render target of {}×{} could not be made", target.width, target.height)};
    // The target is a window of its own size for this one frame.
    const LetterBox window = letterBox_;
    // Layout, clips and glyph sizes are all derived from letterBox_, so swapping it refits the
    // whole frame. A 375 by 667 target has scale 0.5 and rasterises size 40 text at 20 pixels. The
    // window's fit must be put back afterwards, or the next Draw would use the target's size.
    letterBox_ = LetterBox(target.width, target.height);
    DrawInto(target.fbo, frame);
    letterBox_ = window;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return {};
}

Result<Render::TextureData> GlRenderer::ReadTarget(Render::TextureId id) {
    auto it = renderTargets_.find(id);
    if (it == renderTargets_.end()) return Err{fmt::format("texture {} is no render target", id)};
    const RenderTarget& target = it->second;
    if (!target.complete)
        return Err{fmt::format("the render target of {}×{} could not be made", target.width, target.height)};
    // Takes the full target, including any bars DrawInto left black.
    Render::TextureData image = ReadFramebuffer(target.fbo, 0, 0, target.width, target.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    CheckErrors("render target read-back");
    return image;
}

void GlRenderer::CheckErrors(const char* where) {
    // The label doubles as a switch: where per-step checks are off, only the exact text "start-up"
    // passed by Create gets through.
    if (!GlProfile::kChecksEveryStep && std::string_view(where) != "start-up") return;
    // GL can hold several error flags and glGetError clears one per call, so the loop drains them;
    // one left behind would be blamed on a later step.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        ++errorCount_;
        Log::Get("platform").error("OpenGL error in {}: {} (0x{:x})", where, ErrorName(error), error);
    }
}

}  // namespace Velmora::Sdl
