#include "platform/sdl/TtfFont.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <system_error>

namespace Velmora::Sdl {

std::vector<std::filesystem::path> TtfFont::Candidates() {
    return {kPreferredPath, "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
            "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
            "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"};
}

Result<std::unique_ptr<TtfFont>> TtfFont::OpenFirst(const std::vector<std::filesystem::path>& candidates) {
    // SDL_ttf counts its users; every opened font holds one, released in the destructor.
    if (TTF_Init() != 0) return Err{fmt::format("SDL_ttf: {}", TTF_GetError())};
    // Collects each path with its reason, so the final error explains every candidate that was
    // passed over.
    std::string tried;
    for (const auto& path : candidates) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            tried += fmt::format(" {} (missing)", path.string());
            continue;
        }
        TTF_Font* font = TTF_OpenFont(path.c_str(), kMeasureSize);
        if (font == nullptr) {
            tried += fmt::format(" {} ({})", path.string(), TTF_GetError());
            continue;
        }
        // From here the object owns both the font handle and the TTF_Init count; the failure path
        // below gives the count back itself.
        return std::unique_ptr<TtfFont>(new TtfFont(font, path));
    }
    TTF_Quit();
    return Err{fmt::format("no Japanese font could be opened; tried:{}", tried)};
}

TtfFont::TtfFont(TTF_Font* font, std::filesystem::path path) : font_(font), path_(std::move(path)) {
    measuredAscent_ = static_cast<float>(TTF_FontAscent(font_));
    measuredLineSkip_ = static_cast<float>(TTF_FontLineSkip(font_));
    // Some SDL_ttf releases count the outline into the font's ascent (twice over), others do not: how
    // much it grows is measured once, so an outlined run is placed by the plain glyphs' baseline.
    constexpr int kProbeOutline = 4;
    TTF_SetFontOutline(font_, kProbeOutline);
    outlineAscentGrowth_ = (static_cast<float>(TTF_FontAscent(font_)) - measuredAscent_) / kProbeOutline;
    TTF_SetFontOutline(font_, 0);
}

TtfFont::~TtfFont() {
    // The font must be closed before TTF_Quit, which may shut the library down when this was its
    // last user.
    TTF_CloseFont(font_);
    TTF_Quit();
}

float TtfFont::Advance(char32_t codepoint, float size) {
    auto it = advances_.find(codepoint);
    if (it == advances_.end()) {
        if (currentSize_ != kMeasureSize || currentOutline_ != 0) {
            TTF_SetFontSize(font_, kMeasureSize);
            TTF_SetFontOutline(font_, 0);
            currentSize_ = kMeasureSize;
            currentOutline_ = 0;
        }
        int advance = 0;
        if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(codepoint), nullptr, nullptr, nullptr, nullptr, &advance) !=
            0) {
            advance = kMeasureSize / 2;  // a glyph the font lacks still takes room
        }
        it = advances_.emplace(codepoint, static_cast<float>(advance)).first;
    }
    return it->second * size / kMeasureSize;
}

float TtfFont::LineHeight(float size) {
    // VL Gothic leaves no gap between lines (its line skip is one em), so wrapped Japanese lines touched.
    // The screens are laid out with the line pitch the headless metrics measure; the desktop keeps to it
    // at the least, so a wrapped text is as tall as its layout expects and its lines have air between them.
    return std::max(measuredLineSkip_ * size / kMeasureSize, Render::FontMetrics::LineHeight(size));
}

float TtfFont::Ascent(float size) { return measuredAscent_ * size / kMeasureSize; }

Vec2 TtfFont::BoldGrowth(int pixelSize) {
    // Less sideways than up and down: a half-width W or M has gaps of little more than a pixel
    // between its strokes at the sizes the game draws, which an even pen would close. A floor keeps
    // the small bold labels of a small window bold.
    const float em = static_cast<float>(pixelSize);
    return {std::max(0.4f, em / 48), std::max(0.5f, em / 32)};
}

namespace {

// One row or column of coverage grown by `growth` pixels towards both ends: each pixel takes the
// strongest of its neighbours within reach, full within `growth` and fading over the pixel beyond,
// so a fractional growth thickens by that fraction. The strongest, not a sum: strokes that come
// close do not pile up into blots.
void GrowLine(const float* in, float* out, int count, ptrdiff_t step, float growth) {
    const int reach = static_cast<int>(std::ceil(growth));
    for (int i = 0; i < count; ++i) {
        float strongest = 0;
        for (int d = -reach; d <= reach; ++d) {
            const int j = i + d;
            if (j < 0 || j >= count) continue;
            const float weight = std::clamp(growth + 1.0f - static_cast<float>(std::abs(d)), 0.0f, 1.0f);
            strongest = std::max(strongest, in[j * step] * weight);
        }
        out[i * step] = strongest;
    }
}

}  // namespace

Render::TextureData TtfFont::Embolden(const Render::TextureData& glyphs, Vec2 growth) {
    const int borderX = static_cast<int>(std::ceil(growth.x)), borderY = static_cast<int>(std::ceil(growth.y));
    const int width = glyphs.width + 2 * borderX, height = glyphs.height + 2 * borderY;
    const auto at = [width](int x, int y) { return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x); };
    std::vector<float> alpha(static_cast<size_t>(width) * static_cast<size_t>(height), 0.0f);
    for (int y = 0; y < glyphs.height; ++y) {
        for (int x = 0; x < glyphs.width; ++x) {
            alpha[at(x + borderX, y + borderY)] =
                glyphs.rgba[(static_cast<size_t>(y) * static_cast<size_t>(glyphs.width) + static_cast<size_t>(x)) * 4 + 3];
        }
    }
    // A rectangular pen, as two passes: along the rows, then down the columns.
    std::vector<float> wide(alpha.size());
    for (int y = 0; y < height; ++y) GrowLine(&alpha[at(0, y)], &wide[at(0, y)], width, 1, growth.x);
    for (int x = 0; x < width; ++x) GrowLine(&wide[at(x, 0)], &alpha[at(x, 0)], height, width, growth.y);
    Render::TextureData out;
    out.width = width;
    out.height = height;
    out.rgba.resize(alpha.size() * 4);
    for (size_t i = 0; i < alpha.size(); ++i) {
        out.rgba[i * 4] = out.rgba[i * 4 + 1] = out.rgba[i * 4 + 2] = 255;
        out.rgba[i * 4 + 3] = static_cast<uint8_t>(std::lround(alpha[i]));
    }
    return out;
}

Result<TtfFont::Image> TtfFont::RenderRun(std::string_view utf8, int pixelSize, bool bold, int outline) {
    // SDL_ttf's own bold smears each finished glyph sideways over a tenth of an em and widens every
    // advance as much: close strokes (a W's, a 書's) run into blots and a bold run outgrows its layout.
    // The regular glyphs are rendered and thickened here instead.
    if (pixelSize != currentSize_) {
        TTF_SetFontSize(font_, pixelSize);
        currentSize_ = pixelSize;
    }
    if (outline != currentOutline_) {
        TTF_SetFontOutline(font_, outline);
        currentOutline_ = outline;
    }
    const std::string text(utf8);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return Err{fmt::format("SDL_ttf could not render a run: {}", TTF_GetError())};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) return Err{fmt::format("SDL could not convert a text image: {}", SDL_GetError())};
    Image image;
    // The outlined glyphs stand `outline` pixels further from the image's edges than the plain ones.
    const int plainAscent = TTF_FontAscent(font_) - static_cast<int>(std::lround(outlineAscentGrowth_ * outline));
    image.ascent = plainAscent + outline;
    image.left = outline;
    image.pixels.width = rgba->w;
    image.pixels.height = rgba->h;
    image.pixels.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(image.pixels.rgba.data() + static_cast<size_t>(row) * static_cast<size_t>(rgba->w) * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (bold) {
        const Vec2 growth = BoldGrowth(pixelSize);
        image.pixels = Embolden(image.pixels, growth);
        image.ascent += static_cast<int>(std::ceil(growth.y));
        image.left += static_cast<int>(std::ceil(growth.x));
    }
    return image;
}

}  // namespace Velmora::Sdl
