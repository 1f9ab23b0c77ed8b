/*
 * Checks how the character manager queues and starts skills, pauses the cool-downs, picks
 * sequences and takes over saved cool-downs. Each test edits the tables or the player, calls Start
 * to create both managers, then steps frames by hand until the state it needs has come. Time is
 * counted in frames, 30 to the second. The first enemy gets a billion hit points in each test, so
 * that its death can't break into the timing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "BattleFixture.h"
#include "battle/BattleCharaController.h"
#include "battle/BattleCharaManager.h"
#include "battle/EnemyManager.h"

namespace Velmora::Testing {
namespace {

using namespace CommonLibrary;
using T = BattleAttackType;

// The two characters and the ladder, running on the frame runtime without a screen.
class BattleCharaManagerTest : public BattleFixture {
protected:
    // UseTables runs again here because the tests edit the tables after the fixture's SetUp has
    // installed them.
    void Start() {
        UseTables();
        charas_ = std::make_unique<BattleCharaManager>();
        enemies_ = std::make_unique<EnemyManager>();
        charas_->Initialize();
        enemies_->Initialize();
    }
    void TearDown() override {
        // Both managers go before the base class takes down what they run on.
        charas_.reset();
        enemies_.reset();
        BattleFixture::TearDown();
    }
    float Cool(int number, T type) { return Model().GetCurrentCoolTime(number, type)->Value(); }
    // Runs frames until pred holds; false after `limit` frames.
    template <class Pred>
    bool RunUntil(Pred pred, int limit = 30 * 120) {
        // The default limit is 3600 frames, or 120 s. pred is asked before each frame, so a state
        // that already holds costs no frame, and once more after the last one.
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            Rt().RunFrame();
        }
        return pred();
    }

    std::unique_ptr<BattleCharaManager> charas_;
    std::unique_ptr<EnemyManager> enemies_;
};

TEST_F(BattleCharaManagerTest, CoolDownReadyAtItsFrameAndNotBefore) {
    tables.enemyLvMaster.param[0].SetHp(1000000000);  // the fight never ends here
    Start();
    ASSERT_TRUE(RunUntil([&] { return charas_->Controller(1) != nullptr; }));
    // Base 30 and dexterity 100 give 20 s: 600 frames.
    Model().ResetCoolTime(1, T::Skill);
    ASSERT_FLOAT_EQ(Cool(1, T::Skill), 20.0f);
    // After 599 frames 19.97 s have gone and about 0.03 s is left, which the next frame uses up.
    // The last check is at or below zero, not equal to it, as the steps are floats.
    Rt().RunFrames(599);
    EXPECT_GT(Cool(1, T::Skill), 0.0f);
    Rt().RunFrame();
    EXPECT_LE(Cool(1, T::Skill), 0.0f);
}

TEST_F(BattleCharaManagerTest, SkillsPlayInReservationOrderAndPauseTheCoolDowns) {
    tables.enemyLvMaster.param[0].SetHp(1000000000);
    Start();
    ASSERT_TRUE(RunUntil([&] { return charas_->Controller(2) != nullptr && EnemyReady(); }));
    Model().SetAllCooltimeZero();
    // Four presses leave two entries, slot 2's shot and then slot 1's spell card, since the fourth
    // press takes out the third.
    charas_->AddOrDeleteSkillPlayQueue(2, T::Skill);
    charas_->AddOrDeleteSkillPlayQueue(1, T::SpecialSkill);
    charas_->AddOrDeleteSkillPlayQueue(1, T::Skill);
    charas_->AddOrDeleteSkillPlayQueue(1, T::Skill);  // a second press cancels
    ASSERT_EQ(charas_->SkillPlayQueue().size(), 2u);

    ASSERT_TRUE(RunUntil([&] { return charas_->IsSkillCameraWorkPlaying(); }));
    // Slot 2's shot went first: its cool-down is full, slot 1's spell card still waits.
    EXPECT_FLOAT_EQ(Cool(2, T::Skill), 20.0f);
    EXPECT_LE(Cool(1, T::SpecialSkill), 0.0f);
    ASSERT_EQ(charas_->SkillPlayQueue().size(), 1u);
    EXPECT_EQ(charas_->SkillPlayQueue()[0], (SkillPlayQueueElement{1, T::SpecialSkill}));
    EXPECT_EQ(Game().GetBattleCharaOwnDataById(2)->Attack2UsedCount(), 1);

    // Nothing counts down while the sequence runs, nor for 0.75 s after it.
    const auto& sequence = charas_->Controller(2)->Sequence(T::Skill);
    const int sequenceFrames = static_cast<int>(sequence.cameraWorkLength * 30);
    // 20 frames are 0.67 s, still inside the 0.75 s tail of 22.5 frames, so the pause must hold;
    // the 30 frames allowed below then cover its end.
    Rt().RunFrames(sequenceFrames + 20);
    EXPECT_TRUE(charas_->IsSkillCameraWorkPlaying());
    EXPECT_FLOAT_EQ(Cool(2, T::Skill), 20.0f);
    ASSERT_TRUE(RunUntil([&] { return !charas_->IsSkillCameraWorkPlaying(); }, 30));
    // The spell card's cool-down rising above zero shows that it has started. Slot 2's must be
    // below 20 by then, which proves that the countdown went on after the first pause.
    ASSERT_TRUE(RunUntil([&] { return Cool(1, T::SpecialSkill) > 0; }));
    EXPECT_TRUE(charas_->SkillPlayQueue().empty());
    EXPECT_LT(Cool(2, T::Skill), 20.0f);
}

TEST_F(BattleCharaManagerTest, SequencesAreTheLoadedTemplatesOwnFromTheFirstFrame) {
    tables.enemyLvMaster.param[0].SetHp(1000000000);
    tables.battleCharaMaster.param[0].SetResourceName("Hiyori");  // a character with sequences of her own
    Start();
    ASSERT_TRUE(RunUntil([&] { return charas_->Controller(1) != nullptr; }));
    const BattleCharaController& loaded = *charas_->Controller(1);
    ASSERT_NE(loaded.Loaded(), nullptr);
    ASSERT_NE(loaded.Loaded()->battleCharaInfo.skillCameraWork, nullptr);
    // Pointers are compared, so the controller must share the template's own sequence; a copy with
    // equal content would fail.
    EXPECT_EQ(loaded.SharedSequence(T::Skill), loaded.Loaded()->battleCharaInfo.skillCameraWork);
    EXPECT_EQ(loaded.SharedSequence(T::SpecialSkill), loaded.Loaded()->battleCharaInfo.specialSkillCameraWork);

    // Whatever the template carries is what plays — a sequence of its own, or, where it came without one,
    // a stand-in that still lands the skill's damage.
    auto own = std::make_shared<CameraWork::CameraWorkObject>();
    own->cameraWorkLength = 7;
    auto partial = std::make_shared<BattleCharaTemplate>();
    partial->battleCharaInfo.name = "Hiyori";
    partial->battleCharaInfo.skillCameraWork = own;
    const BattleCharaController controller(1, tables.battleCharaMaster.param[0], partial);
    EXPECT_EQ(controller.SharedSequence(T::Skill), own);
    const auto& standIn = controller.Sequence(T::SpecialSkill);
    EXPECT_NE(&standIn, loaded.SharedSequence(T::SpecialSkill).get());
    EXPECT_TRUE(std::any_of(standIn.cameraWorkList.begin(), standIn.cameraWorkList.end(), [](const auto& cue) {
        return cue.actionType == CameraWork::CameraWorkActionType::DamageUI;
    }));
}

TEST_F(BattleCharaManagerTest, NoSkillStartsDuringANormalAttackOrBeforeTheEnemyIsReady) {
    tables.enemyLvMaster.param[0].SetHp(1000000000);
    Start();
    ASSERT_TRUE(RunUntil([&] { return charas_->Controller(1) != nullptr; }));
    Model().SetAllCooltimeZero();
    charas_->AddOrDeleteSkillPlayQueue(1, T::Skill);
    int framesChecked = 0;
    // Until it starts, every frame must have had a reason to hold it back.
    while (!charas_->IsSkillCameraWorkPlaying() && framesChecked < 30 * 30) {
        // Taken before the frame runs, because the frame itself may start the skill and change
        // these states.
        const bool blocked = charas_->IsNormalAttackPlaying(1) || charas_->IsNormalAttackPlaying(2) || !EnemyReady();
        Rt().RunFrame();
        if (charas_->IsSkillCameraWorkPlaying()) {
            EXPECT_FALSE(blocked);
        }
        ++framesChecked;
    }
    EXPECT_TRUE(charas_->IsSkillCameraWorkPlaying());
    EXPECT_GE(framesChecked, 29);  // the enemy is ready only 1 s after its model arrives
}

TEST_F(BattleCharaManagerTest, CopyCharacterWithoutPartnerDropsItsReservation) {
    tables.enemyLvMaster.param[0].SetHp(1000000000);
    UseTables();
    Own(14);
    Player().SetBattleCharaId1(14);
    // Id 0 leaves slot 2 without a character, so the copy has no partner to take a sequence from.
    Player().SetBattleCharaId2(0);
    Start();
    ASSERT_TRUE(RunUntil([&] { return charas_->Controller(1) != nullptr && EnemyReady(); }));
    EXPECT_EQ(Model().GetCurrentBattleCharaData(2), nullptr);
    Model().SetAllCooltimeZero();
    charas_->AddOrDeleteSkillPlayQueue(1, T::Skill);
    ASSERT_TRUE(RunUntil([&] { return charas_->SkillPlayQueue().empty(); }));
    // An empty queue could also mean that the skill had just started, so a few more frames show
    // that no sequence runs. The cool-down still at zero shows that the skill wasn't spent.
    Rt().RunFrames(5);
    EXPECT_FALSE(charas_->IsSkillCameraWorkPlaying());
    EXPECT_LE(Cool(1, T::Skill), 0.0f);
}

TEST_F(BattleCharaManagerTest, CopyCharacterPlaysItsPartnersSequenceOnItself) {
    tables.enemyLvMaster.param[0].SetHp(1000000000);
    UseTables();
    Own(14);
    Player().SetBattleCharaId1(14);
    Start();
    ASSERT_TRUE(RunUntil([&] { return charas_->Controller(1) && charas_->Controller(2) && EnemyReady(); }));
    const auto& cameraWork = charas_->Camera().Executor();
    for (T type : {T::Skill, T::SpecialSkill}) {
        SCOPED_TRACE(type == T::Skill ? "shot" : "spell card");
        Model().SetAllCooltimeZero();
        charas_->AddOrDeleteSkillPlayQueue(1, type);
        ASSERT_TRUE(RunUntil([&] { return charas_->IsSkillCameraWorkPlaying(); }));
        BattleCharaController& copy = *charas_->Controller(1);
        BattleCharaController& partner = *charas_->Controller(2);
        // The address must be that of the partner's sequence object, while the focus checked next
        // is slot 1's own node: the copy borrows the sequence, not the place.
        EXPECT_EQ(cameraWork.LastCameraWorkObject(), &partner.Sequence(type));
        const Spatial::Node3D* focus = cameraWork.FocusTr();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->Name(), "Chara1");
        // The sequence's faces and fades are the copy character's own.
        cameraWork.ChangeCharaFaceAction("Smirk");
        cameraWork.SetCharaTransparentAction(0.5f, 0, false);
        Rt().RunFrames(2);
        EXPECT_EQ(copy.Face(), "Smirk");
        EXPECT_FLOAT_EQ(copy.Alpha(), 0.5f);
        EXPECT_EQ(partner.Face(), "Normal");
        EXPECT_FLOAT_EQ(partner.Alpha(), 1.0f);
        // Without this wait the second round would take the shot's running sequence for the spell
        // card's.
        ASSERT_TRUE(RunUntil([&] { return !charas_->IsSkillCameraWorkPlaying(); }));
    }
}

TEST_F(BattleCharaManagerTest, FirstSetUpResumesSavedCoolDownsAndReplacementsStartFull) {
    tables.enemyLvMaster.param[0].SetHp(1000000000);
    UseTables();
    Own(15);
    // Saved values must be in place before Start, since the first set-up takes the cool-downs from
    // them.
    Player().SetChara1SkillCooltime(7);
    Player().SetChara1SpecialSkillCooltime(12);
    Start();
    ASSERT_TRUE(RunUntil([&] { return charas_->Controller(1) != nullptr; }));
    EXPECT_NEAR(Cool(1, T::Skill), 7.0f, 0.05f);
    EXPECT_NEAR(Cool(1, T::SpecialSkill), 12.0f, 0.05f);

    Player().SetBattleCharaId1(15);
    // The old controller may still stand in slot 1 after the id changes, so the character id is
    // tested as well as the pointer.
    ASSERT_TRUE(RunUntil([&] { return charas_->Controller(1) != nullptr && charas_->Controller(1)->CharaId() == 15; }));
    EXPECT_NEAR(Cool(1, T::Skill), BattleCharaData(15).Skill2CoolTime(), 0.05f);
    EXPECT_NEAR(Cool(1, T::SpecialSkill), BattleCharaData(15).Skill3CoolTime(), 0.05f);
    // Above 12.5 the value can't be the saved 12 carried over, so the replacement did start from
    // its own full cool-down.
    EXPECT_GT(Cool(1, T::SpecialSkill), 12.5f);
}

}  // namespace
}  // namespace Velmora::Testing
