#pragma once
// The battle screen ("Battle"), the game's home screen: it loads its overlay and wires the battle
// characters, the enemy ladder, the overlay, the header and the lifecycle's watchers in a fixed
// order, and draws the 3D field.
#include <cstdint>
#include <memory>
#include <optional>

#include "battle/BattleCharaManager.h"
#include "battle/BattleFieldView.h"
#include "battle/EnemyManager.h"
#include "platform/scene/Screen.h"

namespace Velmora {

class BattleUIManager;
class InBattleBonusManager;
class SuppressionBattleController;

class BattleManager : public Scene::Screen {
public:
    static constexpr const char* kSceneName = "Battle";
    static constexpr double kCheckAchievementDelay = 1.5;

    BattleManager();
    ~BattleManager() override;
    void Start() override;
    void Initialize();
    // The achievements of what the player already has, spread over time: characters, backups, bosses.
    void CheckAchievement();

    // Null until the overlay has loaded.
    BattleCharaManager* CharaManager() const { return charaManager_.get(); }
    EnemyManager* Enemies() const { return enemyManager_.get(); }
    InBattleBonusManager* Bonuses() const { return bonuses_.get(); }
    BattleUIManager* UI() const { return ui_; }
    const BattleFieldView& FieldView() const { return *fieldView_; }
    bool IsLoginBonusPopupOpen() const { return isLoginBonusPopupOpen_; }
    // The field's lights burn (the 3D view is on: no menu screen covers the battle).
    bool AreLightsOn() const { return lightsOn_; }

private:
    void OnOverlayLoaded();
    void InstallWatches();

    std::unique_ptr<BattleFieldView> fieldView_;
    std::unique_ptr<BattleCharaManager> charaManager_;
    std::unique_ptr<EnemyManager> enemyManager_;
    std::unique_ptr<InBattleBonusManager> bonuses_;  // on the characters' field: goes before it
    std::unique_ptr<SuppressionBattleController> suppression_;
    BattleUIManager* ui_ = nullptr;
    bool isLoginBonusPopupOpen_ = false;
    // Every label that follows the enemy asks for its place; it is worked out once a frame.
    int64_t enemyScreenFrame_ = -1;
    std::optional<Vec2> enemyScreenPosition_;
    bool lightsOn_ = true;
    bool viewOn_ = true;
};

}  // namespace Velmora
