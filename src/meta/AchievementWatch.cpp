/*
 * Registers three watches with the frame scheduler, all under the caller's owner. Each pairs a
 * function that reads a value from a manager with one that passes that value on, to the header
 * badge or to an achievement check.
 */
#include "meta/AchievementWatch.h"

#include "core/GameManager.h"
#include "meta/AchievementManager.h"
#include "platform/Runtime.h"
#include "presentation/HeaderManager.h"

namespace Velmora::AchievementWatch {

using CommonLibrary::AchievementManager;
using CommonLibrary::GameManager;

void Start(const Owner& owner) {
    auto& frames = Runtime::Current().Frames();
    frames.Watch<bool>(
        owner, [] { return AchievementManager::Instance().HasUnObtainedAchievement(); },
        [](const bool& waiting) { HeaderManager::Instance().SetAchievementBadgeVisible(waiting); });
    // Every character ever obtained counts, evolved support characters too.
    frames.Watch<size_t>(
        owner, [] { return GameManager::Instance().StoredBattleCharaOwnList().size(); },
        [](const size_t& count) { AchievementManager::Instance().CheckBattleCharaCount(static_cast<int>(count)); });
    // Kept apart from the battle character watch, because the two counts go to different
    // achievement checks.
    frames.Watch<size_t>(
        owner, [] { return GameManager::Instance().StoredSupportCharaOwnList().size(); },
        [](const size_t& count) { AchievementManager::Instance().CheckSupportCharaCount(static_cast<int>(count)); });
}

}  // namespace Velmora::AchievementWatch
