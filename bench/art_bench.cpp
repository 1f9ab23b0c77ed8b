// The battle art's CPU cost, headless: building a character, an enemy or a field the first time (the
// meshes built and registered) and again (from the cache, as on every enemy change), and one drawn
// frame of the battle field (posing the figures and collecting the scene's meshes); drawing a title
// background and painting its logo; painting the expedition places; a screen's icons asked for through
// the content loader or taken directly.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "expedition/ExpeditionPlaceArt.h"
#include "master/MasterDataManager.h"
#include "platform/Runtime.h"
#include "platform/headless/SoftwareRenderer.h"
#include "platform/ui/Image.h"
#include "presentation/ContentPictures.h"
#include "presentation/art/BattleFieldArt.h"
#include "presentation/art/ItemIconArt.h"
#include "presentation/art/TitleBgArt.h"
#include "presentation/art/TitleLogoArt.h"

namespace {

using Velmora::DateTime;
using Velmora::Runtime;
namespace Art = Velmora::Art;

std::filesystem::path MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    if (!made) std::abort();
    return made;
}

template <class Build>
void Building(benchmark::State& state, bool cold, Build build) {
    const auto dir = MakeTempDir();
    {
        auto runtime = Runtime::Headless(dir, DateTime::FromCivil(2026, 4, 1, 9, 0, 0));
        int id = 0;
        for (auto _ : state) {
            if (cold) {
                // A fresh runtime has an empty cache: every mesh is built and registered.
                state.PauseTiming();
                runtime.reset();
                runtime = Runtime::Headless(dir, DateTime::FromCivil(2026, 4, 1, 9, 0, 0));
                state.ResumeTiming();
            }
            benchmark::DoNotOptimize(build(id));
            id = id % 19 + 1;
        }
    }
    std::filesystem::remove_all(dir);
}

void BM_CharaFigure(benchmark::State& state) {
    Building(state, state.range(0) != 0, [](int id) { return Art::BuildBattleCharaFigure(id); });
}
BENCHMARK(BM_CharaFigure)->ArgName("cold")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_EnemyFigure(benchmark::State& state) {
    Building(state, state.range(0) != 0, [](int id) { return Art::BuildEnemyFigure(id * 2, 1.5f, id % 5 == 0); });
}
BENCHMARK(BM_EnemyFigure)->ArgName("cold")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_FieldScenery(benchmark::State& state) {
    Building(state, state.range(0) != 0, [](int id) { return Art::BuildFieldScenery(id % 5 + 1); });
}
BENCHMARK(BM_FieldScenery)->ArgName("cold")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// One drawn battle frame: two characters attacking, an enemy, the field.
void BM_DrawnFrame(benchmark::State& state) {
    const auto dir = MakeTempDir();
    {
        auto runtime = Runtime::Headless(dir, DateTime::FromCivil(2026, 4, 1, 9, 0, 0));
        Art::BattleFieldArt art;
        art.SetField(3);
        Art::BattleFieldArt::CharaShown a, b;
        a.charaId = 3;
        b.charaId = 8;
        a.animation = "Atk1";
        Art::BattleFieldArt::EnemyShown e;
        e.enemyId = 19;
        e.scale = 1.5f;
        double now = 0;
        size_t meshes = 0;
        for (auto _ : state) {
            now += 1.0 / 30;
            a.projectileFlying = static_cast<int>(now * 2) % 2 == 0;
            a.projectileProgress = static_cast<float>(now - static_cast<int>(now));
            Velmora::Render::Scene3D scene;
            art.Show(&a, &b, &e, now);
            art.Fill(scene, Velmora::Render::Sky::Noon);
            meshes = scene.meshes.size();
            benchmark::DoNotOptimize(scene.meshes.data());
        }
        state.counters["meshes"] = static_cast<double>(meshes);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DrawnFrame)->Unit(benchmark::kMicrosecond);

// Drawing one title variant's background in software (750 × 1680), as headless does once a picture
// shows it; the desktop draws it on the graphics chip.
void BM_TitleBgDraw(benchmark::State& state) {
    const auto dir = MakeTempDir();
    {
        auto runtime = Runtime::Headless(dir, DateTime::FromCivil(2026, 4, 1, 9, 0, 0));
        auto* renderer = dynamic_cast<Velmora::Render::SoftwareRenderer*>(&runtime->Platform().Renderer());
        Velmora::Render::Frame frame;
        frame.scene = Art::TitleBgArt::Scene("TitleLanternDusk");
        for (auto _ : state) {
            benchmark::DoNotOptimize(renderer->DrawPicture(frame, Art::TitleBgArt::kWidth, Art::TitleBgArt::kHeight));
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TitleBgDraw)->Unit(benchmark::kMillisecond);

// Painting the title's logo, the name and the subtitle, done once a run.
void BM_TitleLogoPaint(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Art::TitleLogoArt::PaintName());
        benchmark::DoNotOptimize(Art::TitleLogoArt::PaintSubtitle());
    }
}
BENCHMARK(BM_TitleLogoPaint)->Unit(benchmark::kMillisecond);

// Painting the eight expedition places (680 × 290 each), as the desktop does when the list first shows
// them and headless only when a picture does.
void BM_ExpeditionPlacesPaint(benchmark::State& state) {
    for (auto _ : state) {
        for (int placeId = 1; placeId <= 8; ++placeId) {
            benchmark::DoNotOptimize(Velmora::ExpeditionPlaceArt::PaintPicture(placeId));
        }
    }
}
BENCHMARK(BM_ExpeditionPlacesPaint)->Unit(benchmark::kMillisecond);

// A screen's twenty item icons: asked for through the content loader (each answered on the next frame
// from the painted icons, which are cached) against taking the cached icons directly.
void ItemIcons(benchmark::State& state, bool throughLoader) {
    const auto dir = MakeTempDir();
    {
        auto runtime = Runtime::Headless(dir, DateTime::FromCivil(2026, 4, 1, 9, 0, 0));
        const auto& items = Velmora::Master::MasterDataManager::Instance().ItemMaster().param;
        Velmora::UI::Image image("Icon");
        for (const auto& row : items)
            Art::ItemIconArt::Texture(row.Id());  // painted before, as on a screen shown again
        for (auto _ : state) {
            for (size_t i = 0; i < 20; ++i) {
                const auto& row = items[i % items.size()];
                if (throughLoader) {
                    Velmora::ContentPictures::ItemIcon(image, row.Id());
                } else {
                    image.SetTexture(Art::ItemIconArt::Texture(row.Id()));
                }
            }
            runtime->RunFrame();
        }
    }
    std::filesystem::remove_all(dir);
}
void BM_ItemIconsThroughLoader(benchmark::State& state) { ItemIcons(state, true); }
void BM_ItemIconsDirect(benchmark::State& state) { ItemIcons(state, false); }
BENCHMARK(BM_ItemIconsThroughLoader)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ItemIconsDirect)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
