/*
 * Keeps one view per achievement row and moves each achievement from open to reached to claimed.
 * The public checks supply a condition type and a test to Check, which writes newly reached ids to
 * GameManager, refreshes their views and hands them to the listener as one batch. ObtainReward
 * does the last step, granting the reward and marking the record. GameManager's records are the
 * authority and the views hold copies, so code that changes a record refreshes its view
 * afterwards.
 */
#include "meta/AchievementManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "meta/RewardGrant.h"
#include "platform/Runtime.h"

namespace CommonLibrary {

AchievementManager& AchievementManager::Instance() { return Velmora::Runtime::Current().Singleton<AchievementManager>(); }

// The views are all built here, and nothing in the class adds or removes one later. That matters
// because AchievementList, GetAchievementDataById and the listener's batch give out pointers into
// this vector, which a reallocation would leave dangling. The ids are sorted because
// HasUnObtainedAchievement searches them with a binary search.
AchievementManager::AchievementManager() {
    const auto& rows = Velmora::Master::MasterDataManager::Instance().AchievementMaster().param;
    achievementList_.reserve(rows.size());
    for (const auto& row : rows) achievementList_.emplace_back(row);
    tableIds_.reserve(achievementList_.size());
    for (const auto& data : achievementList_) tableIds_.push_back(data.Id());
    std::sort(tableIds_.begin(), tableIds_.end());
}

std::vector<AchievementData*> AchievementManager::AchievementList() {
    // Fetched once, so the prerequisite test of each row works on the same list instead of asking
    // GameManager again per row.
    const std::vector<int> achievedIds = GameManager::Instance().AchievedAchievementIdList();
    std::vector<AchievementData*> list;
    for (auto& data : achievementList_) {
        if (data.IsValid(achievedIds)) list.push_back(&data);
    }
    // Compares claimed state first, then reached state, then orderNo. A claimed row with order 1,
    // an open row with order 2 and a claimable row with order 3 come out as 3, 2, 1. Rows equal in
    // all three keep their table order.
    std::stable_sort(list.begin(), list.end(), [](const AchievementData* a, const AchievementData* b) {
        if (a->IsObtained() != b->IsObtained()) return !a->IsObtained();
        if (a->IsAchieved() != b->IsAchieved()) return a->IsAchieved();
        return a->Master().OrderNo() < b->Master().OrderNo();
    });
    return list;
}

// Returns null for an id that has no table row.
AchievementData* AchievementManager::GetAchievementDataById(int id) {
    for (auto& data : achievementList_) {
        if (data.Id() == id) return &data;
    }
    return nullptr;
}

// Skips the claimed records at the front and scans only the rest. With records claimed, claimed,
// waiting, the prefix becomes 2 and later calls start at the third record until it is claimed too.
bool AchievementManager::HasUnObtainedAchievement() const {
    // Asked every frame by the header's badge: the records say it even when a restore has replaced
    // them behind the views.
    const auto& game = GameManager::Instance();
    const auto& records = game.AchievedInfoList();
    // A changed generation means the records were replaced, so what was known about the front of
    // the old list no longer holds and counting restarts at 0.
    if (claimedGeneration_ != game.AchievedListGeneration()) {
        claimedGeneration_ = game.AchievedListGeneration();
        claimedPrefix_ = 0;
    }
    // Keeps the prefix within the list. If it were 5 with only 3 records left, records later added
    // at positions 3 and 4 would be skipped as claimed.
    claimedPrefix_ = std::min(claimedPrefix_, records.size());
    while (claimedPrefix_ < records.size() && records[claimedPrefix_].IsObtained()) ++claimedPrefix_;
    for (size_t i = claimedPrefix_; i < records.size(); ++i) {
        const auto& info = records[i];
        // A waiting record whose id is not in the table does not count: there is no view to claim
        // it through, so the badge could never be cleared.
        if (!info.IsObtained() && std::binary_search(tableIds_.begin(), tableIds_.end(), info.Id())) return true;
    }
    return false;
}

void AchievementManager::RefreshAll() {
    for (auto& data : achievementList_) data.Refresh();
}

// The first Refresh makes the test use the current record, so a second call for the same
// achievement returns false even through an outdated view. The last Refresh lets the caller see
// the claimed state at once.
bool AchievementManager::ObtainReward(AchievementData& data) {
    data.Refresh();
    if (!data.IsAchievedButNotObtained()) return false;
    const auto& m = data.Master();
    RewardGrant::Grant(static_cast<RewardType>(m.RewardType()), m.RewardId(), m.RewardQuantity());
    GameManager::Instance().SetAchievementObtained(data.Id());
    data.Refresh();
    return true;
}

// Works in two passes: collect the open, unreached rows of this condition, then test and reach
// them. Openness is judged by the ids read at the start, so reaching one row does not open another
// within the same call.
void AchievementManager::Check(AchievementConditionType type,
                               const std::function<bool(const AchievementData&)>& passes) {
    auto& game = GameManager::Instance();
    const std::vector<int> achievedIds = game.AchievedAchievementIdList();
    const int condition = static_cast<int>(type);
    std::vector<AchievementData*> candidates;
    for (auto& data : achievementList_) {
        if (data.Master().ConditionId() != condition) continue;
        // The view may be older than the record (a restore replaces the records): ask the record.
        if (game.GetAchievedInfoById(data.Id()) != nullptr) {
            // Already reached according to the records, so only the outdated view is corrected.
            // The row stays out of the batch and is not announced again.
            if (!data.IsAchieved()) data.Refresh();
            continue;
        }
        if (data.IsValid(achievedIds)) candidates.push_back(&data);
    }
    std::vector<AchievementData*> batch;
    for (AchievementData* data : candidates) {
        if (!passes(*data)) continue;
        game.SetAchieved(data->Id());
        data->Refresh();
        batch.push_back(data);
    }
    // Called once, after every record and view of the batch is updated, so the listener sees them
    // all as reached. With nothing new it is not called.
    if (!batch.empty() && onAchieved_) onAchieved_(batch);
}

// The value has to be at least the row's threshold: 10 passes a threshold of 10, 9 does not. With
// an id given, a row with sub-condition 3 accepts only id 3, and one with 0 accepts any id.
// Without an id the sub-condition is ignored.
void AchievementManager::CheckValue(AchievementConditionType type, int value, std::optional<int> id) {
    Check(type, [value, id](const AchievementData& data) {
        const auto& m = data.Master();
        if (value < m.ConditionValue()) return false;
        return !id || m.SubConditionValue() == 0 || m.SubConditionValue() == *id;
    });
}

// The report itself is enough: the row's threshold and sub-condition are not looked at.
void AchievementManager::CheckOnce(AchievementConditionType type) {
    Check(type, [](const AchievementData&) { return true; });
}

void AchievementManager::CheckEnemyDefeatCount(int enemyDefeatCount) {
    CheckValue(AchievementConditionType::DefeatEnemy, enemyDefeatCount, std::nullopt);
}

// Cannot use CheckValue because a revive overrides the level test. For a threshold of 50, level 1
// with one revive passes and level 49 with none fails; the character still has to match the
// sub-condition.
void AchievementManager::CheckBattleCharaLv(int charaId, int lv, int reviveCount) {
    // A character that has been revived has passed every level once.
    Check(AchievementConditionType::BattleCharaLv, [=](const AchievementData& data) {
        const auto& m = data.Master();
        if (reviveCount <= 0 && lv < m.ConditionValue()) return false;
        return m.SubConditionValue() == 0 || m.SubConditionValue() == charaId;
    });
}

void AchievementManager::CheckBattleCharaSkillLv(int charaId, int skillLv) {
    CheckValue(AchievementConditionType::BattleCharaSkillLv, skillLv, charaId);
}

void AchievementManager::CheckBattleCharaSpecialSkillLv(int charaId, int specialSkillLv) {
    CheckValue(AchievementConditionType::BattleCharaSpecialSkillLv, specialSkillLv, charaId);
}

void AchievementManager::CheckSupportCharaLv(int charaId, int lv) {
    CheckValue(AchievementConditionType::SupportCharaLv, lv, charaId);
}

void AchievementManager::CheckBattleCharaCount(int battleCharaCount) {
    CheckValue(AchievementConditionType::BattleCharaCount, battleCharaCount, std::nullopt);
}

void AchievementManager::CheckSupportCharaCount(int supportCharaCount) {
    CheckValue(AchievementConditionType::SupportCharaCount, supportCharaCount, std::nullopt);
}

void AchievementManager::CheckTakeGacha() { CheckOnce(AchievementConditionType::TakeGacha); }
void AchievementManager::CheckToToExpedition() { CheckOnce(AchievementConditionType::GoToExpedition); }
void AchievementManager::CheckPurchaseItem() { CheckOnce(AchievementConditionType::PurchaseItem); }
void AchievementManager::CheckSetSupportChara() { CheckOnce(AchievementConditionType::SetSupportChara); }
void AchievementManager::CheckReleaseSeal() { CheckOnce(AchievementConditionType::ReleaseSeal); }
void AchievementManager::CheckBelongingsLvUp() { CheckOnce(AchievementConditionType::BelongingLvUp); }
void AchievementManager::CheckAwakening() { CheckOnce(AchievementConditionType::Awakening); }

void AchievementManager::CheckBackUp(int backUpCount) {
    CheckValue(AchievementConditionType::BackUp, backUpCount, std::nullopt);
}

void AchievementManager::CheckBeatSuppressionEnemy(int suppressionEnemyId, int beatCount) {
    CheckValue(AchievementConditionType::BeatSuppressionEnemy, beatCount, suppressionEnemyId);
}

void AchievementManager::CheckTotalPlayMinutes(int totalPlayMinutes) {
    CheckValue(AchievementConditionType::TotalPlayMinutes, totalPlayMinutes, std::nullopt);
}

}  // namespace CommonLibrary
