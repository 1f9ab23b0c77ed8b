/*
 * Works out where asset bundles are loaded from and joins paths. Overrides and cached results
 * share one settings object per runtime. PlatformBaseUrl is built on its first call and then kept,
 * so the server address, version and data path have to be set before it.
 */
#include "content/AssetBundleUtil.h"

#include <fmt/format.h>

#include <optional>

#include "content/AssetLoader.h"
#include "platform/Runtime.h"

namespace Loam::AssetBundle {

namespace {

struct AssetBundleSettings {
    // Optional rather than empty-means-unset, so an address set to an empty string is kept as
    // given.
    std::optional<std::string> serverAddress;
    std::string assetVersion;
    std::string streamingAssetsPath = "data";
    std::optional<std::string> baseUrl;
    std::optional<std::string> platformFolder;
};

AssetBundleSettings& Settings() { return Velmora::Runtime::Current().Singleton<AssetBundleSettings>(); }

// Leaves exactly one separator at the joint however many the parts bring: "a//" and "/b" give
// "a/b". If either part is empty the result is empty, not the other part.
std::string Combine(std::string_view a, std::string_view b, char separator) {
    if (a.empty() || b.empty()) return {};
    while (!a.empty() && a.back() == separator) a.remove_suffix(1);
    while (!b.empty() && b.front() == separator) b.remove_prefix(1);
    return fmt::format("{}{}{}", a, separator, b);
}

}  // namespace

std::string UrlCombine(std::string_view url, std::string_view path) { return Combine(url, path, '/'); }
std::string PathCombine(std::string_view path, std::string_view more) { return Combine(path, more, '\\'); }

const std::string& AssetBundleUtil::PlatformFolderForAssetBundles() {
    auto& settings = Settings();
    if (!settings.platformFolder) {
#if defined(__APPLE__)
        settings.platformFolder = "OSX";
#elif defined(_WIN32)
        settings.platformFolder = "Windows";
#else
        // The desktop build's own folder, so that the manifest, named after it, has a name.
        settings.platformFolder = "Linux";
#endif
    }
    return *settings.platformFolder;
}

const std::string& AssetBundleUtil::PlatformBaseUrl() {
    auto& settings = Settings();
    if (!settings.baseUrl) {
        const AssetBundleConfig& config = AssetLoader::Config();
        switch (config.loadType) {
            case LoadType::Network:
                // No slash is put after the address, so it must end with one: "host/" with folder
                // "ab", version "1" and Windows gives "host/ab/1/Windows".
                settings.baseUrl = fmt::format("{0}{1}/{2}/{3}", ResourceServerAddress(), config.assetBundleFolderName,
                                               AssetVersion(), PlatformFolderForAssetBundles());
                break;
            case LoadType::StreamingAssets:
                settings.baseUrl = fmt::format("{0}/{1}/{2}/{3}", StreamingAssetsPath(), config.assetBundleFolderName,
                                               AssetVersion(), PlatformFolderForAssetBundles());
                break;
            case LoadType::ResourcesLoad:
                // Unlike the other two forms, this one leaves out the bundle folder name.
                settings.baseUrl = fmt::format("file://{0}/{1}/{2}", StreamingAssetsPath(), AssetVersion(),
                                               PlatformFolderForAssetBundles());
                break;
        }
    }
    return *settings.baseUrl;
}

const std::string& AssetBundleUtil::ResourceServerAddress() {
    auto& settings = Settings();
    // The configured default is copied in at the first read; later reads return that copy until an
    // address is set.
    if (!settings.serverAddress) settings.serverAddress = AssetLoader::Config().defaultServerAddress;
    return *settings.serverAddress;
}
void AssetBundleUtil::SetResourceServerAddress(std::string address) { Settings().serverAddress = std::move(address); }

const std::string& AssetBundleUtil::AssetVersion() {
    const auto& settings = Settings();
    // Here empty does mean unset, and the default is not copied, so setting an empty version
    // returns to the configured one.
    return settings.assetVersion.empty() ? AssetLoader::Config().defaultAssetVersion : settings.assetVersion;
}
void AssetBundleUtil::SetAssetVersion(std::string version) { Settings().assetVersion = std::move(version); }

const std::string& AssetBundleUtil::StreamingAssetsPath() { return Settings().streamingAssetsPath; }
void AssetBundleUtil::SetStreamingAssetsPath(std::string path) { Settings().streamingAssetsPath = std::move(path); }

}  // namespace Loam::AssetBundle
