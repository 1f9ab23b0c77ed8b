#include "platform/ImageFile.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace Velmora::ImageFile {

namespace {

Result<void> CheckPixels(const Render::TextureData& image) {
    const size_t expected =
        static_cast<size_t>(std::max(image.width, 0)) * static_cast<size_t>(std::max(image.height, 0)) * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        return Err{fmt::format("a picture of {}×{} with {} bytes has no pixels to encode", image.width, image.height,
                               image.rgba.size())};
    }
    return {};
}

void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

Result<std::string> EncodePng(const Render::TextureData& image) {
    VELMORA_TRY_VOID(CheckPixels(image));
    std::string out;
    if (stbi_write_png_to_func(Append, &out, image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0 ||
        out.empty()) {
        return Err{std::string("the PNG encoder gave up")};
    }
    return out;
}

Result<std::string> EncodeJpeg(const Render::TextureData& image, int quality) {
    VELMORA_TRY_VOID(CheckPixels(image));
    std::string out;
    auto append = Append;
    if (stbi_write_jpg_to_func(append, &out, image.width, image.height, 4, image.rgba.data(),
                               std::clamp(quality, 1, 100)) == 0 ||
        out.empty()) {
        return Err{std::string("the JPEG encoder gave up")};
    }
    return out;
}

Result<Render::TextureData> Decode(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return Err{std::string("no picture data")};
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (pixels == nullptr) return Err{fmt::format("not a readable picture ({})", stbi_failure_reason())};
    Render::TextureData image;
    image.width = w;
    image.height = h;
    image.rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(pixels);
    return image;
}

}  // namespace Velmora::ImageFile
