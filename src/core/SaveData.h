#pragma once
// One cloud backup as the game state manager and the cloud client pass it: the format version, the
// key and password of the record and the JSON texts of the device's eight records.
#include <cstdint>
#include <string>
#include <utility>

namespace Velmora {

#define VELMORA_SAVEDATA_TEXTS(F) \
    F(UserCode)                   \
    F(Password)                   \
    F(SettingData)                \
    F(PlayerData)                 \
    F(BattleCharaOwnList)         \
    F(SupportCharaOwnList)        \
    F(ItemOwnList)                \
    F(AchievedDataList)           \
    F(UnlockedDataList)           \
    F(SuppressionDataList)

class SaveData {
public:
    SaveData() = default;
#define VELMORA_SAVEDATA_PARAM_(Name) , std::string Name##Text
#define VELMORA_SAVEDATA_INIT_(Name) , Name##_(std::move(Name##Text))
    SaveData(int32_t dataVersion VELMORA_SAVEDATA_TEXTS(VELMORA_SAVEDATA_PARAM_))
        : DataVersion_(dataVersion) VELMORA_SAVEDATA_TEXTS(VELMORA_SAVEDATA_INIT_) {}
#undef VELMORA_SAVEDATA_PARAM_
#undef VELMORA_SAVEDATA_INIT_

    int32_t DataVersion() const { return DataVersion_; }
    void SetDataVersion(int32_t value) { DataVersion_ = value; }
#define VELMORA_SAVEDATA_ACCESSORS_(Name)               \
    const std::string& Name() const { return Name##_; } \
    void Set##Name(std::string value) { Name##_ = std::move(value); }
    VELMORA_SAVEDATA_TEXTS(VELMORA_SAVEDATA_ACCESSORS_)
#undef VELMORA_SAVEDATA_ACCESSORS_

    bool operator==(const SaveData&) const = default;

private:
    int32_t DataVersion_ = 0;
#define VELMORA_SAVEDATA_MEMBER_(Name) std::string Name##_;
    VELMORA_SAVEDATA_TEXTS(VELMORA_SAVEDATA_MEMBER_)
#undef VELMORA_SAVEDATA_MEMBER_
};

}  // namespace Velmora
