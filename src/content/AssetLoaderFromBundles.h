#pragma once
// The bundle back-ends' common part: the manifest, the entries of every bundle asked for (with their
// holders and the bundles they need), the queue that fetches one bundle at a time, the stall time-out (in
// wall-clock time), and what a failed fetch turns into (retry, error or ignore). Where the bytes come from
// is up to the back-end: the resource server, or the program's data folder.
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetLoader.h"
#include "content/BundleArchive.h"
#include "platform/Owner.h"

namespace Loam::AssetBundle {

// One transfer in flight, polled once per frame on the main thread.
class BundleFetch {
public:
    virtual ~BundleFetch() = default;
    virtual float Progress() const = 0;
    virtual bool IsDone() const = 0;
    // The bytes, or why there are none (NotFound, NotConnected, Null); once, after IsDone.
    virtual Velmora::Result<std::string, ErrorType> Take() = 0;
};

struct CachedAssetBundleData {
    std::string AssetBundleName;
    int32_t ReferenceCount = 1;
    std::shared_ptr<const BundleArchive> bundle;
    std::vector<std::shared_ptr<CachedAssetBundleData>> dependenciesAssets;
    std::vector<std::function<void()>> CompletedEvent;
    std::vector<std::function<void(const AssetBundleException&)>> ErrorEvent;
    bool isError = false;
    RetryHandlingDelegate RetryHandlingEvent;
    bool IsStartLoading = false;
    float Progress = 0;
    // The records made from its files so far, by asset name and type.
    std::map<std::string, std::shared_ptr<const void>> madeAssets;

    bool IsReleased() const { return ReferenceCount <= 0; }
    bool IsLoadCompleted() const { return bundle != nullptr; }
    bool IsError() const { return isError; }
};

class AssetLoaderFromBundles : public AssetLoaderBase {
public:
    AssetLoaderFromBundles();
    ~AssetLoaderFromBundles() override;

    void Initialize(std::function<void()> completedEvent,
                    std::function<void(const AssetBundleException&)> errorEvent) override;
    void Load(AssetRequest request) override;
    void UnloadAsset(const std::string& assetBundleName, bool isForceRelease) override;
    bool IsLoading() const override;
    const std::optional<AssetBundleException>& Exception() const override { return exception_; }

    const std::vector<std::shared_ptr<CachedAssetBundleData>>& CachedAssetList() const { return cachedAssetList_; }
    const AssetBundleManifest* Manifest() const { return manifest_ ? &*manifest_ : nullptr; }
    // Forgets everything: entries, manifest, waiting requests.
    void ReleaseAll();

protected:
    // Starts fetching a file below the base address: the manifest (no hash, always fresh) or a bundle.
    virtual std::unique_ptr<BundleFetch> StartFetch(const std::string& address, const std::string& hash,
                                                    bool isManifest) = 0;

private:
    std::shared_ptr<CachedAssetBundleData> Request(const std::string& name, std::function<void()> onCompleted,
                                                   std::function<void(const AssetBundleException&)> onError,
                                                   const RetryHandlingDelegate& retry);
    std::shared_ptr<CachedAssetBundleData> FindEntry(const std::string& name) const;
    void Frame();
    void PollManifest();
    void PollBundle();
    void Succeed(const std::shared_ptr<CachedAssetBundleData>& entry, std::string bytes);
    void Fail(const std::shared_ptr<CachedAssetBundleData>& entry, ErrorType type);
    void ClearInFlight();

    Velmora::Owner owner_;
    std::optional<AssetBundleManifest> manifest_;
    std::vector<std::shared_ptr<CachedAssetBundleData>> cachedAssetList_;
    std::shared_ptr<CachedAssetBundleData> loadingAsset_;
    std::shared_ptr<CachedAssetBundleData> previousAsset_;
    std::optional<AssetBundleException> exception_;
    std::vector<std::function<void()>> manifestLoadedEvent_;

    std::unique_ptr<BundleFetch> manifestFetch_;
    std::function<void()> manifestCompleted_;
    std::function<void(const AssetBundleException&)> manifestError_;

    std::unique_ptr<BundleFetch> fetch_;
    float lastProgress_ = -1;
    std::chrono::steady_clock::time_point lastProgressAt_;
};

}  // namespace Loam::AssetBundle
