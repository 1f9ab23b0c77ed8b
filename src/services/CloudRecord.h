#pragma once
// The backup record as the database holds it under SaveData/<user code>, and the bodies the client
// sends to the backup server's operations and reads back. Tick counts travel as decimal texts (a
// plain JSON number loses precision above 2^53 on the server); a record comes back in AceBase's
// transport form {"val": …, "map": {path: type}} with its ticks marked "bigint", and is read without
// a detour through floating point. The server never hands out a record's password.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/SaveData.h"
#include "platform/Result.h"

namespace Velmora {

struct CloudRecord {
    int64_t dataVersion = 0;
    std::string settingData;
    std::string playerData;
    std::string battleCharaOwnList;
    std::string supportCharaOwnList;
    std::string itemOwnList;
    std::string achievedDataList;
    std::string unlockedDataList;
    std::optional<std::string> suppressionDataList;
    std::optional<int64_t> backUpDateTime;
    std::optional<int64_t> restoreDateTime;
};

class CloudRecordCodec {
public:
    CloudRecordCodec() = delete;

    // The body of a first backup: the record without a code or password (the server chooses both).
    static std::string EncodeCreate(const SaveData& saveData, int64_t backUpTicks);
    // The body that replaces the whole record of saveData's user code, opened with its password.
    static std::string EncodeReplace(const SaveData& saveData, int64_t backUpTicks);
    // The body of a restore and of its stamp: the code, the password and the device's time.
    static std::string EncodeRestore(std::string_view userCode, std::string_view password, int64_t nowTicks);

    struct Created {
        std::string userCode;
        std::string password;
    };
    // The answer to a first backup: the code and password the server chose, both digits.
    static Result<Created> ParseCreated(std::string_view response);
    // The answer of a restore: nothing when the node does not exist, an error naming the child when
    // the record is not one the game wrote.
    static Result<std::optional<CloudRecord>> ParseRecord(std::string_view response);
    // The name of the refusal in a server's answer ({"error": NAME}), empty when there is none.
    static std::string ParseRefusal(std::string_view response);

    // Whether a typed user code is a key the game could have made: digits only, never a path.
    static bool IsValidUserCode(std::string_view userCode);
};

}  // namespace Velmora
