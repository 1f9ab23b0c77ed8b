/*
 * Holds the state behind the static facade and forwards its calls to one back-end, made on demand
 * from the configured load type. Configuration, back-end and retry handler share one runtime
 * singleton, so a load type must be set before the first call that needs a back-end. Even a
 * question such as IsLoading creates one. Releasing drops only the back-end; configuration and
 * handler stay for the next.
 */
#include "content/AssetLoader.h"

#include <fmt/format.h>

#include "content/AssetLoaderFromResources.h"
#include "content/AssetLoaderFromStreamingAssets.h"
#include "content/AssetLoaderFromWebRequest.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Loam::AssetBundle {

namespace {

// What the facade keeps for the whole run; the back-end goes with a release and comes back on next use.
struct AssetLoaderState {
    AssetBundleConfig config;
    std::unique_ptr<AssetLoaderBase> loader;
    RetryHandlingDelegate retryHandlingEvent;
};

AssetLoaderState& State() { return Velmora::Runtime::Current().Singleton<AssetLoaderState>(); }

// A value outside the enum also ends at the built-in content, so the result is never null.
std::unique_ptr<AssetLoaderBase> CreateLoader(LoadType type) {
    switch (type) {
        case LoadType::Network:
            return std::make_unique<AssetLoaderFromWebRequest>();
        case LoadType::StreamingAssets:
            return std::make_unique<AssetLoaderFromStreamingAssets>();
        case LoadType::ResourcesLoad:
            break;
    }
    return std::make_unique<AssetLoaderFromResources>();
}

}  // namespace

AssetLoaderBase& AssetLoader::Loader() {
    auto& state = State();
    if (state.loader == nullptr) state.loader = CreateLoader(state.config.loadType);
    return *state.loader;
}

const AssetBundleConfig& AssetLoader::Config() { return State().config; }
// The load type counts only when a back-end is created, but a running bundle back-end reads the
// time-out and the file name settings afresh at each use.
void AssetLoader::SetConfig(AssetBundleConfig config) { State().config = std::move(config); }

void AssetLoader::Initialize(std::function<void()> completedEvent,
                             std::function<void(const AssetBundleException&)> errorEvent) {
    Loader().Initialize(std::move(completedEvent), std::move(errorEvent));
}

void AssetLoader::Load(AssetRequest request) { Loader().Load(std::move(request)); }

void AssetLoader::UnloadAsset(const std::string& assetBundleName, bool isForceRelease) {
    Loader().UnloadAsset(assetBundleName, isForceRelease);
}

void AssetLoader::Release() {
    auto& state = State();
    // The bundle back-ends forget their entries first, so nothing of theirs outlives them.
    if (auto* bundles = dynamic_cast<AssetLoaderFromBundles*>(state.loader.get())) bundles->ReleaseAll();
    state.loader.reset();
}

// The comparison keeps a back-end that gives up late from dropping its successor. On a match that
// back-end is destroyed here, so it must not touch its members afterwards.
void AssetLoader::ReleaseLoader(const AssetLoaderBase* loader) {
    auto& state = State();
    if (state.loader.get() == loader) state.loader.reset();
}

bool AssetLoader::IsLoading() { return Loader().IsLoading(); }

void AssetLoader::LoadCompletedAsObservable(const Velmora::Owner& owner, std::function<void()> onCompleted) {
    Velmora::Runtime::Current().Frames().EveryFrameWhile(owner, [onCompleted = std::move(onCompleted)] {
        if (IsLoading()) return true;
        onCompleted();
        return false;
    });
}

// Returned as a copy, so it outlives the back-end.
std::optional<AssetBundleException> AssetLoader::Exception() { return Loader().Exception(); }

// There is one slot: a second handler replaces the first.
void AssetLoader::AddRetryHandlingEvent(RetryHandlingDelegate handler) {
    State().retryHandlingEvent = std::move(handler);
}
void AssetLoader::RemoveRetryHandlingEvent() { State().retryHandlingEvent = nullptr; }
const RetryHandlingDelegate& AssetLoader::RetryHandlingEvent() { return State().retryHandlingEvent; }

void LogLoadError(const std::string& reason, const std::string& bundle, const std::string& asset) {
    // "Null", "ui/main" and "icon" give "Null: ui/main - icon"; without an asset it is "Null:
    // ui/main".
    const std::string line =
        asset.empty() ? fmt::format("{0}: {1}", reason, bundle) : fmt::format("{0}: {1} - {2}", reason, bundle, asset);
    Velmora::Log::Get("content").error("<color=red>{0}</color>", line);
}

}  // namespace Loam::AssetBundle
