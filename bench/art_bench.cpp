// The battle art's CPU cost, headless: building a character, an enemy or a field the first time (the
// meshes built and registered) and again (from the cache, as on every enemy change), and one drawn
// frame of the battle field (posing the figures and collecting the scene's meshes).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Runtime.h"
#include "presentation/art/BattleFieldArt.h"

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

}  // namespace

BENCHMARK_MAIN();
