#pragma once
// The player's progress: currencies, the battle pair, the enemy ladder, shop, backup and login state.
#include <string>
#include <vector>

#include "core/RecordFields.h"

namespace CommonLibrary {

#define VELMORA_PLAYERINFO_FIELDS(F)                                       \
    F(Bool, Plain, isTutorialEnd, IsTutorialEnd)                           \
    F(Time, Masked, lastLoginTime, LastLogin)                              \
    F(Int, Masked, consecutiveLoginCount, ConsecutiveLoginCount)           \
    F(Int, Masked, totalLoginCount, TotalLoginCount)                       \
    F(Time, Masked, backGroundTime, BackGround)                            \
    F(Int, Masked, totalPlayMinutes, TotalPlayMinutes)                     \
    F(Int, Masked, exp, Exp)                                               \
    F(Int, Masked, gold, Gold)                                             \
    F(Int, Masked, crystalCount, CrystalCount)                             \
    F(Int, Masked, battleCharaId1, BattleCharaId1)                         \
    F(Int, Masked, battleCharaId2, BattleCharaId2)                         \
    F(Int, Masked, chara1SkillCooltime, Chara1SkillCooltime)               \
    F(Int, Masked, chara1SpecialSkillCooltime, Chara1SpecialSkillCooltime) \
    F(Int, Masked, chara2SkillCooltime, Chara2SkillCooltime)               \
    F(Int, Masked, chara2SpecialSkillCooltime, Chara2SpecialSkillCooltime) \
    F(Int, Masked, enemyLv, EnemyLv)                                       \
    F(Int, Masked, battlingEnemyEncountId, BattlingEnemyEncountId)         \
    F(Int, Masked, enemyLapCount, EnemyLapCount)                           \
    F(Int, Masked, battlingEnemyHp, BattlingEnemyHp)                       \
    F(Time, Masked, nextShopRefreshTime, NextShopRefresh)                  \
    F(IntList, Plain, purchasableProductIdList, PurchasableProductIdList)  \
    F(IntList, Plain, purchasedProductIdList, PurchasedProductIdList)      \
    F(Time, Masked, expUpEndTime, ExpUpEnd)                                \
    F(Int, Plain, playingBgmId, PlayingBgmId)                              \
    F(Text, Plain, backUpUserCode, BackUpUserCode)                         \
    F(Text, Plain, backUpPassword, BackUpPassword)                         \
    F(Time, Masked, nextBackUpValidTime, NextBackUpValid)                  \
    F(Int, Masked, backUpCount, BackUpCount)                               \
    F(Bool, Plain, hasRequestReviewShown, HasRequestReviewShown)

class PlayerInfo {
public:
    VELMORA_PLAYERINFO_FIELDS(VELMORA_RECORD_ACCESSORS)
    VELMORA_RECORD_JSON_DECL(PlayerInfo)

    // The battle pair set aside during a suppression battle; held in memory only.
    int TempBattleCharaId1() const { return tempBattleCharaId1; }
    int TempBattleCharaId2() const { return tempBattleCharaId2; }
    // Between SetSallyBattleCharaForSuppression and RestoreNormalBattleChara.
    bool IsSuppressionSally() const { return isSuppressionSally; }

    // What the Increase calls have added since the game started (after the caps), held in memory only:
    // what the player earned, whatever was spent meanwhile.
    struct Earned {
        int64_t exp = 0;
        int64_t gold = 0;
        int64_t crystals = 0;
    };
    const Earned& EarnedSinceStart() const { return earned_; }

    // The values of a new player.
    void Initialize();
    // Counts a login day; true when a new calendar day began (a login bonus is due).
    bool Login();
    void IncreasePlayMinutes();

    void IncreaseGold(int amount);
    void IncreaseExp(int amount);
    void IncreaseCrystal(int amount);
    // No clamp: callers check the balance first.
    void UseGold(int amount);
    void UseExp(int amount);
    void UseCrystal(int amount);

    void SetSallyBattleChara(int charaId);
    void SetSallyBattleCharas(int charaId1, int charaId2);
    void SetSallyBattleCharaForSuppression(int charaId1, int charaId2);
    void RestoreNormalBattleChara();
    bool IsSallying(int charaId) const;
    bool IsBattleCharaOccupied() const;

    bool IsEnemyLvRandomBGMChangeValid() const;
    // The next enemy: the level rises by one and the ladder position by one, wrapping past the last
    // position of the ladder (EnemyEncountMaster) to 1 with one more lap.
    void GoOnToNextEnemy();
    bool IsPlayingBgmRandom() const { return playingBgmId == 0; }

    void SetShopRefreshTime();
    void ClearPurchasedProductIdList() { purchasedProductIdList.clear(); }
    void AddPurchasedProductId(int productId);
    bool IsPurchased(int productId) const;

    void SetExpUpTime(int minutes);
    bool IsWithInExpUpTime() const;

    void GenerateBackUpUserCodeAndPassword();
    bool IsBackUpUserCodeAndPasswordFixed() const;
    void UpdateBackUpInfo();
    bool IsWithInNextBackUpTime() const;
    bool IsBackUpValidTime() const;

private:
    VELMORA_PLAYERINFO_FIELDS(VELMORA_RECORD_MEMBER)
    int tempBattleCharaId1 = 0;
    int tempBattleCharaId2 = 0;
    bool isSuppressionSally = false;
    Earned earned_;
};

}  // namespace CommonLibrary
