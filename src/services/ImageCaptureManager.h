#pragma once
// Pictures the game takes of itself: a render target read back into an image, and an image saved as a
// file in the data folder (the shared screenshot).
#include <filesystem>
#include <functional>
#include <string>

#include "platform/Owner.h"
#include "platform/RenderFrame.h"
#include "platform/Result.h"

namespace Velmora {

class ImageCaptureManager : public Owner {
public:
    // How long a save waits (game time) for its file to show before it reports anyway.
    static constexpr double kSaveWaitSeconds = 2.0;
    static constexpr int kJpegQuality = 90;

    static ImageCaptureManager& Instance();

    // The render target's picture at its full size, 32-bit colour with alpha, read back from it.
    static Result<Render::TextureData> GetTexture2DFromRenderTexture(Render::TextureId renderTexture);

    // Writes the image as a JPEG file of that name in the data folder (the folder made when missing, an
    // older file replaced in one step, so a failed save leaves the old one whole). A failure calls
    // onError with why. Then, once per frame, it looks for the file and calls onCompleted with its full
    // path; after kSaveWaitSeconds of game time without it, onCompleted is called anyway.
    void SaveTexture2D(const std::string& imageName, const Render::TextureData& image,
                       std::function<void(const std::filesystem::path&)> onCompleted,
                       std::function<void(const std::string&)> onError);
};

}  // namespace Velmora
