/*
 * Sends HTTP requests through libcurl without blocking the caller. Send records an operation in
 * open_ and queues it; a single worker thread takes the operations in order, performs each and
 * passes the answer to Deliver. The queue and the stop flag are shared under one mutex, while the
 * abort flag is atomic because libcurl's progress callback reads it in mid-transfer. Shutdown ends
 * the worker first and only then cancels what is still open.
 */
#include "services/CloudHttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/FrameRuntime.h"
#include "platform/Log.h"

namespace Velmora {
namespace {

std::once_flag curlGlobalInit;

// What AppendBody needs for one transfer; Perform reads overflowed afterwards to explain the
// failure.
struct BodySink {
    std::string* body;
    size_t limit;
    bool overflowed = false;
};

// Refusing the bytes (returning less than was given) ends the transfer with a write error.
size_t AppendBody(char* data, size_t size, size_t count, void* out) {
    auto* sink = static_cast<BodySink*>(out);
    const size_t bytes = size * count;
    // Checked before appending, so the body does not grow past the limit: at a limit of 1000 with
    // 990 held, 10 bytes are kept and 11 end the transfer.
    if (sink->body->size() + bytes > sink->limit) {
        sink->overflowed = true;
        return 0;
    }
    sink->body->append(data, bytes);
    return bytes;
}

// A shutdown aborts the transfer in progress at once.
int CheckAbort(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(abort)->load() ? 1 : 0;
}

// The address without its query, for the log: the path says what was asked, never who asked.
std::string LoggedTarget(const std::string& url) { return url.substr(0, url.find('?')); }

}  // namespace

// One worker thread sends the queued requests in order over one libcurl handle.
class CloudHttpClient::Transport {
public:
    Transport(CloudHttpClient& client, long timeoutMs, size_t maxResponseBytes)
        : client_(client), timeoutMs_(timeoutMs), maxResponseBytes_(maxResponseBytes) {
        std::call_once(curlGlobalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        worker_ = std::thread([this] { Run(); });
    }
    ~Transport() {
        {
            std::lock_guard lock(mutex_);
            // Changed under the lock, so the worker cannot test its wait condition, miss the
            // change and then sleep through the notify.
            stopping_ = true;
            queue_.clear();
        }
        // Needed besides stopping_, which the worker looks at only between requests; CheckAbort
        // sees this one during a transfer.
        abort_ = true;
        wake_.notify_all();
        worker_.join();
    }
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    void Queue(std::shared_ptr<Operation> operation) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(operation));
        }
        wake_.notify_one();
    }

private:
    void Run();
    HttpResponse Perform(CURL* curl, const HttpRequest& request);

    CloudHttpClient& client_;
    long timeoutMs_;
    size_t maxResponseBytes_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Operation>> queue_;
    bool stopping_ = false;
    std::atomic<bool> abort_{false};
    std::thread worker_;  // last: starts once everything it uses exists
};

// The time-out is at least 1 ms, since libcurl takes 0 as no time-out: 2.5 s gives 2500, while
// 0.0004 s would truncate to 0 and becomes 1.
CloudHttpClient::CloudHttpClient(MainThreadDispatcher& dispatcher, double timeoutSeconds, size_t maxResponseBytes)
    : dispatcher_(dispatcher),
      timeoutMs_(std::max(1L, static_cast<long>(timeoutSeconds * 1000))),
      maxResponseBytes_(maxResponseBytes),
      alive_(std::make_shared<bool>(true)),
      transport_(std::make_unique<Transport>(*this, timeoutMs_, maxResponseBytes_)) {}

CloudHttpClient::~CloudHttpClient() {
    // Joins the worker first, so it delivers nothing more while CancelOpen deals with the
    // operations left over.
    transport_.reset();
    CancelOpen();
}

void CloudHttpClient::Send(HttpRequest request, Callback onDone) {
    auto operation = std::make_shared<Operation>(Operation{std::move(request), std::move(onDone), false});
    // Recorded before queueing, as the next line moves the pointer away and the worker may start
    // on the request at once.
    open_.push_back(operation);
    transport_->Queue(std::move(operation));
}

void CloudHttpClient::Transport::Run() {
    // One handle serves all requests, which lets libcurl reuse open connections. If it cannot be
    // made, a queued request still gets an answer, with the error set below.
    CURL* curl = curl_easy_init();
    for (;;) {
        std::shared_ptr<Operation> operation;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) break;
            // The lock ends with this block, so Send can queue more while the request runs.
            operation = std::move(queue_.front());
            queue_.pop_front();
        }
        HttpResponse response;
        if (curl != nullptr) {
            response = Perform(curl, operation->request);
        } else {
            response.error = "libcurl could not start";
        }
        // After an abort the answer is dropped; the client's destructor calls CancelOpen once this
        // thread has ended.
        if (abort_.load()) break;
        // The answer itself is handed over on the main thread.
        client_.Deliver(operation, std::move(response));
    }
    if (curl != nullptr) curl_easy_cleanup(curl);
}

HttpResponse CloudHttpClient::Transport::Perform(CURL* curl, const HttpRequest& request) {
    HttpResponse response;
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs_);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs_);
    curl_easy_setopt(curl, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CheckAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort_);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendBody);
    BodySink sink{&response.body, maxResponseBytes_};
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // Only the database's own protocols; never follow a redirect elsewhere with the token.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Accept: application/json");
    for (const std::string& line : request.headers) headers = curl_slist_append(headers, line.c_str());
    if (request.method == "POST") {
        headers = curl_slist_append(headers, "Content-Type: application/json");
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl does not copy the body; the operation held in Run keeps it alive. The explicit
        // size allows zero bytes inside it.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    const auto started = std::chrono::steady_clock::now();
    const CURLcode code = curl_easy_perform(curl);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    // The handle outlives this call, so it must let go of the list before the list is freed.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);
    // Requests are logged without their bodies: they hold the players' passwords and backups.
    if (code == CURLE_OK) {
        // A complete HTTP answer counts whatever its status, a 404 or 500 too; the caller has to
        // look at status.
        response.answered = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        Log::Get("services").debug("{} {} → {} ({} ms)", request.method, LoggedTarget(request.url), response.status, ms);
    } else {
        response.body.clear();
        response.cancelled = code == CURLE_ABORTED_BY_CALLBACK;
        // An overflow reaches this branch as a plain write error; the sink's flag allows a more
        // telling message.
        response.error = sink.overflowed ? fmt::format("the answer is longer than {} bytes", maxResponseBytes_)
                                         : std::string(curl_easy_strerror(code));
        Log::Get("services").info("{} {} failed: {} ({} ms)", request.method, LoggedTarget(request.url),
                                  response.error, ms);
    }
    return response;
}

}  // namespace Velmora
