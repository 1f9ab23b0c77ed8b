/*
 * Spreads the achievement checks over time as a chain of scheduled callbacks. Start collects the
 * ids and enters CheckChara, which handles one index and schedules itself for the next. Past the
 * last character it reports the backup count and passes on to CheckBoss, which walks the bosses
 * the same way. The pending callback holds the shared Run, so the id lists live as long as the
 * chain does.
 */
#include "meta/BattleAchievementCheck.h"

#include <memory>
#include <vector>

#include "core/GameManager.h"
#include "meta/AchievementManager.h"
#include "platform/Runtime.h"

namespace Velmora::BattleAchievementCheck {
namespace {

using CommonLibrary::AchievementManager;
using CommonLibrary::GameManager;

// The ids are taken when the check starts; each record is looked up again when its turn comes.
struct Run {
    // Not owned, and dereferenced at each step to schedule the next one.
    const Owner* owner;
    std::vector<int> charaIds;
    std::vector<int> bossIds;
};

void CheckBoss(std::shared_ptr<Run> run, size_t at) {
    if (at >= run->bossIds.size()) return;
    const int id = run->bossIds[at];
    for (const auto& info : GameManager::Instance().SuppressionInfoList()) {
        if (info.Id() != id) continue;
        AchievementManager::Instance().CheckBeatSuppressionEnemy(id, info.BeatCount());
        break;
    }
    // Scheduled even if no record matched, so a missing boss skips only its own check.
    Runtime::Current().Frames().Delay(*run->owner, kStepInterval, [run, at] { CheckBoss(run, at + 1); });
}

void CheckChara(std::shared_ptr<Run> run, size_t at) {
    auto& game = GameManager::Instance();
    auto& achievements = AchievementManager::Instance();
    auto& frames = Runtime::Current().Frames();
    // With two characters, indexes 0 and 1 are checked and 2 ends up here; with none, index 0 does
    // at once.
    if (at >= run->charaIds.size()) {
        achievements.CheckBackUp(game.PlayerInfo().BackUpCount());
        frames.NextFrame(*run->owner, [run] { CheckBoss(run, 0); });
        return;
    }
    const int id = run->charaIds[at];
    if (const auto* chara = game.GetBattleCharaOwnDataById(id)) {
        achievements.CheckBattleCharaLv(id, chara->Lv(), chara->ReviveCount());
        achievements.CheckBattleCharaSkillLv(id, chara->Attack2Lv());
        achievements.CheckBattleCharaSpecialSkillLv(id, chara->Attack3Lv());
    }
    frames.Delay(*run->owner, kStepInterval, [run, at] { CheckChara(run, at + 1); });
}

}  // namespace

void Start(const Owner& owner) {
    auto run = std::make_shared<Run>();
    run->owner = &owner;
    auto& game = GameManager::Instance();
    for (const auto* chara : game.BattleCharaOwnList()) run->charaIds.push_back(chara->Id());
    for (const auto& info : game.SuppressionInfoList()) run->bossIds.push_back(info.Id());
    CheckChara(std::move(run), 0);
}

}  // namespace Velmora::BattleAchievementCheck
