#include "content/AssetLoaderFromWebRequest.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "content/BundleDownload.h"
#include "platform/CacheFolder.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Loam::AssetBundle {

namespace {

struct WebRequestSettings {
    // No value means not chosen yet; an empty path means that no cache is used.
    std::optional<std::filesystem::path> cacheFolder;
};

WebRequestSettings& Settings() { return Velmora::Runtime::Current().Singleton<WebRequestSettings>(); }

// The cache file of an address and a hash: the address's characters that are safe in a file name,
// then the hash.
std::filesystem::path CacheFile(const std::filesystem::path& folder, const std::string& address,
                                const std::string& hash) {
    std::string key;
    for (char c : address) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.';
        // "ui/main 1" becomes "ui_main_1".
        key.push_back(plain ? c : '_');
    }
    // A 160-character key loses its first 10; the end is kept because it holds the bundle's own
    // name.
    if (key.size() > 150) key = key.substr(key.size() - 150);
    return folder / fmt::format("{}-{}", key, hash);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

// Written beside and renamed over, so a cut-short write never looks like a cached bundle.
void WriteDownloadCache(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            std::filesystem::remove(temporary, error);
            return;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) std::filesystem::remove(temporary, error);
}

}  // namespace

std::optional<ErrorType> AcceptDownload(const std::string& address, const std::string& hash,
                                        const std::filesystem::path& cacheFile, const std::string& bytes) {
    if (!hash.empty() && ContentHash(bytes) != hash) {
        // Not the bundle the manifest lists: refused, and not kept.
        Velmora::Log::Get("content").warn("bundle {} does not match its hash {}", address, hash);
        return ErrorType::Null;
    }
    if (!hash.empty() && !cacheFile.empty()) WriteDownloadCache(cacheFile, bytes);
    return std::nullopt;
}

namespace {

class CachedFetch final : public BundleFetch {
public:
    explicit CachedFetch(std::string bytes) : bytes_(std::move(bytes)) {}
    float Progress() const override { return 1; }
    bool IsDone() const override { return true; }
    Velmora::Result<std::string, ErrorType> Take() override { return std::move(bytes_); }

private:
    std::string bytes_;
};

// A manifest lists some hundred bytes per bundle; the largest bundles (music) are a few megabytes.
constexpr size_t kMaxManifestBytes = 64u << 20;
constexpr size_t kMaxBundleBytes = 512u << 20;

TransferLimits LimitsFor(bool isManifest) {
    const long stall = std::max(1L, static_cast<long>(AssetLoader::Config().timeOutSeconds));
    // The manifest is needed before the title: it has its stall time in all. A bundle may take ten.
    return isManifest ? TransferLimits{kMaxManifestBytes, stall, stall}
                      : TransferLimits{kMaxBundleBytes, stall, 10 * stall};
}

}  // namespace

std::filesystem::path AssetLoaderFromWebRequest::DefaultCacheFolder() {
    return Velmora::CacheFolder("bundles");
}

void AssetLoaderFromWebRequest::SetCacheFolder(std::filesystem::path folder) {
    Settings().cacheFolder = std::move(folder);
}

const std::filesystem::path& AssetLoaderFromWebRequest::CacheFolder() {
    auto& settings = Settings();
    // Chosen at first use and then kept; an empty path set by SetCacheFolder counts as chosen.
    if (!settings.cacheFolder) settings.cacheFolder = DefaultCacheFolder();
    return *settings.cacheFolder;
}

std::unique_ptr<BundleFetch> AssetLoaderFromWebRequest::StartFetch(const std::string& address, const std::string& hash,
                                                                   bool isManifest) {
    if (isManifest) {
        // The time stamp makes every manifest request a fresh one, past any cache on the way.
        const Velmora::DateTime now = Velmora::Runtime::Current().Now();
        const std::string stamp = fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(),
                                              now.Hour(), now.Minute(), now.Second());
        return StartBundleDownload(fmt::format("{0}?t={1}", address, stamp), std::string(), std::filesystem::path(),
                                   LimitsFor(true));
    }
    const std::filesystem::path& folder = CacheFolder();
    std::filesystem::path file;
    if (!folder.empty() && !hash.empty()) {
        file = CacheFile(folder, address, hash);
        if (auto cached = ReadFile(file)) {
            if (ContentHash(*cached) == hash) return std::make_unique<CachedFetch>(std::move(*cached));
            // A damaged cache file is dropped and fetched again.
            std::error_code error;
            std::filesystem::remove(file, error);
        }
    }
    return StartBundleDownload(address, hash, std::move(file), LimitsFor(false));
}

}  // namespace Loam::AssetBundle
