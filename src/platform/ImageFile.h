#pragma once
// Encoding and decoding pictures in memory through stb, so that a picture can be written with the data
// directory's atomic writes (the shared screenshot is a JPEG).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/RenderFrame.h"
#include "platform/Result.h"

namespace Velmora::ImageFile {

// The picture as a PNG file, alpha kept.
Result<std::string> EncodePng(const Render::TextureData& image);
// The picture as a baseline JPEG of the given quality (1–100); alpha is dropped.
Result<std::string> EncodeJpeg(const Render::TextureData& image, int quality = 90);
// A PNG or JPEG file the game wrote itself (the shared screenshot read back) as RGBA pixels, top row
// first. Pictures from outside go through DecodePng.
Result<Render::TextureData> Decode(std::string_view bytes);
// How large a picture from outside may be, checked against its header before anything is decoded.
struct PictureLimit {
    int maxSide = 0;
    int64_t maxPixels = 0;
};
// A PNG file's content as RGBA pixels, top row first. Anything but a whole PNG file (another format, a
// chunk running past the end, no end chunk) or a picture beyond the limit is refused with the reason.
Result<Render::TextureData> DecodePng(std::string_view bytes, PictureLimit limit);

}  // namespace Velmora::ImageFile
