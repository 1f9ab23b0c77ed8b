/*
 * Turns cloud operations into HTTP requests and their answers into a result or a CloudErrorType.
 * Connect has to succeed first: it stores the access token that the reads and writes copy into
 * their requests, and without one they report an error on the next frame and send nothing. The
 * HTTP client is created at the first request and dropped when the settings change. A connection
 * counter decides whether a late sign-in answer may still store its token.
 */
#include "services/CloudBackupManager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/Define.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "services/AnalyticsManager.h"
#include "services/CloudHttpClient.h"
#include "services/CloudRecord.h"

namespace Velmora {
namespace {

spdlog::logger& CloudLog() { return Log::Get("services"); }

// A server on this machine needs no network.
bool IsOnThisMachine(const std::string& url) {
    // The host is cut out in steps: "localhost:8000/x" loses its path, then its port, and leaves
    // "localhost". A url without a scheme is taken from its first character.
    const size_t scheme = url.find("://");
    std::string host = url.substr(scheme == std::string::npos ? 0 : scheme + 3);
    host = host.substr(0, host.find('/'));
    // Tested before the port is cut off, because this form holds colons itself and would be
    // reduced to "[".
    if (host.rfind("[::1]", 0) == 0) return true;
    host = host.substr(0, host.find(':'));
    return host == "localhost" || host.rfind("127.", 0) == 0;
}

std::string SignInBody(const CloudSettings& settings) {
    nlohmann::json body = {{"method", "email"}, {"email", settings.email}, {"password", settings.password}};
    return body.dump();
}

}  // namespace

CloudBackupManager& CloudBackupManager::Instance() { return Runtime::Current().Singleton<CloudBackupManager>(); }

CloudBackupManager::CloudBackupManager() : settings_(CloudSettings::Load()) {}

// Defined here, where CloudHttpClient is a complete type; the header only declares it, and
// unique_ptr cannot delete an incomplete type.
CloudBackupManager::~CloudBackupManager() = default;

void CloudBackupManager::SetSettings(CloudSettings settings) {
    settings_ = std::move(settings);
    // The next request opens a connection to the new address with the new time-out.
    http_.reset();
    // A token belongs to the server that issued it, so callers have to Connect again after a
    // change of settings.
    accessToken_.clear();
}

// The worker thread starts with the first request. The time-out is fixed at that point, which is
// why SetSettings has to drop the client for a new one to count.
CloudHttpClient& CloudBackupManager::Http() {
    if (!http_) {
        http_ = std::make_unique<CloudHttpClient>(Runtime::Current().Frames().Dispatcher(), settings_.timeoutSeconds);
    }
    return *http_;
}

size_t CloudBackupManager::PendingRequests() const { return http_ ? http_->Pending() : 0; }

std::string CloudBackupManager::DataUrl(std::string_view path) const {
    // Slashes at the end of the configured address are removed so that the path never starts with
    // a double one. Database "db" and path "SaveData/AB" give "/data/db/SaveData/AB" after the
    // base.
    std::string base = settings_.url;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return fmt::format("{}/data/{}/{}", base, settings_.database, path);
}

void CloudBackupManager::Later(std::function<void()> fn) { Runtime::Current().Frames().NextFrame(owner_, std::move(fn)); }

void CloudBackupManager::Initialize(OnCompleted onInitialized) {
    Later([this, onInitialized = std::move(onInitialized)] {
        // Looks at the settings alone and sends no request. With either value empty, isInitialized
        // stays false, onInitialized is not called and SendBootEvent does nothing.
        if (settings_.url.empty() || settings_.database.empty()) {
            CloudLog().warn("cloud backup is off: config.toml sets no database address");
            return;
        }
        isInitialized = true;
        if (onInitialized) onInitialized();
    });
}

void CloudBackupManager::SendBootEvent() {
    if (isInitialized) AnalyticsManager::Send("Boot");
}

void CloudBackupManager::Connect(OnCompleted onCompleted, OnError onError) {
    // The old token goes at once, so IsConnected() is false until this sign-in is answered. The
    // number taken next identifies this sign-in when its answer arrives.
    accessToken_.clear();
    const uint64_t connection = ++connection_;
    // The network state is asked for only when the server is on another machine. An empty url is
    // no local host either and ends in CannotConnect below.
    const bool reachable = IsOnThisMachine(settings_.url) || Runtime::Current().Platform().IsNetworkReachable();
    if (settings_.url.empty() || !reachable) {
        Later([onError] { onError(CloudErrorType::CannotConnect); });
        return;
    }
    std::string base = settings_.url;
    while (!base.empty() && base.back() == '/') base.pop_back();
    HttpRequest request{"POST", fmt::format("{}/auth/{}/signin", base, settings_.database), SignInBody(settings_), {}};
    Http().Send(std::move(request), [this, connection, onCompleted = std::move(onCompleted),
                                     onError = std::move(onError)](HttpResponse response) {
        if (response.cancelled) {
            onError(CloudErrorType::Cancelled);
            return;
        }
        std::string token;
        if (response.Ok()) {
            // Parsing with exceptions turned off yields a discarded value for malformed JSON. That
            // is no object, so the token stays empty and the answer is handled like a refusal,
            // even with status 200.
            const auto body = nlohmann::json::parse(response.body, nullptr, false);
            if (body.is_object() && body.contains("access_token") && body["access_token"].is_string()) {
                token = body["access_token"].get<std::string>();
            }
        }
        if (token.empty()) {
            // When no answer arrived, the HTTP client has already logged the reason.
            if (response.answered) {
                CloudLog().warn("sign-in to the backup database refused (HTTP {})", response.status);
            }
            onError(CloudErrorType::CannotConnect);
            return;
        }
        // A Disconnect or a newer Connect in the meantime has the last word.
        if (connection == connection_) accessToken_ = std::move(token);
        onCompleted();
    });
}

// Works on this side alone and sends nothing. Raising the counter keeps a pending sign-in from
// storing its token later: if Connect took number 1 and this makes it 2, the answer to 1 no longer
// matches.
void CloudBackupManager::Disconnect() {
    accessToken_.clear();
    ++connection_;
}

void CloudBackupManager::IsUserCodeAlreadyExists(const std::string& userCode,
                                                 std::function<void(bool)> onLoadCompleted, OnError onError) {
    // The code becomes part of the request path, so its form is checked before the url is built.
    if (!CloudRecordCodec::IsValidUserCode(userCode) || !IsConnected()) {
        Later([onError] { onError(CloudErrorType::SelectDataFailed); });
        return;
    }
    HttpRequest request{"GET", DataUrl(fmt::format("{}/{}", SaveDataObjectName, userCode)), {}, accessToken_};
    Http().Send(std::move(request), [onLoadCompleted = std::move(onLoadCompleted),
                                     onError = std::move(onError)](HttpResponse response) {
        if (!response.Ok()) {
            onError(response.cancelled ? CloudErrorType::Cancelled : CloudErrorType::SelectDataFailed);
            return;
        }
        // An unreadable answer is an error and never "does not exist": the caller would take the
        // code as free and its write would replace a record already stored there.
        const auto exists = CloudRecordCodec::ParseExists(response.body);
        if (!exists) {
            CloudLog().warn("existence check of a user code: {}", exists.error());
            onError(CloudErrorType::SelectDataFailed);
            return;
        }
        onLoadCompleted(*exists);
    });
}

void CloudBackupManager::SelectSaveDataByUserCode(const std::string& userCode, const std::string& password,
                                                  std::function<void(SaveData)> onLoadCompleted, OnError onError) {
    // The typed code is only ever one key below "SaveData".
    if (!CloudRecordCodec::IsValidUserCode(userCode)) {
        Later([onError] { onError(CloudErrorType::DataNotFound); });
        return;
    }
    // Read failures here are reported as InsertDataFailed, which CloudMessages::Restore words as a
    // failed restore; SelectDataFailed would get its general error text.
    if (!IsConnected()) {
        Later([onError] { onError(CloudErrorType::InsertDataFailed); });
        return;
    }
    const std::string recordPath = fmt::format("{}/{}", SaveDataObjectName, userCode);
    HttpRequest request{"GET", DataUrl(recordPath), {}, accessToken_};
    Http().Send(std::move(request), [this, userCode, password, recordPath, onLoadCompleted = std::move(onLoadCompleted),
                                     onError = std::move(onError)](HttpResponse response) {
        if (!response.Ok()) {
            onError(response.cancelled ? CloudErrorType::Cancelled : CloudErrorType::InsertDataFailed);
            return;
        }
        auto parsed = CloudRecordCodec::ParseRecord(response.body);
        // Two levels of result: the outer one fails when the answer cannot be read, the inner one
        // is empty when there is no record under this code.
        if (!parsed) {
            CloudLog().warn("backup record {} cannot be read: {}", userCode, parsed.error());
            onError(CloudErrorType::InsertDataFailed);
            return;
        }
        if (!parsed->has_value()) {
            onError(CloudErrorType::DataNotFound);
            return;
        }
        CloudRecord& record = **parsed;
        // A record with an empty password is refused even when the typed one is empty too. This
        // comes before the time check, so RestoreInvalid is reported only to a caller with the
        // right password.
        if (record.password.empty() || record.password != password) {
            onError(CloudErrorType::PasswordIncorrect);
            return;
        }
        const DateTime now = Runtime::Current().Now();
        // The comparison is strict. With a limit of 24 hours and a restore at 10:00, a stamp from
        // 10:01 the day before is refused and one from exactly 10:00 passes. A record without a
        // stamp passes as well.
        const int64_t earliestAllowed =
            (now - TimeSpan::FromHours(CommonLibrary::Define::RESTORE_MIN_DURATIN)).Ticks();
        if (record.restoreDateTime && *record.restoreDateTime > earliestAllowed) {
            onError(CloudErrorType::RestoreInvalid);
            return;
        }
        // Stamped before the record is handed over, whatever the device then makes of it. Sent and
        // not waited for: the worker sends it before any later request of this client.
        if (IsConnected()) {
            // Goes to the path of this one record, and its callback captures the code alone. A
            // failed stamp is logged and does not stop the restore.
            HttpRequest stamp{"POST", DataUrl(recordPath), CloudRecordCodec::EncodeRestoreStamp(now.Ticks()),
                              accessToken_};
            Http().Send(std::move(stamp), [userCode](HttpResponse stamped) {
                if (!stamped.Ok()) CloudLog().warn("restore time of {} not written: HTTP {} {}", userCode,
                                                   stamped.status, stamped.error);
            });
        }
        // The strings are moved out of the record, which must not be read after this. A record
        // without a suppression list gives an empty string.
        SaveData saveData(static_cast<int32_t>(record.dataVersion), userCode, password, std::move(record.settingData),
                          std::move(record.playerData), std::move(record.battleCharaOwnList),
                          std::move(record.supportCharaOwnList), std::move(record.itemOwnList),
                          std::move(record.achievedDataList), std::move(record.unlockedDataList),
                          record.suppressionDataList.value_or(std::string()));
        onLoadCompleted(std::move(saveData));
    });
}

void CloudBackupManager::InsertOrUpdateSaveData(const SaveData& saveData, OnCompleted onCompleted, OnError onError) {
    if (!CloudRecordCodec::IsValidUserCode(saveData.UserCode()) || !IsConnected()) {
        Later([onError] { onError(CloudErrorType::InsertDataFailed); });
        return;
    }
    const int64_t now = Runtime::Current().Now().Ticks();
    // Posts to the parent "SaveData", not to the record's own path, so the body has to name the
    // record; it is encoded from saveData, which holds the user code. The token is copied, so a
    // Disconnect straight after this call does not affect the request.
    HttpRequest request{"POST", DataUrl(SaveDataObjectName), CloudRecordCodec::EncodeBackupUpdate(saveData, now),
                        accessToken_};
    Http().Send(std::move(request),
                [onCompleted = std::move(onCompleted), onError = std::move(onError)](HttpResponse response) {
                    if (!response.Ok()) {
                        if (response.answered) CloudLog().warn("backup write refused (HTTP {})", response.status);
                        onError(response.cancelled ? CloudErrorType::Cancelled : CloudErrorType::InsertDataFailed);
                        return;
                    }
                    onCompleted();
                });
}

}  // namespace Velmora
