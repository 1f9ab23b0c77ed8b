#pragma once
// Bundles downloaded from the resource server over HTTP (libcurl on a worker thread per transfer).
// A bundle is kept in the download cache under its address and content hash: an unchanged hash is read
// from the cache, a changed one downloads anew. A bundle whose bytes do not match its hash is refused and
// never cached, so the next try fetches it again. The manifest is always fetched fresh.
#include <filesystem>

#include "content/AssetLoaderFromBundles.h"

namespace Loam::AssetBundle {

class AssetLoaderFromWebRequest final : public AssetLoaderFromBundles {
public:
    // $XDG_CACHE_HOME/velmora/bundles (default ~/.cache/velmora/bundles); empty when neither is set.
    static std::filesystem::path DefaultCacheFolder();
    // The cache folder of this run (tests point it at a folder of their own).
    static void SetCacheFolder(std::filesystem::path folder);
    static const std::filesystem::path& CacheFolder();

protected:
    std::unique_ptr<BundleFetch> StartFetch(const std::string& address, const std::string& hash,
                                            bool isManifest) override;
};

}  // namespace Loam::AssetBundle
