/*
 * Answers HTTP requests from an in-memory map of paths, with one thread that accepts and one more
 * for each connection. A connection thread reads one request, logs its path, copies the file out
 * under the mutex and then sends without holding it, so a test can change files or count requests
 * while a transfer hangs. Paths are matched as the request line gives them, with the leading slash
 * and without the query. The stop flag ends the accept loop and the answers that have no end of
 * their own.
 */
#include "BundleServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <stdexcept>

namespace Velmora::Testing {

BundleServer::BundleServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // the system picks a free port
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0) {
        throw std::runtime_error("the test server cannot listen on loopback");
    }
    // Port 0 was asked for, so the real port is known only after bind and has to be read back for
    // Address.
    socklen_t size = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
}

// The acceptor is joined first because it alone adds to connections_; after that the list can be
// walked without the lock. The listener is closed last, as the acceptor polls it until it ends.
BundleServer::~BundleServer() {
    stop_.store(true);
    acceptor_.join();
    for (auto& connection : connections_) connection.join();
    ::close(listener_);
}

std::string BundleServer::Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void BundleServer::Put(const std::string& path, std::string bytes) {
    std::lock_guard lock(mutex_);
    files_[path] = std::move(bytes);
}
// A misbehaviour set for the path stays. It has no effect while the file is gone, and applies
// again after the next Put.
void BundleServer::Remove(const std::string& path) {
    std::lock_guard lock(mutex_);
    files_.erase(path);
}
// Adds no file, unlike Trickle and Endless: without a Put the path is answered with 404 and
// nothing stalls.
void BundleServer::Stall(const std::string& path) {
    std::lock_guard lock(mutex_);
    misbehaving_[path] = Misbehaviour::Stall;
}
void BundleServer::Trickle(const std::string& path) {
    std::lock_guard lock(mutex_);
    // Serve looks at misbehaviour only for paths that have a file, so an empty one is added;
    // emplace leaves an existing file alone.
    files_.emplace(path, std::string());
    misbehaving_[path] = Misbehaviour::Trickle;
}
void BundleServer::Endless(const std::string& path) {
    std::lock_guard lock(mutex_);
    files_.emplace(path, std::string());
    misbehaving_[path] = Misbehaviour::Endless;
}
int BundleServer::Requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    int count = 0;
    for (const auto& requested : log_) count += requested == path;
    return count;
}
std::vector<std::string> BundleServer::RequestLog() const {
    std::lock_guard lock(mutex_);
    return log_;
}

void BundleServer::Accept() {
    while (!stop_.load()) {
        pollfd waiting{listener_, POLLIN, 0};
        // The 20 ms limit lets the loop notice the stop flag; a blocking accept would hold up the
        // destructor until another client came.
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const int socket = ::accept(listener_, nullptr, nullptr);
        if (socket < 0) continue;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, socket] { Serve(socket); });
    }
}

void BundleServer::Serve(int socket) {
    std::string request;
    char buffer[4096];
    // The headers may arrive in pieces, so reading goes on to the blank line that ends them, or to
    // 64 KiB.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<size_t>(got));
    }
    // "GET /path?query HTTP/1.1"
    const size_t start = request.find(' ') + 1;
    const size_t end = request.find(' ', start);
    // For "GET /a?v=1 HTTP/1.1" start is 4 and end is 10, which gives "/a?v=1" and then "/a". With
    // no space at all, npos + 1 wraps to 0, hence the test for start > 0.
    std::string path = start > 0 && end != std::string::npos ? request.substr(start, end - start) : std::string();
    path = path.substr(0, path.find('?'));
    std::string body;
    bool found = false;
    std::optional<Misbehaviour> misbehaviour;
    {
        std::lock_guard lock(mutex_);
        log_.push_back(path);
        if (auto file = files_.find(path); file != files_.end()) {
            body = file->second;
            found = true;
            if (auto bad = misbehaving_.find(path); bad != misbehaving_.end()) misbehaviour = bad->second;
        }
    }
    const bool stall = misbehaviour == Misbehaviour::Stall;
    if (misbehaviour == Misbehaviour::Trickle || misbehaviour == Misbehaviour::Endless) {
        // No length: the answer goes on until the client hangs up or the server stops.
        const std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
        // Without MSG_NOSIGNAL, sending to a client that has hung up would raise SIGPIPE and end
        // the whole test program.
        bool open = ::send(socket, head.data(), head.size(), MSG_NOSIGNAL) > 0;
        const std::string chunk(misbehaviour == Misbehaviour::Trickle ? 1 : 65536, 'x');
        while (open && !stop_.load()) {
            open = ::send(socket, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0;
            if (misbehaviour == Misbehaviour::Trickle) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        ::close(socket);
        return;
    }
    std::string head = found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n";
    // The length is that of the whole body even when stalling: a 10-byte file announces 10 and
    // sends 5, so the client keeps waiting for the rest.
    head += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    std::string response = head + (stall ? body.substr(0, body.size() / 2) : body);
    size_t sent = 0;
    while (sent < response.size()) {
        const ssize_t put = ::send(socket, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
        if (put <= 0) break;
        sent += static_cast<size_t>(put);
    }
    // A stalled transfer sends nothing more until the client gives up or the server stops.
    while (stall && !stop_.load()) {
        pollfd peer{socket, POLLIN, 0};
        // A recv of 0 means the client has closed; any bytes it still sends are read and dropped.
        if (::poll(&peer, 1, 20) > 0 && ::recv(socket, buffer, sizeof buffer, 0) <= 0) break;
    }
    ::close(socket);
}

}  // namespace Velmora::Testing
