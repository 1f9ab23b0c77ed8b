#include "battle/BattleManager.h"

#include "battle/BattleModel.h"
#include "battle/BattleUIManager.h"
#include "battle/InBattleBonusManager.h"
#include "core/GameManager.h"
#include "core/AppLifecycle.h"
#include "expedition/ExpeditionProcessor.h"
#include "meta/AchievementManager.h"
#include "meta/BattleAchievementCheck.h"
#include "meta/BgmManager.h"
#include "meta/TutorialManager.h"
#include "platform/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Stage.h"
#include "presentation/BattleLifecycle.h"
#include "presentation/HeaderManager.h"
#include "presentation/ScreenInitialization.h"
#include "presentation/TransitionManager.h"
#include "suppression/SuppressionBattleController.h"
#include "suppression/SuppressionBattleModel.h"

namespace Velmora {

using CommonLibrary::BattleAttackType;
using CommonLibrary::GameManager;

BattleManager::BattleManager() : Scene::Screen(kSceneName), fieldView_(std::make_unique<BattleFieldView>()) {
    Root().Stretch();
}

BattleManager::~BattleManager() = default;

void BattleManager::Start() {
    ScreenInitialization::Register(*this, [this] { Initialize(); });
}

void BattleManager::Initialize() {
    CommonLibrary::AppLifecycle::Instance().SetSuppressionBattleQuery(
        [] { return SuppressionBattleModel::Instance().IsSuppressionBattle(); });
    // The view flag outlives the screen: a menu that left the battle for a suppression fight (or a
    // restore) never closed over it, and this fresh screen has nothing on top.
    BattleModel::Instance().SetBattleViewActive(true);
    ExpeditionProcessor::FinishEndedExpeditions();
    const auto& settings = GameManager::Instance().SettingInfo();
    fieldView_->SetSky(static_cast<Render::Sky>(static_cast<int>(settings.SkyboxType())));
    fieldView_->SetFieldId(settings.FieldId());
    // The stage may outlive this screen: the source checks that the screen is still there.
    UI::Stage::Instance().SetSceneSource([this, alive = Token()](Render::Scene3D& scene) {
        // Nothing of the field is drawn while a menu screen covers it.
        if (alive.expired() || !viewOn_) {
            scene.enabled = false;
            return;
        }
        // The environment settings change the field and the sky at once; read as each frame is drawn.
        const auto& shown = GameManager::Instance().SettingInfo();
        fieldView_->SetSky(static_cast<Render::Sky>(static_cast<int>(shown.SkyboxType())));
        fieldView_->SetFieldId(shown.FieldId());
        fieldView_->SetModels(charaManager_ ? charaManager_->Controller(1) : nullptr,
                              charaManager_ ? charaManager_->Controller(2) : nullptr,
                              enemyManager_ ? enemyManager_->Controller() : nullptr);
        fieldView_->SetCamera(charaManager_ ? &charaManager_->Camera() : nullptr);
        fieldView_->SetFieldNodes(charaManager_ ? &charaManager_->Field() : nullptr);
        fieldView_->SetLightsOn(lightsOn_);
        fieldView_->Fill(scene);
    });
    Scene::SceneManager::Instance().LoadScene(BattleUIManager::kSceneName, Scene::LoadMode::Additive,
                                              [this] { OnOverlayLoaded(); });
}

void BattleManager::OnOverlayLoaded() {
    ui_ = Scene::SceneManager::Instance().FindAs<BattleUIManager>(BattleUIManager::kSceneName);
    charaManager_ = std::make_unique<BattleCharaManager>(ui_);
    enemyManager_ = std::make_unique<EnemyManager>(ui_);
    CommonLibrary::BgmManager::Instance().PlayBgm(CommonLibrary::GameManager::Instance().PlayerInfo().PlayingBgmId());
    charaManager_->Initialize();
    enemyManager_->Initialize();
    const bool isSuppressionBattle = SuppressionBattleModel::Instance().IsSuppressionBattle();
    if (ui_ != nullptr) {
        ui_->Initialize(
            [this]() -> std::optional<Vec2> {
                const int64_t frame = Runtime::Current().Frames().FrameCount();
                if (frame != enemyScreenFrame_) {
                    enemyScreenFrame_ = frame;
                    fieldView_->SetCamera(charaManager_ ? &charaManager_->Camera() : nullptr);
                    const float scale =
                        enemyManager_ && enemyManager_->Controller() ? enemyManager_->Controller()->Scale() : 1;
                    enemyScreenPosition_ =
                        fieldView_->WorldToScreen(BattleCharaManager::kEnemyPosition + Vec3{0, 1.6f * scale, 0});
                }
                return enemyScreenPosition_;
            },
            [this](int number, BattleAttackType type) { charaManager_->AddOrDeleteSkillPlayQueue(number, type); },
            isSuppressionBattle);
    }
    bonuses_ = std::make_unique<InBattleBonusManager>(*charaManager_, *fieldView_, ui_);
    bonuses_->Initialize();
    auto& header = HeaderManager::Instance();
    if (isSuppressionBattle) {
        // The suppression header stands in for the ordinary one, and nothing of the normal battle's
        // lifecycle runs.
        header.ShowOrHideMenuUI(false);
        suppression_ = std::make_unique<SuppressionBattleController>(*charaManager_, *enemyManager_);
        suppression_->Initialize();
        TransitionManager::Instance().FadeIn();
        return;
    }
    header.ShowOrHideMenuUI(true);
    header.Refresh();
    header.ShowInfo(true, true, true);
    CommonLibrary::AchievementManager::Instance().SetOnAchieved(
        [](const std::vector<CommonLibrary::AchievementData*>& batch) {
            std::vector<const Master::AchievementMaster::Param*> rows;
            for (const auto* data : batch) rows.push_back(&data->Master());
            HeaderManager::Instance().AddAchievementAchievedUI(rows);
        });
    TransitionManager::Instance().FadeIn();
    InstallWatches();
}

void BattleManager::InstallWatches() {
    auto& lifecycle = BattleLifecycle::Instance();
    // What a pause stores of the fight, the enemy's pay for the resume reward, the 3D view.
    lifecycle.ConnectBattleState(*this);
    lifecycle.SetBattleViewQuery([] { return BattleModel::Instance().IsBattleViewActive(); });
    lifecycle.InstallResumeRewardWatchers(*this);
    if (!HeaderManager::Instance().IsTutorialRunning()) {
        Runtime::Current().Frames().Delay(*this, kCheckAchievementDelay, [this] { CheckAchievement(); });
    }

    auto& frames = Runtime::Current().Frames();
    // A menu over the battle empties the reservations and switches the field off: no camera, no
    // lights, nothing drawn. Closing the menu switches all of it back on.
    frames.Watch<bool>(
        *this, [] { return BattleModel::Instance().IsBattleViewActive(); },
        [this](const bool& on) {
            if (!on && charaManager_) charaManager_->ClearSkillPlayQueue();
            if (charaManager_) charaManager_->Camera().Set3DCameraEnabled(on);
            lightsOn_ = on;
            viewOn_ = on;
        });
    frames.Watch<bool>(
        *this, [] { return GameManager::Instance().SettingInfo().IsShadowInvalid(); },
        [this](const bool& invalid) { fieldView_->SetShadows(!invalid); });
    lifecycle.InstallPeriodicTasks(*this);
    if (TutorialManager::IsValid()) {
        // The tutorial hands the buttons out one by one as it explains them.
        if (ui_ != nullptr) {
            ui_->EnableSkillButtons(false, false);
            ui_->EnableFooterButtons(false, false, false, false, false);
        }
        TutorialManager::SendEvent("FirstBattle");
    }
}

void BattleManager::CheckAchievement() { BattleAchievementCheck::Start(*this); }

}  // namespace Velmora
