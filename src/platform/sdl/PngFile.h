#pragma once
// PNG files of RGBA pictures (screenshots for tests and bug reports), through stb_image_write.
#include <filesystem>

#include "platform/RenderFrame.h"
#include "platform/Result.h"

namespace Velmora::Sdl {

class PngFile {
public:
    static Result<void> Write(const std::filesystem::path& path, const Render::TextureData& image);
    static Result<Render::TextureData> Read(const std::filesystem::path& path);
};

}  // namespace Velmora::Sdl
