#pragma once
// The headless renderer. Frames are not drawn (the headless game runs as fast as the CPU allows), but
// the meshes and textures are kept so that pictures can be: a frame drawn into a render target (the
// header's screenshot) or a scene thumbnail is rasterised on the CPU — the 3D scene with its sky, a
// depth buffer, the sun's light and fog; then the 2D items with gradients, rounded corners, textures,
// rotation and clipping. Headless has no font, so a text run shows as one block per character in its
// colour, at the fixed advances the headless layout uses.
//
// A scene thumbnail or a painted picture is drawn when a picture first shows it, not when it is
// registered: the simulator registers one for every battle field, suppression boss and expedition place
// it meets and seldom draws a picture.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <unordered_map>
#include <unordered_set>

#include "platform/RenderFrame.h"

namespace Velmora::Render {

// One text run against its background. The ratio is the contrast ratio of relative luminances
// ((L1 + 0.05) / (L2 + 0.05), from 1 to 21) of the run's colour and the mean colour under each of its
// characters, the worst character's; an outline counts as the background where it stands out more.
// Texts a later quad covers whole (a panel, a pop-up's shade) are left out.
struct TextContrast {
    std::string text;
    float size = 0;
    bool bold = false;
    Rect rect;  // design units, around the characters measured
    float ratio = 21;
    Color color;       // the text as drawn (its alpha blended in)
    Color background;  // behind the worst character
    float alpha = 1;      // how strongly the run is drawn
    size_t drawItem = 0;  // the run's index in the frame's 2D items
};

// The relative luminance of an sRGB colour (0 black … 1 white) and the contrast ratio of two colours.
float RelativeLuminance(Color c);
float ContrastRatio(Color a, Color b);

class SoftwareRenderer final : public Renderer {
public:
    FontMetrics& Fonts() override { return fonts_; }
    MeshId RegisterMesh(MeshData mesh) override;
    TextureId RegisterTexture(TextureData texture) override;
    TextureId RegisterSceneTexture(const Scene3D& scene, int width, int height) override;
    TextureId RegisterPaintedTexture(std::function<TextureData()> paint) override;
    void Draw(const Frame&) override { ++framesDrawn_; }
    int64_t FramesDrawn() const { return framesDrawn_; }

    TextureId CreateRenderTarget(int width, int height) override;
    Result<void> DrawToTarget(TextureId target, const Frame& frame) override;
    Result<TextureData> ReadTarget(TextureId target) override;
    Result<std::function<TextureData()>> ReadTargetLater(TextureId target) override;

    // The frame drawn into a new picture of width × height pixels (what a render target holds after
    // DrawToTarget).
    TextureData DrawPicture(const Frame& frame, int width, int height);
    // The pixels of a registered texture, a scene thumbnail or painted picture drawn first if it has not
    // been (the content packer writes the game's pictures out this way).
    Result<TextureData> Texture(TextureId id);
    // How well each text run of the frame stands out from what is drawn behind it, as the frame is drawn
    // into a picture of width × height pixels: runs in painter's order, those clipped away or invisible
    // left out.
    // Runs drawn fainter than `minAlpha` (fading in or out) are left out.
    std::vector<TextContrast> MeasureTextContrast(const Frame& frame, int width, int height, float minAlpha);
    // Scene thumbnails and painted pictures registered and not drawn yet.
    size_t PendingSceneCount() const { return pendingScenes_.size() + pendingPaintings_.size(); }
    // Render targets drawn into and not painted yet (painted when their pixels are first asked for).
    size_t PendingTargetCount() const { return targetDrawings_.size(); }

private:
    struct PendingScene {
        Scene3D scene;
        int width = 1;
        int height = 1;
    };
    // Draws the waiting thumbnails that the frame shows (and those that they show) as they would have
    // been drawn when registered: meshes and textures never change once registered.
    void DrawPendingScenesOf(const Frame& frame);
    void DrawPendingScene(TextureId id);
    // A frame drawn into a render target, painted when its pixels are first asked for: the textures it
    // shows never change, so the picture is the one it would have been at once.
    struct TargetDrawing {
        Frame frame;
        int width = 1;
        int height = 1;
        std::optional<TextureData> picture;
    };
    const TextureData& PictureOf(TargetDrawing& drawing);
    bool ShowsRenderTarget(const Frame& frame) const;
    TextureData Paint(const Frame& frame, int width, int height, std::vector<TextContrast>* contrasts = nullptr) const;

    mutable FixedFontMetrics fonts_;  // measuring keeps no state, but the interface is not const
    std::unordered_map<MeshId, MeshData> meshes_;
    std::unordered_map<TextureId, TextureData> textures_;  // render targets among them
    std::unordered_set<TextureId> targets_;
    std::unordered_map<TextureId, PendingScene> pendingScenes_;
    std::unordered_map<TextureId, std::function<TextureData()>> pendingPaintings_;
    std::unordered_map<TextureId, std::shared_ptr<TargetDrawing>> targetDrawings_;
    MeshId lastMesh_ = 0;
    TextureId lastTexture_ = 0;
    int64_t framesDrawn_ = 0;
};

}  // namespace Velmora::Render
