/*
 * Sets up a scene, runs camera-work sequences against it and notes what happened on which frame.
 * SetUp builds the nodes and points the executor's hooks at Record, which stamps each call with
 * the runtime's frame count. A test makes actions with Action, hands them to Play and runs frames
 * itself. It then compares FrameOf and completedAt, which use the same frame count and so can be
 * subtracted from each other.
 */
#pragma once
// A small battle camera set-up for sequence tests: a focus character at the origin facing +z with a
// recording animator as its model, the two camera targets and a camera under a rig, and an executor
// whose hooks write what they were called with, with the frame they were called on.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene3d/CameraNode3D.h"
#include "platform/scene3d/Node3D.h"
#include "platform/scene3d/World3D.h"
#include "presentation/camerawork/CameraWorkExecutor.h"
#include "support/HeadlessTest.h"

namespace Velmora::Testing {

// Is a scene node and an animator at once, so it can hang under the focus character as its model.
// State and trigger calls go into one list in the order they came; for the speed just the last
// value is kept.
class RecordingModel : public Spatial::Node3D, public CameraWork::CharaAnimator {
public:
    explicit RecordingModel(std::string name) : Node3D(std::move(name)) {}
    void PlayState(std::string_view name) override { calls.push_back("play:" + std::string(name)); }
    void SetTrigger(std::string_view name) override { calls.push_back("trigger:" + std::string(name)); }
    void SetSpeed(float s) override { speed = s; }
    std::vector<std::string> calls;
    float speed = 1;
};

class CameraWorkTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        world = std::make_unique<Spatial::World3D>();
        focus = &world->Root().Add("Chara");
        model = &focus->Add<RecordingModel>("Model");
        posTarget = &world->Root().Add("CameraPosition");
        aimTarget = &world->Root().Add("CameraAim");
        rig = &world->Root().Add("Rig");
        camera = &rig->Add<Spatial::CameraNode3D>("Camera");
        // Takes the targets and the camera by reference and the world by raw pointer, so the nodes
        // above have to exist first and the world has to outlive the executor.
        executor = std::make_unique<CameraWork::CameraWorkExecutor>(*posTarget, *aimTarget, *camera, world.get());
        executor->ShowSkillNameUI = [this] { Record("name"); };
        executor->ShowSkillCutInUI = [this] { Record("cutin"); };
        executor->ShowDamageUI = [this] { Record("damage"); };
        executor->PlayCharaVoice = [this](CameraWork::VoiceType v) {
            Record("voice" + std::to_string(static_cast<int>(v)));
        };
        executor->ChangeCharaFaceAction = [this](const std::string& face) { Record("face:" + face); };
        executor->SetCharaTransparentAction = [this](float alpha, float duration, bool real) {
            // std::to_string writes six decimals, so alpha 0.5 over 1 second of game time is
            // recorded as "alpha:0.500000/1.000000/game"; expected strings must be spelled that
            // way.
            Record("alpha:" + std::to_string(alpha) + "/" + std::to_string(duration) + (real ? "/real" : "/game"));
        };
        executor->PlaySound = [this](const CameraWork::SoundData& s) { Record("sound:" + s.clip); };
    }
    void TearDown() override {
        // The executor goes before the world because it was given references to nodes in that
        // world.
        executor.reset();
        world.reset();
        HeadlessTest::TearDown();
    }

    struct Event {
        std::string what;
        int64_t frame;
    };
    void Record(std::string what) { events.push_back({std::move(what), Rt().Frames().FrameCount()}); }
    // Gives the frame of the first event with exactly this text; later repeats are not seen. The
    // result is -1 when nothing matches, which no recorded frame can be confused with.
    int64_t FrameOf(const std::string& what) const {
        for (const Event& e : events) {
            if (e.what == what) return e.frame;
        }
        return -1;
    }

    static CameraWork::CameraWork Action(CameraWork::CameraWorkActionType type, float delay) {
        CameraWork::CameraWork a;
        a.actionType = type;
        a.delayBeforeStart = delay;
        return a;
    }
    // Plays a sequence; completedAt gets the frame of its end.
    void Play(float length, std::vector<CameraWork::CameraWork> actions) {
        auto object = std::make_shared<CameraWork::CameraWorkObject>();
        object->cameraWorkLength = length;
        object->cameraWorkList = std::move(actions);
        // The callback captures this, so the fixture must still exist when the sequence ends.
        // Until then completedAt keeps its earlier value, -1 in a fresh fixture.
        executor->Execute(*focus, object, [this] { completedAt = Rt().Frames().FrameCount(); });
    }

    std::unique_ptr<Spatial::World3D> world;
    // The raw pointers from here to camera point at nodes added below the world's root and own
    // nothing; they are of no use once TearDown has reset the world.
    Spatial::Node3D* focus = nullptr;
    RecordingModel* model = nullptr;
    Spatial::Node3D* posTarget = nullptr;
    Spatial::Node3D* aimTarget = nullptr;
    Spatial::Node3D* rig = nullptr;
    Spatial::CameraNode3D* camera = nullptr;
    std::unique_ptr<CameraWork::CameraWorkExecutor> executor;
    std::vector<Event> events;
    int64_t completedAt = -1;
};

}  // namespace Velmora::Testing
