#pragma once
// The view of one support character: its owned record and master row, and the buffs it lends.
// Built from an id wherever needed and never kept, so it always shows the current records.
#include <string>
#include <vector>

#include "battle/BuffData.h"
#include "core/SupportCharaOwnData.h"
#include "master/SupportCharaMaster.h"

namespace Velmora {

class SupportCharaData {
public:
    explicit SupportCharaData(int supportCharaId);
    SupportCharaData(CommonLibrary::SupportCharaOwnData* ownData, const Master::SupportCharaMaster::Param* master)
        : ownData_(ownData), master_(master) {}

    int Id() const { return master_ != nullptr ? master_->Id() : 0; }
    bool IsDataValid() const { return ownData_ != nullptr && master_ != nullptr; }
    bool IsOwned() const { return ownData_ != nullptr; }
    CommonLibrary::SupportCharaOwnData* OwnData() const { return ownData_; }
    const Master::SupportCharaMaster::Param* Master() const { return master_; }

    bool IsEvolvable() const;
    bool IsEvolved() const;
    bool IsMaxLv() const;

    // The first buff, and the second once it is open; empty for a view that is not valid.
    std::vector<CommonLibrary::BuffData> UsableBuffList() const;
    int Buff1EffectValue() const;
    int Buff2EffectValue() const;
    std::string FirstBuff() const;
    std::string SecondBuff() const;
    std::vector<std::string> UsableSupportEffectArray() const;
    int GetNextLvupExpCost() const;

private:
    CommonLibrary::BuffData Buff1() const;
    CommonLibrary::BuffData Buff2() const;

    CommonLibrary::SupportCharaOwnData* ownData_ = nullptr;
    const Master::SupportCharaMaster::Param* master_ = nullptr;
};

}  // namespace Velmora
