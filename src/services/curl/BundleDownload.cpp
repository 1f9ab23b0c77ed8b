// A bundle's transfer on its own thread through libcurl.
#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include "content/BundleDownload.h"
#include "platform/Log.h"

namespace Loam::AssetBundle {
namespace {

// One HTTP transfer on its own thread. Dropping it abandons the transfer.
class WebFetch final : public BundleFetch {
public:
    // limits_ is set before the thread starts, as the worker reads it. The strings move into the
    // thread's closure and live as long as the run.
    WebFetch(std::string address, std::string hash, std::filesystem::path cacheFile, TransferLimits limits)
        : limits_(limits),
          thread_([this, address = std::move(address), hash = std::move(hash), cacheFile = std::move(cacheFile)] {
              Run(address, hash, cacheFile);
          }) {}
    // Raises the flag that Transfer polls, then waits for the worker, which uses this object's
    // members until it ends. The wait lasts until libcurl next calls Transfer and unwinds, or
    // until the run ends by itself.
    ~WebFetch() override {
        abandon_.store(true);
        thread_.join();
    }
    float Progress() const override { return progress_.load(); }
    bool IsDone() const override { return done_.load(); }
    // Meant for after IsDone: before that error_ and bytes_ are both empty, which reads as a
    // successful empty bundle. The bytes are moved out, so they can be taken once.
    Velmora::Result<std::string, ErrorType> Take() override {
        std::lock_guard lock(mutex_);
        if (error_) return Velmora::Err{*error_};
        return std::move(bytes_);
    }

private:
    // Refusing the bytes (returning less than was given) ends the transfer.
    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto* fetch = static_cast<WebFetch*>(self);
        // The limit itself still fits: with maxBytes 100 and 90 received, 10 more bytes pass and
        // 11 are refused. tooLong_ lets Run tell this stop from other write errors.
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
        // The factor keeps 1 for the finished run, AcceptDownload included. Half of a known length
        // shows 0.495, and so do 65536 bytes of an unknown length, as 1 - 1 / (1 + 1) = 0.5.
        fetch->progress_.store(static_cast<float>(progress * 0.99));
        return fetch->abandon_.load() ? 1 : 0;
    }

    void Run(const std::string& address, const std::string& hash, const std::filesystem::path& cacheFile) {
        static std::once_flag curlGlobalInit;
        // libcurl's global set-up has to come before the first handle, whichever transfer's thread
        // gets here first.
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
            // Less than one byte per second for stallSeconds counts as stalled. It ends in the
            // same CURLE_OPERATION_TIMEDOUT as the deadline, hence the two times in the warning.
            curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits_.stallSeconds);
            curl_easy_setopt(curl, CURLOPT_TIMEOUT, limits_.deadlineSeconds);
            // Refuses a body whose announced length is too great; Write covers those that announce
            // none.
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
                // Write's refusal arrives as CURLE_WRITE_ERROR, so this case has to stand before
                // the general one, which would make it NotFound.
                Velmora::Log::Get("content").warn("{} is longer than {} bytes; not read", address, limits_.maxBytes);
                error = ErrorType::Null;
            } else if (code != CURLE_OK || status < 200 || status >= 300) {
                error = ErrorType::NotFound;
            } else {
                // Only a 2xx answer gets here, and AcceptDownload has the last word: an error it
                // returns becomes the transfer's.
                error = AcceptDownload(address, hash, cacheFile, received_);
            }
        }
        {
            std::lock_guard lock(mutex_);
            error_ = error;
            bytes_ = std::move(received_);
        }
        progress_.store(1);
        // Set last, so a caller who sees IsDone true finds the result already in place for Take.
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

std::unique_ptr<BundleFetch> StartBundleDownload(std::string address, std::string hash, std::filesystem::path cacheFile,
                                                 TransferLimits limits) {
    return std::make_unique<WebFetch>(std::move(address), std::move(hash), std::move(cacheFile), limits);
}

}  // namespace Loam::AssetBundle
