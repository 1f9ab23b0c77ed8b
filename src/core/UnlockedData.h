/*
 * Pairs an unlocked id with its type, which is held as an int and handed out as an enum.
 */
#pragma once
// One unlocked thing (a music track); the type comes first in the stored text.
#include "core/Enumerations.h"
#include "core/RecordFields.h"

namespace CommonLibrary {

// The stem UnlockDataTypeInt leaves the name UnlockDataType free for the typed getter below.
#define VELMORA_UNLOCKEDDATA_FIELDS(F)               \
    F(Int, Plain, unlockDataType, UnlockDataTypeInt) \
    F(Int, Masked, id, Id)

class UnlockedData {
public:
    UnlockedData() = default;
    UnlockedData(int unlockedId, ::CommonLibrary::UnlockDataType type) {
        SetId(unlockedId);
        // This field is plain and is assigned directly, whereas the masked id goes through its
        // setter.
        unlockDataType = static_cast<int>(type);
    }

    VELMORA_UNLOCKEDDATA_FIELDS(VELMORA_RECORD_ACCESSORS)
    VELMORA_RECORD_JSON_DECL(UnlockedData)

    ::CommonLibrary::UnlockDataType UnlockDataType() const {
        return static_cast<::CommonLibrary::UnlockDataType>(unlockDataType);
    }
    bool IsBgm() const { return UnlockDataType() == ::CommonLibrary::UnlockDataType::Bgm; }

private:
    VELMORA_UNLOCKEDDATA_FIELDS(VELMORA_RECORD_MEMBER)
};

}  // namespace CommonLibrary
