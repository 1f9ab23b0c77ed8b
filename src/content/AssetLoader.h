#pragma once
// The content loader: every asset is loaded by path through one asynchronous facade over the
// back-end the configuration names. The game uses content built into the program; the bundle
// back-ends read packed bundles described by a manifest.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "content/AssetBundleException.h"
#include "content/LoadedAsset.h"
#include "platform/Owner.h"

namespace Loam::AssetBundle {

// Decides what happens after a failed bundle fetch; must call exactly one of the three actions.
using RetryHandlingDelegate = std::function<void(const AssetBundleException& exception, std::function<void()> retry,
                                                 std::function<void()> error, std::function<void()> ignore)>;

struct AssetBundleConfig {
    static constexpr const char* ConfigName = "AssetBundleConfig";
    LoadType loadType = LoadType::ResourcesLoad;
    std::string assetBundleFolderName = "AssetBundles";
    std::string defaultServerAddress;
    float timeOutSeconds = 30;
    bool isAppendHashName = true;
    std::string defaultAssetVersion = "1";
    std::string filenameExtension;
};

// One asset request as the back-ends see it.
struct AssetRequest {
    std::string assetBundleName;
    std::string assetName;  // empty: the bundle is the asset's whole path
    std::type_index type = typeid(void);
    bool isAutoUnload = false;
    RetryHandlingDelegate retryHandlingEvent;
    std::function<void(std::shared_ptr<const void>)> onLoaded;
    std::function<void(const AssetBundleException&)> onError;
};

class AssetLoaderBase {
public:
    virtual ~AssetLoaderBase() = default;
    virtual void Initialize(std::function<void()> completedEvent,
                            std::function<void(const AssetBundleException&)> errorEvent) = 0;
    virtual void Load(AssetRequest request) = 0;
    virtual void UnloadAsset(const std::string& assetBundleName, bool isForceRelease) = 0;
    virtual bool IsLoading() const = 0;
    virtual const std::optional<AssetBundleException>& Exception() const = 0;
};

class AssetLoader {
public:
    // The back-end, created on first use from the configuration's load type.
    static AssetLoaderBase& Loader();
    static const AssetBundleConfig& Config();
    // Replaces the configuration (the game keeps the built-in one); takes effect for the next back-end.
    static void SetConfig(AssetBundleConfig config);

    static void Initialize(std::function<void()> completedEvent,
                           std::function<void(const AssetBundleException&)> errorEvent);

    // Loads the asset of type T at path: the bundle is the path, the asset its part after the last "/".
    // Exactly one of onLoaded or onError runs, on a later frame.
    template <class T>
    static void LoadAsObservable(const std::string& path, bool isAutoUnload, RetryHandlingDelegate retryHandlingEvent,
                                 std::function<void(std::shared_ptr<const T>)> onLoaded,
                                 std::function<void(const AssetBundleException&)> onError) {
        LoadAsObservable<T>(path, std::string(), isAutoUnload, std::move(retryHandlingEvent), std::move(onLoaded),
                            std::move(onError));
    }
    // The same with an explicit asset name (empty: the part of the bundle name after its last "/").
    template <class T>
    static void LoadAsObservable(const std::string& assetBundleName, const std::string& assetName, bool isAutoUnload,
                                 RetryHandlingDelegate retryHandlingEvent,
                                 std::function<void(std::shared_ptr<const T>)> onLoaded,
                                 std::function<void(const AssetBundleException&)> onError) {
        Load({assetBundleName, assetName, typeid(T), isAutoUnload, std::move(retryHandlingEvent),
              [onLoaded = std::move(onLoaded)](std::shared_ptr<const void> asset) {
                  onLoaded(std::static_pointer_cast<const T>(std::move(asset)));
              },
              std::move(onError)});
    }

    static void UnloadAsset(const std::string& assetBundleName, bool isForceRelease = false);
    // Releases the back-end whole; the next use creates a fresh one.
    static void Release();
    // Drops that back-end if it is the current one (a bundle back-end giving up after a failure).
    static void ReleaseLoader(const AssetLoaderBase* loader);
    static bool IsLoading();
    // Calls onCompleted once, on the first frame on which nothing is loading.
    static void LoadCompletedAsObservable(const Velmora::Owner& owner, std::function<void()> onCompleted);
    static std::optional<AssetBundleException> Exception();

    // The handler for failed fetches of requests that bring none of their own.
    static void AddRetryHandlingEvent(RetryHandlingDelegate handler);
    static void RemoveRetryHandlingEvent();
    static const RetryHandlingDelegate& RetryHandlingEvent();

private:
    static void Load(AssetRequest request);
};

// "{0}: {1} - {2}" (reason, bundle, asset) or "{0}: {1}", in red, to the error log.
void LogLoadError(const std::string& reason, const std::string& bundle, const std::string& asset = std::string());

}  // namespace Loam::AssetBundle
