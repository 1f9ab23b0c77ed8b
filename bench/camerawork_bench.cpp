// Camera work headless: a frame of the battle camera rig's idle orbit, and frames with a spell card in
// progress (its actions, tweens, the rig object it follows and its effects), as the simulator pays them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/Runtime.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/scene3d/Node3D.h"
#include "presentation/camerawork/BattleCameraController.h"
#include "presentation/camerawork/CameraWorkLibrary.h"

namespace {

using namespace Velmora;

struct Field {
    std::unique_ptr<Runtime> runtime =
        Runtime::Headless(std::filesystem::temp_directory_path(), DateTime::FromCivil(2026, 4, 1, 9, 0, 0));
    Spatial::Node3D root{"Field"};
    Spatial::Node3D* chara = &root.Add("Chara1");
    BattleCameraController rig{root, {0, 0, 0}, {0, 0, 5}};
    Field() { chara->Add("Model"); }
};

void BM_IdleOrbitFrame(benchmark::State& state) {
    Field field;
    for (auto _ : state) {
        field.runtime->RunFrame();
        benchmark::DoNotOptimize(field.rig.RenderCamera());
    }
}
BENCHMARK(BM_IdleOrbitFrame);

// Whole spell cards back to back: the time per frame while sequences play.
void BM_SpellCardFrames(benchmark::State& state) {
    Field field;
    auto sequence = CameraWork::CameraWorkLibrary::Load("CameraWork/AkaneSpecialSkill");
    if (!sequence) {
        state.SkipWithError("no sequence");
        return;
    }
    bool playing = false;
    int64_t frames = 0;
    for (auto _ : state) {
        if (!playing) {
            playing = true;
            field.rig.ChangeStatusToSkill();
            field.rig.Executor().Execute(*field.chara, *sequence, [&] { playing = false; });
        }
        field.runtime->RunFrame();
        field.root.SweepDestroyed();
        ++frames;
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_SpellCardFrames);

}  // namespace

BENCHMARK_MAIN();
