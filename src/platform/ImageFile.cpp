/*
 * Turns RGBA pixels into PNG or JPEG bytes held in a string, and picture bytes back into RGBA,
 * with stb doing the coding. Both encoders check the pixel buffer first, then collect stb's output
 * through one shared callback. DecodePng is the stricter way in: it walks the chunks, holds the
 * header's size against the caller's limit and only then hands over to Decode. Failures come back
 * as an Err with a message.
 */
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
    // stb gets a bare pointer, so the buffer must hold exactly width × height × 4 bytes: 2×3 needs
    // 24. Negative sides count as 0 here, as a cast to size_t would make them huge.
    const size_t expected =
        static_cast<size_t>(std::max(image.width, 0)) * static_cast<size_t>(std::max(image.height, 0)) * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        return Err{fmt::format("a picture of {}×{} with {} bytes has no pixels to encode", image.width, image.height,
                               image.rgba.size())};
    }
    return {};
}

// stb may call this several times for one picture, so it appends; `context` is the encoder's
// output string.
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

namespace {

uint32_t BigEndian32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    // The cast matters where char is signed: 0xFF would otherwise widen to 0xFFFFFFFF and
    // overwrite the bytes already gathered. 00 00 01 00 gives 256.
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct PngHeader {
    uint32_t width = 0, height = 0;
};

// Walks the file's chunks before the decoder sees it: a chunk that claims more bytes than the file has
// would otherwise make the decoder reserve what the claim says.
Result<PngHeader> ReadPngStructure(std::string_view bytes) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < kSignature.size() || bytes.substr(0, kSignature.size()) != kSignature) {
        return Err{std::string("not a PNG file")};
    }
    PngHeader header;
    bool first = true;
    for (size_t at = kSignature.size();;) {
        // A chunk takes at least 12 bytes: length, type and checksum, 4 each. `at` never passes
        // the end, so the subtraction cannot wrap.
        if (bytes.size() - at < 12) return Err{std::string("the PNG file is cut short")};
        const uint32_t length = BigEndian32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - 12) return Err{fmt::format("the PNG chunk {} runs past the end of the file", type)};
        if (first) {
            if (type != "IHDR" || length != 13) return Err{std::string("the PNG file does not start with its header")};
            header.width = BigEndian32(bytes, at + 8);
            header.height = BigEndian32(bytes, at + 12);
            first = false;
        }
        // 12 + length is 32-bit arithmetic; it cannot wrap because the length fits in the file,
        // which DecodePng holds to INT_MAX bytes.
        at += 12 + length;
        if (type == "IEND") return header;
    }
}

}  // namespace

Result<Render::TextureData> Decode(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return Err{std::string("no picture data")};
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (pixels == nullptr) return Err{fmt::format("not a readable picture ({})", stbi_failure_reason())};
    Render::TextureData image;
    image.width = w;
    image.height = h;
    // The 4 passed to stb makes it return four channels whatever the file has. The pixels are
    // copied out before its buffer is freed.
    image.rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(pixels);
    return image;
}

Result<Render::TextureData> DecodePng(std::string_view bytes, PictureLimit limit) {
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return Err{std::string("the picture file is too large")};
    VELMORA_TRY(const PngHeader header, ReadPngStructure(bytes));
    // The product is taken in 64 bits: 65536 × 65536 would be 0 in 32. A default PictureLimit, all
    // zeros, refuses every picture.
    if (header.width == 0 || header.height == 0 || header.width > static_cast<uint32_t>(limit.maxSide) ||
        header.height > static_cast<uint32_t>(limit.maxSide) ||
        static_cast<int64_t>(header.width) * header.height > limit.maxPixels) {
        return Err{fmt::format("a picture of {}×{} pixels is larger than this picture may be (at most {} a side, {} in all)",
                               header.width, header.height, limit.maxSide, limit.maxPixels)};
    }
    return Decode(bytes);
}

}  // namespace Velmora::ImageFile
