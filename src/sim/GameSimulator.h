#pragma once
// The game run headless, faster than real time: the exact game, started as a player starts it (boot,
// title, the start button, the battle), then played for a stretch of game seconds or in sessions at set
// times of the day. Between sessions the game goes through the real lifecycle: the background (the
// pause save), time passing on the fake clock, the return (login day, resume reward, login bonus).
// A simulated player closes whatever pop-up opens and, in auto mode, plays through the auto player's
// features. At the end the game goes to the background, so the save holds the fight.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ExitCode.h"
#include "platform/DateTime.h"
#include "platform/DataDirectory.h"
#include "platform/Math.h"
#include "platform/Result.h"
#include "platform/headless/UiAutomation.h"
#include "sim/AutoPlayerFeature.h"
#include "sim/PlayPlan.h"
#include "sim/SimReport.h"
#include "sim/UiScript.h"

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
        // One stretch of play, when there is no plan.
        double seconds = 600;
        // Sessions over `days` days instead of one stretch.
        std::optional<Sim::PlayPlan> plan;
        int days = 1;
        uint64_t seed = 1;
        bool autoPlay = false;
        // The auto player takes the offers that cost a video; without, it declines every one.
        bool watchVideos = true;
        // A UI script is the player instead (from the game's start: the title is its to tap). With
        // replay, its header sets up the folder and the runtime as the recorded run started.
        std::optional<Sim::UiScript> script;
        bool replay = false;
        // A new game's player who has been through the tutorial before: it starts in the battle.
        bool skipTutorial = false;
        // Every delay and window is asked on every frame whether it is due, the plain way, instead of
        // waiting in its queue: the same game, slower; for checking that the queue changes nothing.
        bool pollTimers = false;
        // The screen played on, in pixels: its shape decides the layout's height (750 × 1334 by default).
        Vec2 screenSize{750, 1334};
    };
    using Report = Sim::RunReport;

    explicit GameSimulator(Options options);
    ~GameSimulator();
    GameSimulator(const GameSimulator&) = delete;
    GameSimulator& operator=(const GameSimulator&) = delete;

    // Creates the runtime (and with createNew the save), starts the game and taps into the battle.
    Result<void, ProgramFailure> Start();
    // Plays `seconds` game seconds, 30 frames each.
    void Play(double seconds);
    // Plays until the game's clock reads `end`.
    void PlayUntil(DateTime end);
    // The player puts the game away (the pause saves) and comes back at `at`: no frame runs meanwhile.
    void LeaveUntil(DateTime at);
    // Goes to the background (which saves) and reports.
    Report Finish();

    // What a run played, and why it ended early. A save that cannot be written (a full disk, say) stops
    // the run at once: what the game plays after it would be lost when the game closes.
    struct Outcome {
        std::optional<Report> played;  // none when the game did not start
        std::optional<ProgramFailure> failure;  // none when the run played to its end
    };
    // Start, then one stretch (options.seconds) or the plan's sessions, then Finish.
    static Outcome RunAndReport(Options options);
    // The same, a failure as the error.
    static Result<Report, ProgramFailure> Run(Options options);
    // Start, options.script, Finish. A failure before the script's first step has line 0.
    static Result<Report, Sim::UiScriptRunner::Failure> RunScript(Options options);

    Runtime& Rt() { return *runtime_; }
    UiAutomation& Ui() { return ui_; }
    // Why the game could not be saved, when any save of the run failed.
    std::optional<std::string> SaveFailure();
    bool SaveFailed() const;
    // Set when for a game minute no gesture of the player reached the screen and the game stood still:
    // what is in the way (the pop-ups, the tutorial's guide, the screens). Play stops then.
    const std::optional<std::string>& Stuck() const { return stuck_; }
    // The play stops early when a save failed or the player got stuck.
    bool Stopped() const { return SaveFailed() || stuck_.has_value(); }

private:
    // The save folder and the runtime, as the options (and a recording's header) say.
    Result<void, ProgramFailure> CreateRuntime();
    bool RunUntil(bool (GameSimulator::*condition)(), double seconds);
    bool TitleReady();
    bool BattleReady();
    // One frame of play and the player's look at it.
    void PlayFrame();
    void PlayerStep();
    void NoteResumeReward();
    bool ClosePopups();
    // The auto player's features; the one that is busy with a flow of its own, if any.
    void StepFeatures();
    // After each frame of play: notes whether the player or the game moved, and stops the play when
    // neither has for a game minute.
    void WatchForStall();
    std::string WhatIsInTheWay() const;
    void GoToBackground();
    Sim::Snapshot TakeSnapshot(DateTime date) const;
    // The figures the report counts from, and the first day's end.
    void TakeBeginSnapshot();
    // Ends the day that closes at the next midnight.
    void CloseDay();

    std::vector<std::unique_ptr<Sim::AutoPlayerFeature>> features_;
    Sim::AutoPlayerFeature* busyFeature_ = nullptr;

    Options options_;
    // Held for the whole run, released after the runtime has gone.
    DataDirectory::Lock dataLock_;
    std::unique_ptr<Runtime> runtime_;
    UiAutomation ui_;
    std::vector<Sim::PlaySession> sessions_;  // the plan's, worked out at the start
    Report report_;
    // Counts since the start, carried into each snapshot.
    Sim::Snapshot counts_;
    DateTime nextMidnight_;
    int pendingResumeMinutes_ = 0;
    std::weak_ptr<const void> notedResumePopup_;
    double wallSeconds_ = 0;
    // What moved last (gestures made, the battle's figures), and in which frame.
    std::array<int64_t, 6> lastProgress_{};
    int64_t lastProgressFrame_ = 0;
    std::optional<std::string> stuck_;
};

}  // namespace Velmora
