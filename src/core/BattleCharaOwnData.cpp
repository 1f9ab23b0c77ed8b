/*
 * Holds the growth rules of one owned character, from levels and skills to attendants and
 * expeditions. Increases check a cap first and leave the value alone once it is reached; a limit
 * break at its cap pays an item instead. Skill use counts and skill levels are stored masked and
 * must move together, since a level-up is worked out from both.
 */
#include "core/BattleCharaOwnData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "platform/Runtime.h"

namespace CommonLibrary {
namespace {

// Total uses at the start of skill level `lv`: level L needs L uses to reach L + 1.
int UsesAtStartOf(int lv) { return lv * (lv - 1) / 2; }

}  // namespace

// The character's own id starts at 1, while attendant and expedition ids start at 0, the value
// that stands for none.
Fields::Ranges ReadableRanges(const BattleCharaOwnData*) {
    static constexpr Fields::Range kRanges[] = {
        {"id", 1, Fields::kMaxId},
        // The level cap is 100 plus 2 per limit break (at most 25); skill levels stop at 99, seals at 15,
        // belongings at 99, protection at 10, revivals at 1.
        {"lv", 1, Fields::kMaxLv},
        {"limitBreakCount", 0, Fields::kMaxLv},
        {"attack2UsedCount", 0, Fields::kMaxCount},
        {"attack2Lv", 1, Fields::kMaxLv},
        {"attack3UsedCount", 0, Fields::kMaxCount},
        {"attack3Lv", 1, Fields::kMaxLv},
        {"attendant1Id", 0, Fields::kMaxId},
        {"attendant2Id", 0, Fields::kMaxId},
        {"sealReleasedCount", 0, Fields::kMaxLv},
        {"belongingsLv", 1, Fields::kMaxLv},
        {"belongingsCount", 0, Fields::kMaxCount},
        {"expeditingId", 0, Fields::kMaxId},
        {"reviveCount", 0, Fields::kMaxLv},
        {"protectionLv", 0, Fields::kMaxLv},
    };
    return kRanges;
}

VELMORA_RECORD_JSON_IMPL(BattleCharaOwnData, VELMORA_BATTLECHARAOWNDATA_FIELDS)

BattleCharaOwnData::BattleCharaOwnData(int charaId) {
    SetId(charaId);
    // Levels start at 1, the lowest value their readable ranges accept. For skills this also fits
    // a use count of zero, as level 1 starts at 0 uses.
    SetLv(1);
    SetAttack2Lv(1);
    SetAttack3Lv(1);
    SetBelongingsLv(1);
}

void BattleCharaOwnData::LvUp() {
    if (Lv() < MaxLv()) SetLv(Lv() + 1);
}

// Counts one use and returns true only when it raises the skill's level. Level 3 starts at 3 total
// uses and needs 3 more: the fifth use gives 5 - 3 = 2 and changes nothing further, the sixth
// gives 3 and moves the skill to level 4.
bool BattleCharaOwnData::IncreaseSkillUsedCount(BattleAttackType attackType) {
    int32_t* usedField = nullptr;
    int32_t* lvField = nullptr;
    if (attackType == BattleAttackType::Skill) {
        usedField = &attack2UsedCount;
        lvField = &attack2Lv;
    } else if (attackType == BattleAttackType::SpecialSkill) {
        usedField = &attack3UsedCount;
        lvField = &attack3Lv;
    } else {
        return false;
    }
    const int level = Define::GetXor(*lvField);
    // At the top level the use is not counted either, so the stored total stops there.
    if (level >= Define::SKILL_MAX_LV) return false;
    const int used = Fields::CountUp(Define::GetXor(*usedField));
    *usedField = Define::GetXor(used);
    // The test is for equality, which works because the count rises one use at a time. Code that
    // sets the count or the level elsewhere must keep the count below the next threshold.
    if (used - UsesAtStartOf(level) != level) return false;
    *lvField = Define::GetXor(level + 1);
    return true;
}

// Progress within the level: 5 total uses at level 3 give 2 of the 3 needed.
int BattleCharaOwnData::Attack2UsedCountInNowLv() const { return Attack2UsedCount() - UsesAtStartOf(Attack2Lv()); }
int BattleCharaOwnData::Attack3UsedCountInNowLv() const { return Attack3UsedCount() - UsesAtStartOf(Attack3Lv()); }

int BattleCharaOwnData::AttendantSlotCount() const { return (isAttendant1Open ? 1 : 0) + (isAttendant2Open ? 1 : 0); }

void BattleCharaOwnData::OpenAttendantSlot(int slotIndex) {
    if (slotIndex == 0) isAttendant1Open = true;
    if (slotIndex == 1) isAttendant2Open = true;
}

// Slots are numbered 0 and 1; another index changes nothing.
void BattleCharaOwnData::SetAttendant(int slotIndex, int supportCharaId) {
    if (slotIndex == 0) SetAttendant1Id(supportCharaId);
    if (slotIndex == 1) SetAttendant2Id(supportCharaId);
}

// Both slots are checked, so an id held in both is cleared from both.
void BattleCharaOwnData::DetachSpecificAttendant(int supportCharaId) {
    if (Attendant1Id() == supportCharaId) SetAttendant1Id(0);
    if (Attendant2Id() == supportCharaId) SetAttendant2Id(0);
}

void BattleCharaOwnData::IncreateLimitBreakCount() {
    if (LimitBreakCount() < Define::MAX_BATTLECHARA_LIMITBREAK_COUNT) {
        SetLimitBreakCount(LimitBreakCount() + 1);
    } else {
        // The count stays at its cap and the player receives one bonus item for the surplus limit
        // break.
        GameManager::Instance().AddItemOwnData(Define::MAX_LIMITBREAK_BONUS_ITEM_ID, 1);
    }
}

void BattleCharaOwnData::IncreaseReleaseSealCount() {
    if (SealReleasedCount() < Define::MAX_RELEASE_SEAL_LV) SetSealReleasedCount(SealReleasedCount() + 1);
}

void BattleCharaOwnData::IncreaseBelongingsLv() {
    if (BelongingsLv() < Define::MAX_BELONGINGS_LV) SetBelongingsLv(BelongingsLv() + 1);
}

// A stored value above the cap reads as the cap, which also makes the check in IncreateReviveCount
// hold for it.
int BattleCharaOwnData::ReviveCount() const {
    return std::min(Fields::ReadLate(reviveCount), Define::MAX_REVIVE_COUNT);
}

void BattleCharaOwnData::IncreateReviveCount() {
    // Leaving here also skips the level reset, so a refused revival does not cost the character
    // its level.
    if (ReviveCount() >= Define::MAX_REVIVE_COUNT) return;
    SetReviveCount(ReviveCount() + 1);
    SetLv(1);
}

int BattleCharaOwnData::ProtectionLv() const {
    return std::clamp(Fields::ReadLate(protectionLv), 0, Define::MAX_PROTECTION_LV);
}

void BattleCharaOwnData::IncreaseProtectionLv() {
    if (!IsProtectionLvMax()) SetProtectionLv(ProtectionLv() + 1);
}

void BattleCharaOwnData::SetExpedition(int placeId, int seconds) {
    SetExpeditingId(placeId);
    // Stored as the moment of return, not as time remaining, so nothing has to count it down.
    SetExpeditionEndTime((Velmora::Runtime::Current().Now() + Velmora::TimeSpan::FromSeconds(seconds)).Ticks());
    isExpeditionFinished = false;
}

// Id, end time and finished flag are reset together, so no trace of the old trip carries into the
// next.
void BattleCharaOwnData::ClearExpedition() {
    SetExpeditingId(0);
    SetExpeditionEndTime(0);
    isExpeditionFinished = false;
}

}  // namespace CommonLibrary
