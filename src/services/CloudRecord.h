#pragma once
// The backup record as the database holds it under SaveData/<user code>, and the bodies the client
// sends and reads. The database speaks AceBase's transport form {"val": …, "map": {path: type}}: a
// 64-bit tick count travels as a decimal text marked "bigint" (a plain JSON number loses precision
// above 2^53 on the server), and is read back without a detour through floating point.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/SaveData.h"
#include "platform/Result.h"

namespace Velmora {

struct CloudRecord {
    int64_t dataVersion = 0;
    // Empty when the record has none: no password matches it.
    std::string password;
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

    // The body of the one update of "SaveData" that replaces the whole record of saveData's user code.
    static std::string EncodeBackupUpdate(const SaveData& saveData, int64_t backUpTicks);
    // The body of the update of "SaveData/<user code>" that stamps the time of a restore.
    static std::string EncodeRestoreStamp(int64_t restoreTicks);

    // The answer to a read of a node: whether it exists.
    static Result<bool> ParseExists(std::string_view response);
    // The answer to a read of SaveData/<user code>: nothing when the node does not exist, an error
    // naming the child when the record is not one the game wrote.
    static Result<std::optional<CloudRecord>> ParseRecord(std::string_view response);

    // Whether a typed user code is a key the game could have made: digits only, never a path.
    static bool IsValidUserCode(std::string_view userCode);
};

}  // namespace Velmora
