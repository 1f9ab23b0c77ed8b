/*
 * Loads the game's assets by kind and resource name, with the built-in content standing in when
 * the current source fails. Each public method only pairs a path format with a callback; LoadMain
 * builds the path, asks the asset loader and handles the fallback. The asset type follows from the
 * callback's type, so no method names it again.
 */
#include "content/ResourceLoader.h"

#include <fmt/format.h>

#include <memory>
#include <optional>

#include "content/AssetLoader.h"
#include "content/BuiltInAssets.h"

namespace Velmora {

namespace {

// The callback gets the asset by reference; one that needs it later should keep a copy. If neither
// the source nor the built-in content has the asset, the callback does not run, so callers must
// not wait on it.
template <class T>
void LoadMain(const char* format, const std::string& resourceName, ResourceLoader::Completed<T> onCompleted) {
    // No automatic release and no retry handler: the game keeps what it loads. What a content folder or
    // server fails to give (missing, or refused as broken) the game's built-in content stands in for, so
    // a bad download costs a picture's look, never the screen; the refusal was logged where it happened.
    using namespace Loam::AssetBundle;
    // The success and failure paths both need the callback, so they share one copy of it.
    auto shared = std::make_shared<ResourceLoader::Completed<T>>(std::move(onCompleted));
    std::string path = ResourceLoader::PathOf(format, resourceName);
    AssetLoader::LoadAsObservable<T>(
        path, false, nullptr,
        [shared](std::shared_ptr<const T> asset) {
            if (*shared) (*shared)(*asset);
        },
        [shared, path](const AssetBundleException&) {
            // Here the built-in content was itself the source that failed, so asking it again
            // would gain nothing. The load type is read when the failure arrives, not when the
            // request was made.
            if (AssetLoader::Config().loadType == LoadType::ResourcesLoad) return;
            BuiltInAssets::Load(path, [shared](std::optional<LoadedAsset> builtIn) {
                if (!builtIn) return;
                // As gives null when the built-in asset is of another type than the one asked for;
                // that counts as not found.
                if (auto asset = builtIn->As<T>(); asset != nullptr && *shared) (*shared)(*asset);
            });
        });
}

}  // namespace

// The format is only known at run time, so the compiler cannot check it, and fmt throws on a
// malformed one. The name goes in unchanged, with its case kept: "a/{}" and "Bc" give "a/Bc".
std::string ResourceLoader::PathOf(const char* format, const std::string& resourceName) {
    return fmt::format(fmt::runtime(format), resourceName);
}

// What arrives is a template, not a figure; its Instantiate function builds one.
void ResourceLoader::LoadBattleCharaController(const std::string& name, Completed<BattleCharaTemplate> done) {
    LoadMain(BattleCharacterAssetNameFormat, name, std::move(done));
}
void ResourceLoader::LoadBattleCharaImageInfo(const std::string& name, Completed<BattleCharaImageAsset> done) {
    LoadMain(BattleCharacterImageAssetNameFormat, name, std::move(done));
}
void ResourceLoader::LoadSupportCharaInfo(const std::string& name, Completed<SupportCharaInfoAsset> done) {
    LoadMain(SupportCharacterInfoNameFormat, name, std::move(done));
}
void ResourceLoader::LoadEnemyController(const std::string& name, Completed<EnemyTemplate> done) {
    LoadMain(EnemyControllerNameFormat, name, std::move(done));
}
// The record holds a paint function instead of a texture, so the view is drawn only when that
// function is given a frame.
void ResourceLoader::LoadExpeditionPlaceThumbnail(const std::string& name,
                                                  Completed<ExpeditionPlaceThumbnailAsset> done) {
    LoadMain(ExpeditionPlaceThumbnailNameFormat, name, std::move(done));
}
void ResourceLoader::LoadExpeditionPlaceInfo(const std::string& name, Completed<ExpeditionPlaceAsset> done) {
    LoadMain(ExpeditionPlaceInfoAssetNameFormat, name, std::move(done));
}
void ResourceLoader::LoadItemInfo(const std::string& name, Completed<ItemInfoAsset> done) {
    LoadMain(ItemInfoAssetNameFormat, name, std::move(done));
}
void ResourceLoader::LoadBgm(const std::string& name, Completed<BgmDataAsset> done) {
    LoadMain(BgmAssetNameFormat, name, std::move(done));
}
void ResourceLoader::LoadSuppressionEnemyInfo(const std::string& name, Completed<SuppressionEnemyAsset> done) {
    LoadMain(SuppressionEnemyInfoAssetNameFormat, name, std::move(done));
}
// As with characters and enemies, the scenery itself is built by the template's Instantiate.
void ResourceLoader::LoadField(const std::string& name, Completed<FieldTemplate> done) {
    LoadMain(FieldAssetNameFormat, name, std::move(done));
}
void ResourceLoader::LoadFieldThumbnail(const std::string& name, Completed<FieldInfoAsset> done) {
    LoadMain(FieldThumbnailAssetNameFormat, name, std::move(done));
}
void ResourceLoader::LoadTitleBg(const std::string& name, Completed<TitleBgAsset> done) {
    LoadMain(TitleBgAssetNameFormat, name, std::move(done));
}

}  // namespace Velmora
