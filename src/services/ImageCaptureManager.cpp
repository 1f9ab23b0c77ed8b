/*
 * Reads render targets back into images and saves images as JPEG files. A save either writes at
 * once or, while pictures are held back, stores a function in held_ that WriteHeldPictures calls
 * later. Both ways count the save and end in WaitForFile, which reports from the frame loop.
 * IsSaved covers held and written pictures alike, so the wait works the same in either mode.
 */
#include "services/ImageCaptureManager.h"

#include <fmt/format.h>

#include <memory>

#include "platform/ImageFile.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Velmora {

ImageCaptureManager& ImageCaptureManager::Instance() { return Runtime::Current().Singleton<ImageCaptureManager>(); }

Result<Render::TextureData> ImageCaptureManager::GetTexture2DFromRenderTexture(Render::TextureId renderTexture) {
    return Runtime::Current().Platform().Renderer().ReadTarget(renderTexture);
}

void ImageCaptureManager::SaveTexture2D(const std::string& imageName, const Render::TextureData& image,
                                        std::function<void(const std::filesystem::path&)> onCompleted,
                                        std::function<void(const std::string&)> onError) {
    auto& runtime = Runtime::Current();
    const DataDirectory& data = runtime.Data();
    auto fail = [&](const std::string& why) {
        Log::Get("services").warn("{} not saved: {}", imageName, why);
        if (onError) onError(why);
    };
    auto encoded = ImageFile::EncodeJpeg(image, kJpegQuality);
    if (!encoded) return fail(encoded.error());
    if (auto written = data.WriteAtomic(imageName, *encoded); !written) return fail(written.error());
    // Comes after the write, so a failed save leaves the held picture and the count as they were.
    held_.erase(imageName);  // an older held picture would write over this one
    ++saveCounts_[imageName];
    WaitForFile(imageName, std::move(onCompleted));
}

void ImageCaptureManager::SaveRenderTexture(const std::string& imageName, Render::TextureId renderTexture,
                                            std::function<void(const std::filesystem::path&)> onCompleted,
                                            std::function<void(const std::string&)> onError) {
    auto& renderer = Runtime::Current().Platform().Renderer();
    auto fail = [&](const std::string& why) {
        Log::Get("services").warn("{} not saved: the picture could not be read back: {}", imageName, why);
        if (onError) onError(why);
    };
    if (!holdsPicturesBack_) {
        auto image = GetTexture2DFromRenderTexture(renderTexture);
        if (!image) return fail(image.error());
        SaveTexture2D(imageName, *image, std::move(onCompleted), std::move(onError));
        return;
    }
    auto later = renderer.ReadTargetLater(renderTexture);
    if (!later) return fail(later.error());
    // Replaces a picture held under the same name, which is then never painted. A failure above
    // leaves that older one in place.
    held_[imageName] = std::move(*later);
    ++saveCounts_[imageName];
    WaitForFile(imageName, std::move(onCompleted));
}

void ImageCaptureManager::WaitForFile(const std::string& imageName,
                                      std::function<void(const std::filesystem::path&)> onCompleted) {
    auto& runtime = Runtime::Current();
    const std::filesystem::path path = runtime.Data().PathOf(imageName);
    auto& frames = runtime.Frames();
    const double giveUpAt = frames.GameTime() + kSaveWaitSeconds;
    // Returning true asks for another frame, false ends the wait. A save at game time 10 gives up
    // at 12. onCompleted gets the path after a timeout too, and for a held picture before it is
    // written, so the call does not prove that the file exists.
    frames.EveryFrameWhile(*this, [this, imageName, path, giveUpAt, onCompleted = std::move(onCompleted)] {
        const bool there = IsSaved(imageName);
        if (!there && Runtime::Current().Frames().GameTime() < giveUpAt) return true;
        if (!there) Log::Get("services").warn("{} did not show within {} s", path.string(), kSaveWaitSeconds);
        if (onCompleted) onCompleted(path);
        return false;
    });
}

void ImageCaptureManager::WriteHeldPictures() {
    const DataDirectory& data = Runtime::Current().Data();
    // Taken out first, so held_ is already empty while the pictures are painted and written. A
    // picture that fails is not put back, so a later call does not try it again.
    auto held = std::move(held_);
    held_.clear();
    for (auto& [name, picture] : held) {
        auto encoded = ImageFile::EncodeJpeg(picture(), kJpegQuality);
        if (!encoded) {
            Log::Get("services").warn("{} not saved: {}", name, encoded.error());
            continue;
        }
        if (auto written = data.WriteAtomic(name, *encoded); !written) {
            Log::Get("services").warn("{} not saved: {}", name, written.error());
        }
    }
}

bool ImageCaptureManager::IsSaved(const std::string& imageName) const {
    if (held_.contains(imageName)) return true;
    // With an error code, exists returns false instead of throwing, so a path that cannot be
    // examined counts as not saved.
    std::error_code ec;
    return std::filesystem::exists(Runtime::Current().Data().PathOf(imageName), ec);
}

int64_t ImageCaptureManager::SaveCount(const std::string& imageName) const {
    // Unlike [], find adds no entry for an unknown name, and it works in a const method.
    const auto it = saveCounts_.find(imageName);
    return it == saveCounts_.end() ? 0 : it->second;
}

// A run that ends without writing what it held back still leaves its pictures.
ImageCaptureManager::~ImageCaptureManager() { WriteHeldPictures(); }

}  // namespace Velmora
