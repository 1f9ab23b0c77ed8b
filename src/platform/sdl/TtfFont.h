#pragma once
// The game's Japanese font through SDL2_ttf: measurement for the layout (FontMetrics) and rendering of
// text runs into RGBA images. Found at start among the system fonts; VL Gothic comes first.
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/RenderFrame.h"
#include "platform/Result.h"

namespace Velmora::Sdl {

class TtfFont final : public Render::FontMetrics {
public:
    static constexpr const char* kPreferredPath = "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf";
    // The preferred font first, then other Japanese fonts Debian installs.
    static std::vector<std::filesystem::path> Candidates();
    // Opens the first candidate that exists; an error naming the paths tried when none does.
    static Result<std::unique_ptr<TtfFont>> OpenFirst(const std::vector<std::filesystem::path>& candidates);

    ~TtfFont() override;
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // FontMetrics, in the units of `size` (measured at a large size and scaled, so layouts do not
    // depend on the window).
    float Advance(char32_t codepoint, float size) override;
    float LineHeight(float size) override;
    float Ascent(float size) override;

    struct Image {
        Render::TextureData pixels;  // white glyphs, coverage in alpha
        int ascent = 0;              // pixels from the image's top to the baseline
        int left = 0;                // pixels from the image's left edge to the run's pen position
    };
    // Renders at `pixelSize`; `outline` > 0 renders the glyphs grown by that many pixels. Bold thickens
    // the regular glyphs' strokes (see Embolden) and keeps their advances, so a bold run is as wide as
    // the layout measured it.
    Result<Image> RenderRun(std::string_view utf8, int pixelSize, bool bold, int outline);

    // How many pixels bold adds on each side of a stroke at `pixelSize`: sideways (x), up and down (y).
    static Vec2 BoldGrowth(int pixelSize);
    // Coverage grown by `growth` pixels on every side, as a small rectangular pen traced along the
    // glyphs' edges would: the strokes thicken, and strokes that come close stay apart as far as their
    // gap is wider than the growth. The image gains ceil(growth) pixels of border on each side.
    static Render::TextureData Embolden(const Render::TextureData& glyphs, Vec2 growth);

private:
    TtfFont(TTF_Font* font, std::filesystem::path path);

    static constexpr int kMeasureSize = 64;
    TTF_Font* font_;
    std::filesystem::path path_;
    int currentSize_ = kMeasureSize;
    int currentOutline_ = 0;
    float measuredAscent_ = 0;
    float measuredLineSkip_ = 0;
    float outlineAscentGrowth_ = 0;  // pixels the reported ascent grows per pixel of outline
    std::unordered_map<char32_t, float> advances_;  // at kMeasureSize
};

}  // namespace Velmora::Sdl
