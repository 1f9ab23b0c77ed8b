// The achievements' costs, headless: one report that reaches nothing (every enemy defeat and play
// minute pays it), opening the ★ list with its 120 rows, and a frame with the list open with the frame
// for the renderer built as on the desktop.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/GameManager.h"
#include "meta/AchievementManager.h"
#include "platform/Runtime.h"
#include "platform/ui/Stage.h"
#include "presentation/PopupManager.h"

namespace {

using Velmora::DateTime;
using Velmora::Runtime;

// mkdtemp overwrites the six X characters in place, so the pattern has to be a writable string;
// the path returned is a copy, made before that string goes away.
std::filesystem::path MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    if (!made) std::abort();
    return made;
}

// Runs body on a headless game in a folder of its own, so that it starts without a save. The
// manager is fetched and two frames run before body, which keeps that work out of its timing loop.
// The inner block ends the runtime before its folder is removed.
template <class Body>
void WithGame(benchmark::State& state, Body body) {
    const auto dir = MakeTempDir();
    {
        auto runtime = Runtime::Headless(dir, DateTime::FromCivil(2026, 4, 1, 9, 0, 0));
        CommonLibrary::GameManager::Instance();
        runtime->RunFrames(2);
        body(state, *runtime);
    }
    std::filesystem::remove_all(dir);
}

void BM_CheckReachingNothing(benchmark::State& state) {
    WithGame(state, [](benchmark::State& s, Runtime&) {
        auto& achievements = CommonLibrary::AchievementManager::Instance();
        for (auto _ : s) achievements.CheckEnemyDefeatCount(1);
    });
}

void BM_OpenTheList(benchmark::State& state) {
    WithGame(state, [](benchmark::State& s, Runtime& runtime) {
        auto& popups = Velmora::PopupManager::Instance();
        for (auto _ : s) {
            popups.AchievementPopupController().SetUp();
            // Clearing the list and running a frame go untimed: each timed SetUp then starts with
            // the previous list cleared, and only the opening is counted.
            s.PauseTiming();
            popups.ClearAll();
            runtime.RunFrame();
            s.ResumeTiming();
        }
    });
}

void BM_FrameWithTheListOpen(benchmark::State& state) {
    WithGame(state, [](benchmark::State& s, Runtime& runtime) {
        Velmora::PopupManager::Instance().AchievementPopupController().SetUp();
        // Switched on before the untimed second, so that the timed frames and the draw_items count
        // read after them belong to a list already open with frame building on.
        Velmora::UI::Stage::Instance().SetFrameBuildingEnabled(true);
        runtime.RunSeconds(1);
        for (auto _ : s) runtime.RunFrame();
        s.counters["draw_items"] = static_cast<double>(Velmora::UI::Stage::Instance().LastFrame().ui.size());
    });
}

BENCHMARK(BM_CheckReachingNothing);
BENCHMARK(BM_OpenTheList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithTheListOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
