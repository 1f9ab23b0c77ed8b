// A picture file of a content bundle as the resource server or the data folder hands it over: it is
// refused with a reason, or decoded into pixels of a size within the limit and as many bytes as the
// size says.
#include <cstdint>
#include <string_view>

#include "../FuzzCheck.h"
#include "content/BundlePictures.h"

using Velmora::Fuzz::Broken;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Loam::AssetBundle::BundlePictures;
    const auto picture = BundlePictures::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!picture) {
        if (picture.error().empty()) Broken("a picture refused without a reason");
        return 0;
    }
    if (picture->width <= 0 || picture->height <= 0 || picture->width > BundlePictures::kMaxSide ||
        picture->height > BundlePictures::kMaxSide) {
        Broken("a picture of a size beyond the limit");
    }
    if (picture->rgba.size() != static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height) * 4) {
        Broken("pixels that do not match the size");
    }
    return 0;
}
