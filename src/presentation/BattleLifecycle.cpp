/*
 * Feeds the pause and resume code with the state of the fight and runs the battle screen's
 * per-frame chores. Control enters through three install calls, which hang callbacks on the screen
 * given as owner; the callbacks look the model, player and header up through their singletons at
 * each run. The object itself is a singleton that outlives the screen, so the members that
 * describe one screen's run are reset by the install calls, while the hourly throttle is left
 * alone. Due login bonuses and resume minutes are flags in the game manager, polled each frame and
 * cleared here once handled.
 */
#include "presentation/BattleLifecycle.h"

#include <fmt/format.h>

#include "battle/BattleModel.h"
#include "core/AppLifecycle.h"
#include "core/GameManager.h"
#include "core/ResumeReward.h"
#include "meta/AchievementManager.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "presentation/GetResumeRewardPopupController.h"
#include "presentation/HeaderManager.h"
#include "presentation/PopupManager.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"

namespace Velmora {
namespace {

constexpr double kPlayMinuteWindow = 60;

CommonLibrary::GameManager& Game() { return CommonLibrary::GameManager::Instance(); }

}  // namespace

BattleLifecycle& BattleLifecycle::Instance() { return Runtime::Current().Singleton<BattleLifecycle>(); }

// The sources are pulled when the lifecycle asks, not pushed, so they read the model afresh and
// capture nothing of the screen.
void BattleLifecycle::ConnectBattleState(const Owner& screen) {
    using CommonLibrary::BattleAttackType;
    auto& lifecycle = CommonLibrary::AppLifecycle::Instance();
    lifecycle.SetBattleStateSource(screen, [] {
        auto& model = BattleModel::Instance();
        CommonLibrary::PausedBattleState state;
        // Without an enemy on the field enemyHp keeps the default of PausedBattleState.
        if (const CurrentEnemyData* enemy = model.GetCurrentEnemyData()) state.enemyHp = enemy->Hp();
        for (int number = 1; number <= 2; ++number) {
            if (model.IsCharaFirstSet(number)) continue;
            // Two slots a character, skill first: number 1 fills 0 and 1, number 2 fills 2 and 3.
            // A character skipped above leaves its two slots at their defaults, and the other's
            // slots do not shift.
            const size_t at = static_cast<size_t>(number - 1) * 2;
            state.cooltimes[at] = model.GetCurrentCoolTime(number, BattleAttackType::Skill)->Value();
            state.cooltimes[at + 1] = model.GetCurrentCoolTime(number, BattleAttackType::SpecialSkill)->Value();
        }
        return state;
    });
    lifecycle.SetCurrentEnemySource(screen, []() -> std::optional<CommonLibrary::CurrentEnemyReward> {
        const CurrentEnemyData* enemy = BattleModel::Instance().GetCurrentEnemyData();
        if (enemy == nullptr) return std::nullopt;
        return CommonLibrary::CurrentEnemyReward{enemy->Exp(), enemy->Gold()};
    });
    // Only a gap is filled: a query set earlier, by the battle or by a previous run of this
    // screen, stays.
    if (!isBattleViewOn_) SetBattleViewQuery([] { return BattleModel::Instance().IsBattleViewActive(); });
}

void BattleLifecycle::InstallResumeRewardWatchers(const Owner& screen) {
    // A reloaded battle screen starts afresh; a login-bonus pop-up of the old one calls back into this
    // instance all the same.
    isLoginBonusPopupOpen_ = false;
    Runtime::Current().Frames().EveryFrame(screen, [this] { UpdateResumeReward(); });
}

void BattleLifecycle::UpdateResumeReward() {
    // Returning here touches neither flag, so a due bonus or reward is still pending when the
    // suppression battle is over.
    if (CommonLibrary::AppLifecycle::Instance().IsInSuppressionBattle()) return;
    // The calendar and the offline reward wait for the tutorial's end: over the guide they would hide
    // what she points at, and under her they could not be closed.
    if (HeaderManager::Instance().IsTutorialRunning()) return;
    auto& game = Game();
    if (game.IsLoginBonusProcessRequired()) {
        if (loginBonusOpener_) {
            // Set before the opener runs: an opener that calls back at once then leaves it false,
            // rather than stuck at true and holding the resume reward back.
            isLoginBonusPopupOpen_ = true;
            loginBonusOpener_([this] { isLoginBonusPopupOpen_ = false; });
        } else {
            Log::Get("core").debug("login bonus due, but no login-bonus pop-up is installed");
        }
        // Cleared in both branches, or the next frame would open the pop-up again.
        game.SetIsLoginBonusProcessRequired(false);
    }
    const int minutes = game.ResumeBonusMinutes();
    // The flag is read after the block above, so a login-bonus pop-up opened in this same frame
    // already holds the reward back. The minutes stay stored and are tried again each frame.
    if (minutes > 0 && !isLoginBonusPopupOpen_) PayResumeReward(minutes);
}

// Credits the reward before its pop-up is set up; the pop-up only reports it, so closing it early
// loses nothing.
void BattleLifecycle::PayResumeReward(int minutes) {
    // Priced at the enemy on the field: until the battle has one, the reward waits.
    const auto enemy = CommonLibrary::AppLifecycle::Instance().CurrentEnemy();
    if (!enemy) return;
    const auto amount = CommonLibrary::ResumeReward::Compute(enemy->exp, enemy->gold, minutes);
    auto& player = Game().PlayerInfo();
    player.IncreaseExp(amount.exp);
    player.IncreaseGold(amount.gold);
    HeaderManager::Instance().Refresh();
    AnalyticsManager::SendDisplayResumeBonusEvent();
    Log::Get("core").info("resume reward for {} minutes: exp {} gold {}", minutes, amount.exp, amount.gold);
    auto& popup = PopupManager::Instance().GetResumeRewardPopupController();
    // Past the placement's caps the pop-up shows the reward without a video button.
    std::function<void()> onMovie;
    if (AdManager::Instance().CanOffer(AdPlacement::ResumeReward)) {
        // Holds the amounts by value, since the video ends long after this method has returned.
        // Its reward adds the same amounts a second time: 500 exp paid above becomes 1000 in all.
        onMovie = [amount] {
            AdManager::Instance().ShowMovieAd(AdPlacement::ResumeReward, [amount] {
                PopupManager::Instance().OKPopupController().SetUp("ボーナス", "経験値とお金をさらに獲得！");
                AnalyticsManager::SendResumeBonusMovieCompletedEvent();
                auto& again = Game().PlayerInfo();
                again.IncreaseExp(amount.exp);
                again.IncreaseGold(amount.gold);
                HeaderManager::Instance().Refresh();
            });
        };
    }
    popup.SetUp(amount.exp, amount.gold, std::move(onMovie));
    // Marks the reward as paid; with the minutes left above zero the watcher would pay it again on
    // the next frame.
    Game().SetResumeBonusMinutes(0);
}

void BattleLifecycle::InstallPeriodicTasks(const Owner& screen) {
    auto& frames = Runtime::Current().Frames();
    // Played minutes are minutes of the player's time, whatever the battle's time scale does.
    frames.EveryWindow(
        screen, kPlayMinuteWindow,
        [] {
            auto& player = Game().PlayerInfo();
            player.IncreasePlayMinutes();
            Log::Get("core").info("●TotalMinutes:{0}", player.TotalPlayMinutes());
            // Minutes count during the tutorial too; only the achievement check is left out, and a
            // later window makes it with the full total.
            if (!HeaderManager::Instance().IsTutorialRunning()) {
                CommonLibrary::AchievementManager::Instance().CheckTotalPlayMinutes(player.TotalPlayMinutes());
            }
        },
        TimeKind::Real);

    // Matches neither 0 nor 1, so the first frame sets the header group whatever an earlier screen
    // left there.
    expUpShown_ = -1;
    frames.EveryFrame(screen, [this] { UpdateExpUpDisplay(); });

    auto sendUserData = [this] {
        if (userDataThrottle_.Pass(Runtime::Current().Frames().RealTime())) {
            AnalyticsManager::SendUserDataEvent(Game().GetAnalyticsDict());
        }
    };
    // Tried at once and then every frame; the throttle decides which tries send, so reloading the
    // screen does not send more often.
    sendUserData();
    frames.EveryFrame(screen, sendUserData);
}

void BattleLifecycle::UpdateExpUpDisplay() {
    const auto& player = Game().PlayerInfo();
    const bool running = player.IsWithInExpUpTime();
    auto& header = HeaderManager::Instance();
    if (running) {
        // Whole seconds, the fraction cut off: 90.9 seconds left count as 90.
        const int64_t restSeconds =
            (player.ExpUpEndDateTime() - Runtime::Current().Now()).Ticks() / TimeSpan::kTicksPerSecond;
        if (restSeconds != expUpRestSeconds_) {
            expUpRestSeconds_ = restSeconds;
            // Minutes and seconds; a bonus of an hour or more (a clock set back) shows its hours too.
            const int64_t hours = restSeconds / 3600;
            // 125 seconds give "02:05"; 3725 give "1:02:05".
            expUpRestText_ = hours > 0 ? fmt::format("{}:{:02}:{:02}", hours, restSeconds / 60 % 60, restSeconds % 60)
                                       : fmt::format("{:02}:{:02}", restSeconds / 60 % 60, restSeconds % 60);
        }
        header.SetExpUpRestTimeText(expUpRestText_);
    }
    // With a menu over the battle the group is hidden, but the text above is still kept up to
    // date, so it is right when the view returns.
    const int show = running && IsBattleViewOn() ? 1 : 0;
    if (show == expUpShown_) return;
    expUpShown_ = show;
    header.ShowOrHideExpUpGroup(show == 1);
}

}  // namespace Velmora
