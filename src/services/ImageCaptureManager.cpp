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

    const std::filesystem::path path = data.PathOf(imageName);
    auto& frames = runtime.Frames();
    const double giveUpAt = frames.GameTime() + kSaveWaitSeconds;
    frames.EveryFrameWhile(*this, [path, giveUpAt, onCompleted = std::move(onCompleted)] {
        std::error_code ec;
        const bool there = std::filesystem::exists(path, ec);
        if (!there && Runtime::Current().Frames().GameTime() < giveUpAt) return true;
        if (!there) Log::Get("services").warn("{} did not show within {} s", path.string(), kSaveWaitSeconds);
        if (onCompleted) onCompleted(path);
        return false;
    });
}

}  // namespace Velmora
