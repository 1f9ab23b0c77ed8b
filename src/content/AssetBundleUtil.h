#pragma once
// Where the bundles live: the base address built once per run from the configuration, the resource
// server address, the content version and the data folder, and the joins of addresses and paths.
#include <string>
#include <string_view>

#include "content/AssetBundleException.h"

namespace Loam::AssetBundle {

class AssetBundleUtil {
public:
    // The bundles' base address; built on first use and kept, so later changes of the server address
    // or the version do not move it.
    static const std::string& PlatformBaseUrl();
    static const std::string& PlatformFolderForAssetBundles();

    // Takes the configuration's default at its first use while unset.
    static const std::string& ResourceServerAddress();
    static void SetResourceServerAddress(std::string address);

    // The content version; the configuration's default while none or an empty one is set.
    static const std::string& AssetVersion();
    static void SetAssetVersion(std::string version);

    // The program's own read-only data folder, below which the bundles of a data-folder build lie.
    static const std::string& StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);
};

// Joins with exactly one "/" ("\" for PathCombine); empty when either part is empty.
std::string UrlCombine(std::string_view url, std::string_view path);
std::string PathCombine(std::string_view path, std::string_view more);

}  // namespace Loam::AssetBundle
