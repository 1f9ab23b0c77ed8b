/*
 * Connects the game state to the header badge and the achievement checks. Install subscribes to
 * the start message, and Start then registers three frame watches, each pairing a function that
 * reads a value with one that passes it on. The subscription and watches all hang on the owner
 * kept in this singleton.
 */
#include "meta/AchievementWatch.h"

#include "core/GameManager.h"
#include "core/GameStateMessages.h"
#include "meta/AchievementManager.h"
#include "platform/MessageBus.h"
#include "platform/Runtime.h"
#include "presentation/HeaderManager.h"

namespace Velmora {

using CommonLibrary::AchievementManager;
using CommonLibrary::GameManager;

AchievementWatch& AchievementWatch::Instance() { return Runtime::Current().Singleton<AchievementWatch>(); }

void AchievementWatch::Install() {
    auto& watch = Instance();
    MessageBus::Instance().Subscribe<CommonLibrary::GameStateStartedMessage>(
        watch.owner_, [&watch](const CommonLibrary::GameStateStartedMessage&) { watch.Start(); });
    // Asks whether GameManager exists before touching it, since Instance could create it as a side
    // effect.
    if (Runtime::Current().HasSingleton<GameManager>()) watch.Start();
}

void AchievementWatch::Start() {
    // Start can be reached both from Install and from a start message; without this flag the
    // watches would be registered twice.
    if (started_) return;
    started_ = true;
    auto& frames = Runtime::Current().Frames();
    frames.Watch<bool>(
        owner_, [] { return AchievementManager::Instance().HasUnObtainedAchievement(); },
        [](const bool& waiting) { HeaderManager::Instance().SetAchievementBadgeVisible(waiting); });
    // Every character ever obtained counts, evolved support characters too.
    frames.Watch<size_t>(
        owner_, [] { return GameManager::Instance().StoredBattleCharaOwnList().size(); },
        [](const size_t& count) { AchievementManager::Instance().CheckBattleCharaCount(static_cast<int>(count)); });
    frames.Watch<size_t>(
        owner_, [] { return GameManager::Instance().StoredSupportCharaOwnList().size(); },
        [](const size_t& count) { AchievementManager::Instance().CheckSupportCharaCount(static_cast<int>(count)); });
}

}  // namespace Velmora
