// What the player reads on the battle screen stays readable while the fight goes on: the enemy's
// label keeps clear of the upcoming-enemy strip and the header, the damage numbers and their marks
// keep off the enemy's hit-point bar, and a reservation does not run into the character's name.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "battle/BattleUIManager.h"
#include "platform/scene/SceneManager.h"
#include "presentation/HeaderManager.h"
#include "support/MenuFlowTest.h"

namespace Velmora {
namespace {

// Coordinates are rounded to whole units for the failure messages, so two rectangles that overlap
// by a fraction can print as if they merely touched: x 10.4 shows as 10.
std::string Describe(const Rect& r) { return fmt::format("({:.0f}, {:.0f}) {:.0f}×{:.0f}", r.x, r.y, r.w, r.h); }

// The tests compare world rectangles read from the live node tree after a frame has run; no pixels
// are involved. Shown accepts null, so the result of a failed Find can go straight into it and
// counts as not drawn.
class BattleScreenLayoutTest : public Testing::MenuFlowTest {
protected:
    // Nodes that are drawn this frame.
    static bool Shown(const UI::Node* n) { return n != nullptr && !n->IsDestroyed() && n->VisibleInHierarchy(); }
};

TEST_F(BattleScreenLayoutTest, LabelsOfTheFightKeepClearOfEachOther) {
    EnterBattle(false);
    UI::Node* labels = ui.Find("BattleUI/Labels");
    UI::Node* strip = ui.Find("BattleUI/Menu/EnemyQueue");
    // Both nodes are looked up once and used for the whole run, and the loop calls labels->Find
    // without a check, so a missing node has to end the test here.
    ASSERT_TRUE(labels != nullptr && strip != nullptr);
    // The limit on failures ends the 18000-frame loop soon after the layout breaks, instead of
    // printing a message per frame. It is tested between frames, so one bad frame can still carry
    // the count past five.
    int infoFrames = 0, damageChecks = 0, failures = 0;
    // Ten minutes: the camera's orbit goes round and bosses, bigger than the others, come by.
    for (int frame = 0; frame < 10 * 60 * 30 && failures < 5; ++frame) {
        Rt().RunFrame();
        UI::Node* info = labels->Find("EnemyInfo");
        // Without the label there is no bar to compare with, so the damage numbers of such a frame
        // are skipped too and infoFrames stays as it is.
        if (!Shown(info)) continue;
        ++infoFrames;
        const Rect infoRect = info->WorldRect();
        if (Shown(strip) && infoRect.Overlaps(strip->WorldRect())) {
            ++failures;
            ADD_FAILURE() << "frame " << frame << ": the enemy label " << Describe(infoRect)
                          << " runs under the upcoming-enemy strip " << Describe(strip->WorldRect());
        }
        // Touching an edge is allowed: a label at x 600 with width 150 ends at exactly 750 and
        // passes, while one at 601 fails.
        if (infoRect.y < HeaderManager::kBarHeightThree || infoRect.x < 0 || infoRect.x + infoRect.w > 750) {
            ++failures;
            ADD_FAILURE() << "frame " << frame << ": the enemy label " << Describe(infoRect) << " leaves the field";
        }
        // Read again in each frame, because the bar moves with the label it belongs to.
        const Rect gauge = info->Find("HpGauge")->WorldRect();
        for (const auto& child : labels->Children()) {
            if (child->Name() != "DamageLabel" || !Shown(child.get())) continue;
            for (const char* part : {"Digits/Digit0", "Info", "CriticalMark"}) {
                const UI::Node* n = child->Find(part);
                // A part faded to alpha 0 covers nothing even where it overlaps. Shown comes
                // first, so a part that was not found is never asked for its alpha.
                if (!Shown(n) || n->Alpha() <= 0) continue;
                ++damageChecks;
                if (n->WorldRect().Overlaps(gauge)) {
                    ++failures;
                    ADD_FAILURE() << "frame " << frame << ": " << part << " " << Describe(n->WorldRect())
                                  << " covers the hit-point bar " << Describe(gauge);
                }
            }
        }
    }
    // 9000 of the 18000 frames, so the label has to be up for more than half of the run. Stopping
    // early on five failures can make this fail as well.
    EXPECT_GT(infoFrames, 10 * 60 * 15) << "the enemy label was there most of the time";
    // Keeps the test from passing with nothing measured, as it would if no damage label ever came
    // up.
    EXPECT_GT(damageChecks, 1000);
}

TEST_F(BattleScreenLayoutTest, NumbersStayOffTheBarOfALabelPushedDownUnderTheHeader) {
    EnterBattle(false);
    auto* battle = Scene::SceneManager::Instance().FindAs<BattleUIManager>(BattleUIManager::kSceneName);
    ASSERT_NE(battle, nullptr);
    // A big boss close to the camera: its head high in the picture, its label pushed down under the header.
    battle->Initialize([] { return std::optional<Vec2>{Vec2{375, 230}}; }, {}, false);
    // Lets the label take its place from the new position before it is measured.
    Rt().RunFrames(2);
    UI::Node* info = ui.Find("BattleUI/Labels/EnemyInfo");
    ASSERT_TRUE(Shown(info));
    // Checks the setup: the rest of the test is about a label that sits below the header.
    ASSERT_GE(info->WorldRect().y, HeaderManager::kBarHeightThree) << "the label was pushed down under the header";
    // The hits are four frames apart, so their numbers are at different stages of the rise: at the
    // first sample below they are 13, 9 and 5 frames old.
    for (int i = 0; i < 3; ++i) {
        battle->ShowDamage({1234 + i, true, CommonLibrary::BattleDamageElementType::Advantage});
        Rt().RunFrames(4);
    }
    int checks = 0;
    // Through the numbers' whole rise.
    for (int frame = 0; frame < 40; ++frame) {
        Rt().RunFrame();
        const Rect gauge = info->Find("HpGauge")->WorldRect();
        for (const auto& child : ui.Find("BattleUI/Labels")->Children()) {
            if (child->Name() != "DamageLabel" || !Shown(child.get())) continue;
            for (const char* part : {"Digits/Digit0", "Info", "CriticalMark"}) {
                const UI::Node* n = child->Find(part);
                if (!Shown(n) || n->Alpha() <= 0) continue;
                ++checks;
                EXPECT_FALSE(n->WorldRect().Overlaps(gauge))
                    << "frame " << frame << ": " << part << " " << Describe(n->WorldRect()) << " covers the hit-point bar "
                    << Describe(gauge);
            }
        }
    }
    // These three labels with three parts each could give at most 360 checks in 40 frames; more
    // than 60 shows that the numbers were really on screen.
    EXPECT_GT(checks, 60);
}

TEST_F(BattleScreenLayoutTest, AReservationSitsOnItsButtonClearOfTheName) {
    EnterBattle();
    // One skill and one special skill, on different panels, so both kinds of button carry a
    // reservation when the loop measures them.
    ASSERT_TRUE(TapWhenReady("BattleUI/Menu/CharaPanel1/Chara1SkillButton"));
    ASSERT_TRUE(TapWhenReady("BattleUI/Menu/CharaPanel2/Chara2SpecialSkillButton"));
    for (const char* button : {"CharaPanel1/Chara1SkillButton", "CharaPanel2/Chara2SpecialSkillButton"}) {
        SCOPED_TRACE(button);
        const std::string path = std::string("BattleUI/Menu/") + button;
        ASSERT_TRUE(ui.IsVisible(path + "/ReservationText"));
        const Rect reservation = ui.Find(path + "/ReservationText")->WorldRect();
        // The name is a sibling of the button within the character's panel, hence the step up to
        // the parent.
        const Rect name = ui.Find(path)->Parent()->Find("NameText")->WorldRect();
        const Rect own = ui.Find(path)->WorldRect();
        EXPECT_FALSE(reservation.Overlaps(name)) << Describe(reservation) << " and the name " << Describe(name);
        // Two opposite corners are enough for upright rectangles. The far one is taken one unit
        // in: a reservation at x 110 with width 40 is tested at 149, so one that ends flush with
        // its button at 150 still counts as inside.
        EXPECT_TRUE(own.Contains({reservation.x, reservation.y}) &&
                    own.Contains({reservation.x + reservation.w - 1, reservation.y + reservation.h - 1}))
            << Describe(reservation) << " outside its button " << Describe(own);
    }
}

}  // namespace
}  // namespace Velmora
