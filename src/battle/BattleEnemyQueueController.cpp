/*
 * Shows the coming enemies as a strip of entries that moves up by one whenever a new enemy
 * appears. A frame callback first waits for an enemy and the end of the tutorial, then fills the
 * strip once and starts watching the enemy serial. Each later serial calls Advance, which drops
 * the front entry, sets new targets for the others and appends one; the same frame callback then
 * slides them.
 */
#include "battle/BattleEnemyQueueController.h"

#include "battle/BattleModel.h"
#include "battle/CurrentEnemyData.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "meta/TutorialManager.h"
#include "platform/Runtime.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "presentation/UiTheme.h"

namespace Velmora {

using CommonLibrary::Define;
using P = UI::AnimationTrack::Property;

BattleEnemyQueueController::BattleEnemyQueueController(UI::Node& parent) {
    root_ = &parent.Add<UI::Node>("EnemyQueue");
    root_->Place({1, 0}, {-12, 140}, {240, InfoHeight * QueueCount});
    root_->Animations().AddState("Show", {0.3, {{P::Alpha, 0, 1}}, false});
    root_->SetVisible(false);
}

void BattleEnemyQueueController::Start() {
    auto& frames = Runtime::Current().Frames();
    frames.EveryFrame(*this, [this] {
        if (!started_) {
            // The tutorial keeps the strip away until it is over.
            if (BattleModel::Instance().GetCurrentEnemyData() == nullptr || TutorialManager::IsValid()) return;
            // Set once and not cleared again, so the strip is filled and the watch registered a
            // single time.
            started_ = true;
            root_->SetVisible(true);
            root_->Animations().Play("Show");
            // Offset and slot start out equal: the next enemy stands in slot 1.
            for (int k = 1; k <= QueueCount; ++k) AddEntry(k, k);
            // The first report is the enemy the strip started with; every later one is a new enemy.
            Runtime::Current().Frames().Watch<int>(
                *this, [] { return BattleModel::Instance().CurrentEnemySerial(); },
                [this, first = true](const int&) mutable {
                    if (first) {
                        first = false;
                        return;
                    }
                    Advance();
                });
        }
        // All entries share one move clock; a negative moveStart_ means that the strip is at rest.
        if (moveStart_ < 0) return;
        const double t = std::min(1.0, (Runtime::Current().Frames().GameTime() - moveStart_) / kMoveSeconds);
        for (Entry& e : entries_) {
            e.node->SetPosition({0, e.fromY + (e.toY - e.fromY) * static_cast<float>(t)});
        }
        if (t >= 1) moveStart_ = -1;
    });
}

// The offset counts enemies ahead of the current one, the slot is the place in the strip from 1.
// If a master row is missing, the entry is still added with empty text, so the strip keeps its
// length.
void BattleEnemyQueueController::AddEntry(int offset, int slot) {
    const auto& player = CommonLibrary::GameManager::Instance().PlayerInfo();
    const auto& master = Master::MasterDataManager::Instance();
    const auto* encount = master.GetEnemyEncountMasterById(player.BattlingEnemyEncountId() + offset);
    // The level rises along with the encounter: at encounter 12 and level 30, offset 2 looks up
    // encounter 14 and level 32.
    const auto* lv = master.GetEnemyLvMasterByEnemyLv(player.EnemyLv() + offset);
    std::string text;
    bool boss = false;
    if (encount != nullptr && lv != nullptr) {
        const CurrentEnemyData upcoming(*encount, *lv);
        boss = encount->IsBoss();
        if (const auto* row = master.GetEnemyMasterById(upcoming.EnemyId())) {
            text = Define::GetEnemySpeciesAndElement(static_cast<CommonLibrary::EnemySpeciesType>(row->Species()),
                                                     static_cast<CommonLibrary::EnemyElementType>(row->Element()));
        }
    }
    auto& node =
        root_->Add<UI::Image>("QueueEntry", boss ? Color{0.45f, 0.1f, 0.15f, 0.7f} : Color{0.08f, 0.1f, 0.18f, 0.6f});
    // Slot 1 gives y = 0 and slot 3 gives y = -2 * InfoHeight; the sign is turned when placing, so
    // slot 3 sits two heights from the strip's edge.
    const float y = InfoHeight - InfoHeight * static_cast<float>(slot);
    node.SetAnchor({0.5f, 0});
    node.SetPivot({0.5f, 0});
    node.SetSize({240, InfoHeight - 2});
    node.SetPosition({0, -y});
    node.SetCornerRadius(6);
    UiTheme::Label(node, "Text", text, 18, UiTheme::kPaper, UI::HAlign::Left).Place({0, 0.5f}, {10, 0}, {170, 26});
    auto& mark = UiTheme::Label(node, "BossMark", "BOSS", 18, UiTheme::kGold, UI::HAlign::Right, true);
    mark.Place({1, 0.5f}, {-8, 0}, {60, 26});
    mark.SetVisible(boss);
    node.Animations().AddState("Hide", {0.2, {{P::Alpha, 1, 0}}, true});
    entries_.push_back({&node, -y, -y});
}

void BattleEnemyQueueController::Advance() {
    if (!entries_.empty()) {
        UI::Node* top = entries_.front().node;
        // Taken out of the list before it fades, so the frame callback no longer moves a node that
        // is about to be destroyed.
        entries_.pop_front();
        top->Animations().Play("Hide", [top] { top->Destroy(); });
    }
    for (Entry& e : entries_) {
        // The slide begins where the node stands now, so entries do not jump when the clock
        // restarts.
        e.fromY = e.node->Position().y;
        e.toY = e.fromY - InfoHeight;
    }
    moveStart_ = Runtime::Current().Frames().GameTime();
    // The player record already points at the new enemy: the bottom entry is the fifth after it.
    AddEntry(QueueCount, QueueCount);
    entries_.back().fromY = entries_.back().toY = entries_.back().node->Position().y;
}

}  // namespace Velmora
