/*
 * Joins a table row, held by pointer and so required to outlive the view, with a copy of the
 * player's record that can go stale until Refresh runs.
 */
#include "meta/AchievementData.h"

#include <algorithm>
#include <string>

#include "core/GameManager.h"

namespace CommonLibrary {

AchievementData::AchievementData(const Param& master) : master_(&master) { Refresh(); }

void AchievementData::Refresh() {
    const AchievedInfo* record = GameManager::Instance().GetAchievedInfoById(master_->Id());
    achievedInfo_ = record ? std::optional<AchievedInfo>(*record) : std::nullopt;
}

bool AchievementData::IsValid() const {
    if (master_->TriggerId() == 0) return true;
    return GameManager::Instance().GetAchievedInfoById(master_->TriggerId()) != nullptr;
}

// Same rule against a list the caller fetched once, which spares a record lookup per achievement.
bool AchievementData::IsValid(std::span<const int> achievedIds) const {
    if (master_->TriggerId() == 0) return true;
    return std::find(achievedIds.begin(), achievedIds.end(), master_->TriggerId()) != achievedIds.end();
}

std::string AchievementData::Title() const {
    // The name carries the threshold as "{0}".
    std::string title = master_->Name();
    const std::string value = std::to_string(master_->ConditionValue());
    // The search resumes after the inserted digits, so replaced text is not scanned again.
    for (size_t at = title.find("{0}"); at != std::string::npos; at = title.find("{0}", at + value.size())) {
        title.replace(at, 3, value);
    }
    return title;
}

}  // namespace CommonLibrary
