// Model animation states: end notifications, following states, loops, events, triggers and speed.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene3d/ModelAnimator.h"
#include "support/HeadlessTest.h"

namespace Velmora::Spatial {
namespace {

// Steps a ModelAnimator through the headless runtime's frames, 30 to a second, and checks what it
// reports against what it does to the model. SetUp registers a 0.5 s attack that leads to a
// looping 1 s idle. Both listeners append to one log, so events and end notices can be checked in
// order. The tests start the attack by trigger or by name, then run frames.
class ModelAnimatorTest : public Testing::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        animator = std::make_unique<ModelAnimator>(model);
        ModelClip attack;
        attack.length = 0.5;
        attack.next = "Idle";
        attack.events = {{0.0, "Swing"}, {0.3, "Hit"}};
        attack.pose = [](Node3D& n, double t) { n.SetLocalEuler({0, static_cast<float>(t * 100), 0}); };
        animator->AddState("Attack", attack);
        ModelClip idle;
        idle.length = 1;
        idle.loop = true;
        idle.events = {{0.5, "Breath"}};
        animator->AddState("Idle", idle);
        animator->AddTrigger("AttackTrigger", "Attack");
        animator->SetStateEndListener([this](const std::string& s) { log.push_back("end " + s); });
        animator->SetEventListener([this](const std::string& e) { log.push_back(e); });
    }
    Node3D model{"Chara"};
    std::unique_ptr<ModelAnimator> animator;
    std::vector<std::string> log;
};

TEST_F(ModelAnimatorTest, AStateEndsOnceAndHandsOverToItsNext) {
    animator->SetTrigger("AttackTrigger");
    EXPECT_EQ(animator->CurrentState(), "Attack");
    Rt().RunFrames(14);  // 0.467 s
    EXPECT_EQ(log, (std::vector<std::string>{"Swing", "Hit"}));
    Rt().RunFrame();  // 0.5 s
    EXPECT_EQ(log.back(), "end Attack");
    EXPECT_EQ(animator->CurrentState(), "Idle");
    // The idle has no pose function, so the model keeps what the attack wrote last: 0.5 s * 100 =
    // 50 degrees.
    EXPECT_FLOAT_EQ(model.LocalEuler().y, 50);  // the last pose of the attack
    // Two seconds from the idle's start pass its 0.5 s event at 0.5 and 1.5, hence two breaths.
    Rt().RunSeconds(2);
    // The looping idle never ends; its event comes once per loop.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Breath"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "end Idle"), 0);
}

TEST_F(ModelAnimatorTest, SpeedScalesTheStatesClock) {
    // At half speed the 0.5 s attack takes 1 s, or 30 frames; after 29 its clock is at about
    // 0.483.
    animator->SetSpeed(0.5f);
    animator->Play("Attack");
    Rt().RunFrames(29);
    EXPECT_EQ(animator->CurrentState(), "Attack");
    Rt().RunFrames(1);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

}  // namespace
}  // namespace Velmora::Spatial
