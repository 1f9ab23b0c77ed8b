#pragma once
// The runtime view of one achievement: its table row and the player's record of it, read when the
// view is built and again by Refresh.
#include <optional>
#include <span>
#include <string>

#include "core/AchievedInfo.h"
#include "master/AchievementMaster.h"

namespace CommonLibrary {

class AchievementData {
public:
    using Param = Velmora::Master::AchievementMaster::Param;

    explicit AchievementData(const Param& master);

    const Param& Master() const { return *master_; }
    int Id() const { return master_->Id(); }
    bool IsAchieved() const { return achievedInfo_.has_value(); }
    bool IsObtained() const { return achievedInfo_ && achievedInfo_->IsObtained(); }
    bool IsAchievedButNotObtained() const { return achievedInfo_ && !achievedInfo_->IsObtained(); }
    // Open to the player: no prerequisite, or the prerequisite has been reached (claimed or not).
    bool IsValid() const;
    bool IsValid(std::span<const int> achievedIds) const;
    // Re-reads the player's record.
    void Refresh();

    // The title shown in the list and the toast: the name with {0} = the threshold.
    std::string Title() const;

private:
    const Param* master_;
    std::optional<AchievedInfo> achievedInfo_;
};

}  // namespace CommonLibrary
