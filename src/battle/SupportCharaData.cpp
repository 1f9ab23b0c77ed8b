/*
 * Joins the player's record of a support character with its master row and derives levels, buffs
 * and texts from the two. Either pointer may be null: the record for a character not owned, the
 * row for an unknown id. The public methods check what they need and fall back to false, 0 or
 * empty.
 */
#include "battle/SupportCharaData.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "master/MasterDataManager.h"

namespace Velmora {

using CommonLibrary::BuffData;
using CommonLibrary::Define;
using CommonLibrary::SupportEffectTargetType;
using CommonLibrary::SupportEffectType;

SupportCharaData::SupportCharaData(int supportCharaId)
    : ownData_(CommonLibrary::GameManager::Instance().GetSupportCharaOwnDataById(supportCharaId)),
      master_(Master::MasterDataManager::Instance().GetSupportCharaMasterById(supportCharaId)) {}

bool SupportCharaData::IsEvolvable() const { return master_ != nullptr && master_->EvolveToCharaId() > 0; }

// A record marked as evolved counts only if the master row names a character to evolve into.
bool SupportCharaData::IsEvolved() const { return IsEvolvable() && ownData_ != nullptr && ownData_->IsEvolved(); }

bool SupportCharaData::IsMaxLv() const { return ownData_ != nullptr && ownData_->Lv() >= ownData_->MaxLv(); }

// Reads both pointers unchecked, as Buff2 does, so callers test IsDataValid first.
BuffData SupportCharaData::Buff1() const {
    return BuffData(static_cast<SupportEffectType>(master_->Effect1()),
                    static_cast<SupportEffectTargetType>(master_->Effect1Target()),
                    Define::GetLinearParameter(master_->InitEffect1(), master_->Effect1UpRate(), ownData_->Lv()));
}

BuffData SupportCharaData::Buff2() const {
    return BuffData(static_cast<SupportEffectType>(master_->Effect2()),
                    static_cast<SupportEffectTargetType>(master_->Effect2Target()),
                    Define::GetLinearParameter(master_->InitEffect2(), master_->Effect2UpRate(), ownData_->Lv()));
}

std::vector<BuffData> SupportCharaData::UsableBuffList() const {
    std::vector<BuffData> list;
    if (!IsDataValid()) return list;
    list.push_back(Buff1());
    // The first buff stays at index 0, and the second follows only once the record has opened it.
    if (ownData_->IsSecondEffectOpen()) list.push_back(Buff2());
    return list;
}

int SupportCharaData::Buff1EffectValue() const { return IsDataValid() ? Buff1().EffectValue() : 0; }

int SupportCharaData::Buff2EffectValue() const {
    return IsDataValid() && ownData_->IsSecondEffectOpen() ? Buff2().EffectValue() : 0;
}

// Needs only the master row, so the text is also available for a character not owned.
std::string SupportCharaData::FirstBuff() const {
    if (master_ == nullptr) return {};
    return fmt::format(
        "{}({})", Define::GetSupportEffectName(static_cast<SupportEffectType>(master_->Effect1())),
        Define::GetSupportEffectTargetName(static_cast<SupportEffectTargetType>(master_->Effect1Target())));
}

// Gives the text even while the second effect is closed; UsableSupportEffectArray is the one that
// checks.
std::string SupportCharaData::SecondBuff() const {
    if (master_ == nullptr) return {};
    return fmt::format(
        "{}({})", Define::GetSupportEffectName(static_cast<SupportEffectType>(master_->Effect2())),
        Define::GetSupportEffectTargetName(static_cast<SupportEffectTargetType>(master_->Effect2Target())));
}

std::vector<std::string> SupportCharaData::UsableSupportEffectArray() const {
    std::vector<std::string> texts;
    if (!IsDataValid()) return texts;
    texts.push_back(FirstBuff());
    if (ownData_->IsSecondEffectOpen()) texts.push_back(SecondBuff());
    return texts;
}

// Follows from the current level alone; 0 means the character is not owned.
int SupportCharaData::GetNextLvupExpCost() const {
    if (ownData_ == nullptr) return 0;
    return Define::GetSupportCharaNextLvUpCost(ownData_->Lv());
}

}  // namespace Velmora
