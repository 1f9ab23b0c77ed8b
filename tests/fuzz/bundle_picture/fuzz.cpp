// A picture file of a content bundle as the resource server or the data folder hands it over: it is
// refused with a reason, or decoded into pixels of a size within the limit and as many bytes as the
// size says. Both limits (a portrait's and a scene's) are tried.
#include <cstdint>
#include <string_view>

#include "../FuzzCheck.h"
#include "content/BundlePictures.h"

using Velmora::Fuzz::Broken;

namespace {
void Check(std::string_view bytes, Velmora::ImageFile::PictureLimit limit) {
    using Loam::AssetBundle::BundlePictures;
    const auto picture = BundlePictures::Decode(bytes, limit);
    if (!picture) {
        if (picture.error().empty()) Broken("a picture refused without a reason");
        return;
    }
    if (picture->width <= 0 || picture->height <= 0 || picture->width > limit.maxSide ||
        picture->height > limit.maxSide || static_cast<int64_t>(picture->width) * picture->height > limit.maxPixels) {
        Broken("a picture of a size beyond the limit");
    }
    if (picture->rgba.size() != static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height) * 4) {
        Broken("pixels that do not match the size");
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Loam::AssetBundle::BundlePictures;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes, BundlePictures::kPortrait);
    Check(bytes, BundlePictures::kScene);
    return 0;
}
