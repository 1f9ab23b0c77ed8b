#pragma once
// The simulator's feature tests: a save made ready the way a test needs it, then days of sessions
// played on it by the auto player.
#include <filesystem>
#include <functional>
#include <string_view>

#include "core/GameManager.h"
#include "platform/Runtime.h"
#include "sim/GameSimulator.h"
#include "sim/PlayPlan.h"

namespace Velmora::Testing {

// Writes the save in `save` as `prepare` leaves the game there (a new game, when there is none yet), the
// game's clock at `start`.
inline void PrepareSave(const std::filesystem::path& save, DateTime start,
                        const std::function<void(CommonLibrary::GameManager&)>& prepare) {
    auto runtime = Runtime::Headless(save, start, 1);
    auto& game = CommonLibrary::GameManager::Instance();
    prepare(game);
    game.SaveDataImmediately();
}

// A player who has been through the tutorial, for features that come only after it.
inline void PastTheTutorial(CommonLibrary::GameManager& game) { game.PlayerInfo().SetIsTutorialEnd(true); }

// Four characters to spare for the expeditions, everyone at level 60, and the ladder far enough for
// the first suppression boss.
inline void ReadyForExpeditionsAndTheFirstBoss(CommonLibrary::GameManager& game) {
    for (int id : {3, 4, 5, 6}) game.AddBattleCharaOwnData(id);
    for (auto* chara : game.BattleCharaOwnList()) chara->SetLv(60);
    game.PlayerInfo().SetEnemyLv(150);
}

// An auto-played run on the save in `save` from `start`: `days` days of the daily `sessions`
// ("60m@08:00,60m@21:00").
inline GameSimulator::Options AutoPlayedDays(const std::filesystem::path& save, DateTime start,
                                             std::string_view sessions, int days = 1) {
    GameSimulator::Options options;
    options.dataDir = save;
    options.now = start;
    options.plan = *Sim::PlayPlan::ParseDaily(sessions);
    options.days = days;
    options.autoPlay = true;
    return options;
}

}  // namespace Velmora::Testing
