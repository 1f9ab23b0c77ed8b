/*
 * Runs the clock of a suppression fight and links the header to the battle. Initialize registers a
 * watch on the skill camera and a per-frame countdown; the watch raises or lowers the stop flag in
 * the model, and the countdown obeys it. When the last second goes, the enemy manager is told that
 * time is over.
 */
#include "suppression/SuppressionBattleController.h"

#include "battle/BattleModel.h"
#include "platform/Runtime.h"
#include "suppression/SuppressionBattleModel.h"
#include "suppression/SuppressionHeaderManager.h"

namespace Velmora {

SuppressionBattleController::SuppressionBattleController(BattleCharaManager& charaManager, EnemyManager& enemyManager)
    : charaManager_(charaManager), enemyManager_(enemyManager) {}

void SuppressionBattleController::Initialize() {
    auto& header = SuppressionHeaderManager::Instance();
    header.Initialize();
    // The header is a shared instance and can still hold this callback after the controller is
    // gone, so the token is checked before any member is used.
    header.OnEscaped = [this, alive = Token()] {
        if (!alive.expired()) enemyManager_.LeaveSuppression();
    };
    auto& frames = Runtime::Current().Frames();
    // The manager's flag stays up until 0.75 s after the camera work has ended.
    frames.Watch<bool>(
        *this, [this] { return charaManager_.IsSkillCameraWorkPlaying(); },
        [](const bool& playing) {
            SuppressionBattleModel::Instance().SetRestTimeCountDownStopped(playing);
            SuppressionHeaderManager::Instance().ShowOrHideMenuUI(!playing);
        });
    frames.EveryFrame(*this, [this] { CountDown(); });
}

void SuppressionBattleController::CountDown() {
    auto& model = SuppressionBattleModel::Instance();
    if (!model.IsSuppressionBattle() || enemyManager_.IsSuppressionFightOver()) return;
    const CurrentEnemyData* boss = BattleModel::Instance().GetCurrentEnemyData();
    if (boss == nullptr || !boss->IsAlive()) return;
    if (!model.IsWithInTimeLimit() || model.IsRestTimeCountDownStopped()) return;
    // Only the seconds the fight really runs count; a stop keeps what had built up.
    runningSeconds_ += Runtime::Current().Frames().DeltaTime();
    if (runningSeconds_ < kCountDownSeconds) return;
    // Subtracting keeps the remainder, so no time is lost: 0.99 plus a frame of 0.03 gives 1.02,
    // and 0.02 carries over. One frame takes off at most one second; the rest waits for the next
    // frame.
    runningSeconds_ -= kCountDownSeconds;
    model.DecreaseRestTimeSecond();
    // Reached once per fight, since from the next frame on the time limit check above returns
    // early.
    if (!model.IsWithInTimeLimit()) enemyManager_.SetSuppressionTimeOver();
}

}  // namespace Velmora
