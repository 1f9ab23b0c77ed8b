#include "core/AppLifecycle.h"

#include "core/GameManager.h"
#include "core/ResumeReward.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace CommonLibrary {
namespace {

// Whole seconds, truncated toward zero, held to what a cool-down can be.
int CooltimeSeconds(float seconds) {
    constexpr auto kLimit = static_cast<float>(Fields::kMaxCooltimeSeconds);
    if (!(seconds > -kLimit)) return seconds == seconds ? -static_cast<int>(kLimit) : 0;
    if (seconds >= kLimit) return static_cast<int>(kLimit);
    return static_cast<int>(seconds);
}

}  // namespace

AppLifecycle& AppLifecycle::Instance() { return Velmora::Runtime::Current().Singleton<AppLifecycle>(); }

void AppLifecycle::SetBattleStateSource(const Velmora::Owner& owner, std::function<PausedBattleState()> source) {
    sourceOwner_ = owner.Token();
    source_ = std::move(source);
}

void AppLifecycle::SetCurrentEnemySource(const Velmora::Owner& owner,
                                         std::function<std::optional<CurrentEnemyReward>()> source) {
    enemyOwner_ = owner.Token();
    enemySource_ = std::move(source);
}

std::optional<CurrentEnemyReward> AppLifecycle::CurrentEnemy() const {
    if (!enemySource_ || enemyOwner_.expired()) return std::nullopt;
    return enemySource_();
}

void AppLifecycle::SetSuppressionBattleQuery(std::function<bool()> isInSuppressionBattle) {
    isInSuppressionBattle_ = std::move(isInSuppressionBattle);
}

bool AppLifecycle::IsInSuppressionBattle() const { return isInSuppressionBattle_ && isInSuppressionBattle_(); }

void AppLifecycle::WatchPlatform() {
    owner_.CancelAll();
    platformInBackground_ = false;
    auto& runtime = Velmora::Runtime::Current();
    // Quitting stays set, so the game pauses once on its way out and never comes back.
    auto inBackground = [&runtime] { return runtime.Platform().InBackground() || runtime.Platform().QuitRequested(); };
    // A return is noticed first thing in its frame, so the frame's work already sees it.
    runtime.Frames().EveryFrame(owner_, [this, inBackground] {
        if (!platformInBackground_ || inBackground()) return;
        platformInBackground_ = false;
        GameManager::Instance().OnApplicationPause(false);
    });
    // Leaving is handled last in its frame: that frame still runs the battle, and whatever it does
    // (a skill played, an enemy felled) is in the save the pause writes, not only in memory.
    runtime.Frames().LateEveryFrame(owner_, [this, inBackground] {
        if (platformInBackground_ || !inBackground()) return;
        platformInBackground_ = true;
        GameManager::Instance().OnApplicationPause(true);
    });
}

void AppLifecycle::OnApplicationPause(bool pauseStatus) {
    // A suppression battle keeps its own fight; neither leaving nor returning touches the normal one.
    if (IsInSuppressionBattle()) return;
    auto& game = GameManager::Instance();
    if (!pauseStatus) {
        game.SetIsResumed(true);
        return;
    }
    ++pauseCount_;
    PlayerInfo& player = game.PlayerInfo();
    if (source_ && !sourceOwner_.expired()) {
        const PausedBattleState state = source_();
        if (state.enemyHp) player.SetBattlingEnemyHp(*state.enemyHp);
        const auto& c = state.cooltimes;
        if (c[0]) player.SetChara1SkillCooltime(CooltimeSeconds(*c[0]));
        if (c[1]) player.SetChara1SpecialSkillCooltime(CooltimeSeconds(*c[1]));
        if (c[2]) player.SetChara2SkillCooltime(CooltimeSeconds(*c[2]));
        if (c[3]) player.SetChara2SpecialSkillCooltime(CooltimeSeconds(*c[3]));
    }
    player.SetBackGroundTime(Velmora::Runtime::Current().Now().Ticks());
    // Not SaveData: a save made just before (after a defeated enemy) would make it drop this one, and
    // the file would miss the fight and the time of leaving.
    game.SaveDataImmediately();
}

void AppLifecycle::RunLoginAndResumeCheck() {
    auto& game = GameManager::Instance();
    PlayerInfo& player = game.PlayerInfo();
    // Login() always runs (it moves lastLoginTime), but a login bonus the battle screen has not shown yet
    // stays due: a second return on the same day must not take it away.
    const bool newDay = player.Login();
    game.SetIsLoginBonusProcessRequired(game.IsLoginBonusProcessRequired() || newDay);
    const int minutes = ResumeReward::BonusMinutes(player.BackGroundTime(), Velmora::Runtime::Current().Now());
    if (minutes > 0) {
        game.SetResumeBonusMinutes(minutes);
        Velmora::Log::Get("core").info("resume reward of {} minutes", minutes);
    }
    game.SetIsResumed(false);
}

}  // namespace CommonLibrary
