#pragma once
// A text script of UI steps, one per line, as a bug report, a README picture or a check reproduces a
// screen, and as a recorded run replays:
//
//   @seed 7                          header lines (recorded runs): the random seed, the start time,
//   @now 2026-04-01 09:00:00         the save the run started from (base64 of its bytes, or "new"),
//   @save new                        the graphics chip the settings were chosen for, the screen's
//   @screen 1080x2340                size in pixels (its shape lays the interface out)
//   # a comment
//   wait 2.5                         game seconds (30 frames each)
//   wait-for Title/StartButton 5     until the node is shown (default 10 s)
//   tap Title/StartButton
//   hold Chara1SkillButton 1.5
//   drag ScrollView 0 -300 [SECONDS]
//   type NameField ひより
//   key ctrl+v                       a key: escape, enter, backspace, delete, left, right, home, end,
//                                    1–4, ctrl+a, ctrl+v (shift+ and ctrl+ in front)
//   expect HeaderManager/Gold 1200
//   away 2h                          the game goes to the background and comes back that much later
//   dump [FILE]                      the UI tree with names, paths, texts and states
//   screenshot FILE                  the desktop only
//
// NODE is a name or a path, as UI automation finds it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Math.h"
#include "platform/Result.h"

namespace Velmora {
class UiAutomation;
}

namespace Velmora::Sim {

struct UiScriptStep {
    enum class Kind { Wait, WaitFor, Tap, Hold, Drag, Type, Key, Expect, Away, Dump, Screenshot };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string source;  // the line as written
    std::string node;
    std::string text;       // type, expect, key; the file of dump and screenshot
    int64_t frames = 0;     // wait, hold, drag; the timeout of wait-for
    TimeSpan away;          // away
    float dx = 0, dy = 0;   // drag
};

struct UiScriptHeader {
    std::optional<uint64_t> seed;
    std::optional<DateTime> now;
    // The save's bytes; empty with newGame.
    std::optional<std::string> save;
    bool newGame = false;
    std::optional<std::string> gpu;
    // The screen's size in pixels the run was played on (its shape decides the layout's height).
    std::optional<Vec2> screen;
};

// "1080x2340": a screen's size, two whole numbers of pixels from 10 to 99999.
std::optional<Vec2> ParseScreenSize(std::string_view text);

class UiScript {
public:
    // Every line is checked before anything runs; an error names the line.
    static Result<UiScript, std::string> Parse(std::string_view text);
    static Result<UiScript, std::string> Load(const std::filesystem::path& file);

    const UiScriptHeader& Header() const { return header_; }
    const std::vector<UiScriptStep>& Steps() const { return steps_; }

private:
    UiScriptHeader header_;
    std::vector<UiScriptStep> steps_;
};

// Runs a script's steps through UI automation on the current runtime.
class UiScriptRunner {
public:
    struct Hooks {
        // Writes the last frame as a PNG; without it the step says it cannot and the run goes on.
        std::function<Result<void, std::string>(const std::filesystem::path&)> screenshot;
        // Moves the wall clock on while the game is away; without it the game comes back at once.
        std::function<void(TimeSpan)> advanceClock;
        // Taps, typing and keys by other hands than UI automation's (the desktop sends them as SDL
        // events); without them UI automation does them.
        std::function<Result<void, std::string>(const std::string& node)> tap;
        std::function<Result<void, std::string>(const std::string& node, const std::string& text)> type;
        std::function<Result<void, std::string>(const std::string& key)> key;
        // Called after each step that succeeded.
        std::function<void(const UiScriptStep&)> afterStep;
        // Checked between steps: the window was closed.
        std::function<bool()> stopRequested;
    };
    static constexpr int kFailedExitCode = 65;  // ExitCode::kDataError: the script does not fit the game
    struct Failure {
        int line = 0;
        std::string step;
        std::string why;
        int exitCode = kFailedExitCode;  // what the program ends with
        std::string Describe() const;
    };

    UiScriptRunner(UiAutomation& ui, Hooks hooks) : ui_(ui), hooks_(std::move(hooks)) {}
    Result<void, Failure> Run(const UiScript& script);

    // The visible nodes of every canvas, one per line: name, kind and state, text, and its path.
    static std::string DumpTree();

private:
    Result<void, std::string> RunStep(const UiScriptStep& step);

    UiAutomation& ui_;
    Hooks hooks_;
};

// base64 of the save's bytes in a script's header.
std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace Velmora::Sim
