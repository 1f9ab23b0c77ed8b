// What the game's speed comes to, each figure beside its goal, in one run:
//   - the simulator's standard week (three sessions a day for seven days, the auto player) in the
//     folder TMPDIR names: game seconds per wall second, CPU seconds;
//   - the desktop's paced frame loop, as a player's window runs it, on the title, the battle and the
//     character list of a game played for 30 days, in a window of 450 × 800 and of 750 × 1334: the CPU
//     of the whole process a frame (the OpenGL driver's threads included: Mesa's software rasteriser
//     where there is no graphics chip), the main thread's share of it, the longest interval between
//     two frames and the share of intervals that missed the 30 fps beat.
// Runs offscreen unless SDL_VIDEODRIVER says otherwise. Options: --battle-seconds N (120 by default),
// --screen-seconds N (10: the title and the character list), --skip-sim, --skip-desktop.
#include <fmt/format.h>
#include <sys/vfs.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "platform/DateTime.h"
#include "platform/Runtime.h"
#include "platform/headless/UiAutomation.h"
#include "platform/sdl/SdlBackend.h"
#include "presentation/PopupControllerBase.h"
#include "presentation/PopupManager.h"
#include "sim/GameSimulator.h"
#include "sim/PlayPlan.h"

namespace {

using Velmora::DateTime;
using Velmora::GameSimulator;
namespace fs = std::filesystem;

// In game seconds per wall second. The plan in Days gives 105 minutes a day, so a week is 44,100
// game seconds: at 100,000× it takes about 0.44 s of wall time, at 60,000× about 0.74 s.
constexpr double kSimGoalTmpfs = 100'000;
constexpr double kSimGoalDisk = 60'000;
// ms: a frame interval longer than this missed the 30 fps beat (one beat is 33.3 ms).
constexpr double kOver = 33.4;

// One reading says little by itself: callers subtract two readings of the same clock.
double Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Creates the folder as well as naming it, because OnTmpfs can only ask about a path that exists.
// The random number keeps runs side by side apart, and the caller removes the folder.
fs::path FreshDir(const std::string& what) {
    std::random_device rd;
    fs::path dir = fs::temp_directory_path() / ("velmora-goals-" + what + "-" + std::to_string(rd()));
    fs::create_directories(dir);
    return dir;
}

// A failed statfs counts as "not tmpfs", which selects the lower of the two goals.
bool OnTmpfs(const fs::path& path) {
    struct statfs info {};
    return statfs(path.c_str(), &info) == 0 && info.f_type == 0x01021994;  // TMPFS_MAGIC
}

// Shared by the week and the 30 days. Seed and start time are fixed so that runs can be compared;
// the clock starts one minute before the first session at 08:00, and 30 days cross the end of the
// year. The plan's result is dereferenced unchecked, so the literal must stay one that ParseDaily
// accepts.
GameSimulator::Options Days(const fs::path& dir, int days) {
    GameSimulator::Options options;
    options.dataDir = dir;
    options.createNew = true;
    options.now = DateTime::FromCivil(2026, 12, 20, 7, 59, 0);
    options.seed = 11;
    options.days = days;
    options.autoPlay = true;
    options.plan = *Velmora::Sim::PlayPlan::ParseDaily("30m@08:00,15m@13:00,60m@21:00");
    return options;
}

// An empty goal prints the figure alone and ignores `met`. With a goal, an empty `met` leaves the
// verdict blank.
void Row(const char* what, const std::string& figure, const std::string& goal, std::optional<bool> met) {
    if (goal.empty()) {
        std::printf("  %-44s %14s\n", what, figure.c_str());
        return;
    }
    std::printf("  %-44s %14s   goal %-14s %s\n", what, figure.c_str(), goal.c_str(),
                !met ? "" : (*met ? "met" : "NOT MET"));
}

std::string Ms(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", ms);
    return text;
}

// The result tells whether the week could be played, not whether the goal was met: a slow run
// prints NOT MET and still returns true.
bool Simulator() {
    const fs::path dir = FreshDir("week");
    // Asked while the folder still exists; it is removed before the figures are printed.
    const bool tmpfs = OnTmpfs(dir);
    const double cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    auto run = GameSimulator::Run(Days(dir, 7));
    // Read before the folder is removed, so deleting the save is not counted.
    const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
    fs::remove_all(dir);
    if (!run) {
        std::fprintf(stderr, "the week could not be played: %s\n", run.error().why.c_str());
        return false;
    }
    const double goal = tmpfs ? kSimGoalTmpfs : kSimGoalDisk;
    std::printf("The simulator's standard week (%s, %s):\n", dir.parent_path().c_str(),
                tmpfs ? "tmpfs" : "not tmpfs");
    char figure[64];
    std::snprintf(figure, sizeof figure, "%.0f×", run->Speed());
    char goalText[32];
    std::snprintf(goalText, sizeof goalText, "≥ %.0f×", goal);
    Row("speed (game seconds a wall second)", figure, goalText, run->Speed() >= goal);
    std::snprintf(figure, sizeof figure, "%.2f s", run->wallSeconds);
    Row("wall time of the week's play", figure, "", std::nullopt);
    std::snprintf(figure, sizeof figure, "%.2f s", cpu);
    Row("CPU of the whole run (start-up included)", figure, "", std::nullopt);
    return true;
}

// cpuMs and mainMs are averages over the frames, worstMs is the longest single interval, and
// overShare is a fraction from 0 to 1 that PrintScreen turns into a percentage.
struct FrameFigures {
    int frames = 0;
    double cpuMs = 0;   // the process's, a frame
    double mainMs = 0;  // the main thread's, a frame
    double worstMs = 0;
    double overShare = 0;
};

// Owns one game running in a hidden window. Construction reports failure through Error() instead
// of throwing; runtime_ is then null, so Rt, Reach and Measure may be called only when Error() is
// empty.
class PacedGame {
public:
    PacedGame(int width, int height, const fs::path& save, DateTime clockStart) {
        // `paced` keeps its default here: the intervals Measure takes only mean something while
        // the loop is held to its beat.
        Velmora::Sdl::SdlBackend::Options window;
        window.width = width;
        window.height = height;
        window.hidden = true;
        // The clock goes on from the moment the saved game was left, not from the machine's own
        // date, which could lie any distance from the times in the save.
        window.clockStart = clockStart;
        auto backend = Velmora::Sdl::SdlBackend::Create(window);
        if (!backend) {
            error_ = backend.error();
            return;
        }
        Velmora::Runtime::Options options;
        options.backend = std::move(*backend);
        options.dataDir = save;
        runtime_ = std::make_unique<Velmora::Runtime>(std::move(options));
        Velmora::StartGame();
    }
    const std::string& Error() const { return error_; }
    Velmora::Runtime& Rt() { return *runtime_; }

    // Runs frames until `path` shows (closing the pop-ups a game back after a while shows), then taps
    // it when asked to.
    bool Reach(std::string_view path, bool tap, double seconds) {
        Velmora::UiAutomation ui;
        // The limit is counted in frames, not wall time: 20 seconds are 600 frames. A path that
        // already shows returns before any frame is run.
        for (int frame = 0; frame < seconds * 30; ++frame) {
            auto& popups = Velmora::PopupManager::Instance();
            // Pop-ups come first: while one is active, the path is not looked at even if it is
            // visible.
            if (popups.HasActivePopup()) {
                Velmora::PopupControllerBase* top = popups.ActivePopups().back();
                // At most one tap every six frames, and none while the pop-up is already hiding,
                // which gives it time to react to the last one.
                if (frame % 6 == 0 && !top->IsHiding()) {
                    (void)ui.Tap(fmt::format("PopupManager/PopupHolder/{}/Window/CloseButton", top->Name()));
                }
            } else if (ui.IsVisible(path) && (!tap || ui.Tap(path))) {
                // With `tap` set, a refused tap is tried again on the next frame. No frame has run
                // since an accepted one, so its effect shows only in the frames the caller runs
                // next.
                return true;
            }
            runtime_->RunFrame();
        }
        return false;
    }

    // Divides by the frame count, so `seconds` must give at least one frame; main keeps it at 1 or
    // more, which is 30 frames.
    FrameFigures Measure(double seconds) {
        const int frames = static_cast<int>(seconds * 30);
        FrameFigures f;
        f.frames = frames;
        const double cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        // This clock counts the calling thread only, so Measure has to be called on the thread
        // whose share is wanted.
        const double main0 = Seconds(CLOCK_THREAD_CPUTIME_ID);
        double last = Seconds(CLOCK_MONOTONIC);
        int over = 0;
        for (int i = 0; i < frames; ++i) {
            runtime_->RunFrame();
            const double now = Seconds(CLOCK_MONOTONIC);
            const double interval = (now - last) * 1000;
            last = now;
            f.worstMs = std::max(f.worstMs, interval);
            // An interval of 33.3 ms passes and one of 50 ms counts. Two such in 300 frames give a
            // share of 0.0067, printed as 0.7 %.
            if (interval > kOver) ++over;
        }
        // CPU clocks stand still while the loop waits for its beat, so this is work and not frame
        // length. Threads working side by side add up, so it can exceed the interval.
        f.cpuMs = (Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0) * 1000 / frames;
        f.mainMs = (Seconds(CLOCK_THREAD_CPUTIME_ID) - main0) * 1000 / frames;
        f.overShare = static_cast<double>(over) / frames;
        return f;
    }

private:
    std::string error_;
    std::unique_ptr<Velmora::Runtime> runtime_;
};

void PrintScreen(const char* screen, const FrameFigures& f, std::optional<double> cpuGoal,
                 std::optional<double> worstGoal) {
    std::printf(" %s (%d frames):\n", screen, f.frames);
    // A missing goal becomes an empty text, which makes Row print the figure alone.
    Row("CPU a frame (the whole process)", Ms(f.cpuMs), cpuGoal ? "≤ " + Ms(*cpuGoal) : "",
        cpuGoal ? std::optional<bool>(f.cpuMs <= *cpuGoal) : std::nullopt);
    Row("  of it the main thread", Ms(f.mainMs), "", std::nullopt);
    Row("longest frame interval", Ms(f.worstMs), worstGoal ? "≤ " + Ms(*worstGoal) : "",
        worstGoal ? std::optional<bool>(f.worstMs <= *worstGoal) : std::nullopt);
    char share[32];
    std::snprintf(share, sizeof share, "%.1f %%", f.overShare * 100);
    Row("intervals over 33.4 ms (a beat missed)", share, "", std::nullopt);
}

bool Desktop(double battleSeconds, double screenSeconds) {
    // The final 0 keeps a value already in the environment. Both must be set before
    // SdlBackend::Create starts SDL.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A game played for 30 days, left at the end of its last session.
    const fs::path played = FreshDir("month");
    // Played once and copied for each window size, as the long part need not be repeated.
    auto month = GameSimulator::Run(Days(played, 30));
    if (!month) {
        std::fprintf(stderr, "the 30 days could not be played: %s\n", month.error().why.c_str());
        return false;
    }
    const DateTime left = month->end().at;
    struct Size {
        int width, height;
        std::optional<double> cpuGoal, worstGoal;
    };
    // The larger window has no goal for its longest interval. In the smaller one, 38 ms counts as
    // a missed beat yet meets the 40 ms goal.
    const Size sizes[] = {{450, 800, 16.0, 40.0}, {750, 1334, 33.0, std::nullopt}};
    bool ok = true;
    for (const Size& size : sizes) {
        const fs::path save = FreshDir("save");
        // Each size plays on its own copy, so the second starts from the same state as the first.
        // FreshDir has already made the target; the recursive copy fills it.
        fs::copy(played, save, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        {
            // The inner block ends the game before its folder is removed below.
            PacedGame game(size.width, size.height, save, left);
            if (!game.Error().empty()) {
                std::fprintf(stderr, "no window: %s\n", game.Error().c_str());
                fs::remove_all(save);
                ok = false;
                // Leaves the loop instead of returning, so that `played` is still removed.
                break;
            }
            std::printf("The desktop's paced frames at %d × %d on %s:\n", size.width, size.height,
                        game.Rt().Platform().GpuName().c_str());
            // Waits without tapping, so that the title can be measured before it is left.
            if (!game.Reach("Title/StartButton", false, 20)) {
                std::fprintf(stderr, "the title did not show\n");
                ok = false;
            } else {
                game.Rt().RunSeconds(2);  // its entrance
                PrintScreen("the title", game.Measure(screenSeconds), std::nullopt, std::nullopt);
                // The order matters: the first call taps the start button, the second runs the
                // frames until the battle's footer shows, without tapping it.
                if (!game.Reach("Title/StartButton", true, 10) ||
                    !game.Reach("BattleUI/Menu/Footer/CharaListButton", false, 30)) {
                    std::fprintf(stderr, "the battle did not show\n");
                    ok = false;
                } else {
                    PrintScreen("the battle", game.Measure(battleSeconds), size.cpuGoal, size.worstGoal);
                    if (!game.Reach("BattleUI/Menu/Footer/CharaListButton", true, 10)) {
                        std::fprintf(stderr, "the character list did not open\n");
                        ok = false;
                    } else {
                        game.Rt().RunSeconds(1);  // its entrance
                        PrintScreen("the character list", game.Measure(screenSeconds), std::nullopt, std::nullopt);
                    }
                }
            }
        }
        fs::remove_all(save);
    }
    fs::remove_all(played);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    double battleSeconds = 120;
    double screenSeconds = 10;
    bool sim = true;
    bool desktop = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--battle-seconds" && i + 1 < argc) {
            // Text that is no number reads as 0 and is raised to 1, so Measure never gets zero
            // frames. An option given last without its value falls through to the usage message.
            battleSeconds = std::max(1.0, std::atof(argv[++i]));
        } else if (arg == "--screen-seconds" && i + 1 < argc) {
            screenSeconds = std::max(1.0, std::atof(argv[++i]));
        } else if (arg == "--skip-sim") {
            sim = false;
        } else if (arg == "--skip-desktop") {
            desktop = false;
        } else {
            std::fprintf(stderr,
                         "usage: %s [--battle-seconds N] [--screen-seconds N] [--skip-sim] [--skip-desktop]\n",
                         argv[0]);
            return 2;
        }
    }
    bool ok = true;
    // The call stands left of `&&` so that it runs whatever `ok` holds: the desktop is measured
    // even after the simulator failed.
    if (sim) ok = Simulator() && ok;
    if (desktop) ok = Desktop(battleSeconds, screenSeconds) && ok;
    // 1 means a part could not be run and 2 a wrong option; a goal that was not met still exits
    // with 0.
    return ok ? 0 : 1;
}
