// The frame runtime's own cost: one frame with a battle's worth of every-frame work and many delays
// and windows waiting that are not due, their time queued (as the game runs) or asked every frame (the
// plain way, velmora-sim --poll-timers). Argument: how many timers wait.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/FrameRuntime.h"
#include "platform/Owner.h"

namespace {

using Velmora::FrameRuntime;

void WaitingTimers(benchmark::State& state, FrameRuntime::TimerStepping stepping) {
    FrameRuntime frames;
    frames.SetTimerStepping(stepping);
    Velmora::Owner owner;
    int64_t work = 0;
    // About what a battle frame steps: every-frame callbacks and watches.
    for (int i = 0; i < 20; ++i) frames.EveryFrame(owner, [&work] { ++work; });
    for (int i = 0; i < 12; ++i) {
        frames.Watch<int64_t>(owner, [&work] { return work / 64; }, [](const int64_t&) {});
    }
    // Delays and windows far off: a day of game time, so none falls due while measured.
    for (int64_t i = 0; i < state.range(0); ++i) {
        if (i % 2 == 0) {
            frames.Delay(owner, 86400.0 + static_cast<double>(i), [&work] { ++work; });
        } else {
            frames.EveryWindow(owner, 86400.0, [&work] { ++work; });
        }
    }
    for (auto _ : state) frames.Step(FrameRuntime::kFrameDelta);
    benchmark::DoNotOptimize(work);
}

void BM_FrameQueuedTimers(benchmark::State& state) { WaitingTimers(state, FrameRuntime::TimerStepping::Queued); }
void BM_FramePolledTimers(benchmark::State& state) { WaitingTimers(state, FrameRuntime::TimerStepping::Polled); }
BENCHMARK(BM_FrameQueuedTimers)->Arg(0)->Arg(8)->Arg(64)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_FramePolledTimers)->Arg(0)->Arg(8)->Arg(64)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
