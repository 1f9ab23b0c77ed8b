#pragma once
// The game run headless, faster than real time: the exact game, started as a player starts it (boot,
// title, the start button, the battle), then left to fight for a number of game seconds while a
// simulated player closes whatever pop-up opens and, in auto mode, reserves every skill as soon as it
// is ready. At the end the game goes to the background, so the save holds the fight.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Result.h"
#include "platform/headless/UiAutomation.h"
#include "sim/AutoPlayerFeature.h"

namespace Velmora {

class Runtime;

class GameSimulator {
public:
    struct Options {
        std::filesystem::path dataDir;
        bool createNew = false;
        // The local time the run starts at; without one, a new game starts at the system's local time
        // and an existing one right where it was left (no time away).
        std::optional<DateTime> now;
        double seconds = 600;
        uint64_t seed = 1;
        bool autoPlay = false;
    };

    struct CharaReport {
        int slot = 0;
        int id = 0;
        std::string name;
        int lv = 0;
        int skillLv = 0;
        int specialSkillLv = 0;
    };
    struct Report {
        DateTime startedAt;
        DateTime endedAt;
        int enemyLv = 0;
        int ladderPosition = 0;
        int ladderLength = 0;
        int laps = 0;
        int enemiesDefeated = 0;
        int bossesDefeated = 0;
        int exp = 0;
        int gold = 0;
        int crystals = 0;
        int expGained = 0;
        int goldGained = 0;
        int crystalsGained = 0;
        std::vector<CharaReport> charas;
        int resumeMinutes = 0;
        int resumeExp = 0;
        int resumeGold = 0;
        bool loginBonusDue = false;
        int skillsReserved = 0;
        int popupsClosed = 0;
        int64_t frames = 0;
        double simulatedSeconds = 0;
        double wallSeconds = 0;
        double speed() const { return wallSeconds > 0 ? simulatedSeconds / wallSeconds : 0; }

        std::string ToText() const;
        std::string ToJson() const;
    };

    explicit GameSimulator(Options options);
    ~GameSimulator();
    GameSimulator(const GameSimulator&) = delete;
    GameSimulator& operator=(const GameSimulator&) = delete;

    // Creates the runtime (and with createNew the save), starts the game and taps into the battle.
    Result<void, std::string> Start();
    // Plays `seconds` game seconds, 30 frames each.
    void Play(double seconds);
    // Goes to the background (which saves) and reports.
    Report Finish();

    // Start, Play(options.seconds), Finish.
    static Result<Report, std::string> Run(Options options);

    Runtime& Rt() { return *runtime_; }
    UiAutomation& Ui() { return ui_; }

private:
    bool RunUntil(bool (GameSimulator::*condition)(), double seconds);
    bool TitleReady();
    bool BattleReady();
    void PlayerStep();
    bool ClosePopups();
    // The auto player's features; the one that is busy with a flow of its own, if any.
    void StepFeatures();

    std::vector<std::unique_ptr<Sim::AutoPlayerFeature>> features_;
    Sim::AutoPlayerFeature* busyFeature_ = nullptr;

    Options options_;
    std::unique_ptr<Runtime> runtime_;
    UiAutomation ui_;
    Report report_;
    int startEnemyLv_ = 0;
    int startEncountId_ = 0;
    int startExp_ = 0;
    int startGold_ = 0;
    int startCrystals_ = 0;
    int64_t startFrame_ = 0;
    double wallSeconds_ = 0;
    bool titleTapped_ = false;
};

}  // namespace Velmora
