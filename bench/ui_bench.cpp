// The engine's CPU time for one frame of the title screen, headless: the game's frame work alone, and
// with the frame for the renderer built as on the desktop (layout, text layout, the draw list). And the
// header's screenshot of that screen drawn in software (headless) and encoded as the shared JPEG.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameApp.h"
#include "platform/ImageFile.h"
#include "platform/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Stage.h"
#include "presentation/HeaderManager.h"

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

void BM_ScreenShotPictureAndJpeg(benchmark::State& state) {
    const auto dir = MakeTempDir();
    {
        auto runtime = Runtime::Headless(dir, DateTime::FromCivil(2026, 4, 1, 9, 0, 0));
        Velmora::StartGame();
        runtime->RunSeconds(4);
        if (!Velmora::Scene::SceneManager::Instance().IsLoaded("Title")) state.SkipWithError("no title screen");
        auto& renderer = runtime->Platform().Renderer();
        size_t bytes = 0;
        for (auto _ : state) {
            const auto target = Velmora::HeaderManager::Instance().RenderScreenShot();
            auto picture = renderer.ReadTarget(target);
            auto jpeg = picture ? Velmora::ImageFile::EncodeJpeg(*picture)
                                : Velmora::Result<std::string>(Velmora::Err{picture.error()});
            if (!jpeg) state.SkipWithError("no picture");
            bytes = jpeg ? jpeg->size() : 0;
        }
        state.counters["jpeg_bytes"] = static_cast<double>(bytes);
    }
    std::filesystem::remove_all(dir);
}

BENCHMARK(BM_TitleFrame);
BENCHMARK(BM_TitleFrameWithDrawList);
BENCHMARK(BM_ScreenShotPictureAndJpeg)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
