#pragma once
// The cloud tests' fixture: a headless game whose cloud client talks to the backup server that ctest
// started for them (tests/cloud/server-fixture), and ways to wait for answers without guessing times.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/Runtime.h"
#include "services/CloudBackupManager.h"
#include "services/CloudHttpClient.h"
#include "services/CloudRecord.h"
#include "support/HeadlessTest.h"

namespace Velmora::Testing {

// A listening socket on a free loopback port that accepts connections and never answers.
class SilentServer {
public:
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(fd_, 8);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int Fd() const { return fd_; }

private:
    int fd_;
    int port_ = 0;
};

// A loopback server that answers every request with a reply that never ends: as fast as it can, or a
// byte at a time.
class EndlessServer {
public:
    explicit EndlessServer(bool trickle) : trickle_(trickle) {
        thread_ = std::thread([this] { Serve(); });
    }
    ~EndlessServer() {
        stop_ = true;
        thread_.join();
    }
    std::string Url() const { return listener_.Url(); }

private:
    void Serve() {
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n\r\n";
        const std::string chunk(trickle_ ? 1 : 65536, ' ');
        while (!stop_) {
            pollfd waiting{listener_.Fd(), POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int socket = ::accept(listener_.Fd(), nullptr, nullptr);
            if (socket < 0) continue;
            bool open = ::send(socket, head.data(), head.size(), MSG_NOSIGNAL) > 0;
            while (open && !stop_) {
                open = ::send(socket, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0;
                if (trickle_) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            ::close(socket);
        }
    }
    SilentServer listener_;
    bool trickle_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A loopback port with nobody listening.
inline std::string ClosedPortUrl() {
    std::string url;
    {
        SilentServer gone;
        url = gone.Url();
    }
    return url;
}

// The address of a server that tests/cloud/server-fixture runs in `serverDir` (read anew each time:
// a test may restart it).
inline std::string CloudServerUrl(const std::string& serverDir) {
    std::ifstream in(serverDir + "/url");
    std::string url;
    std::getline(in, url);
    return url;
}

class CloudTest : public HeadlessTest {
protected:
    static constexpr const char* kServerDir = VELMORA_CLOUD_SERVER_DIR;

    void SetUp() override {
        HeadlessTest::SetUp();
        url_ = CloudServerUrl(kServerDir);
        ASSERT_FALSE(url_.empty()) << "no backup server: " << kServerDir << "/url is missing";
        UseServer(url_);
    }

    // Points the cloud client of the current runtime at `url`.
    void UseServer(const std::string& url, double timeoutSeconds = 10) {
        CloudSettings settings;
        settings.url = url;
        settings.timeoutSeconds = timeoutSeconds;
        CloudBackupManager::Instance().SetSettings(settings);
    }
    const std::string& Url() const { return url_; }

    // Runs frames until `done`, at most `seconds` of real time. Frames are stepped only as answers
    // come in (with a short rest in between), so the game's clock moves little while it waits.
    bool RunUntil(const std::function<bool()>& done, double seconds = 30) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            if (!Rt().Frames().Dispatcher().HasPending()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Rt().RunFrame();
        }
        return true;
    }

    // One request of the server's operator (its admin account, whose password the server keeps in its
    // data folder), outside the game's client: records the game would not write, and what the server
    // holds. Returns the answer's body.
    std::string Raw(const std::string& method, const std::string& path, const std::string& body = {}) {
        const auto& settings = CloudBackupManager::Instance().Settings();
        std::ifstream adminFile(std::string(kServerDir) + "/data/admin-password");
        std::string admin;
        std::getline(adminFile, admin);
        EXPECT_FALSE(admin.empty()) << "no admin password in " << kServerDir;
        CloudHttpClient http(Rt().Frames().Dispatcher(), 10);
        std::optional<HttpResponse> signedIn;
        http.Send({"POST", settings.url + "/auth/" + settings.database + "/signin",
                   nlohmann::json{{"method", "account"}, {"username", "admin"}, {"password", admin}}.dump(), {}},
                  [&](HttpResponse r) { signedIn = std::move(r); });
        EXPECT_TRUE(RunUntil([&] { return signedIn.has_value(); }));
        const auto token = nlohmann::json::parse(signedIn->body, nullptr, false).value("access_token", "");
        EXPECT_FALSE(token.empty()) << signedIn->body;
        std::optional<HttpResponse> answer;
        http.Send({method, settings.url + "/data/" + settings.database + "/" + path, body, {"Authorization: Bearer " + token}},
                  [&](HttpResponse r) { answer = std::move(r); });
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        EXPECT_TRUE(answer->Ok()) << answer->status << " " << answer->body;
        return answer->body;
    }
    // The record of a user code as the server holds it (its children read as the game reads them),
    // and its "Password" child, which the game never sees.
    std::optional<CloudRecord> RawRecord(const std::string& userCode, std::string* password = nullptr) {
        const std::string body = Raw("GET", "SaveData/" + userCode);
        if (password != nullptr) {
            const auto parsed = nlohmann::json::parse(body, nullptr, false);
            *password = parsed.is_object() ? parsed.value("/val/Password"_json_pointer, std::string()) : std::string();
        }
        auto record = CloudRecordCodec::ParseRecord(body);
        EXPECT_TRUE(record) << record.error();
        return record ? *record : std::nullopt;
    }

private:
    std::string url_;
};

}  // namespace Velmora::Testing
