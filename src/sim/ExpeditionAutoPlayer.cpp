/*
 * Runs expeditions as a round through two screens, the list and a place's info screen.
 * PlacesToVisit fills places_ while the battle is idle; Step then moves at most one state a frame,
 * takes places from the front of the queue and comes back to OpeningList after each, closing the
 * list once the queue is empty. At a place it reads the game's records afresh to collect, send or
 * bring home early. Enter gives each step a deadline, and a missed one hands the flow to GiveUp.
 */
#include "sim/ExpeditionAutoPlayer.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "battle/BattleCharaData.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "platform/FrameRuntime.h"
#include "platform/Runtime.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "presentation/PopupManager.h"
#include "services/AdManager.h"
#include "services/LocalRewardedVideoNetwork.h"

namespace Velmora::Sim {
namespace {

using CommonLibrary::GameManager;

constexpr int64_t kLookInterval = 10 * FrameRuntime::kFrameRate;
constexpr const char* kList = "ExpeditionList";
constexpr const char* kInfo = "ExpeditionInfo";
constexpr const char* kPlaceList = "ExpeditionList/ExpeditionListPanel/PlaceList";
constexpr const char* kCharaList = "ExpeditionInfo/ExpeditionInfoPanel/CharaList";
constexpr const char* kInfoPanel = "ExpeditionInfo/ExpeditionInfoPanel/";
constexpr const char* kInfoBack = "ExpeditionInfo/ExpeditionInfoPanel/BackButton";
constexpr const char* kListClose = "ExpeditionList/ExpeditionListPanel/CloseButton";
constexpr const char* kResultClose = "ExpeditionResultItemListPopupController/Window/CloseButton";
constexpr const char* kConfirm = "OKCancelPopupController/Window/OKButton";
// A character this long from home is worth a video to bring back at once.
constexpr TimeSpan kWorthReturningEarly = TimeSpan::FromHours(2);

bool Loaded(const char* scene) { return Scene::SceneManager::Instance().IsLoaded(scene); }

bool IsIdle(const CommonLibrary::BattleCharaOwnData& chara) {
    return !chara.IsExpediting() && !GameManager::Instance().PlayerInfo().IsSallying(chara.Id());
}

// The time test covers an expedition that is over but not yet marked finished: its place is worth
// a visit, although the result is collected only once the mark is set.
bool IsBack(const CommonLibrary::BattleCharaOwnData& chara) {
    return chara.IsExpeditionFinished() || chara.ExpeditionEndDateTime() < Runtime::Current().Now();
}

}  // namespace

std::vector<int> ExpeditionAutoPlayer::PlacesToVisit() {
    auto& game = GameManager::Instance();
    std::vector<int> places;
    for (const auto& place : Master::MasterDataManager::Instance().ExpeditionPlaceMaster().param) {
        if (!place.IsEnabled()) continue;
        const auto* chara = game.GetBattleCharaOwnDataByExpeditionPlaceId(place.Id());
        if (chara != nullptr ? IsBack(*chara) : CharaToSend(place.Id()) != 0) places.push_back(place.Id());
    }
    earlyPlaceId_ = PlaceToReturnEarly();
    if (earlyPlaceId_ != 0) places.push_back(earlyPlaceId_);
    // Free places beyond the idle characters would be visited for nothing: the characters coming back
    // count as idle ones only after they are collected, so each visit decides again.
    return places;
}

int ExpeditionAutoPlayer::PlaceToReturnEarly() const {
    const DateTime now = Runtime::Current().Now();
    // Only while the game offers the video (its daily limit and interval).
    if (!watchVideos_ || !AdManager::Instance().CanOffer(AdPlacement::ExpeditionReturn)) return 0;
    int place = 0;
    // Both the two-hour threshold and the best so far, so one pass is enough. With returns in 3, 1
    // and 5 hours, 3 passes, 1 is skipped and 5 replaces 3; with none at two hours or more, place
    // stays 0.
    DateTime latest = now + kWorthReturningEarly;
    for (const auto* chara : GameManager::Instance().BattleCharaOwnList()) {
        if (!chara->IsExpediting() || IsBack(*chara) || chara->ExpeditionEndDateTime() < latest) continue;
        latest = chara->ExpeditionEndDateTime();
        place = chara->ExpeditingId();
    }
    return place;
}

namespace {

// The species a suppression boss within the ladder's reach admits alone, when the player owns the two
// characters of it that the fight needs: those stay home, a second team for that boss.
std::set<int> SpeciesKeptHome() {
    auto& game = GameManager::Instance();
    std::map<int, int> owned;  // species -> characters
    for (const auto* chara : game.BattleCharaOwnList()) {
        // Counts characters that are away or fighting too, so a species stays in the kept set
        // while its members are busy.
        if (const auto* master = BattleCharaData(chara->Id()).Master()) ++owned[master->Species()];
    }
    std::set<int> kept;
    for (const auto& boss : Master::MasterDataManager::Instance().SuppressionEnemyMaster().param) {
        // A boss is within reach when its recommended level is at or below EnemyLv: at EnemyLv 40
        // a boss of 40 counts and one of 41 does not.
        if (!boss.IsEnabled() || boss.ValidSpecies() == 0 || boss.RecommendLv() > game.PlayerInfo().EnemyLv()) continue;
        if (owned[boss.ValidSpecies()] >= 2) kept.insert(boss.ValidSpecies());
    }
    return kept;
}

}  // namespace

// Returns the first idle character with the place's advantage, otherwise the first idle one in
// list order. With 4, 7 and 9 idle and only 9 at an advantage it returns 9; with none at an
// advantage, 4. A kept species is passed over whole, its third member included, and 0 means nobody
// can be sent.
int ExpeditionAutoPlayer::CharaToSend(int placeId) {
    int chosen = 0;
    const std::set<int> keptHome = SpeciesKeptHome();
    for (auto* chara : GameManager::Instance().BattleCharaOwnList()) {
        if (!IsIdle(*chara)) continue;
        const auto* master = BattleCharaData(chara->Id()).Master();
        if (master != nullptr && keptHome.contains(master->Species())) continue;
        if (BattleCharaData(chara->Id()).IsExpeditionPlaceAdvantage(placeId)) return chara->Id();
        if (chosen == 0) chosen = chara->Id();
    }
    return chosen;
}

// Every change of step except the return to Idle goes through here, because the deadline has to
// restart with the step; setting state_ alone would leave the previous step's time running.
void ExpeditionAutoPlayer::Enter(State state, int64_t frame, double seconds) {
    state_ = state;
    deadline_.Start(frame, seconds);
}

// Busy until retreat_ reports that it is done. Step checks for an active retreat first, so the
// interrupted state does not resume halfway through it.
AutoPlayerFeature::Turn ExpeditionAutoPlayer::GiveUp(AutoPlayContext& ctx) {
    // Close whatever is open, the top first, then stop.
    if (!retreat_.Step(ctx.ui, ctx.frame, {{kInfo, kInfoBack}, {kList, kListClose}})) return Turn::Busy;
    state_ = State::Idle;
    return Turn::Pass;
}

AutoPlayerFeature::Turn ExpeditionAutoPlayer::Step(AutoPlayContext& ctx) {
    watchVideos_ = ctx.watchVideos;
    if (retreat_.Active()) return GiveUp(ctx);
    if (state_ != State::Idle && deadline_.Passed(ctx.frame)) return GiveUp(ctx);
    switch (state_) {
        case State::Idle: {
            if (ctx.frame % kLookInterval != 0 || !ctx.IdleOnBattle()) return Turn::Pass;
            places_ = PlacesToVisit();
            if (places_.empty()) return Turn::Pass;
            if (!ctx.ui.Tap("BattleUI/Menu/Footer/ExpeditionListButton")) return Turn::Pass;
            Enter(State::OpeningList, ctx.frame);
            return Turn::Busy;
        }
        case State::OpeningList:
            // Each place's button fades in; a moment after the list has loaded they take taps.
            if (!Loaded(kList) || !ctx.ui.Exists(kPlaceList)) return Turn::Busy;
            if (places_.empty()) {
                Enter(State::ClosingList, ctx.frame);
                return Turn::Busy;
            }
            placeId_ = places_.front();
            // Taken off the queue before the visit: a visit ends by coming back to OpeningList,
            // which would otherwise open the same place again.
            places_.erase(places_.begin());
            Enter(State::OpeningPlace, ctx.frame);
            return Turn::Busy;
        case State::OpeningPlace:
            if (!TapInScrollList(ctx.ui, kPlaceList, "Place" + std::to_string(placeId_))) return Turn::Busy;
            Enter(State::OnPlace, ctx.frame);
            return Turn::Busy;
        case State::OnPlace: {
            if (!Loaded(kInfo) || ctx.frame % 6 != 0) return Turn::Busy;
            auto* chara = GameManager::Instance().GetBattleCharaOwnDataByExpeditionPlaceId(placeId_);
            if (chara != nullptr) {
                // An expedition whose time is up is marked finished by the screen's first countdown tick.
                if (!chara->IsExpeditionFinished()) {
                    // Time is up but the mark is not set yet. Leaving now would miss the result,
                    // so it waits, at most until the step's deadline.
                    if (IsBack(*chara)) return Turn::Busy;
                    const std::string button = std::string(kInfoPanel) + "ImmediateReturnButton";
                    // A visible button that refuses the tap is tried again; a hidden one, or a
                    // place not chosen for an early return, ends the visit.
                    const bool early = placeId_ == earlyPlaceId_ && ctx.ui.IsVisible(button);
                    if (early && ctx.ui.Tap(button)) {
                        Enter(State::ConfirmingEarlyReturn, ctx.frame);
                    } else if (!early) {
                        Enter(State::LeavingPlace, ctx.frame);
                    }
                    return Turn::Busy;
                }
                if (ctx.ui.Tap(std::string(kInfoPanel) + "ResultButton")) {
                    ++collected_;
                    Enter(State::ClosingResult, ctx.frame);
                }
                return Turn::Busy;
            }
            // Asked again rather than remembered from the queueing: a character sent to an earlier
            // place is no longer idle, and one collected since then may be.
            const int charaId = CharaToSend(placeId_);
            if (charaId == 0) {
                Enter(State::LeavingPlace, ctx.frame);
                return Turn::Busy;
            }
            if (TapInScrollList(ctx.ui, kCharaList, "Chara" + std::to_string(charaId))) {
                Enter(State::Confirming, ctx.frame);
            }
            return Turn::Busy;
        }
        case State::ClosingResult:
            if (!ctx.ui.Tap(kResultClose)) return Turn::Busy;
            // Back to the place instead of leaving it: once its character is collected the place
            // can be free, and the same visit then sends the next one.
            Enter(State::OnPlace, ctx.frame);
            return Turn::Busy;
        case State::Confirming:
            if (!ctx.ui.Tap(kConfirm)) return Turn::Busy;
            ++sent_;
            Enter(State::LeavingPlace, ctx.frame);
            return Turn::Busy;
        case State::ConfirmingEarlyReturn:
            if (!ctx.ui.Tap(kConfirm)) return Turn::Busy;
            video_.Begin(ctx.frame);
            // This step has to outlast the video, so it gets the video's length and 15 seconds
            // more instead of the default eight.
            Enter(State::WatchingEarlyReturn, ctx.frame, LocalRewardedVideoNetwork::kVideoSeconds + 15);
            return Turn::Busy;
        case State::WatchingEarlyReturn:
            switch (video_.Step(ctx.ui, ctx.frame)) {
                case VideoWatch::Outcome::Watching: return Turn::Busy;
                case VideoWatch::Outcome::Earned:
                    // The screen shows the result button now: collected as any other return.
                    ++returnedEarly_;
                    Enter(State::OnPlace, ctx.frame);
                    return Turn::Busy;
                case VideoWatch::Outcome::Missed: break;
            }
            Enter(State::LeavingPlace, ctx.frame);
            return Turn::Busy;
        case State::LeavingPlace:
            if (Loaded(kInfo)) {
                if (!PopupManager::Instance().HasActivePopup()) (void)ctx.ui.Tap(kInfoBack);
                return Turn::Busy;
            }
            Enter(State::OpeningList, ctx.frame);
            return Turn::Busy;
        case State::ClosingList:
            if (Loaded(kList)) {
                (void)ctx.ui.Tap(kListClose);
                return Turn::Busy;
            }
            // Busy lasts until the list scene is gone, so no other feature starts while it is
            // still closing.
            state_ = State::Idle;
            return Turn::Pass;
    }
    return Turn::Pass;
}

void ExpeditionAutoPlayer::Report(nlohmann::ordered_json& day) const {
    int away = 0;
    int waiting = 0;
    for (const auto& chara : GameManager::Instance().StoredBattleCharaOwnList()) {
        if (chara.IsExpediting()) ++away;
        if (chara.IsExpeditionFinished()) ++waiting;
    }
    day["expeditionsSent"] = sent_;
    // An early return counts here as well once its result is collected, so this figure and the
    // early one overlap.
    day["expeditionsFinished"] = collected_;
    day["expeditionsReturnedEarly"] = returnedEarly_;
    day["charactersOnExpedition"] = away;
    day["expeditionsWaitingToBeCollected"] = waiting;
}

}  // namespace Velmora::Sim
