/*
 * Keeps one player's saved state: login counts, balances, the sallying pair, the place on the
 * enemy ladder, and the shop, boost and backup times. Times are stored as ticks taken from the
 * runtime clock and compared with it again when queried. Additions to a balance go through a cap,
 * and only what really arrived reaches earned_ and the lifetime statistics. Two call orders
 * matter: a suppression sally must be followed by its restore, and backup codes count as fixed
 * only after a backup has been recorded.
 */
#include "core/PlayerInfo.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/RandomUtils.h"
#include "core/StatisticsRecorder.h"
#include "master/MasterDataManager.h"
#include "platform/Random.h"
#include "platform/Runtime.h"

namespace CommonLibrary {
namespace {
// Does not ask HasCurrent first, unlike CountEarned, so the methods that use the clock expect a
// running game.
Velmora::DateTime Now() { return Velmora::Runtime::Current().Now(); }
// What the player earned goes into the lifetime statistics too (a record read by a tool without a
// running game has none).
void CountEarned(int exp, int gold, int crystals) {
    if (exp + gold + crystals > 0 && Velmora::Runtime::HasCurrent()) {
        StatisticsRecorder::Instance().Earned(exp, gold, crystals);
    }
}
}  // namespace

// The unnamed pointer is never read; its type alone selects this overload. For the two backup
// strings the bounds are lengths, and for the character ids 0 is allowed because it marks an empty
// slot.
Fields::Ranges ReadableRanges(const PlayerInfo*) {
    static constexpr Fields::Range kRanges[] = {
        {"consecutiveLoginCount", 0, Fields::kMaxCount},
        {"totalLoginCount", 0, Fields::kMaxCount},
        {"totalPlayMinutes", 0, Fields::kMaxCount},
        // Balances have no range: their sums are capped and computed wide, and additions take negative
        // amounts too.
        {"battleCharaId1", 0, Fields::kMaxId},
        {"battleCharaId2", 0, Fields::kMaxId},
        // Remaining seconds of a skill cool-down: a few minutes at most.
        {"chara1SkillCooltime", -Fields::kMaxCooltimeSeconds, Fields::kMaxCooltimeSeconds},
        {"chara1SpecialSkillCooltime", -Fields::kMaxCooltimeSeconds, Fields::kMaxCooltimeSeconds},
        {"chara2SkillCooltime", -Fields::kMaxCooltimeSeconds, Fields::kMaxCooltimeSeconds},
        {"chara2SpecialSkillCooltime", -Fields::kMaxCooltimeSeconds, Fields::kMaxCooltimeSeconds},
        // One level per defeated enemy, however long the player plays.
        {"enemyLv", 1, Fields::kMaxCount},
        {"battlingEnemyEncountId", 1, Fields::kMaxId},
        {"enemyLapCount", 0, Fields::kMaxCount},
        {"backUpCount", 0, Fields::kMaxCount},
        // The backup's user code and password: ten and four digits once made, empty before.
        {"backUpUserCode", 0, 10},
        {"backUpPassword", 0, 4},
    };
    return kRanges;
}

VELMORA_RECORD_JSON_IMPL(PlayerInfo, VELMORA_PLAYERINFO_FIELDS)

void PlayerInfo::Initialize() {
    *this = PlayerInfo();
    // Has to come after the assignment above, which puts back the defaults of the whole object and
    // would wipe anything set earlier.
    SetLastLoginTime(Now().Ticks());
    SetConsecutiveLoginCount(1);
    SetTotalLoginCount(1);
    SetBattleCharaId1(1);
    SetBattleCharaId2(2);
    SetEnemyLv(1);
    SetBattlingEnemyEncountId(1);
    SetBattlingEnemyHp(1);
}

bool PlayerInfo::Login() {
    const Velmora::DateTime now = Now();
    // Both sides are cut to their date first, so calendar days count and not elapsed hours: 23:59
    // to 00:01 gives 1, 00:01 to 23:59 on the same day gives 0. The old login time must be read
    // here, before it is overwritten below.
    const int64_t days = (now.Date() - LastLoginDateTime().Date()).Ticks() / Velmora::TimeSpan::kTicksPerDay;
    const bool newDay = days > 0;
    if (newDay) SetTotalLoginCount(Fields::CountUp(TotalLoginCount()));
    if (days == 1) {
        SetConsecutiveLoginCount(Fields::CountUp(ConsecutiveLoginCount()));
    } else if (days > 1) {
        SetConsecutiveLoginCount(0);
    }
    SetLastLoginTime(now.Ticks());
    return newDay;
}

void PlayerInfo::IncreasePlayMinutes() { SetTotalPlayMinutes(Fields::CountUp(TotalPlayMinutes())); }

void PlayerInfo::IncreaseGold(int amount) {
    const int before = Gold();
    SetGold(Fields::AddCapped(before, amount, Define::MAX_GOLD));
    // Measured from the balance and not from amount: with 10 left below the cap, adding 50 counts
    // as 10 earned. A negative amount lowers the balance but counts as 0.
    const int earned = std::max(0, Gold() - before);
    earned_.gold += earned;
    CountEarned(0, earned, 0);
}
void PlayerInfo::IncreaseExp(int amount) {
    const int before = Exp();
    SetExp(Fields::AddCapped(before, amount, Define::MAX_EXP));
    const int earned = std::max(0, Exp() - before);
    earned_.exp += earned;
    CountEarned(earned, 0, 0);
}
void PlayerInfo::IncreaseCrystal(int amount) {
    const int before = CrystalCount();
    SetCrystalCount(Fields::AddCapped(before, amount, Define::MAX_CRYSTAL));
    const int earned = std::max(0, CrystalCount() - before);
    earned_.crystals += earned;
    CountEarned(0, 0, earned);
}
// Spending leaves earned_ and the statistics alone, so those stay totals of income. The balance is
// not checked here.
void PlayerInfo::UseGold(int amount) { SetGold(Fields::SubtractUnfloored(Gold(), amount)); }
void PlayerInfo::UseExp(int amount) { SetExp(Fields::SubtractUnfloored(Exp(), amount)); }
void PlayerInfo::UseCrystal(int amount) { SetCrystalCount(Fields::SubtractUnfloored(CrystalCount(), amount)); }

// Works as a toggle: a character already in a slot is taken out, otherwise it goes into the first
// empty slot. With slots 3 and 5, passing 3 gives 0 and 5, and passing 7 next gives 7 and 5. When
// both slots are taken, a new character is ignored.
void PlayerInfo::SetSallyBattleChara(int charaId) {
    if (charaId == BattleCharaId1()) {
        SetBattleCharaId1(0);
    } else if (charaId == BattleCharaId2()) {
        SetBattleCharaId2(0);
    } else if (BattleCharaId1() == 0) {
        SetBattleCharaId1(charaId);
    } else if (BattleCharaId2() == 0) {
        SetBattleCharaId2(charaId);
    }
}

void PlayerInfo::SetSallyBattleCharas(int charaId1, int charaId2) {
    SetBattleCharaId1(charaId1);
    SetBattleCharaId2(charaId2);
}

void PlayerInfo::SetSallyBattleCharaForSuppression(int charaId1, int charaId2) {
    // The normal pair must be saved before the slots are overwritten. A second call before
    // RestoreNormalBattleChara would save the suppression pair in its place.
    tempBattleCharaId1 = BattleCharaId1();
    tempBattleCharaId2 = BattleCharaId2();
    isSuppressionSally = true;
    SetSallyBattleCharas(charaId1, charaId2);
}

void PlayerInfo::RestoreNormalBattleChara() {
    SetSallyBattleCharas(tempBattleCharaId1, tempBattleCharaId2);
    tempBattleCharaId1 = 0;
    tempBattleCharaId2 = 0;
    isSuppressionSally = false;
}

// An id of 0 matches an empty slot, so pass a real character id.
bool PlayerInfo::IsSallying(int charaId) const { return charaId == BattleCharaId1() || charaId == BattleCharaId2(); }

bool PlayerInfo::IsBattleCharaOccupied() const { return BattleCharaId1() > 0 && BattleCharaId2() > 0; }

void PlayerInfo::GoOnToNextEnemy() {
    // The table's row count serves as the last encounter id, which relies on ids running 1..N.
    // With 50 rows, going on from 50 gives 51, which wraps to 1 and adds a lap, while the enemy
    // level keeps climbing.
    const int ladderLength = static_cast<int>(Velmora::Master::MasterDataManager::Instance().EnemyEncountMaster().param.size());
    SetEnemyLv(Fields::CountUp(EnemyLv()));
    SetBattlingEnemyEncountId(BattlingEnemyEncountId() + 1);
    if (BattlingEnemyEncountId() > ladderLength) {
        SetBattlingEnemyEncountId(1);
        SetEnemyLapCount(Fields::CountUp(EnemyLapCount()));
    }
}

bool PlayerInfo::IsEnemyLvRandomBGMChangeValid() const { return EnemyLv() % Define::RANDOM_BGM_CHANGE_ENEMY_LV == 0; }

void PlayerInfo::SetShopRefreshTime() {
    SetNextShopRefreshTime((Now() + Velmora::TimeSpan::FromMinutes(Define::SHOP_REFRESH_DURATION)).Ticks());
}

void PlayerInfo::AddPurchasedProductId(int productId) {
    if (!IsPurchased(productId)) purchasedProductIdList.push_back(productId);
}

bool PlayerInfo::IsPurchased(int productId) const {
    return std::find(purchasedProductIdList.begin(), purchasedProductIdList.end(), productId) !=
           purchasedProductIdList.end();
}

// Counts from now and replaces the old end: 30 minutes bought with 20 left end in 30, not 50.
void PlayerInfo::SetExpUpTime(int minutes) {
    SetExpUpEndTime((Now() + Velmora::TimeSpan::FromMinutes(minutes)).Ticks());
}

bool PlayerInfo::IsWithInExpUpTime() const { return Now() <= ExpUpEndDateTime(); }

void PlayerInfo::GenerateBackUpUserCodeAndPassword() {
    // Both lengths must stay within the ranges in ReadableRanges, at most 10 and 4.
    backUpUserCode =
        RandomUtils::GenerateRandomPassword(Define::BACKUP_USERCODE_LENGTH, Define::BACKUP_USERCODE_PASSWORD_CHARS);
    backUpPassword =
        RandomUtils::GenerateRandomPassword(Define::BACKUP_PASSWORD_LENGTH, Define::BACKUP_USERCODE_PASSWORD_CHARS);
}

bool PlayerInfo::IsBackUpUserCodeAndPasswordFixed() const {
    // Generating the codes is not enough; the count rises only in UpdateBackUpInfo.
    return !backUpUserCode.empty() && !backUpPassword.empty() && BackUpCount() > 0;
}

void PlayerInfo::UpdateBackUpInfo() {
    SetNextBackUpValidTime((Now() + Velmora::TimeSpan::FromHours(Define::BACKUP_MIN_DURATION)).Ticks());
    SetBackUpCount(Fields::CountUp(BackUpCount()));
}

bool PlayerInfo::IsWithInNextBackUpTime() const { return Now() <= NextBackUpValidDateTime(); }

// Exact opposite of IsWithInNextBackUpTime: at the very tick of the stored time the wait still
// holds, and one tick later a backup is allowed.
bool PlayerInfo::IsBackUpValidTime() const { return NextBackUpValidDateTime() < Now(); }

}  // namespace CommonLibrary
