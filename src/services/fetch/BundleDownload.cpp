// A bundle's download through the page's fetch; its progress and its end arrive between frames. The
// page's fetch has a deadline for the whole transfer but no stall time of its own: a transfer that
// stalls ends at its deadline.
#include "content/BundleDownload.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstdio>
#include <optional>

#include "platform/Log.h"

namespace Loam::AssetBundle {
namespace {

bool IsWebAddress(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

// One download, whose object address sits in the fetch's userData, so the object must not be
// copied. Each path that ends the transfer clears fetch_, so that the destructor does not close it
// a second time.
class PageFetch final : public BundleFetch {
public:
    PageFetch(std::string address, std::string hash, std::filesystem::path cacheFile, TransferLimits limits)
        : address_(std::move(address)), hash_(std::move(hash)), cacheFile_(std::move(cacheFile)), limits_(limits) {
        // Only web addresses: a manifest or setting must not make this read anything else.
        if (!IsWebAddress(address_)) {
            // Done before it began: IsDone is true at once, Take gives NotFound, and fetch_ stays
            // null, leaving the destructor nothing to close.
            Finish(ErrorType::NotFound);
            return;
        }
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::snprintf(attr.requestMethod, sizeof attr.requestMethod, "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.userData = this;
        attr.onsuccess = &PageFetch::Finished;
        attr.onerror = &PageFetch::Finished;
        attr.onprogress = &PageFetch::Progressed;
        attr.timeoutMSecs = static_cast<unsigned long>(limits_.deadlineSeconds) * 1000;
        started_ = emscripten_get_now();
        fetch_ = emscripten_fetch(&attr, address_.c_str());
    }
    ~PageFetch() override {
        if (fetch_ != nullptr) {
            // Cleared first so that no callback touches the object being destroyed.
            fetch_->userData = nullptr;
            emscripten_fetch_close(fetch_);
        }
    }
    PageFetch(const PageFetch&) = delete;
    PageFetch& operator=(const PageFetch&) = delete;

    float Progress() const override { return progress_; }
    bool IsDone() const override { return done_; }
    // Before IsDone this gives an empty success, as error_ is still unset. The bytes are moved
    // out, so they can be taken once.
    Velmora::Result<std::string, ErrorType> Take() override {
        if (error_) return Velmora::Err{*error_};
        return std::move(bytes_);
    }

private:
    static void Progressed(emscripten_fetch_t* fetch) {
        auto* self = static_cast<PageFetch*>(fetch->userData);
        if (self == nullptr) return;
        const double now = static_cast<double>(fetch->dataOffset + fetch->numBytes);
        // Two tests, because the total is 0 while the length is unknown; then only the bytes
        // counted so far can show the excess. Exactly maxBytes still passes.
        if (fetch->totalBytes > self->limits_.maxBytes || now > static_cast<double>(self->limits_.maxBytes)) {
            // Longer than a bundle may be: abandoned, not read.
            Velmora::Log::Get("content").warn("{} is longer than {} bytes; not read", self->address_,
                                              self->limits_.maxBytes);
            self->fetch_ = nullptr;
            fetch->userData = nullptr;
            emscripten_fetch_close(fetch);
            self->Finish(ErrorType::Null);
            return;
        }
        // Without a known length the progress still moves with every byte that arrives.
        const double progress = fetch->totalBytes > 0 ? now / static_cast<double>(fetch->totalBytes)
                                                      : 1.0 - 1.0 / (1.0 + now / 65536.0);
        // Finish alone sets 1. With a known length of 200 bytes, 50 show as 0.2475; with none,
        // 65536 bytes show as 0.495 and 196608 as 0.7425.
        self->progress_ = static_cast<float>(progress * 0.99);
    }

    static void Finished(emscripten_fetch_t* fetch) {
        auto* self = static_cast<PageFetch*>(fetch->userData);
        if (self == nullptr) {
            emscripten_fetch_close(fetch);
            return;
        }
        // This method closes the fetch at its end, so the destructor must not find it any more.
        self->fetch_ = nullptr;
        const double seconds = (emscripten_get_now() - self->started_) / 1000.0;
        // Status 0 covers both a time-out and a missing connection, so the elapsed time decides:
        // with a deadline of 30 s, a failure after 30.1 s is Timeout and one after 2 s
        // NotConnected.
        if (fetch->status == 0 && seconds >= static_cast<double>(self->limits_.deadlineSeconds)) {
            Velmora::Log::Get("content").warn("{} did not come within {} s", self->address_,
                                              self->limits_.deadlineSeconds);
            self->Finish(ErrorType::Timeout);
        } else if (fetch->status == 0) {
            // No answer at all: no network, refused, or not allowed across origins.
            self->Finish(ErrorType::NotConnected);
        } else if (fetch->numBytes > self->limits_.maxBytes) {
            // Tested before the status, so an overlong error page gives Null and not NotFound.
            self->Finish(ErrorType::Null);
        } else if (fetch->status < 200 || fetch->status >= 300) {
            self->Finish(ErrorType::NotFound);
        } else {
            // Copied out because emscripten_fetch_close frees the fetch's data.
            self->bytes_.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
            self->Finish(AcceptDownload(self->address_, self->hash_, self->cacheFile_, self->bytes_));
        }
        emscripten_fetch_close(fetch);
    }

    // The one way into the end state, for success (no error given) and failure alike. Bytes are
    // dropped on an error, including one that AcceptDownload returns after they were copied in.
    void Finish(std::optional<ErrorType> error) {
        error_ = error;
        if (error_) bytes_.clear();
        progress_ = 1;
        done_ = true;
    }

    std::string address_;
    std::string hash_;
    std::filesystem::path cacheFile_;
    TransferLimits limits_;
    double started_ = 0;
    emscripten_fetch_t* fetch_ = nullptr;
    float progress_ = 0;
    bool done_ = false;
    std::string bytes_;
    std::optional<ErrorType> error_;
};

}  // namespace

std::unique_ptr<BundleFetch> StartBundleDownload(std::string address, std::string hash, std::filesystem::path cacheFile,
                                                 TransferLimits limits) {
    return std::make_unique<PageFetch>(std::move(address), std::move(hash), std::move(cacheFile), limits);
}

}  // namespace Loam::AssetBundle
