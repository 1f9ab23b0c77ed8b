// The desktop client's cost per frame of the title screen: the game's frame, drawing it with OpenGL and
// showing it, with whatever OpenGL the machine has (Mesa's software rasteriser in CI). Process CPU time
// counts the rasteriser's threads too. Runs offscreen unless SDL_VIDEODRIVER says otherwise.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "app/GameApp.h"
#include "platform/Runtime.h"
#include "platform/sdl/SdlBackend.h"

namespace {

void BM_TitleScreenFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::random_device rd;
    const auto dir = std::filesystem::temp_directory_path() / ("velmora-desktop-bench-" + std::to_string(rd()));
    Velmora::Sdl::SdlBackend::Options window;
    window.width = static_cast<int>(state.range(0));
    window.height = static_cast<int>(state.range(1));
    window.paced = false;
    window.hidden = true;
    auto backend = Velmora::Sdl::SdlBackend::Create(window);
    if (!backend) {
        state.SkipWithError(backend.error().c_str());
        return;
    }
    Velmora::Runtime::Options options;
    options.backend = std::move(*backend);
    options.dataDir = dir;
    {
        Velmora::Runtime runtime(std::move(options));
        Velmora::StartGame();
        runtime.RunSeconds(4);  // boot, its fade, the title's entrance
        for (auto _ : state) runtime.RunFrame();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TitleScreenFrame)
    ->Args({450, 800})
    ->Args({750, 1334})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
