/*
 * Turns a record id into a picture on an image in three steps: look the row up in the master data,
 * ask ResourceLoader for the asset by the row's resource name, and apply the result in a callback.
 * Pictures that are textures go through Show and PutOn, which also handle the colour before and
 * after loading. Expedition places take another path, because their assets hold functions that
 * paint into a frame. Callbacks keep a raw pointer next to the target's token and test the token
 * first, as the target may be destroyed while the load runs.
 */
#include "presentation/ContentPictures.h"

#include <memory>

#include "content/ResourceLoader.h"
#include "master/MasterDataManager.h"
#include "platform/ui/Image.h"

namespace Velmora::ContentPictures {
namespace {

using Master::MasterDataManager;

// A plain image without a picture waits transparent rather than as a white square.
constexpr Color kWaiting{1, 1, 1, 0};

// The callback that puts a picture of the loaded record on the image while it lives.
template <class Asset, class Picture>
ResourceLoader::Completed<Asset> PutOn(UI::Image& image, bool untint, Picture picture) {
    constexpr Color kWhite{1, 1, 1, 1};
    // Only an untouched image, with no texture and both colours white, is made transparent. One
    // with a colour or an older picture stays visible while it waits.
    if (!untint && image.Texture() == 0 && image.TopColor() == kWhite && image.BottomColor() == kWhite) {
        image.SetColor(kWaiting);
    }
    // The pointer is usable only while the token has not expired, hence the test before anything
    // else.
    return [image = &image, alive = image.Token(), untint, picture](const Asset& asset) {
        if (alive.expired()) return;
        // A tint the caller set meanwhile stays.
        if (untint || (image->TopColor() == kWaiting && image->BottomColor() == kWaiting)) {
            // The tint multiplies the picture, so white shows it in its own colours. With untint
            // the placeholder colour is always replaced; otherwise only the waiting colour is.
            image->SetColor(Color{1, 1, 1, 1});
        }
        image->SetTexture(picture(asset));
    };
}

// Loads the record of a table row through its loader and puts the picked picture on the image; a row
// that does not exist loads nothing.
template <class Asset, class Row, class Pick>
void Show(UI::Image& image, const Row* row, void (*load)(const std::string&, ResourceLoader::Completed<Asset>),
          bool untint, Pick pick) {
    // PutOn runs only for an existing row. Called earlier, it would turn the image transparent
    // with no load to bring it back.
    if (row != nullptr) load(row->ResourceName(), PutOn<Asset>(image, untint, pick));
}

// A battle character's icon or cut-in; a support character's icon or picture.
void ShowChara(UI::Image& image, CommonLibrary::CharaType charaType, int charaId, bool untint, bool icon) {
    // Anything other than SupportChara is looked up as a battle character.
    const auto& master = MasterDataManager::Instance();
    if (charaType == CommonLibrary::CharaType::SupportChara) {
        // icon is captured by value because the picker runs after this function has returned.
        return Show(image, master.GetSupportCharaMasterById(charaId), &ResourceLoader::LoadSupportCharaInfo, untint,
                    [icon](const SupportCharaInfoAsset& a) { return icon ? a.iconSprite : a.charaSprite; });
    }
    Show(image, master.GetBattleCharaMasterById(charaId), &ResourceLoader::LoadBattleCharaImageInfo, untint,
         [icon](const BattleCharaImageAsset& a) { return icon ? a.iconSprite : a.cutinSprite; });
}

}  // namespace

void ItemIcon(UI::Image& image, int itemId, bool untint) {
    Show(image, MasterDataManager::Instance().GetItemMasterById(itemId), &ResourceLoader::LoadItemInfo, untint,
         [](const ItemInfoAsset& a) { return a.iconSprite; });
}

void CharaIcon(UI::Image& image, CommonLibrary::CharaType charaType, int charaId, bool untint) {
    ShowChara(image, charaType, charaId, untint, true);
}

void CharaPicture(UI::Image& image, CommonLibrary::CharaType charaType, int charaId, bool untint) {
    ShowChara(image, charaType, charaId, untint, false);
}

void FieldThumbnail(UI::Image& image, int fieldId, bool untint) {
    Show(image, MasterDataManager::Instance().GetFieldMasterById(fieldId), &ResourceLoader::LoadFieldThumbnail, untint,
         [](const FieldInfoAsset& a) { return a.thumbnailSprite; });
}

void SuppressionEnemy(UI::Image& image, int suppressionEnemyId, bool untint) {
    Show(image, MasterDataManager::Instance().GetSuppressionEnemyMasterById(suppressionEnemyId),
         &ResourceLoader::LoadSuppressionEnemyInfo, untint,
         [](const SuppressionEnemyAsset& a) { return a.thumbnailSprite; });
}

// Does not use Show, because the asset's size is needed as well as its texture. onShown is never
// called when the row is missing or the image is gone.
void TitleBg(UI::Image& image, int titleId, bool untint, std::function<void(Vec2 pictureSize)> onShown) {
    const auto* row = MasterDataManager::Instance().GetTitleMasterById(titleId);
    if (row == nullptr) return;
    auto put = PutOn<TitleBgAsset>(image, untint, [](const TitleBgAsset& a) { return a.bgSprite; });
    ResourceLoader::LoadTitleBg(row->ResourceName(), [put = std::move(put), alive = image.Token(),
                                                      onShown = std::move(onShown)](const TitleBgAsset& asset) {
        put(asset);
        // The token is tested again because put returns silently when the image is gone. The size
        // follows the picture, so the handler finds it already in place.
        if (!alive.expired() && onShown) onShown({static_cast<float>(asset.width), static_cast<float>(asset.height)});
    });
}

void ExpeditionPlaceThumbnail(UI::Image& frame, int placeId) {
    const auto* row = MasterDataManager::Instance().GetExpeditionPlaceMasterById(placeId);
    if (row == nullptr) return;
    ResourceLoader::LoadExpeditionPlaceThumbnail(
        row->ResourceName(), [frame = &frame, alive = frame.Token()](const ExpeditionPlaceThumbnailAsset& asset) {
            // Here thumbnailSprite is a function that paints into the frame, and it may be empty;
            // then the frame is left as it was.
            if (!alive.expired() && asset.thumbnailSprite) asset.thumbnailSprite(*frame);
        });
}

void ExpeditionPlace(UI::Image& frame, int placeId, std::function<void()> onPainted) {
    const auto* row = MasterDataManager::Instance().GetExpeditionPlaceMasterById(placeId);
    if (row == nullptr) return;
    ResourceLoader::LoadExpeditionPlaceInfo(
        row->ResourceName(), [frame = &frame, alive = frame.Token(), onPainted](const ExpeditionPlaceAsset& asset) {
            // An asset without a painter also skips onPainted, so a caller must not count on that
            // call to go on.
            if (alive.expired() || !asset.bgSprite) return;
            asset.bgSprite(*frame);
            if (onPainted) onPainted();
        });
}

}  // namespace Velmora::ContentPictures
