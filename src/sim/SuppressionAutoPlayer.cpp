/*
 * Fights bosses through the game's own screens as a state machine: from Idle it picks a boss and a
 * pair, then goes through the list, info, member and confirmation pop-ups until the fight begins.
 * Step leaves a menu state once its tap has landed or its screen has shown. The choice made in
 * Idle must stay untouched until the fight has ended, because the taps, the pace check and the win
 * or loss bookkeeping all read it. A menu step that outlives its deadline turns into a retreat,
 * which takes over the following calls until it is finished.
 */
#include "sim/SuppressionAutoPlayer.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "battle/BattleCharaData.h"
#include "battle/BattleModel.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "platform/FrameRuntime.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "suppression/SuppressionBattleModel.h"

namespace Velmora::Sim {
namespace {

using CommonLibrary::GameManager;

constexpr int64_t kLookInterval = 20 * FrameRuntime::kFrameRate;
// How often a fight's pace is looked at, and how far past the time left it may point before the player
// leaves (the skills and a last spell card can still turn it).
constexpr int64_t kPaceLookInterval = 5 * FrameRuntime::kFrameRate;
// With 40 seconds left, the player leaves when the boss would need more than 52.
constexpr double kHopelessMargin = 1.3;
constexpr const char* kEscape = "SuppressionHeader/Menu/EscapeButton";
constexpr const char* kList = "SuppressionList";
constexpr const char* kBossList = "SuppressionList/SuppressionListPanel/BossList";
constexpr const char* kInfo = "PopupManager/PopupHolder/SuppressionEnemyInfoPopupController/Window/";
constexpr const char* kMembers = "PopupManager/PopupHolder/SuppressionMemberSelectPopupController/Window/";
constexpr const char* kResultClose = "PopupManager/PopupHolder/SuppressionResultItemListPopupController/Window/CloseButton";
constexpr const char* kConfirm = "PopupManager/PopupHolder/OKCancelPopupController/Window/OKButton";

bool Loaded(const char* scene) { return Scene::SceneManager::Instance().IsLoaded(scene); }

}  // namespace

// Takes the enabled boss with the highest recommended level that can be fought now; of two on the
// same level the earlier in the master list stays. A bossId of 0 in the result means there is
// none.
SuppressionAutoPlayer::Choice SuppressionAutoPlayer::Choose() const {
    auto& game = GameManager::Instance();
    const int ladderLv = game.PlayerInfo().EnemyLv();
    Choice best;
    int bestLv = -1;
    for (const auto& boss : Master::MasterDataManager::Instance().SuppressionEnemyMaster().param) {
        if (!boss.IsEnabled() || game.GetSuppressionInfoById(boss.Id()).IsWithInCooltime()) continue;
        if (ladderLv < boss.RecommendLv()) continue;
        // After a loss at ladder level 120 the boss is passed over until the ladder stands at 170.
        if (auto lost = lostAtLevel_.find(boss.Id()); lost != lostAtLevel_.end() && ladderLv < lost->second + kRetryLevels)
            continue;
        if (boss.RecommendLv() <= bestLv) continue;
        // The two strongest characters the boss accepts who are not away.
        std::vector<std::pair<int, int>> fighters;  // attack, id
        for (auto* chara : game.BattleCharaOwnList()) {
            if (chara->IsExpediting()) continue;
            const BattleCharaData view(chara->Id());
            if (boss.ValidSpecies() != 0 && (view.Master() == nullptr || view.Master()->Species() != boss.ValidSpecies()))
                continue;
            fighters.emplace_back(view.Attack(), chara->Id());
        }
        // A boss without two eligible characters leaves bestLv alone, so an easier one further on
        // can still be chosen.
        if (fighters.size() < 2) continue;
        std::sort(fighters.begin(), fighters.end(), std::greater<>());
        best = {boss.Id(), fighters[0].second, fighters[1].second};
        bestLv = boss.RecommendLv();
    }
    return best;
}

void SuppressionAutoPlayer::Enter(State state, int64_t frame, double seconds) {
    state_ = state;
    deadline_.Start(frame, seconds);
}

// Needs repeated calls: each makes one step back, and Step comes here first while the retreat is
// active. No loss is noted, so the same boss can be picked again at a later look.
AutoPlayerFeature::Turn SuppressionAutoPlayer::GiveUp(AutoPlayContext& ctx) {
    if (!retreat_.Step(ctx.ui, ctx.frame, {{kList, "SuppressionList/SuppressionListPanel/CloseButton"}})) {
        return Turn::Busy;
    }
    state_ = State::Idle;
    return Turn::Pass;
}

bool SuppressionAutoPlayer::Hopeless() const {
    const auto* boss = Master::MasterDataManager::Instance().GetSuppressionEnemyMasterById(choice_.bossId);
    auto* enemy = BattleModel::Instance().GetCurrentEnemyData();
    if (boss == nullptr || enemy == nullptr || enemy->Mhp() <= 0 || !enemy->IsAlive()) return false;
    const int limit = boss->TimeLimit();
    const int rest = SuppressionBattleModel::Instance().RestTime();
    const int elapsed = limit - rest;
    // A fifth of the time shows the pace; a player gives it a little more than the sum says.
    if (limit <= 0 || elapsed * 5 < limit) return false;
    // Example: with a limit of 180 and 120 left, 60 have passed. A boss down from 1000 to 700
    // loses 5 a second and needs 140 more, under 120 * 1.3 = 156, so the fight goes on; at 800 it
    // would need 240 and the player leaves.
    const double dealt = static_cast<double>(enemy->Mhp()) - enemy->Hp();
    // No damage after a fifth of the time is hopeless in itself, and returning here keeps a zero
    // rate out of the division below.
    if (dealt <= 0) return true;
    const double secondsNeeded = enemy->Hp() / (dealt / elapsed);
    return secondsNeeded > rest * kHopelessMargin;
}

// The beat count tells a win from a loss: it has risen since the sally or it has not. A fight the
// player left without that rise counts as lost too.
void SuppressionAutoPlayer::FightEnded() {
    leaving_ = false;
    const int beats = GameManager::Instance().GetSuppressionInfoById(choice_.bossId).BeatCount();
    if (beats > beatCountBefore_) {
        ++won_;
        lostAtLevel_.erase(choice_.bossId);
    } else {
        lostAtLevel_[choice_.bossId] = GameManager::Instance().PlayerInfo().EnemyLv();
    }
    state_ = State::Idle;
}

AutoPlayerFeature::Turn SuppressionAutoPlayer::Step(AutoPlayContext& ctx) {
    if (retreat_.Active()) return GiveUp(ctx);
    const auto& model = SuppressionBattleModel::Instance();
    // Handled before the deadline check below, since deadline_ still holds the time set for an
    // earlier step and a fight may run far longer.
    if (state_ == State::Fighting) {
        // The fight runs on its own; the skills are the skill player's. Only the result is ours.
        if (!model.IsSuppressionBattle()) {
            FightEnded();
            return Turn::Pass;
        }
        if (ctx.frame % 6 == 0) (void)ctx.ui.Tap(kResultClose);
        if (leaving_) {
            // The confirmation of 離脱 is ours to answer; until it is, the fight waits for us.
            if ((ctx.frame % 6 == 0 && ctx.ui.Tap(kConfirm)) || deadline_.Passed(ctx.frame)) leaving_ = false;
            return Turn::Busy;
        }
        if (ctx.frame % kPaceLookInterval == 0 && ctx.ui.IsInteractable(kEscape) && Hopeless() &&
            ctx.ui.Tap(kEscape)) {
            leaving_ = true;
            deadline_.Start(ctx.frame, 3);
            ++left_;
            return Turn::Busy;
        }
        return Turn::Pass;
    }
    if (state_ != State::Idle && deadline_.Passed(ctx.frame)) return GiveUp(ctx);
    const std::string bossName = "Boss" + std::to_string(choice_.bossId);
    switch (state_) {
        case State::Idle:
            if (ctx.frame % kLookInterval != 0 || !ctx.IdleOnBattle()) return Turn::Pass;
            choice_ = Choose();
            if (choice_.bossId == 0) return Turn::Pass;
            if (!ctx.ui.Tap("BattleUI/Menu/Footer/SuppressionListButton")) return Turn::Pass;
            Enter(State::OpeningList, ctx.frame);
            return Turn::Busy;
        case State::OpeningList:
            if (Loaded(kList) && ctx.ui.Exists(kBossList)) Enter(State::OpeningBoss, ctx.frame);
            return Turn::Busy;
        case State::OpeningBoss:
            // The result is false while the list is still being dragged, so the state is kept and
            // the tap tried again on the next call, within the same eight seconds.
            if (TapInScrollList(ctx.ui, kBossList, bossName)) Enter(State::OnInfo, ctx.frame);
            return Turn::Busy;
        case State::OnInfo:
            if (ctx.frame % 6 == 0 && ctx.ui.Tap(std::string(kInfo) + "YesButton")) Enter(State::ChoosingFirst, ctx.frame);
            return Turn::Busy;
        case State::ChoosingFirst:
        case State::ChoosingSecond: {
            // The member pop-up's show animation must be over before its list takes taps.
            if (ctx.frame % 6 != 0 || !ctx.ui.Exists(kMembers)) return Turn::Busy;
            const int charaId = state_ == State::ChoosingFirst ? choice_.chara1 : choice_.chara2;
            if (TapInScrollList(ctx.ui, std::string(kMembers) + "Content/CharaList", "Chara" + std::to_string(charaId))) {
                Enter(state_ == State::ChoosingFirst ? State::ChoosingSecond : State::Confirming, ctx.frame);
            }
            return Turn::Busy;
        }
        case State::Confirming:
            if (ctx.frame % 6 == 0 && ctx.ui.Tap(std::string(kMembers) + "YesButton")) Enter(State::Sallying, ctx.frame);
            return Turn::Busy;
        case State::Sallying:
            if (ctx.ui.Tap(kConfirm)) {
                // The baseline FightEnded compares with. The state is set without Enter, as a
                // fight has no step deadline.
                beatCountBefore_ = GameManager::Instance().GetSuppressionInfoById(choice_.bossId).BeatCount();
                ++fought_;
                state_ = State::Fighting;
            }
            return Turn::Busy;
        case State::Fighting:
        case State::ClosingList:
            break;
    }
    return Turn::Pass;
}

void SuppressionAutoPlayer::Report(nlohmann::ordered_json& day) const {
    int beaten = 0;
    // Summed over the game's own records, whereas the other three values are this player's running
    // totals, which are not reset between reports.
    for (const auto& info : GameManager::Instance().SuppressionInfoList()) beaten += info.BeatCount();
    day["suppressionFights"] = fought_;
    day["suppressionWins"] = won_;
    day["suppressionFightsLeft"] = left_;
    day["bossesBeaten"] = beaten;
}

}  // namespace Velmora::Sim
