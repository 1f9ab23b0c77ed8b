#pragma once
// The content records a bundle can carry as a picture file (PNG or JPEG): an item's icon, a field's thumbnail,
// a boss's picture, a title background, and an expedition place's view or thumbnail. A bundle back-end
// hands a requested record of one of these kinds the decoded picture, registered with the renderer.
// Pictures come from outside (a server, a data folder): a file that is not a picture, or one larger
// than kMaxSide on a side, is refused.
#include <memory>
#include <string_view>
#include <typeindex>

#include "platform/RenderFrame.h"
#include "platform/Result.h"

namespace Loam::AssetBundle {

class BundlePictures {
public:
    static constexpr int kMaxSide = 4096;

    // The RGBA pixels of a PNG file, or why it is none.
    static Velmora::Result<Velmora::Render::TextureData> Decode(std::string_view bytes);
    // Whether records of that type come as a picture file.
    static bool IsPictureRecord(std::type_index type);
    // The record of that type showing the picture; null for another type or bytes that are no picture.
    static std::shared_ptr<const void> Record(std::type_index type, std::string_view bytes);
};

}  // namespace Loam::AssetBundle
