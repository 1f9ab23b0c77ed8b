/*
 * One field list expands into the accessors, the members and, in the source file, the JSON
 * conversion, so a new field is added there once.
 */
#pragma once
// One achievement reached, and whether its reward has been collected.
#include "core/RecordFields.h"

namespace CommonLibrary {

#define VELMORA_ACHIEVEDINFO_FIELDS(F) \
    F(Int, Masked, id, Id)             \
    F(Bool, Plain, isObtained, IsObtained)

class AchievedInfo {
public:
    AchievedInfo() = default;
    AchievedInfo(int achievementId, bool obtained) {
        // The id is a masked field, so it goes through its setter.
        SetId(achievementId);
        isObtained = obtained;
    }

    VELMORA_ACHIEVEDINFO_FIELDS(VELMORA_RECORD_ACCESSORS)
    VELMORA_RECORD_JSON_DECL(AchievedInfo)

    void SetObtained() { isObtained = true; }

private:
    VELMORA_ACHIEVEDINFO_FIELDS(VELMORA_RECORD_MEMBER)
};

}  // namespace CommonLibrary
