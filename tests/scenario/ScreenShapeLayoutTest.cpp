// The game on screens of other shapes: a tall phone lays out taller (the header at the top edge, the
// footer and the skill buttons at the bottom edge, menus and pop-ups filling the height), a wide tablet
// keeps the design's 750 × 1334 between bars. On each, every button that shows can be tapped where it
// is drawn, and the battle's parts keep clear of each other.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Stage.h"
#include "services/LocalBannerNetwork.h"
#include "support/MenuFlowTest.h"

namespace Velmora {
namespace {

// Plays the real game through the menu-flow fixture at several screen sizes and checks where the
// interface nodes end up. The parameterised tests read each Shape: its pixel size is given to the
// platform before the battle opens, and its layout size is what the root node should then measure.
// They open a scene or pop-up, let it settle, compare node rectangles, then walk the node tree and
// hit-test the centres of the buttons found. A separate fixture changes the size during the battle
// instead, to check that an existing layout follows.
struct Shape {
    const char* name;
    Vec2 screen;  // pixels
    Vec2 layout;  // design units the interface lays out in
};

// GoogleTest finds this overload through the argument's namespace and prints the shape's name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

std::string Describe(const Rect& r) { return fmt::format("({:.0f}, {:.0f}) {:.0f}×{:.0f}", r.x, r.y, r.w, r.h); }

class ScreenShapeLayoutTest : public Testing::MenuFlowTest, public ::testing::WithParamInterface<Shape> {
protected:
    // The size is set after the base set-up and before a test calls EnterBattle, so the battle is
    // opened on a screen that already has this shape.
    void SetUp() override {
        MenuFlowTest::SetUp();
        Rt().Platform().SetScreenSize(GetParam().screen);
    }

    // A path that finds no node records a failure and gives an empty rectangle, so the test goes
    // on to its other checks instead of dereferencing null. Size or position failures that follow
    // such a message are usually its consequence.
    Rect RectOf(const std::string& path) {
        const UI::Node* n = ui.Find(path);
        EXPECT_NE(n, nullptr) << path;
        return n != nullptr ? n->WorldRect() : Rect{};
    }

    // Every shown, enabled button below `root` whose centre is not scrolled out of its list is on the
    // screen and is what a tap on its centre reaches.
    void ExpectEveryButtonReachable(const std::string& rootPath) {
        UI::Node* root = ui.Find(rootPath);
        // ASSERT leaves only this helper: the test is marked as failed, but the caller carries on
        // with its next statement.
        ASSERT_NE(root, nullptr) << rootPath;
        int buttons = 0;
        std::vector<std::string> unreachable;
        // The starting clip spans -1,000,000 to 1,000,000 on both axes, so nothing is left out
        // until a clipping node narrows it.
        Walk(*root, Rect{-1e6f, -1e6f, 2e6f, 2e6f}, [&](UI::Button& button) {
            ++buttons;
            const Rect r = button.WorldRect();
            const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
            const Vec2 screen = UI::Node::RootSize();
            const UI::Node* hit = UI::Stage::Instance().HitTest(centre);
            bool reached = false;
            // The hit may be a child of the button, such as its label, so the parents are climbed
            // until the button itself turns up. A hit on something lying over the button climbs to
            // the root without meeting it and counts as unreachable.
            for (const UI::Node* h = hit; h != nullptr && !reached; h = h->Parent()) reached = h == &button;
            if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y || !reached) {
                unreachable.push_back(fmt::format("{} {} under {}", button.Path(), Describe(r),
                                                  hit != nullptr ? hit->Path() : std::string("nothing")));
            }
        });
        // Without this count, a root that shows no buttons would pass with nothing checked.
        EXPECT_GT(buttons, 0) << rootPath;
        for (const auto& u : unreachable) ADD_FAILURE() << "not reachable: " << u;
    }

    template <class F>
    static void Walk(UI::Node& node, Rect clip, const F& visit) {
        // A destroyed, hidden or fully transparent node ends the walk for its whole subtree, so
        // buttons inside a closed panel are not expected to take taps.
        if (node.IsDestroyed() || !node.Visible() || node.Alpha() <= 0) return;
        const Rect r = node.WorldRect();
        if (auto* button = dynamic_cast<UI::Button*>(&node); button != nullptr && button->InteractableInHierarchy()) {
            if (clip.Contains({r.x + r.w / 2, r.y + r.h / 2})) visit(*button);
        }
        // This comes after the node's own button test because a node clips its children, not
        // itself. The new clip is the overlap of both rectangles: a clip from y 200 to 1000 and a
        // node from y 900 to 1300 leave 900 to 1000. Rectangles that do not meet would give a
        // negative size, which is held at zero.
        if (node.ClipChildren()) {
            const float x0 = std::max(clip.x, r.x), y0 = std::max(clip.y, r.y);
            const float x1 = std::min(clip.x + clip.w, r.x + r.w), y1 = std::min(clip.y + clip.h, r.y + r.h);
            clip = {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
        }
        // The clip is passed by value, so narrowing it in one branch does not affect that node's
        // siblings.
        for (const auto& child : node.Children()) Walk(*child, clip, visit);
    }
};

TEST_P(ScreenShapeLayoutTest, TheBattleRunsFromTheTopEdgeToTheBottomEdge) {
    EnterBattle();
    Settle();
    const Vec2 layout = UI::Node::RootSize();
    EXPECT_FLOAT_EQ(layout.x, GetParam().layout.x);
    // The height gets a tolerance because it is scaled from the pixel size and may not come out
    // whole.
    EXPECT_NEAR(layout.y, GetParam().layout.y, 0.5);

    const Rect header = RectOf("HeaderManager/Header/BgImage");
    EXPECT_FLOAT_EQ(header.y, 0) << "the header touches the top edge";
    EXPECT_FLOAT_EQ(header.w, layout.x);
    const Rect footer = RectOf("BattleUI/Menu/Footer");
    EXPECT_NEAR(footer.y + footer.h, layout.y - LocalBannerNetwork::kHeight, 0.5) << "the footer sits on the banner";
    ASSERT_TRUE(ui.IsVisible("Banner/Strip"));
    const Rect banner = RectOf("Banner/Strip");
    EXPECT_NEAR(banner.y + banner.h, layout.y, 0.5) << "the banner touches the bottom edge";

    // Nothing of the battle's interface lies on anything else.
    const std::array<const char*, 6> parts = {"HeaderManager/Header/BgImage", "BattleUI/Menu/EnemyQueue",
                                              "BattleUI/Menu/CharaPanel1",    "BattleUI/Menu/CharaPanel2",
                                              "BattleUI/Menu/Footer",         "Banner/Strip"};
    // Starting j at i + 1 compares each pair once and no part with itself: 15 pairs for the six
    // parts.
    for (size_t i = 0; i < parts.size(); ++i) {
        for (size_t j = i + 1; j < parts.size(); ++j) {
            const Rect a = RectOf(parts[i]), b = RectOf(parts[j]);
            EXPECT_FALSE(a.Overlaps(b)) << parts[i] << " " << Describe(a) << " overlaps " << parts[j] << " "
                                        << Describe(b);
        }
    }
    // The skill buttons stand just above the footer, as on the design's screen.
    for (const char* panel : {"BattleUI/Menu/CharaPanel1", "BattleUI/Menu/CharaPanel2"}) {
        const Rect r = RectOf(panel);
        EXPECT_NEAR(r.y + r.h, footer.y - 16, 0.5) << panel;
    }
    ExpectEveryButtonReachable("BattleUI");
    ExpectEveryButtonReachable("HeaderManager");

    // A tap lands where the button is drawn and does what it says.
    ASSERT_TRUE(ui.Tap("BattleUI/Menu/CharaPanel1/Chara1SkillButton"));
    Settle(0.1);
    EXPECT_EQ(ui.Text("BattleUI/Menu/CharaPanel1/Chara1SkillButton/ReservationText"), "予約 1");
}

TEST_P(ScreenShapeLayoutTest, FooterMenusFillTheScreenAndClose) {
    EnterBattle();
    // The scene name does double duty: it is what WaitForScene waits for and the root path under
    // which the buttons are checked.
    struct Menu {
        const char* footerButton;
        const char* scene;
        const char* panel;
        const char* close;
    };
    const Menu menus[] = {
        {"CharaListButton", "CharaList", "CharaList/Panel", "CharaList/Panel/CharaListCloseButton"},
        {"ExpeditionListButton", "ExpeditionList", "ExpeditionList/ExpeditionListPanel",
         "ExpeditionList/ExpeditionListPanel/CloseButton"},
        {"GachaButton", "Gacha", "Gacha/Panel", "Gacha/Panel/GachaCloseButton"},
        {"ItemListButton", "ItemList", "ItemList/Panel", "ItemList/Panel/ItemListCloseButton"},
        {"SuppressionListButton", "SuppressionList", "SuppressionList/SuppressionListPanel",
         "SuppressionList/SuppressionListPanel/CloseButton"},
    };
    const Vec2 layout = UI::Node::RootSize();
    for (const Menu& m : menus) {
        SCOPED_TRACE(m.scene);
        ASSERT_TRUE(TapWhenReady(std::string("BattleUI/Menu/Footer/") + m.footerButton));
        ASSERT_TRUE(WaitForScene(m.scene));
        Settle();
        const Rect panel = RectOf(m.panel);
        // The top may lie from 0 to 210 and the bottom at most 70 above the screen's end. With a
        // layout 1625 high, the bottom must fall between 1555 and 1625, so a panel that stopped at
        // the design's 1334 would fail.
        EXPECT_LE(panel.y, 210) << Describe(panel);
        EXPECT_GE(panel.y, 0) << Describe(panel);
        EXPECT_LE(panel.y + panel.h, layout.y) << Describe(panel);
        EXPECT_GE(panel.y + panel.h, layout.y - 70) << "the panel reaches down to the bottom edge: " << Describe(panel);
        ExpectEveryButtonReachable(m.scene);
        ASSERT_TRUE(TapWhenReady(m.close));
        // The scene has to be gone before the next pass, which taps another button in the battle's
        // footer.
        ASSERT_TRUE(WaitForScene(m.scene, false));
        Settle();
    }
}

TEST_P(ScreenShapeLayoutTest, TheCharacterDetailGivesTheExtraHeightToTheFiguresWindow) {
    EnterBattle();
    ASSERT_TRUE(TapWhenReady("BattleUI/Menu/Footer/CharaListButton"));
    ASSERT_TRUE(WaitForScene("CharaList"));
    ASSERT_TRUE(TapWhenReady("CharaList/Panel/CharaScrollList/Content/BattleCharaButton1"));
    ASSERT_TRUE(WaitForScene("CharaInfo"));
    Settle();
    const Vec2 layout = UI::Node::RootSize();
    const Rect window = RectOf("CharaInfo/ModelView"), base = RectOf("CharaInfo/Base");
    EXPECT_NEAR(base.y + base.h, layout.y, 0.5) << "the information keeps to the bottom edge";
    EXPECT_NEAR(window.y + window.h, base.y, 0.5) << "the figure's window reaches down to it";
    // The window is 574 high at the design's 1334 and takes all the height beyond that: 574 + 291
    // = 865 when the layout is 1625 high.
    EXPECT_NEAR(window.h, 574 + (layout.y - 1334), 0.5);
    const Rect panel = RectOf("CharaInfo/BattleCharaInfo"), back = RectOf("CharaInfo/CharaInfoBackButton");
    EXPECT_GE(panel.y, base.y);
    EXPECT_LE(panel.y + panel.h, back.y) << Describe(panel) << " runs into the back button " << Describe(back);
    ExpectEveryButtonReachable("CharaInfo");
}

TEST_P(ScreenShapeLayoutTest, APopUpCoversTheWholeScreenAndItsButtonsAreOnIt) {
    EnterBattle();
    Settle();
    ASSERT_TRUE(TapWhenReady("SettingsButton"));
    Settle();
    const std::string popup = "PopupManager/PopupHolder/SettingsPopupController";
    const Vec2 layout = UI::Node::RootSize();
    const Rect blocker = RectOf(popup + "/Blocker");
    // The veil may reach past the edges, so this asks for coverage rather than an exact match.
    EXPECT_TRUE(blocker.x <= 0 && blocker.y <= 0 && blocker.x + blocker.w >= layout.x &&
                blocker.y + blocker.h >= layout.y)
        << "the pop-up's veil " << Describe(blocker) << " leaves part of the screen uncovered";
    const Rect window = RectOf(popup + "/Window");
    EXPECT_TRUE(window.x >= 0 && window.y >= 0 && window.x + window.w <= layout.x && window.y + window.h <= layout.y)
        << Describe(window);
    EXPECT_NEAR(window.y + window.h / 2, layout.y / 2, 1) << "the window stands in the middle of the screen";
    ExpectEveryButtonReachable(popup);
    // The battle under the veil takes no taps.
    EXPECT_FALSE(ui.Tap("BattleUI/Menu/Footer/CharaListButton"));
    ASSERT_TRUE(TapWhenReady(popup + "/Window/CloseButton"));
    Settle();
    EXPECT_FALSE(ui.Exists(popup));
}

// This fixture sets no screen size of its own; the first footer check expects the start-up layout
// to be 1334 high.
class ScreenResizeTest : public Testing::MenuFlowTest {};

TEST_F(ScreenResizeTest, AWindowResizedWhilePlayingLaysTheBattleOutAgainAtTheNextFrame) {
    EnterBattle();
    Settle();
    // The footer is looked up on each call, so a call after a resize reads its new position.
    auto footerBottom = [&] {
        const Rect r = ui.Find("BattleUI/Menu/Footer")->WorldRect();
        return r.y + r.h;
    };
    EXPECT_FLOAT_EQ(footerBottom(), 1334 - LocalBannerNetwork::kHeight);
    // The heights go from 1334 up to 1625 and back to 1334, so the layout has to shrink as well as
    // grow.
    for (const Vec2 screen : {Vec2{1080, 2340}, Vec2{1536, 2048}, Vec2{450, 800}}) {
        Rt().Platform().SetScreenSize(screen);
        // A single frame is run on purpose: the checks below fail if the new layout takes longer
        // to arrive.
        Rt().RunFrame();
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        // The width stays 750 and the height follows the screen's proportions, but never drops
        // below 1334. 1080 × 2340 gives 1625; 1536 × 2048 would give 1000 and 450 × 800 about
        // 1333.3, so both are raised to 1334.
        const float height = std::max(1334.0f, 750 * screen.y / screen.x);
        EXPECT_NEAR(UI::Node::RootSize().y, height, 0.5);
        EXPECT_NEAR(footerBottom(), height - LocalBannerNetwork::kHeight, 0.5);
        EXPECT_FLOAT_EQ(ui.Find("HeaderManager/Header/BgImage")->WorldRect().y, 0);
        // Tap is used here instead of TapWhenReady, so the button has to respond at its new place
        // straight after that one frame.
        EXPECT_TRUE(ui.Tap("BattleUI/Menu/Footer/CharaListButton"));
        ASSERT_TRUE(WaitForScene("CharaList"));
        Settle();
        ASSERT_TRUE(TapWhenReady("CharaList/Panel/CharaListCloseButton"));
        ASSERT_TRUE(WaitForScene("CharaList", false));
        Settle();
    }
}

// The shape's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores. A new shape needs its layout worked out as well: 750 wide, and 750 ×
// height / width high with 1334 as the minimum.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapeLayoutTest,
                         ::testing::Values(Shape{"Design", {750, 1334}, {750, 1334}},
                                           Shape{"TallPhone", {1080, 2340}, {750, 1625}},
                                           Shape{"WideTablet", {1536, 2048}, {750, 1334}}),
                         [](const ::testing::TestParamInfo<Shape>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace Velmora
