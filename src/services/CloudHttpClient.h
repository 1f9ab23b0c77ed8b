#pragma once
// HTTP for the cloud client: one worker thread sends the requests in order over one libcurl handle, so
// the connection to the database stays open between them. Every result is posted to the main thread,
// and every request gets exactly one answer: on success, on failure, on its time-out, and when the
// client goes away with requests still open (answered "cancelled", on the destroying thread). A
// request ends at its deadline in wall-clock time however slowly the server sends, and an answer
// longer than the client's cap ends it at once.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Velmora {

class MainThreadDispatcher;

struct HttpRequest {
    std::string method;  // "GET" or "POST"
    std::string url;
    std::string body;  // JSON, for POST
    // Further header lines ("Name: value"); never logged.
    std::vector<std::string> headers;
};

struct HttpResponse {
    // False when no HTTP answer arrived (no connection, time-out, cancelled).
    bool answered = false;
    bool cancelled = false;
    long status = 0;
    std::string body;
    std::string error;  // why there is no answer

    bool Ok() const { return answered && status >= 200 && status < 300; }
};

class CloudHttpClient {
public:
    using Callback = std::function<void(HttpResponse)>;

    // Far above any backup (a save of a long-played game is some hundred kilobytes) and below the
    // memory a player would miss.
    static constexpr size_t kDefaultMaxResponseBytes = 32u << 20;

    CloudHttpClient(MainThreadDispatcher& dispatcher, double timeoutSeconds,
                    size_t maxResponseBytes = kDefaultMaxResponseBytes);
    ~CloudHttpClient();
    CloudHttpClient(const CloudHttpClient&) = delete;
    CloudHttpClient& operator=(const CloudHttpClient&) = delete;

    // Main thread only. onDone runs on the main thread, never inside this call.
    void Send(HttpRequest request, Callback onDone);
    // Requests sent and not answered yet.
    size_t Pending() const { return open_.size(); }

private:
    struct Operation {
        HttpRequest request;
        Callback onDone;
        bool delivered = false;
    };
    void Run();
    HttpResponse Perform(void* curl, const HttpRequest& request);
    void Deliver(const std::shared_ptr<Operation>& operation, HttpResponse response);

    MainThreadDispatcher& dispatcher_;
    long timeoutMs_;
    size_t maxResponseBytes_;
    // Main thread: every operation not yet answered.
    std::vector<std::shared_ptr<Operation>> open_;
    // Shared with the worker.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Operation>> queue_;
    bool stopping_ = false;
    std::atomic<bool> abort_{false};
    std::shared_ptr<bool> alive_;
    std::thread worker_;
};

}  // namespace Velmora
