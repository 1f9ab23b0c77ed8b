#pragma once
// Encoding and decoding pictures in memory through stb, so that a picture can be written with the data
// directory's atomic writes (the shared screenshot is a JPEG).
#include <string>
#include <string_view>

#include "platform/RenderFrame.h"
#include "platform/Result.h"

namespace Velmora::ImageFile {

// The picture as a PNG file, alpha kept.
Result<std::string> EncodePng(const Render::TextureData& image);
// The picture as a baseline JPEG of the given quality (1–100); alpha is dropped.
Result<std::string> EncodeJpeg(const Render::TextureData& image, int quality = 90);
// A PNG or JPEG file's content as RGBA pixels, top row first.
Result<Render::TextureData> Decode(std::string_view bytes);

}  // namespace Velmora::ImageFile
