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
    if (!untint && image.Texture() == 0 && image.TopColor() == kWhite && image.BottomColor() == kWhite) {
        image.SetColor(kWaiting);
    }
    return [image = &image, alive = image.Token(), untint, picture](const Asset& asset) {
        if (alive.expired()) return;
        // A tint the caller set meanwhile stays.
        if (untint || (image->TopColor() == kWaiting && image->BottomColor() == kWaiting)) {
            image->SetColor(Color{1, 1, 1, 1});
        }
        image->SetTexture(picture(asset));
    };
}

}  // namespace

void ItemIcon(UI::Image& image, int itemId, bool untint) {
    const auto* row = MasterDataManager::Instance().GetItemMasterById(itemId);
    if (row == nullptr) return;
    ResourceLoader::LoadItemInfo(
        row->ResourceName(), PutOn<ItemInfoAsset>(image, untint, [](const ItemInfoAsset& a) { return a.iconSprite; }));
}

void CharaIcon(UI::Image& image, CommonLibrary::CharaType charaType, int charaId, bool untint) {
    const auto& master = MasterDataManager::Instance();
    if (charaType == CommonLibrary::CharaType::SupportChara) {
        const auto* row = master.GetSupportCharaMasterById(charaId);
        if (row == nullptr) return;
        ResourceLoader::LoadSupportCharaInfo(
            row->ResourceName(),
            PutOn<SupportCharaInfoAsset>(image, untint, [](const SupportCharaInfoAsset& a) { return a.iconSprite; }));
        return;
    }
    const auto* row = master.GetBattleCharaMasterById(charaId);
    if (row == nullptr) return;
    ResourceLoader::LoadBattleCharaImageInfo(
        row->ResourceName(),
        PutOn<BattleCharaImageAsset>(image, untint, [](const BattleCharaImageAsset& a) { return a.iconSprite; }));
}

void CharaPicture(UI::Image& image, CommonLibrary::CharaType charaType, int charaId, bool untint) {
    const auto& master = MasterDataManager::Instance();
    if (charaType == CommonLibrary::CharaType::SupportChara) {
        const auto* row = master.GetSupportCharaMasterById(charaId);
        if (row == nullptr) return;
        ResourceLoader::LoadSupportCharaInfo(
            row->ResourceName(),
            PutOn<SupportCharaInfoAsset>(image, untint, [](const SupportCharaInfoAsset& a) { return a.charaSprite; }));
        return;
    }
    const auto* row = master.GetBattleCharaMasterById(charaId);
    if (row == nullptr) return;
    ResourceLoader::LoadBattleCharaImageInfo(
        row->ResourceName(),
        PutOn<BattleCharaImageAsset>(image, untint, [](const BattleCharaImageAsset& a) { return a.cutinSprite; }));
}

void FieldThumbnail(UI::Image& image, int fieldId, bool untint) {
    const auto* row = MasterDataManager::Instance().GetFieldMasterById(fieldId);
    if (row == nullptr) return;
    ResourceLoader::LoadFieldThumbnail(
        row->ResourceName(),
        PutOn<FieldInfoAsset>(image, untint, [](const FieldInfoAsset& a) { return a.thumbnailSprite; }));
}

void SuppressionEnemy(UI::Image& image, int suppressionEnemyId, bool untint) {
    const auto* row = MasterDataManager::Instance().GetSuppressionEnemyMasterById(suppressionEnemyId);
    if (row == nullptr) return;
    ResourceLoader::LoadSuppressionEnemyInfo(
        row->ResourceName(),
        PutOn<SuppressionEnemyAsset>(image, untint, [](const SuppressionEnemyAsset& a) { return a.thumbnailSprite; }));
}

void TitleBg(UI::Image& image, int titleId, bool untint) {
    const auto* row = MasterDataManager::Instance().GetTitleMasterById(titleId);
    if (row == nullptr) return;
    ResourceLoader::LoadTitleBg(row->ResourceName(),
                                PutOn<TitleBgAsset>(image, untint, [](const TitleBgAsset& a) { return a.bgSprite; }));
}

void ExpeditionPlaceThumbnail(UI::Image& frame, int placeId) {
    const auto* row = MasterDataManager::Instance().GetExpeditionPlaceMasterById(placeId);
    if (row == nullptr) return;
    ResourceLoader::LoadExpeditionPlaceThumbnail(
        row->ResourceName(), [frame = &frame, alive = frame.Token()](const ExpeditionPlaceThumbnailAsset& asset) {
            if (!alive.expired() && asset.thumbnailSprite) asset.thumbnailSprite(*frame);
        });
}

void ExpeditionPlace(UI::Image& frame, int placeId, std::function<void()> onPainted) {
    const auto* row = MasterDataManager::Instance().GetExpeditionPlaceMasterById(placeId);
    if (row == nullptr) return;
    ResourceLoader::LoadExpeditionPlaceInfo(
        row->ResourceName(), [frame = &frame, alive = frame.Token(), onPainted](const ExpeditionPlaceAsset& asset) {
            if (alive.expired() || !asset.bgSprite) return;
            asset.bgSprite(*frame);
            if (onPainted) onPainted();
        });
}

}  // namespace Velmora::ContentPictures
