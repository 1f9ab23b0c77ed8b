/*
 * Builds the label once in the constructor and leaves its motion to one per-frame callback.
 * UpdateGauge only records where the gauge stands, its new target and the time; the callback
 * interpolates between the two and, after a fatal update, plays the hide and destroys the node.
 */
#include "battle/BattleEnemyInfoController.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Define.h"
#include "master/MasterDataManager.h"
#include "platform/Runtime.h"
#include "platform/ui/Animator.h"
#include "presentation/UiTheme.h"

namespace Velmora {

using CommonLibrary::Define;
using P = UI::AnimationTrack::Property;

BattleEnemyInfoController::BattleEnemyInfoController(UI::Node& parent, int enemyLv, const CurrentEnemyData& enemy) {
    root_ = &parent.Add<UI::Image>("EnemyInfo", Color{0.05f, 0.06f, 0.12f, 0.94f});
    root_->SetAnchor({0, 0});
    root_->SetSize({260, 76});
    root_->SetCornerRadius(12);
    // Lets IsAlive notice the node's destruction, which the raw root_ pointer cannot show.
    alive_ = root_->Token();
    UiTheme::Label(*root_, "LvText", fmt::format("Lv.{}", enemyLv), 26, UiTheme::kGold, UI::HAlign::Left, true)
        .Place({0, 0}, {14, 6}, {110, 32});
    std::string kind;
    if (const auto* row = Master::MasterDataManager::Instance().GetEnemyMasterById(enemy.EnemyId())) {
        kind = Define::GetEnemySpeciesAndElement(static_cast<CommonLibrary::EnemySpeciesType>(row->Species()),
                                                 static_cast<CommonLibrary::EnemyElementType>(row->Element()));
    }
    UiTheme::Label(*root_, "SpeciesText", kind, 22, UiTheme::kPaper, UI::HAlign::Right)
        .Place({0, 0}, {120, 8}, {126, 30});
    gauge_ = &root_->Add<UI::Gauge>("HpGauge", UiTheme::kDanger);
    gauge_->Place({0, 0}, {14, 44}, {232, 18});
    // Equal ends open the gauge at the enemy's present rate with no easing.
    from_ = to_ = enemy.HpRate();
    gauge_->SetValue(to_);
    root_->Animations().AddState("Hide", {0.25, {{P::Alpha, 1, 0}}, true});

    // The callback captures this, so the controller must stay at its address for as long as the
    // callback can run.
    Runtime::Current().Frames().EveryFrame(*root_, [this] {
        // A negative start means no easing is running.
        if (start_ < 0) return;
        const double t = std::min(1.0, (Runtime::Current().Frames().GameTime() - start_) / kGaugeSeconds);
        // Going from 0.8 to 0.4, the gauge shows 0.6 after 0.25 s.
        gauge_->SetValue(from_ + (to_ - from_) * static_cast<float>(t));
        if (t < 1) return;
        start_ = -1;
        if (hideAfter_) {
            hideAfter_ = false;
            root_->Animations().Play("Hide", [this] { root_->Destroy(); });
        }
    });
}

void BattleEnemyInfoController::UpdateGauge(float hpRate, bool isDead) {
    // A running animation is cancelled: the new one starts from where the gauge stands.
    from_ = gauge_->Value();
    to_ = hpRate;
    start_ = Runtime::Current().Frames().GameTime();
    // Only ever set here, so a later update with isDead false does not call off a pending hide.
    if (isDead) hideAfter_ = true;
}

}  // namespace Velmora
