// The shipped sequences: every battle character has its own shot and spell card, each reads, and each
// played through the sequencer shows its name and its damage, ends on time and leaves the battle at
// full speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "CameraWorkFixture.h"
#include "master/MasterDataManager.h"
#include "presentation/camerawork/CameraWorkLibrary.h"

namespace Velmora::Testing {
namespace {

using CameraWork::CameraWorkActionType;
using CameraWork::CameraWorkLibrary;
using CommonLibrary::BattleAttackType;

int Count(const CameraWork::CameraWorkObject& o, CameraWorkActionType type) {
    int n = 0;
    for (const auto& a : o.cameraWorkList) n += a.isActive && a.actionType == type ? 1 : 0;
    return n;
}

TEST_F(CameraWorkTest, EveryBattleCharacterPlaysItsOwnShotAndSpellCard) {
    const auto& rows = Master::MasterDataManager::Instance().BattleCharaMaster().param;
    ASSERT_FALSE(rows.empty());
    std::set<std::string> texts;
    for (const auto& row : rows) {
        for (BattleAttackType type : {BattleAttackType::Skill, BattleAttackType::SpecialSkill}) {
            const std::string path = CameraWorkLibrary::SkillCameraWorkPath(row.ResourceName(), type);
            SCOPED_TRACE(path);
            auto loaded = CameraWorkLibrary::Load(path);
            ASSERT_TRUE(loaded.ok()) << loaded.error();
            const auto& sequence = **loaded;
            const bool spell = type == BattleAttackType::SpecialSkill;
            EXPECT_EQ(Count(sequence, CameraWorkActionType::SkillNameUI), 1);
            EXPECT_EQ(Count(sequence, CameraWorkActionType::SkillCutInUI), spell ? 1 : 0);
            const int damage = Count(sequence, CameraWorkActionType::DamageUI);
            EXPECT_GE(damage, 1);
            for (const auto& e : CameraWorkLibrary::EmbeddedFiles()) {
                if ("CameraWork/" + std::string(e.name) == path) texts.insert(std::string(e.content));
            }

            events.clear();
            completedAt = -1;
            const int64_t start = Rt().Frames().FrameCount();
            executor->Execute(*focus, *loaded, [this] { completedAt = Rt().Frames().FrameCount(); });
            // The camera stays above the ground and outside the figure the whole way.
            float lowest = 1e9f, closest = 1e9f;
            for (int64_t f = 0; f < static_cast<int64_t>(sequence.cameraWorkLength * 30) + 2; ++f) {
                Rt().RunFrame();
                const Vec3 eye = posTarget->WorldPosition();
                lowest = std::min(lowest, eye.y);
                closest = std::min(closest, (eye - Vec3{0, 1, 0}).Length());
            }
            EXPECT_GT(lowest, 0.3f);
            EXPECT_GT(closest, 1.5f);
            const auto expectedEnd = start + static_cast<int64_t>(sequence.cameraWorkLength * 30 - 1e-3) + 1;
            EXPECT_NEAR(completedAt, expectedEnd, 1);
            int shown = 0;
            for (const Event& e : events) shown += e.what == "damage" ? 1 : 0;
            EXPECT_EQ(shown, damage);  // every hit lands inside the sequence
            EXPECT_NE(FrameOf("name"), -1);
            EXPECT_FLOAT_EQ(Rt().Frames().TimeScale(), 1.0f);
            EXPECT_FALSE(executor->IsFilterVisible());
            Rt().RunFrames(60);  // let the spawned effects go
        }
    }
    // No two sequences are the same.
    EXPECT_EQ(texts.size(), rows.size() * 2);
    // Effects remove themselves: nothing stays under the focus but its model.
    EXPECT_EQ(focus->Children().size(), 1u);
}

}  // namespace
}  // namespace Velmora::Testing
