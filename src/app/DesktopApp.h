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
    };
    enum ExitCode : int { kOk = 0, kUsage = 64, kNoWindow = 70, kGlErrors = 71, kScreenshotFailed = 73, kDataInUse = 75 };

    // Parses `velmora [--frames N] [--screenshot FILE] [--data-dir DIR] [--size WxH]`. On --help or a bad
    // argument, returns the exit code instead (after printing).
    static std::variant<Options, int> ParseArguments(int argc, char** argv);

    // Runs the game: `startGame` is called once the runtime exists, then frames run until the window
    // closes or `frames` have run. Returns an ExitCode; OpenGL errors during the run fail it.
    static int Run(const Options& options, const std::function<void()>& startGame);
};

}  // namespace Velmora
