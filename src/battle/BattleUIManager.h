#pragma once
// The battle overlay screen ("BattleUI"): the two character panels with their skill buttons, the
// footer buttons, and the labels of the fight (enemy information, damage, skill name, cut-in, drop,
// boss banner, the upcoming-enemy strip).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "battle/BattleEnemyInfoController.h"
#include "battle/BattleEnemyQueueController.h"
#include "battle/BattleOverlay.h"
#include "battle/BattleSkillButtonController.h"
#include "platform/Math.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"

namespace Velmora {

class BattleUIManager : public Scene::Screen, public BattleOverlay {
public:
    static constexpr const char* kSceneName = "BattleUI";
    // The two character panels: their size, and how far their lower edges stand above the banner's
    // strip (the footer in between). What floats over the field keeps above their tops.
    static constexpr Vec2 kCharaPanelSize{360, 210};
    static constexpr float kCharaPanelLift = 120;
    // Where the enemy stands on screen, or nothing when it is behind the camera.
    using EnemyScreenPosition = std::function<std::optional<Vec2>()>;
    using SkillCallback = std::function<void(int number, CommonLibrary::BattleAttackType attackType)>;

    BattleUIManager();

    void Initialize(EnemyScreenPosition enemyPosition, SkillCallback onSkillInvoked, bool isSuppressionBattle);
    void EnableSkillButtons(bool isSkillButtonEnabled, bool isSpecialSkillButtonEnabled);
    void EnableFooterButtons(bool isCharaButtonEnabled, bool isExpeditionButtonEnabled, bool isSuppressionButtonEnabled,
                             bool isGachaButtonEnabled, bool isItemButtonEnabled);
    void SetSkillButton1Active(bool isActive) { SetSkillButtonActive(1, isActive); }
    void SetSkillButton2Active(bool isActive) { SetSkillButtonActive(2, isActive); }

    // BattleOverlay.
    void SetUpCharaUI(const BattleCharaData& charaData, int number) override;
    void UpdateCharaSkillUI(const BattleCharaData& charaData, int number, CommonLibrary::BattleAttackType attackType,
                            bool isLevelUp) override;
    void UpdateCharaSkillReservationText(const std::vector<SkillPlayQueueElement>& queueList) override;
    void SetSkillButtonActive(int number, bool isActive) override;
    void ShowOrHideMenuUI(bool isShow) override;
    void ShowSkillName(const std::string& skillName) override;
    void ShowCutin(int battleCharaId) override;
    void ShowDamage(const BattleDamageData& damageData) override;
    void CreateEnemyInfo(int enemyLv, const CurrentEnemyData& enemy) override;
    void UpdateEnemyInfoGauge(float hpRate, bool isDead) override;
    void ShowDrop(int exp, int gold, int crystal, bool isExpUp) override;
    // The gain label of a collected bonus pickup: the first of gold, crystals and an item that is
    // given, kept 20 units over the screen point `target` gives each frame.
    void ShowGetExtraBonusUI(int exp, int gold, int crystal, int itemId, int itemAmount,
                             std::function<std::optional<Vec2>()> target);
    void ShowBossAppearance(std::function<void()> onShown) override;
    void ShowSuppressionEnemyDied(std::function<void()> onEnd) override;
    void ShowSuppressionResult(bool isSuccess, std::function<void()> onEnd) override;

    BattleSkillButtonController& SkillButton(int number, CommonLibrary::BattleAttackType attackType);

private:
    // Keeps `node` at the enemy's on-screen place plus `up` units upwards, every frame. KeepClear also
    // keeps it on the field, clear of the header and the upcoming-enemy strip (the enemy's label);
    // UnderLabel moves it down as far as the label was pushed down.
    enum class Follow : uint8_t { Plain, KeepClear, UnderLabel };
    void FollowEnemy(UI::Node& node, float up, Follow follow = Follow::Plain);
    // Moves `node` onto the field clear of the header and the strip; the shift it took.
    Vec2 KeepClear(UI::Node& node);
    float labelPushedDown_ = 0;  // how far the enemy's label was pushed down this frame
    // Above the enemy's head: the damage numbers, and higher up its label, so that a number that has
    // risen to its highest still stays under the label's hit-point bar.
    static constexpr float kDamageUp = 70;
    static constexpr float kEnemyInfoUp = 210;
    void BuildFooter();

    UI::Node* menu_;
    UI::Node* labels_;
    std::array<UI::Node*, 2> charaPanels_{};
    std::array<std::unique_ptr<BattleSkillButtonController>, 4> skillButtons_;
    std::array<UI::Button*, 5> footerButtons_{};
    std::unique_ptr<BattleEnemyInfoController> enemyInfo_;
    std::unique_ptr<BattleEnemyQueueController> enemyQueue_;
    EnemyScreenPosition enemyPosition_;
    SkillCallback onSkillInvoked_;
    bool isSuppressionBattle_ = false;
    int damageCount_ = 0;
    // The footer menu loaded over the battle, until it is unloaded again.
    std::string openMenu_;
};

}  // namespace Velmora
