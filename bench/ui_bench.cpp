// The engine's CPU time for one frame of the title screen, headless: the game's frame work alone, and
// with the frame for the renderer built as on the desktop (layout, text layout, the draw list).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Stage.h"
#include "presentation/GameApp.h"

namespace {

using Velmora::DateTime;
using Velmora::Runtime;

std::filesystem::path MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    if (!made) std::abort();
    return made;
}

void TitleFrame(benchmark::State& state, bool buildFrames) {
    const auto dir = MakeTempDir();
    {
        auto runtime = Runtime::Headless(dir, DateTime::FromCivil(2026, 4, 1, 9, 0, 0));
        Velmora::StartGame();
        runtime->RunSeconds(4);
        if (!Velmora::Scene::SceneManager::Instance().IsLoaded("Title")) state.SkipWithError("no title screen");
        Velmora::UI::Stage::Instance().SetFrameBuildingEnabled(buildFrames);
        for (auto _ : state) runtime->RunFrame();
        state.counters["draw_items"] = static_cast<double>(Velmora::UI::Stage::Instance().LastFrame().ui.size());
    }
    std::filesystem::remove_all(dir);
}

void BM_TitleFrame(benchmark::State& state) { TitleFrame(state, false); }
void BM_TitleFrameWithDrawList(benchmark::State& state) { TitleFrame(state, true); }

BENCHMARK(BM_TitleFrame);
BENCHMARK(BM_TitleFrameWithDrawList);

}  // namespace

BENCHMARK_MAIN();
