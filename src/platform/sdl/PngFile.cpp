/*
 * Writes and reads RGBA pictures through the stb image libraries, reporting failures as text that
 * starts with the path.
 */
#include "platform/sdl/PngFile.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace Velmora::Sdl {

Result<void> PngFile::Write(const std::filesystem::path& path, const Render::TextureData& image) {
    const size_t expected = static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
    // The size must match exactly, since stb reads width × height × 4 bytes without knowing the
    // buffer's length.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        return Err{fmt::format("{}: the picture has no pixels to write", path.string())};
    }
    std::error_code ec;
    // The error code is not looked at: without the directory, the write below fails and reports
    // it.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
        return Err{fmt::format("{}: the PNG could not be written", path.string())};
    }
    return {};
}

Result<Render::TextureData> PngFile::Read(const std::filesystem::path& path) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb convert to RGBA whatever the file holds, so channels isn't needed
    // afterwards.
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (pixels == nullptr)
        return Err{fmt::format("{}: not a readable picture ({})", path.string(), stbi_failure_reason())};
    Render::TextureData image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    std::memcpy(image.rgba.data(), pixels, image.rgba.size());
    stbi_image_free(pixels);
    return image;
}

}  // namespace Velmora::Sdl
