#pragma once
// The desktop game's run: window, runtime, the game's start, the frame loop, and the optional screenshot
// of the last frame. Shared by `velmora` and the desktop smoke test.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/DateTime.h"

namespace Velmora {

class DesktopApp {
public:
    struct Options {
        int64_t frames = 0;                // 0: until the window closes
        std::filesystem::path screenshot;  // empty: none
        std::optional<std::filesystem::path> dataDir;
        int width = 0;  // 0: the default window (the full design size when a screenshot is asked for)
        int height = 0;
        bool paced = true;
        std::filesystem::path script;  // a UI script to play; the run ends with it
        std::filesystem::path record;  // where to write what the player did, as a replayable script
        uint64_t seed = 0;             // 0: from the wall clock
        std::optional<DateTime> now;   // the clock starts here and moves on with the frames
    };
    enum ExitCode : int {
        kOk = 0,
        kUsage = 64,
        kScriptFailed = 65,
        kNoWindow = 70,
        kGlErrors = 71,
        kScreenshotFailed = 73,
        kRecordFailed = 74,
        kDataInUse = 75,
    };

    // Parses `velmora [--frames N] [--screenshot FILE] [--data-dir DIR] [--size WxH] [--script FILE]
    // [--record FILE] [--seed N] [--now "YYYY-MM-DD HH:MM:SS"]`. On --help or a bad argument, returns
    // the exit code instead (after printing).
    static std::variant<Options, int> ParseArguments(int argc, char** argv);

    // Runs the game: `startGame` is called once the runtime exists, then frames run until the window
    // closes or `frames` have run. Returns an ExitCode; OpenGL errors during the run fail it.
    static int Run(const Options& options, const std::function<void()>& startGame);
};

}  // namespace Velmora
