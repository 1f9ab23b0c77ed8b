#pragma once
// Going to the background and coming back: the pause handler stores the fight (enemy hit points, the
// four skill cool-downs) and the time, and saves; the first frame after start-up and after every
// return counts the login day and works out the resume reward for the time away.
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Owner.h"

namespace CommonLibrary {

// What the battle hands over when the game goes to the background.
struct PausedBattleState {
    // The current enemy's hit points; nothing when no enemy is being fought.
    std::optional<int> enemyHp;
    // Remaining seconds: character 1 skill, character 1 special skill, character 2 skill, character 2
    // special skill; nothing for a slot the battle has not set up since the start (its stored
    // cool-downs are still the ones to come back to).
    std::array<std::optional<float>, 4> cooltimes{};
};

// The experience and gold of the enemy being fought, as its current kind pays them (boss values for a
// boss), before any experience-up multiplier.
struct CurrentEnemyReward {
    int exp = 0;
    int gold = 0;
};

class AppLifecycle {
public:
    static AppLifecycle& Instance();

    // The battle registers where its state can be read while it runs; the registration ends with
    // the owner. Without one, a pause leaves the stored hit points and cool-downs as they were.
    void SetBattleStateSource(const Velmora::Owner& owner, std::function<PausedBattleState()> source);
    // The battle registers how the enemy being fought pays; the resume reward is priced with it.
    void SetCurrentEnemySource(const Velmora::Owner& owner, std::function<std::optional<CurrentEnemyReward>()> source);
    // Nothing while no enemy is being fought.
    std::optional<CurrentEnemyReward> CurrentEnemy() const;
    // Whether a suppression battle is running (pauses and returns are then not processed).
    void SetSuppressionBattleQuery(std::function<bool()> isInSuppressionBattle);
    bool IsInSuppressionBattle() const;

    // Follows the platform's notices from the next frame on: the window minimised or hidden, or the
    // game quitting, is going to the background; the window back is a return.
    void WatchPlatform();

    // true: the game goes to the background; false: it has come back.
    void OnApplicationPause(bool pauseStatus);
    // The login and resume check; runs while GameManager reports a pending start or return.
    void RunLoginAndResumeCheck();

    int PauseCount() const { return pauseCount_; }

private:
    std::weak_ptr<const void> sourceOwner_;
    std::function<PausedBattleState()> source_;
    std::weak_ptr<const void> enemyOwner_;
    std::function<std::optional<CurrentEnemyReward>()> enemySource_;
    std::function<bool()> isInSuppressionBattle_;
    int pauseCount_ = 0;
    bool platformInBackground_ = false;
    Velmora::Owner owner_;
};

}  // namespace CommonLibrary
