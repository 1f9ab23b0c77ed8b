// The simulator's speed: game seconds per wall second with the whole game running headless (battle,
// overlay, labels, watchers), from a fresh game that has been brought into the battle.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>

#include "core/GameManager.h"
#include "platform/FrameRuntime.h"
#include "sim/GameSimulator.h"
#include "sim/PlayPlan.h"
#include "platform/Runtime.h"
#include "presentation/HeaderManager.h"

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
        state.SkipWithError(started.error().why.c_str());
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

// A fresh game brought into the battle and fought for a minute, so that the field, the overlay and
// the auto player are all in their steady state.
std::unique_ptr<Velmora::GameSimulator> Fighting(const std::filesystem::path& dir, benchmark::State& state) {
    Velmora::GameSimulator::Options options;
    options.dataDir = dir;
    options.createNew = true;
    options.now = Velmora::DateTime::FromCivil(2026, 4, 1, 9, 0, 0);
    options.autoPlay = true;
    auto sim = std::make_unique<Velmora::GameSimulator>(options);
    if (auto started = sim->Start(); !started) {
        state.SkipWithError(started.error().why.c_str());
        return nullptr;
    }
    sim->Play(60);
    return sim;
}

// One iteration: one frame of the battle with the auto player looking at it.
void BM_BattleFrame(benchmark::State& state) {
    const auto dir = FreshDir();
    auto sim = Fighting(dir, state);
    if (!sim) return;
    for (auto _ : state) sim->Play(1.0 / Velmora::FrameRuntime::kFrameRate);
    sim.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One iteration: the share's picture of the battle (field, figures, interface and header), drawn in
// software as the headless game draws it once a day, read back as the share reads it.
void BM_BattleScreenShot(benchmark::State& state) {
    const auto dir = FreshDir();
    auto sim = Fighting(dir, state);
    if (!sim) return;
    auto& renderer = Velmora::Runtime::Current().Platform().Renderer();
    for (auto _ : state) {
        auto picture = renderer.ReadTarget(Velmora::HeaderManager::Instance().RenderScreenShot());
        if (!picture) state.SkipWithError(picture.error().c_str());
        benchmark::DoNotOptimize(picture);
    }
    sim.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BattleScreenShot)->Unit(benchmark::kMillisecond)->UseRealTime();

// One iteration: the frame in which an enemy is defeated (rewards, the next enemy, the save), timed
// alone; the frames between two defeats run untimed.
void BM_DefeatFrame(benchmark::State& state) {
    const auto dir = FreshDir();
    auto sim = Fighting(dir, state);
    if (!sim) return;
    auto& player = CommonLibrary::GameManager::Instance().PlayerInfo();
    for (auto _ : state) {
        const int lv = player.EnemyLv();
        double seconds = 0;
        for (int frame = 0; frame < 60 * Velmora::FrameRuntime::kFrameRate && player.EnemyLv() == lv; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            sim->Play(1.0 / Velmora::FrameRuntime::kFrameRate);
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        state.SetIterationTime(seconds);
    }
    sim.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DefeatFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(200);

// One iteration: a new game played for a week of three sessions a day with the auto player, the run
// velmora-sim --days 7 --sessions 30m@08:00,15m@13:00,60m@21:00 --auto makes (12.25 h of play).
// Argument 1: every delay and window asked on every frame instead of queued (--poll-timers).
void BM_SimWeekOfSessions(benchmark::State& state) {
    double simulated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto dir = FreshDir();
        Velmora::GameSimulator::Options options;
        options.dataDir = dir;
        options.createNew = true;
        options.now = Velmora::DateTime::FromCivil(2026, 4, 1, 7, 0, 0);
        options.seed = 7;
        options.autoPlay = true;
        options.plan = *Velmora::Sim::PlayPlan::ParseDaily("30m@08:00,15m@13:00,60m@21:00");
        options.days = 7;
        options.pollTimers = state.range(0) != 0;
        state.ResumeTiming();
        auto run = Velmora::GameSimulator::Run(options);
        state.PauseTiming();
        if (!run) {
            state.SkipWithError(run.error().why.c_str());
            break;
        }
        simulated += run->SimulatedSeconds();
        state.counters["enemyLv"] = run->end().enemyLv;
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimWeekOfSessions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
