#pragma once
// Turns a kind and a resource name (the master tables' resourceName) into a content path and loads it
// through the content loader. onCompleted runs once with the asset; when the content is missing the
// loader logs it and onCompleted never runs, so whatever the caller shows stays as it was.
#include <functional>
#include <string>

#include "content/ContentRecords.h"
#include "presentation/sound/SoundData.h"

namespace Velmora {

class ResourceLoader {
public:
    static constexpr const char* BattleCharacterAssetNameFormat = "BattleCharacter/{0}";
    static constexpr const char* BattleCharacterImageAssetNameFormat = "BattleCharacter/{0}Image";
    static constexpr const char* SupportCharacterInfoNameFormat = "SupportCharacter/{0}";
    static constexpr const char* EnemyControllerNameFormat = "Enemy/{0}";
    static constexpr const char* ExpeditionPlaceThumbnailNameFormat = "ExpeditionPlaceThumbnail/{0}";
    static constexpr const char* ExpeditionPlaceInfoAssetNameFormat = "ExpeditionPlace/{0}";
    static constexpr const char* ItemInfoAssetNameFormat = "Item/{0}";
    static constexpr const char* BgmAssetNameFormat = "Bgm/{0}";
    static constexpr const char* SuppressionEnemyInfoAssetNameFormat = "SuppressionEnemy/{0}";
    static constexpr const char* FieldAssetNameFormat = "Field/{0}";
    static constexpr const char* FieldThumbnailAssetNameFormat = "FieldThumbnail/{0}";
    static constexpr const char* TitleBgAssetNameFormat = "TitleBg/{0}";

    template <class T>
    using Completed = std::function<void(const T&)>;

    static void LoadBattleCharaController(const std::string& resourceName, Completed<BattleCharaTemplate> onCompleted);
    static void LoadBattleCharaImageInfo(const std::string& resourceName, Completed<BattleCharaImageAsset> onCompleted);
    static void LoadSupportCharaInfo(const std::string& resourceName, Completed<SupportCharaInfoAsset> onCompleted);
    static void LoadEnemyController(const std::string& resourceName, Completed<EnemyTemplate> onCompleted);
    static void LoadExpeditionPlaceThumbnail(const std::string& resourceName,
                                             Completed<ExpeditionPlaceThumbnailAsset> onCompleted);
    static void LoadExpeditionPlaceInfo(const std::string& resourceName, Completed<ExpeditionPlaceAsset> onCompleted);
    static void LoadItemInfo(const std::string& resourceName, Completed<ItemInfoAsset> onCompleted);
    static void LoadBgm(const std::string& resourceName, Completed<BgmDataAsset> onCompleted);
    static void LoadSuppressionEnemyInfo(const std::string& resourceName, Completed<SuppressionEnemyAsset> onCompleted);
    static void LoadField(const std::string& resourceName, Completed<FieldTemplate> onCompleted);
    static void LoadFieldThumbnail(const std::string& resourceName, Completed<FieldInfoAsset> onCompleted);
    static void LoadTitleBg(const std::string& resourceName, Completed<TitleBgAsset> onCompleted);

    // The content path of a resource name in one of the formats above.
    static std::string PathOf(const char* format, const std::string& resourceName);
};

}  // namespace Velmora
