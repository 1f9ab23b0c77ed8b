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
#include "platform/ExitCode.h"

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
    // The programs' shared codes (platform/ExitCode.h) by what they mean here.
    enum ExitCode : int {
        kOk = Velmora::ExitCode::kOk,
        kUsage = Velmora::ExitCode::kUsage,
        kScriptFailed = Velmora::ExitCode::kDataError,
        kNoInput = Velmora::ExitCode::kNoInput,  // the save folder or the save cannot be read
        kNoWindow = Velmora::ExitCode::kSoftware,
        kGlErrors = Velmora::ExitCode::kOsError,
        kCannotCreate = Velmora::ExitCode::kCannotCreate,  // the save folder cannot be made
        kScreenshotFailed = Velmora::ExitCode::kCannotCreate,
        kRecordFailed = Velmora::ExitCode::kIoError,
        kDataInUse = Velmora::ExitCode::kInUse,
    };

    static constexpr int64_t kMaxFrames = 1'000'000'000;  // over a year at 30 frames a second

    // Parses `velmora [--frames N] [--screenshot FILE] [--data-dir DIR] [--size WxH] [--script FILE]
    // [--record FILE] [--seed N] [--now "YYYY-MM-DD HH:MM:SS"]`. On --help or a bad argument, returns
    // the exit code instead (after printing).
    static std::variant<Options, int> ParseArguments(int argc, char** argv);

    // Runs the game: `startGame` is called once the runtime exists, then frames run until the window
    // closes or `frames` have run. Returns an ExitCode; OpenGL errors during the run fail it.
    static int Run(const Options& options, const std::function<void()>& startGame);
};

}  // namespace Velmora
