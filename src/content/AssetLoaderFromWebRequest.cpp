#include "content/AssetLoaderFromWebRequest.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/CacheFolder.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Loam::AssetBundle {

namespace {

struct WebRequestSettings {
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
        key.push_back(plain ? c : '_');
    }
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
void WriteCache(const std::filesystem::path& path, const std::string& bytes) {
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

class CachedFetch final : public BundleFetch {
public:
    explicit CachedFetch(std::string bytes) : bytes_(std::move(bytes)) {}
    float Progress() const override { return 1; }
    bool IsDone() const override { return true; }
    Velmora::Result<std::string, ErrorType> Take() override { return std::move(bytes_); }

private:
    std::string bytes_;
};

// How much one transfer may bring and how long it may take, in wall-clock time: a server that sends
// without end, sends nothing for a while, or never finishes ends the transfer instead of the game.
struct TransferLimits {
    size_t maxBytes;
    // Seconds without a byte before the transfer counts as stalled.
    long stallSeconds;
    // Seconds the whole transfer may take.
    long deadlineSeconds;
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

// One HTTP transfer on its own thread. Dropping it abandons the transfer.
class WebFetch final : public BundleFetch {
public:
    WebFetch(std::string address, std::string hash, std::filesystem::path cacheFile, TransferLimits limits)
        : limits_(limits),
          thread_([this, address = std::move(address), hash = std::move(hash), cacheFile = std::move(cacheFile)] {
              Run(address, hash, cacheFile);
          }) {}
    ~WebFetch() override {
        abandon_.store(true);
        thread_.join();
    }
    float Progress() const override { return progress_.load(); }
    bool IsDone() const override { return done_.load(); }
    Velmora::Result<std::string, ErrorType> Take() override {
        std::lock_guard lock(mutex_);
        if (error_) return Velmora::Err{*error_};
        return std::move(bytes_);
    }

private:
    // Refusing the bytes (returning less than was given) ends the transfer.
    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto* fetch = static_cast<WebFetch*>(self);
        if (fetch->received_.size() + size * count > fetch->limits_.maxBytes) {
            fetch->tooLong_ = true;
            return 0;
        }
        fetch->received_.append(data, size * count);
        return size * count;
    }
    static int Transfer(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        auto* fetch = static_cast<WebFetch*>(self);
        // Without a known length the progress still moves with every byte that arrives.
        const double progress = total > 0 ? static_cast<double>(now) / static_cast<double>(total)
                                          : 1.0 - 1.0 / (1.0 + static_cast<double>(now) / 65536.0);
        fetch->progress_.store(static_cast<float>(progress * 0.99));
        return fetch->abandon_.load() ? 1 : 0;
    }

    void Run(const std::string& address, const std::string& hash, const std::filesystem::path& cacheFile) {
        static std::once_flag curlGlobalInit;
        std::call_once(curlGlobalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        std::optional<ErrorType> error;
        CURL* curl = curl_easy_init();
        if (curl == nullptr) {
            error = ErrorType::NotConnected;
        } else {
            curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
            // Only web addresses: a manifest or setting must not make this read local files.
            curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WebFetch::Write);
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
            curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &WebFetch::Transfer);
            curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
            curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits_.stallSeconds);
            curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits_.stallSeconds);
            curl_easy_setopt(curl, CURLOPT_TIMEOUT, limits_.deadlineSeconds);
            curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
            const CURLcode code = curl_easy_perform(curl);
            long status = 0;
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
            curl_easy_cleanup(curl);
            if (code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY ||
                code == CURLE_COULDNT_CONNECT) {
                error = ErrorType::NotConnected;
            } else if (code == CURLE_OPERATION_TIMEDOUT) {
                Velmora::Log::Get("content").warn("{} did not come within {} s (or stalled for {} s)", address,
                                                  limits_.deadlineSeconds, limits_.stallSeconds);
                error = ErrorType::Timeout;
            } else if (tooLong_ || code == CURLE_FILESIZE_EXCEEDED) {
                Velmora::Log::Get("content").warn("{} is longer than {} bytes; not read", address, limits_.maxBytes);
                error = ErrorType::Null;
            } else if (code != CURLE_OK || status < 200 || status >= 300) {
                error = ErrorType::NotFound;
            } else if (!hash.empty() && ContentHash(received_) != hash) {
                // Not the bundle the manifest lists: refused, and not kept.
                Velmora::Log::Get("content").warn("bundle {} does not match its hash {}", address, hash);
                error = ErrorType::Null;
            } else if (!hash.empty() && !cacheFile.empty()) {
                WriteCache(cacheFile, received_);
            }
        }
        {
            std::lock_guard lock(mutex_);
            error_ = error;
            bytes_ = std::move(received_);
        }
        progress_.store(1);
        done_.store(true);
    }

    TransferLimits limits_;
    bool tooLong_ = false;  // the worker's own
    std::atomic<float> progress_{0};
    std::atomic<bool> done_{false};
    std::atomic<bool> abandon_{false};
    std::mutex mutex_;
    std::string received_;
    std::string bytes_;
    std::optional<ErrorType> error_;
    std::thread thread_;  // last: starts once everything it uses exists
};

}  // namespace

std::filesystem::path AssetLoaderFromWebRequest::DefaultCacheFolder() {
    return Velmora::CacheFolder("bundles");
}

void AssetLoaderFromWebRequest::SetCacheFolder(std::filesystem::path folder) {
    Settings().cacheFolder = std::move(folder);
}

const std::filesystem::path& AssetLoaderFromWebRequest::CacheFolder() {
    auto& settings = Settings();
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
        return std::make_unique<WebFetch>(fmt::format("{0}?t={1}", address, stamp), std::string(),
                                          std::filesystem::path(), LimitsFor(true));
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
    return std::make_unique<WebFetch>(address, hash, std::move(file), LimitsFor(false));
}

}  // namespace Loam::AssetBundle
