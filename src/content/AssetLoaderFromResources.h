#pragma once
// The back-end over content built into the program: no manifest, no bundles; each path is built on
// its own and delivered when ready.
#include "content/AssetLoader.h"

namespace Loam::AssetBundle {

class AssetLoaderFromResources final : public AssetLoaderBase {
public:
    void Initialize(std::function<void()> completedEvent,
                    std::function<void(const AssetBundleException&)> errorEvent) override;
    void Load(AssetRequest request) override;
    void UnloadAsset(const std::string&, bool) override {}
    bool IsLoading() const override { return *pending_ > 0; }
    const std::optional<AssetBundleException>& Exception() const override { return exception_; }

private:
    // Shared with the loads in flight, which may finish after the back-end is released.
    std::shared_ptr<int> pending_ = std::make_shared<int>(0);
    std::optional<AssetBundleException> exception_;
};

}  // namespace Loam::AssetBundle
