#pragma once
// HTTP for the cloud client. On the desktop one worker thread sends the requests in order over one
// libcurl handle, so the connection to the database stays open between them (services/curl); in the
// browser they go through its fetch, in order too (services/fetch). Every result is handed to the main
// thread, and every request gets exactly one answer: on success, on failure, on its time-out, and when
// the client goes away with requests still open (answered "cancelled", on the destroying thread).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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
    // How the requests travel; each platform's source file defines it.
    class Transport;
    // Hands the answer to the main thread (from any thread); an operation is answered once.
    void Deliver(const std::shared_ptr<Operation>& operation, HttpResponse response);
    void CancelOpen();

    MainThreadDispatcher& dispatcher_;
    long timeoutMs_;
    size_t maxResponseBytes_;
    // Main thread: every operation not yet answered.
    std::vector<std::shared_ptr<Operation>> open_;
    std::shared_ptr<bool> alive_;
    std::unique_ptr<Transport> transport_;  // last: goes first, while the rest still stands
};

}  // namespace Velmora
