#pragma once
// The content records a bundle can carry as a picture file (PNG or JPEG): an item's icon, a field's thumbnail,
// a boss's picture, a title background, and an expedition place's view or thumbnail. A bundle back-end
// hands a requested record of one of these kinds the decoded picture, registered with the renderer.
// Pictures come from outside (a server, a data folder): only PNG files are read, and one larger than what
// it is for may be (a face or an icon is small, a scene large) is refused before it is decoded.
#include <memory>
#include <string_view>
#include <typeindex>

#include "platform/ImageFile.h"
#include "platform/RenderFrame.h"
#include "platform/Result.h"

namespace Loam::AssetBundle {

class BundlePictures {
public:
    // A face, an icon, a portrait or a boss's picture: the built-in ones are 256 pixels at most.
    static constexpr Velmora::ImageFile::PictureLimit kPortrait{1024, 1024 * 1024};
    // A title background or a place's view: the built-in ones are up to 1680 pixels long.
    static constexpr Velmora::ImageFile::PictureLimit kScene{4096, 4096 * 2048};

    // The RGBA pixels of a PNG file within the limit, or why it is none.
    static Velmora::Result<Velmora::Render::TextureData> Decode(std::string_view bytes,
                                                                Velmora::ImageFile::PictureLimit limit);
    // Whether records of that type come as a picture file.
    static bool IsPictureRecord(std::type_index type);
    // The record of that type showing the picture; null for another type or bytes that are no picture.
    static std::shared_ptr<const void> Record(std::type_index type, std::string_view bytes);
};

}  // namespace Loam::AssetBundle
