#pragma once
// The battle screen's part of a suppression fight: the suppression header, the countdown (once a
// second while the boss stands, standing still while a skill's camera work plays and 0.75 s after),
// the time-over and the player's leave.
#include "battle/BattleCharaManager.h"
#include "battle/EnemyManager.h"
#include "platform/Owner.h"

namespace Velmora {

class SuppressionBattleController : public Owner {
public:
    static constexpr double kCountDownSeconds = 1.0;

    SuppressionBattleController(BattleCharaManager& charaManager, EnemyManager& enemyManager);
    void Initialize();

private:
    void CountDown();

    BattleCharaManager& charaManager_;
    EnemyManager& enemyManager_;
    double runningSeconds_ = 0;
};

}  // namespace Velmora
