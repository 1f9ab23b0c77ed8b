#pragma once
// The fighting view of one battle character. Every number is derived on demand from the owned record,
// the master row, the protection-jewel track and the buffs in the list, so the view always shows the
// current records; only the buff list is its own.
#include <string>
#include <vector>

#include "battle/BuffData.h"
#include "battle/RequiredItemData.h"
#include "battle/SupportCharaData.h"
#include "core/BattleCharaOwnData.h"
#include "master/BattleCharaMaster.h"
#include "master/ProtectionJewelMaster.h"

namespace Velmora {

class BattleCharaData {
public:
    using ProtectionRow = Master::ProtectionJewelMaster::Param;

    explicit BattleCharaData(int battleCharaId);
    BattleCharaData(CommonLibrary::BattleCharaOwnData* ownData, const Master::BattleCharaMaster::Param* master);

    int Id() const { return master_ != nullptr ? master_->Id() : 0; }
    bool IsDataValid() const { return ownData_ != nullptr && master_ != nullptr; }
    bool IsOwned() const { return ownData_ != nullptr; }
    CommonLibrary::BattleCharaOwnData* OwnData() const { return ownData_; }
    const Master::BattleCharaMaster::Param* Master() const { return master_; }
    const std::vector<CommonLibrary::BuffData>& BuffList() const { return buffList_; }

    int Attack() const;
    int Speed() const;
    int Dex() const;
    int Luck() const;

    float FastAttackDuration() const;
    float LateAttackDuration() const;
    // Drawn anew at each call, both ends included.
    float AttackDuration() const;
    float Skill2CoolTime() const;
    float Skill3CoolTime() const;
    float SkillAttackRate() const;
    float SpecialSkillAttackRate() const;
    float Attack1EffectAdvRate() const;
    float Attack2EffectAdvRate() const;
    float Attack3EffectAdvRate() const;
    float AdditionalAdvDamageRate() const;
    float AdditionalDisAdvDamageRate() const;
    float AdditionalCriticalDamageRate() const;

    float GetReduceShotCooltime() const;
    float GetReduceSpellCardCooltime() const;
    // Per mille.
    int GetCriticalUpPercent() const;
    int GetExpeditionSuccessPercent() const;
    int GetExpeditionItemUp() const;
    int GetCharaExpUpBuff() const;
    int GetExpeditionRareRateUpPercent() const;
    float GetParameterBuffUpRate(CommonLibrary::ParameterType parameterType) const;
    float GetAffectedProtectionValue(CommonLibrary::ProtectionJewelEffectType effectType) const;
    std::vector<const ProtectionRow*> AffectedProtectionList() const;

    bool IsCopyShotSpellcardChara() const;
    bool IsMaxLv() const;
    bool IsMaxReleaseSealLv() const;
    bool IsMaxBelongingsLv() const;
    bool IsMaxReviveCount() const;
    bool IsRevivableLv() const;
    bool IsRevived() const;
    SupportCharaData SupportChara1() const;
    SupportCharaData SupportChara2() const;

    std::string GetAttackEffectString() const;
    int GetNextLvupExpCost() const;
    int GetNextReleaseSealItemQuantity() const;
    int GetNextBelongingsLvUpQuantity() const;
    std::vector<CommonLibrary::RequiredItemData> GetReleaseSupportRequiredItemList(int slotIndex) const;
    std::vector<CommonLibrary::RequiredItemData> GetNextLvProtectionJewelItemList() const;
    bool IsExpeditionPlaceAdvantage(int placeId) const;

    bool IsAppropriateSupportEffectTarget(const CommonLibrary::BuffData& buffData, bool isOwn) const;
    void AddOwnBuff();
    void AddPartnersBuff(const BattleCharaData& partnerBattleChara);
    void ClearBuff() { buffList_.clear(); }

private:
    int BuffSum(CommonLibrary::SupportEffectType type) const;
    void AddBuffsOf(const BattleCharaData& holder, bool isOwn);
    // The whole track of the character, ordered by lv; fetched once, the owned level is read live.
    const std::vector<const ProtectionRow*>& Track() const;

    std::vector<CommonLibrary::BuffData> buffList_;
    CommonLibrary::BattleCharaOwnData* ownData_ = nullptr;
    const Master::BattleCharaMaster::Param* master_ = nullptr;
    mutable std::vector<const ProtectionRow*> track_;
    mutable bool trackLoaded_ = false;
};

}  // namespace Velmora
