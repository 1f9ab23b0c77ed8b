#pragma once
// A small HTTP server on a free loopback port for the bundle loader's tests: serves the files it is
// given by path, counts the requests of each path, and misbehaves on a path when told: holds its
// transfer half-way (a stalled download), sends it a byte at a time without end, or sends bytes
// without end as fast as it can.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Velmora::Testing {

class BundleServer {
public:
    BundleServer();
    ~BundleServer();
    BundleServer(const BundleServer&) = delete;
    BundleServer& operator=(const BundleServer&) = delete;

    // "http://127.0.0.1:<port>/"
    std::string Address() const;
    void Put(const std::string& path, std::string bytes);
    void Remove(const std::string& path);
    void Stall(const std::string& path);
    void Trickle(const std::string& path);
    void Endless(const std::string& path);
    // Requests of a path (its query left off), and every path requested, in order.
    int Requests(const std::string& path) const;
    std::vector<std::string> RequestLog() const;

private:
    void Accept();
    void Serve(int socket);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    enum class Misbehaviour { Stall, Trickle, Endless };
    std::map<std::string, Misbehaviour> misbehaving_;
    std::vector<std::string> log_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace Velmora::Testing
