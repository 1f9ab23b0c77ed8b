/*
 * Turns a bundle's picture file into the content record of a requested type: Record picks a size
 * limit by type, decodes, registers the pixels as a texture and wraps the id. RecordOf is the one
 * list of supported types, and IsPictureRecord asks it too, so the two cannot disagree. A refused
 * picture is logged here and comes back as null.
 */
#include "content/BundlePictures.h"

#include <fmt/format.h>

#include <cstdint>

#include "content/ContentRecords.h"
#include "platform/ImageFile.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/ui/Image.h"

namespace Loam::AssetBundle {

namespace {

using Velmora::Render::TextureId;

// A place's view from a picture: the whole frame shows it.
Velmora::PaintedPicture Painter(TextureId texture) {
    // Sets the colour along with the texture, so a tint the frame had before does not carry over.
    return [texture](Velmora::UI::Image& frame) {
        frame.SetColor(Velmora::Color{1, 1, 1, 1});
        frame.SetTexture(texture);
    };
}

// Width and height reach only TitleBgAsset. The null at the end is how IsPictureRecord recognises
// a type it does not support.
std::shared_ptr<const void> RecordOf(std::type_index type, TextureId texture, int width, int height) {
    using namespace Velmora;
    if (type == typeid(ItemInfoAsset)) return std::make_shared<const ItemInfoAsset>(ItemInfoAsset{texture});
    if (type == typeid(FieldInfoAsset)) return std::make_shared<const FieldInfoAsset>(FieldInfoAsset{texture});
    if (type == typeid(SuppressionEnemyAsset)) {
        return std::make_shared<const SuppressionEnemyAsset>(SuppressionEnemyAsset{texture});
    }
    if (type == typeid(TitleBgAsset)) return std::make_shared<const TitleBgAsset>(TitleBgAsset{texture, width, height});
    if (type == typeid(ExpeditionPlaceAsset)) {
        return std::make_shared<const ExpeditionPlaceAsset>(ExpeditionPlaceAsset{Painter(texture)});
    }
    if (type == typeid(ExpeditionPlaceThumbnailAsset)) {
        return std::make_shared<const ExpeditionPlaceThumbnailAsset>(ExpeditionPlaceThumbnailAsset{Painter(texture)});
    }
    return nullptr;
}

}  // namespace

Velmora::Result<Velmora::Render::TextureData> BundlePictures::Decode(std::string_view bytes,
                                                                     Velmora::ImageFile::PictureLimit limit) {
    return Velmora::ImageFile::DecodePng(bytes, limit);
}

// Builds a throwaway record around texture id 0 just to see whether one comes back; nothing is
// registered.
bool BundlePictures::IsPictureRecord(std::type_index type) { return RecordOf(type, 0, 0, 0) != nullptr; }

namespace {
// Types not named here get the smaller portrait limit, so a new kind of large picture has to be
// added both here and in RecordOf.
Velmora::ImageFile::PictureLimit LimitOf(std::type_index type) {
    using namespace Velmora;
    const bool scene = type == typeid(TitleBgAsset) || type == typeid(ExpeditionPlaceAsset) ||
                       type == typeid(ExpeditionPlaceThumbnailAsset);
    return scene ? BundlePictures::kScene : BundlePictures::kPortrait;
}
}  // namespace

std::shared_ptr<const void> BundlePictures::Record(std::type_index type, std::string_view bytes) {
    // Asked before decoding, so an unsupported type costs no decoding and registers no texture.
    if (!IsPictureRecord(type)) return nullptr;
    auto picture = Decode(bytes, LimitOf(type));
    if (!picture) {
        Velmora::Log::Get("content").warn("a bundle's picture is refused: {}", picture.error());
        return nullptr;
    }
    // Read now, because the next line moves the picture away.
    const int width = picture->width, height = picture->height;
    const TextureId texture = Velmora::Runtime::Current().Platform().Renderer().RegisterTexture(std::move(*picture));
    return RecordOf(type, texture, width, height);
}

}  // namespace Loam::AssetBundle
