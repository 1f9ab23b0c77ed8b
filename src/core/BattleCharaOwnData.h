/*
 * Describes an owned battle character as one record whose stored fields come from a single macro
 * list. The class expands that list twice, first into public accessors and then into private
 * members, so a row added to the list reaches both. Rules such as the level cap and the expedition
 * state are computed from those fields on each call instead of being stored.
 */
#pragma once
// One owned battle character: level, limit breaks, skills, support slots, seal, belongings,
// expedition, revive and protection jewel.
#include "core/Enumerations.h"
#include "core/RecordFields.h"

namespace CommonLibrary {

// Each row gives the value type, the storage kind, the member name and the accessor name. The two
// MaskedLate rows have their getters declared by hand further down, and a class can't declare the
// same getter twice, so moving such a row to Masked or Plain also means looking at those
// declarations.
#define VELMORA_BATTLECHARAOWNDATA_FIELDS(F)                   \
    F(Int, Masked, id, Id)                                     \
    F(Int, Masked, lv, Lv)                                     \
    F(Int, Masked, limitBreakCount, LimitBreakCount)           \
    F(Int, Masked, attack2UsedCount, Attack2UsedCount)         \
    F(Int, Masked, attack2Lv, Attack2Lv)                       \
    F(Int, Masked, attack3UsedCount, Attack3UsedCount)         \
    F(Int, Masked, attack3Lv, Attack3Lv)                       \
    F(Bool, Plain, isAttendant1Open, IsAttendant1Open)         \
    F(Int, Masked, attendant1Id, Attendant1Id)                 \
    F(Bool, Plain, isAttendant2Open, IsAttendant2Open)         \
    F(Int, Masked, attendant2Id, Attendant2Id)                 \
    F(Int, Masked, sealReleasedCount, SealReleasedCount)       \
    F(Int, Masked, belongingsLv, BelongingsLv)                 \
    F(Int, Masked, belongingsCount, BelongingsCount)           \
    F(Int, Masked, expeditingId, ExpeditingId)                 \
    F(Time, Masked, expeditionEndTime, ExpeditionEnd)          \
    F(Bool, Plain, isExpeditionFinished, IsExpeditionFinished) \
    F(Int, MaskedLate, reviveCount, ReviveCount)               \
    F(Int, MaskedLate, protectionLv, ProtectionLv)

class BattleCharaOwnData {
public:
    BattleCharaOwnData() = default;
    // A newly obtained character.
    explicit BattleCharaOwnData(int charaId);

    VELMORA_BATTLECHARAOWNDATA_FIELDS(VELMORA_RECORD_ACCESSORS)
    VELMORA_RECORD_JSON_DECL(BattleCharaOwnData)

    int MaxLv() const { return Define::GetBattleCharaLimitBreakCountMaxLv(LimitBreakCount()); }
    void LvUp();

    // Counts one use of the shot (Skill) or spell card (SpecialSkill); true when it levelled up.
    bool IncreaseSkillUsedCount(BattleAttackType attackType);
    int Attack2UsedCountInNowLv() const;
    int Attack3UsedCountInNowLv() const;

    int AttendantSlotCount() const;
    void OpenAttendantSlot(int slotIndex);
    void SetAttendant(int slotIndex, int supportCharaId);
    void DetachSpecificAttendant(int supportCharaId);

    // At the cap the player gets one MAX_LIMITBREAK_BONUS_ITEM_ID instead.
    void IncreateLimitBreakCount();
    void IncreaseReleaseSealCount();
    void IncreaseBelongingsLv();

    int ReviveCount() const;
    void IncreateReviveCount();
    int ProtectionLv() const;
    // Compares with >= so that a stored level above the cap of 10 still counts as full.
    bool IsProtectionLvMax() const { return ProtectionLv() >= Define::MAX_PROTECTION_LV; }
    void IncreaseProtectionLv();

    // Stays true after SetExpeditionFinished, which only raises a flag and leaves the place id
    // alone. A finished expedition is therefore still an expedition until the id itself is reset.
    bool IsExpediting() const { return ExpeditingId() > 0; }
    void SetExpedition(int placeId, int seconds);
    void SetExpeditionFinished() { isExpeditionFinished = true; }
    void ClearExpedition();

private:
    VELMORA_BATTLECHARAOWNDATA_FIELDS(VELMORA_RECORD_MEMBER)
};

}  // namespace CommonLibrary
