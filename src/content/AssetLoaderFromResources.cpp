/*
 * Serves requests from content built into the program, counting loads in flight in a shared
 * counter that may outlive this object.
 */
#include "content/AssetLoaderFromResources.h"

#include "content/BuiltInAssets.h"

namespace Loam::AssetBundle {

void AssetLoaderFromResources::Initialize(std::function<void()> completedEvent,
                                          std::function<void(const AssetBundleException&)>) {
    if (completedEvent) completedEvent();
}

void AssetLoaderFromResources::Load(AssetRequest request) {
    // Built-in paths are exact: no lower-casing as bundle names get.
    std::string path =
        request.assetName.empty() ? request.assetBundleName : request.assetBundleName + "/" + request.assetName;
    ++*pending_;
    BuiltInAssets::Load(path, [pending = pending_, path, type = request.type, onLoaded = std::move(request.onLoaded),
                               onError = std::move(request.onError)](std::optional<LoadedAsset> asset) {
        // Lowered before the callbacks, so one that asks IsLoading no longer counts this load.
        --*pending;
        // The facade casts the pointer to the requested type unchecked, so a mismatch must be
        // refused here.
        if (asset && asset->type == type && asset->value != nullptr) {
            if (onLoaded) onLoaded(asset->value);
            return;
        }
        LogLoadError("Null", path);
        if (onError) onError(AssetBundleException(ErrorType::Null));
    });
}

}  // namespace Loam::AssetBundle
