/*
 * Turns backup and restore steps into HTTP requests to the backup server and hands the results to
 * callbacks. Connect pings the server and sets connected_, which the record operations require
 * before they send; a precondition that fails is reported through Later, on the next frame.
 * CloudRecordCodec encodes the request bodies and reads the answers, and Refused turns a failed
 * answer into the CloudErrorType that callers act on. No record operation ends the connection, so
 * a caller can chain several after one Connect and then call Disconnect.
 */
#include "services/CloudBackupManager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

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
    // Cuts the address down to its host: first what follows the three-character scheme marker, or
    // the whole text when there is none, then what stands before the first slash.
    const size_t scheme = url.find("://");
    std::string host = url.substr(scheme == std::string::npos ? 0 : scheme + 3);
    host = host.substr(0, host.find('/'));
    // Tested before the port is cut off: cutting at the first colon would leave only "[" of the
    // bracketed IPv6 form.
    if (host.rfind("[::1]", 0) == 0) return true;
    host = host.substr(0, host.find(':'));
    return host == "localhost" || host.rfind("127.", 0) == 0;
}

// The server's answer to a code and password it refused, as the pop-ups tell it.
CloudErrorType Refused(const HttpResponse& response, CloudErrorType otherwise) {
    // Comes before the answered test because a cancelled response has answered false as well and
    // would otherwise be reported as the fallback.
    if (response.cancelled) return CloudErrorType::Cancelled;
    if (!response.answered) return otherwise;
    const std::string refusal = CloudRecordCodec::ParseRefusal(response.body);
    // Status and refusal name must both match. A 403 with another name, for example, falls through
    // to the log line and returns the caller's fallback.
    if (response.status == 403 && refusal == "WrongCodeOrPassword") return CloudErrorType::PasswordIncorrect;
    if (response.status == 429 && refusal == "TooManyAttempts") return CloudErrorType::TooManyAttempts;
    if (response.status == 409 && refusal == "RestoreInvalid") return CloudErrorType::RestoreInvalid;
    if (response.status == 503 && refusal == "UserCodeGenerationLimitOver") {
        return CloudErrorType::UserCodeGenerationLimitOver;
    }
    CloudLog().warn("backup server answered HTTP {} {}", response.status, refusal);
    return otherwise;
}

}  // namespace

CloudBackupManager& CloudBackupManager::Instance() { return Runtime::Current().Singleton<CloudBackupManager>(); }

CloudBackupManager::CloudBackupManager() : settings_(CloudSettings::Load()) {}

CloudBackupManager::~CloudBackupManager() = default;

// By the client's contract, requests still open on the old client are answered as cancelled while
// it is destroyed, so their callbacks run inside this call.
void CloudBackupManager::SetSettings(CloudSettings settings) {
    settings_ = std::move(settings);
    // The next request opens a connection to the new address with the new time-out.
    http_.reset();
    // The new address has not been pinged, so callers must Connect again before the next record
    // operation.
    connected_ = false;
}

// Built for the first request and kept for later ones. Until then http_ is null, which is why
// PendingRequests tests it.
CloudHttpClient& CloudBackupManager::Http() {
    if (!http_) {
        http_ = std::make_unique<CloudHttpClient>(Runtime::Current().Frames().Dispatcher(), settings_.timeoutSeconds);
    }
    return *http_;
}

size_t CloudBackupManager::PendingRequests() const { return http_ ? http_->Pending() : 0; }

// Drops trailing slashes, because the paths joined on begin with their own.
std::string CloudBackupManager::BaseUrl() const {
    std::string base = settings_.url;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

// With the database "game" and the operation "create", the path after the base is
// /ext/game/backup/create.
std::string CloudBackupManager::OperationUrl(std::string_view operation) const {
    return fmt::format("{}/ext/{}/backup/{}", BaseUrl(), settings_.database, operation);
}

void CloudBackupManager::Later(std::function<void()> fn) { Runtime::Current().Frames().NextFrame(owner_, std::move(fn)); }

// Needs both an address and a database name; without either, onInitialized never runs and
// isInitialized stays false, which also keeps SendBootEvent silent. No request is sent, so success
// here does not mean that the server answers.
void CloudBackupManager::Initialize(OnCompleted onInitialized) {
    Later([this, onInitialized = std::move(onInitialized)] {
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

// The flag is cleared first, so record operations are refused while the ping is under way.
void CloudBackupManager::Connect(OnCompleted onCompleted, OnError onError) {
    connected_ = false;
    // The handler keeps this attempt's number. If it is 3 and a Disconnect raises connection_ to 4
    // before the ping is answered, the numbers differ and connected_ stays false.
    const uint64_t connection = ++connection_;
    const bool reachable = IsOnThisMachine(settings_.url) || Runtime::Current().Platform().IsNetworkReachable();
    // The empty address is caught here too, since Connect does not look at isInitialized.
    if (settings_.url.empty() || !reachable) {
        Later([onError] { onError(CloudErrorType::CannotConnect); });
        return;
    }
    HttpRequest request{"GET", fmt::format("{}/ping/{}", BaseUrl(), settings_.database), {}, {}};
    Http().Send(std::move(request), [this, connection, onCompleted = std::move(onCompleted),
                                     onError = std::move(onError)](HttpResponse response) {
        if (response.cancelled) {
            onError(CloudErrorType::Cancelled);
            return;
        }
        if (!response.Ok()) {
            // Logged only when an HTTP answer came; without one there is no status to show.
            if (response.answered) CloudLog().warn("the backup server does not answer its ping (HTTP {})", response.status);
            onError(CloudErrorType::CannotConnect);
            return;
        }
        // A Disconnect or a newer Connect in the meantime has the last word.
        if (connection == connection_) connected_ = true;
        // Runs for a superseded attempt too. A record operation started from it then depends on
        // the current connected_, not on this ping.
        onCompleted();
    });
}

// Changes local state only: nothing is sent and http_ is kept. Raising connection_ stops a ping
// still under way from setting connected_.
void CloudBackupManager::Disconnect() {
    connected_ = false;
    ++connection_;
}

// The answer handler holds only the two callbacks and does not look at connected_, so a Disconnect
// before the answer arrives leaves the outcome as it is.
void CloudBackupManager::CreateSaveData(const SaveData& saveData,
                                        std::function<void(std::string userCode, std::string password)> onCreated,
                                        OnError onError) {
    if (!IsConnected()) {
        Later([onError] { onError(CloudErrorType::InsertDataFailed); });
        return;
    }
    const int64_t now = Runtime::Current().Now().Ticks();
    HttpRequest request{"POST", OperationUrl("create"), CloudRecordCodec::EncodeCreate(saveData, now), {}};
    Http().Send(std::move(request),
                [onCreated = std::move(onCreated), onError = std::move(onError)](HttpResponse response) {
                    if (!response.Ok()) {
                        onError(Refused(response, CloudErrorType::InsertDataFailed));
                        return;
                    }
                    // A good status is not enough: without a readable code and password the device
                    // could not open the new record later, so this counts as a failed backup.
                    auto created = CloudRecordCodec::ParseCreated(response.body);
                    if (!created) {
                        CloudLog().warn("the answer to a first backup does not read: {}", created.error());
                        onError(CloudErrorType::InsertDataFailed);
                        return;
                    }
                    onCreated(std::move(created->userCode), std::move(created->password));
                });
}

// The code is checked ahead of the connection, so a malformed one gives DataNotFound even while
// disconnected.
void CloudBackupManager::SelectSaveDataByUserCode(const std::string& userCode, const std::string& password,
                                                  std::function<void(SaveData)> onLoadCompleted, OnError onError) {
    // A code the game cannot have made is no backup; the server is not asked.
    if (!CloudRecordCodec::IsValidUserCode(userCode)) {
        Later([onError] { onError(CloudErrorType::DataNotFound); });
        return;
    }
    if (!IsConnected()) {
        Later([onError] { onError(CloudErrorType::InsertDataFailed); });
        return;
    }
    const int64_t now = Runtime::Current().Now().Ticks();
    HttpRequest request{"POST", OperationUrl("restore"), CloudRecordCodec::EncodeRestore(userCode, password, now), {}};
    Http().Send(std::move(request), [userCode, password, onLoadCompleted = std::move(onLoadCompleted),
                                     onError = std::move(onError)](HttpResponse response) {
        if (!response.Ok()) {
            onError(Refused(response, CloudErrorType::InsertDataFailed));
            return;
        }
        auto parsed = CloudRecordCodec::ParseRecord(response.body);
        // Two cases meet here: parsed holds an error when the body does not read, and an empty
        // value when the server sent no record. Only the first has an error() to log.
        if (!parsed || !parsed->has_value()) {
            CloudLog().warn("backup record {} cannot be read: {}", userCode,
                            parsed ? std::string("the server sent none") : parsed.error());
            onError(CloudErrorType::InsertDataFailed);
            return;
        }
        CloudRecord& record = **parsed;
        // The strings are moved out of the record, which is not used afterwards. The code and
        // password are those of the request, and a record without suppressionDataList gives an
        // empty string.
        SaveData saveData(static_cast<int32_t>(record.dataVersion), userCode, password, std::move(record.settingData),
                          std::move(record.playerData), std::move(record.battleCharaOwnList),
                          std::move(record.supportCharaOwnList), std::move(record.itemOwnList),
                          std::move(record.achievedDataList), std::move(record.unlockedDataList),
                          record.suppressionDataList.value_or(std::string()));
        onLoadCompleted(std::move(saveData));
    });
}

// Sends the same kind of body as the select, but to "restored" instead of "restore". A malformed
// code ends in InsertDataFailed here, not in DataNotFound.
void CloudBackupManager::StampRestore(const std::string& userCode, const std::string& password,
                                      OnCompleted onCompleted, OnError onError) {
    if (!CloudRecordCodec::IsValidUserCode(userCode) || !IsConnected()) {
        Later([onError] { onError(CloudErrorType::InsertDataFailed); });
        return;
    }
    const int64_t now = Runtime::Current().Now().Ticks();
    HttpRequest request{"POST", OperationUrl("restored"), CloudRecordCodec::EncodeRestore(userCode, password, now), {}};
    Http().Send(std::move(request), [onCompleted = std::move(onCompleted), onError = std::move(onError)](
                                        HttpResponse response) {
        if (!response.Ok()) {
            onError(Refused(response, CloudErrorType::InsertDataFailed));
            return;
        }
        onCompleted();
    });
}

// saveData must already carry a valid user code. A refusal of the code or password arrives as
// PasswordIncorrect, which ReplaceBackUp relies on to start a new backup.
void CloudBackupManager::InsertOrUpdateSaveData(const SaveData& saveData, OnCompleted onCompleted, OnError onError) {
    if (!CloudRecordCodec::IsValidUserCode(saveData.UserCode()) || !IsConnected()) {
        Later([onError] { onError(CloudErrorType::InsertDataFailed); });
        return;
    }
    const int64_t now = Runtime::Current().Now().Ticks();
    HttpRequest request{"POST", OperationUrl("replace"), CloudRecordCodec::EncodeReplace(saveData, now), {}};
    Http().Send(std::move(request),
                [onCompleted = std::move(onCompleted), onError = std::move(onError)](HttpResponse response) {
                    if (!response.Ok()) {
                        onError(Refused(response, CloudErrorType::InsertDataFailed));
                        return;
                    }
                    onCompleted();
                });
}

}  // namespace Velmora
