#pragma once
// Bundles read from the program's own data folder: the same manifest and queue as the server's, plain
// file reads, no cache.
#include "content/AssetLoaderFromBundles.h"

namespace Loam::AssetBundle {

class AssetLoaderFromStreamingAssets final : public AssetLoaderFromBundles {
protected:
    std::unique_ptr<BundleFetch> StartFetch(const std::string& address, const std::string& hash,
                                            bool isManifest) override;
};

}  // namespace Loam::AssetBundle
