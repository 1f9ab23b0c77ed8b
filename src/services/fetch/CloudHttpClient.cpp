// The browser's HTTP: requests go out one at a time, in order, through the page's fetch (emscripten's
// Fetch API). Its answers arrive on the main thread between frames and are handed over at the next one.
// The page follows redirects itself and sends no cookies to another origin; the backup server answers
// CORS for the page's origin.
#include "services/CloudHttpClient.h"

#include <emscripten/fetch.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <deque>

#include "platform/FrameRuntime.h"
#include "platform/Log.h"

namespace Velmora {
namespace {

// Without a '?' find gives npos and the address stays whole. "/save?id=7" is logged as "/save",
// which keeps query values out of the log.
std::string LoggedTarget(const std::string& url) { return url.substr(0, url.find('?')); }

}  // namespace

// Keeps at most one transfer running. Queue starts one when idle; Finished delivers its answer and
// starts the next, until the queue is empty. current_ is the operation being sent and inFlight_
// its fetch.
class CloudHttpClient::Transport {
public:
    Transport(CloudHttpClient& client, long timeoutMs, size_t maxResponseBytes)
        : client_(client), timeoutMs_(timeoutMs), maxResponseBytes_(maxResponseBytes) {}
    ~Transport() {
        // Dropped unsent; the client's open_ still holds these operations for the CancelOpen that
        // follows.
        queue_.clear();
        if (inFlight_ != nullptr) {
            // Closing a transfer in flight aborts it; its callbacks no longer reach us.
            emscripten_fetch_t* fetch = inFlight_;
            inFlight_ = nullptr;
            fetch->userData = nullptr;
            emscripten_fetch_close(fetch);
        }
    }
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    void Queue(std::shared_ptr<Operation> operation) {
        queue_.push_back(std::move(operation));
        // With a transfer in flight the request just waits, and Finished gets to it through
        // StartNext.
        if (inFlight_ == nullptr) StartNext();
    }

private:
    void StartNext() {
        if (queue_.empty()) return;
        // Kept in a member because the request must outlive this method: the fetch is given a
        // pointer to its body, and Finished still reads it.
        current_ = std::move(queue_.front());
        queue_.pop_front();
        const HttpRequest& request = current_->request;
        // The page's fetch takes names and values apart: "Name: value" lines are split at the colon.
        headerText_.clear();
        for (const std::string& line : request.headers) {
            // "X-Id: 7" becomes "X-Id" and "7", "X-Id:" keeps its name with an empty value, and a
            // line without a colon is left out.
            const size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            const size_t value = line.find_first_not_of(' ', colon + 1);
            headerText_.push_back(line.substr(0, colon));
            headerText_.push_back(value == std::string::npos ? std::string() : line.substr(value));
        }
        headers_ = {"Accept", "application/json"};
        // Pointers are taken only once headerText_ is complete, since a growing vector moves its
        // strings and would leave earlier pointers dangling.
        for (const std::string& text : headerText_) headers_.push_back(text.c_str());
        if (request.method == "POST") headers_.insert(headers_.end(), {"Content-Type", "application/json"});
        // The fetch expects names and values in turn, ended by a null pointer.
        headers_.push_back(nullptr);

        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        // A method other than POST goes out as GET, without a body.
        std::strncpy(attr.requestMethod, request.method == "POST" ? "POST" : "GET", sizeof attr.requestMethod - 1);
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.requestHeaders = headers_.data();
        if (request.method == "POST") {
            attr.requestData = request.body.data();
            attr.requestDataSize = request.body.size();
        }
        attr.timeoutMSecs = static_cast<unsigned long>(timeoutMs_);
        attr.userData = this;
        attr.onsuccess = &Transport::Finished;
        attr.onerror = &Transport::Finished;
        started_ = emscripten_get_now();
        inFlight_ = emscripten_fetch(&attr, request.url.c_str());
    }

    static void Finished(emscripten_fetch_t* fetch) {
        auto* self = static_cast<Transport*>(fetch->userData);
        if (self == nullptr || self->inFlight_ != fetch) {
            emscripten_fetch_close(fetch);
            return;
        }
        HttpResponse response;
        const HttpRequest& request = self->current_->request;
        const auto ms = static_cast<long>(emscripten_get_now() - self->started_);
        // A status of 0 is the browser's way of saying no answer came (no network, refused, CORS, time-out).
        if (fetch->status != 0 && static_cast<uint64_t>(fetch->numBytes) > self->maxResponseBytes_) {
            response.error = fmt::format("the answer is longer than {} bytes", self->maxResponseBytes_);
            Log::Get("services").info("{} {} failed: {} ({} ms)", request.method, LoggedTarget(request.url),
                                      response.error, ms);
        } else if (fetch->status != 0) {
            // Set for error statuses such as 404 or 500 too; the caller has to look at status.
            response.answered = true;
            response.status = fetch->status;
            response.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
            Log::Get("services").debug("{} {} → {} ({} ms)", request.method, LoggedTarget(request.url),
                                       response.status, ms);
        } else {
            // Only the time tells the two apart: with a limit of 2500 ms, status 0 after 2500 ms
            // is a time-out and after 40 ms no answer.
            response.error = ms >= self->timeoutMs_ ? "the request timed out" : "no answer from the server";
            Log::Get("services").info("{} {} failed: {} ({} ms)", request.method, LoggedTarget(request.url),
                                      response.error, ms);
        }
        self->inFlight_ = nullptr;
        // Frees the fetch and its data, so status and body had to be copied out above.
        emscripten_fetch_close(fetch);
        self->client_.Deliver(self->current_, std::move(response));
        // Released only now, since request refers into it; StartNext then puts the next operation
        // in its place.
        self->current_.reset();
        self->StartNext();
    }

    CloudHttpClient& client_;
    long timeoutMs_;
    size_t maxResponseBytes_;
    std::deque<std::shared_ptr<Operation>> queue_;
    std::shared_ptr<Operation> current_;
    emscripten_fetch_t* inFlight_ = nullptr;
    std::vector<const char*> headers_;
    std::vector<std::string> headerText_;
    double started_ = 0;
};

// The time-out is at least 1 ms, because 0 would mean none to the fetch: 0.0004 s truncates to 0
// and becomes 1.
CloudHttpClient::CloudHttpClient(MainThreadDispatcher& dispatcher, double timeoutSeconds, size_t maxResponseBytes)
    : dispatcher_(dispatcher),
      timeoutMs_(std::max(1L, static_cast<long>(timeoutSeconds * 1000))),
      maxResponseBytes_(maxResponseBytes),
      alive_(std::make_shared<bool>(true)),
      transport_(std::make_unique<Transport>(*this, timeoutMs_, maxResponseBytes_)) {}

CloudHttpClient::~CloudHttpClient() {
    // Ends the running transfer first, so no answer comes in while CancelOpen deals with the open
    // operations.
    transport_.reset();
    CancelOpen();
}

void CloudHttpClient::Send(HttpRequest request, Callback onDone) {
    auto operation = std::make_shared<Operation>(Operation{std::move(request), std::move(onDone), false});
    // open_ takes its own reference before the pointer is moved into the queue.
    open_.push_back(operation);
    transport_->Queue(std::move(operation));
}

}  // namespace Velmora
