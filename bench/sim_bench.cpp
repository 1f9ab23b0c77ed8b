// The simulator's speed: game seconds per wall second with the whole game running headless (battle,
// overlay, labels, watchers), from a fresh game that has been brought into the battle.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <random>

#include "sim/GameSimulator.h"
#include "platform/Runtime.h"

namespace {

std::filesystem::path FreshDir() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("velmora-sim-bench-" + std::to_string(rd()));
    std::filesystem::remove_all(dir);
    return dir;
}

// One iteration: one game minute (1 800 frames) of the battle.
void BM_SimGameMinute(benchmark::State& state) {
    const auto dir = FreshDir();
    Velmora::GameSimulator::Options options;
    options.dataDir = dir;
    options.createNew = true;
    options.now = Velmora::DateTime::FromCivil(2026, 4, 1, 9, 0, 0);
    options.autoPlay = state.range(0) != 0;
    std::optional<Velmora::GameSimulator> sim(std::in_place, options);
    if (auto started = sim->Start(); !started) {
        state.SkipWithError(started.error().c_str());
        return;
    }
    for (auto _ : state) sim->Play(60);
    const auto report = sim->Finish();
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["enemyLv"] = report.end().enemyLv;
    sim.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SimGameMinute)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
