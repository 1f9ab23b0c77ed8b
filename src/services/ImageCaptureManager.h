#pragma once
// Pictures the game takes of itself: a render target read back into an image, and an image saved as a
// file in the data folder (the shared screenshot).
#include <filesystem>
#include <cstdint>
#include <functional>
#include <map>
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
    // The render target's picture saved as SaveTexture2D saves an image.
    void SaveRenderTexture(const std::string& imageName, Render::TextureId renderTexture,
                           std::function<void(const std::filesystem::path&)> onCompleted,
                           std::function<void(const std::string&)> onError);

    // For runs that outpace any disk (the simulator): the render target's picture saved under a name is
    // held back, and painted, encoded and written only when the run writes its held pictures, so that a
    // picture saved again under the same name before then (the day's shared screenshot, saved anew each
    // day) costs nothing. The file ends the same; until then the held picture counts as saved.
    void SetHoldsPicturesBack(bool hold) { holdsPicturesBack_ = hold; }
    // Writes the held pictures; what fails is logged, and the rest are written.
    void WriteHeldPictures();
    // Whether a picture of that name is in the data folder or held back to be written there.
    bool IsSaved(const std::string& imageName) const;
    // How many pictures were saved (written or held back) under that name since the game started.
    int64_t SaveCount(const std::string& imageName) const;

    ~ImageCaptureManager();

private:
    void WaitForFile(const std::string& imageName, std::function<void(const std::filesystem::path&)> onCompleted);

    bool holdsPicturesBack_ = false;
    std::map<std::string, std::function<Render::TextureData()>, std::less<>> held_;
    std::map<std::string, int64_t, std::less<>> saveCounts_;
};

}  // namespace Velmora
