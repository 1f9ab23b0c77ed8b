// The controls as the stage drives them from pointer events: hit testing, the click gates, holds,
// drags on sliders and scroll lists, toggle groups.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/UiAutomation.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Toggle.h"
#include "support/HeadlessTest.h"

namespace Velmora::UI {
namespace {

// Puts controls on a bare root canvas and drives them through the stage with simulated taps,
// holds, drags, wheel turns, typed text and edit keys. Each test adds its nodes under root, sends
// input by node path through ui or straight into the platform's input queue, and then reads the
// control's state or what its callbacks recorded. Input pushed into the queue takes effect when a
// frame runs, so such a push is followed by RunFrame before anything is checked. Root joins the
// stage after the base set-up and leaves it, and is freed, before the base tear-down.
class ControlsTest : public Testing::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        root = std::make_unique<Node>("Root");
        root->Stretch();
        Stage::Instance().AddCanvas(*root, 0);
    }
    void TearDown() override {
        Stage::Instance().RemoveCanvas(*root);
        root.reset();
        HeadlessTest::TearDown();
    }
    // Places a 200 by 100 button and counts its accepted clicks. The handler keeps a reference to
    // the caller's counter, so no click may reach the button once that counter is out of scope.
    Button& AddButton(const char* name, Vec2 position, int& clicks) {
        auto& b = root->Add<Button>(name);
        b.Place({0, 0}, position, {200, 100});
        b.SetOnClick([&clicks] { ++clicks; });
        return b;
    }

    std::unique_ptr<Node> root;
    UiAutomation ui;
};

// The interval runs from the last accepted click, and refused clicks do not restart it. Slow
// accepts the first tap, refuses those at 0.4 and 0.5 s and accepts the one at 1.0 s; had the
// refusal at 0.5 s restarted its one-second gate, the last tap would be refused too.
TEST_F(ControlsTest, ClickGateIgnoresClicksCloserThanItsInterval) {
    int normal = 0, slow = 0;
    AddButton("Normal", {0, 0}, normal);
    AddButton("Slow", {0, 200}, slow).SetClickGate(1.0);
    // Taps at 0, 0.4, 0.5 and 1.0 s of real time (each tap runs one frame).
    auto tapBoth = [&] {
        ASSERT_TRUE(ui.Tap("Root/Normal"));
        ASSERT_TRUE(ui.Tap("Root/Slow"));
    };
    tapBoth();               // frame 2
    // Each tapBoth uses two frames, one for each button, which is why 2 is taken off every wait.
    // Here 10 frames lead from frame 2 to frame 12, and the next pair of taps ends at frame 14.
    Rt().RunFrames(12 - 2);  // frame 12 ≈ 0.4 s later
    tapBoth();
    EXPECT_EQ(normal, 1);
    EXPECT_EQ(slow, 1);
    Rt().RunFrames(15 - 12 - 2);  // 0.5 s after the first accepted click
    tapBoth();
    EXPECT_EQ(normal, 2);
    EXPECT_EQ(slow, 1);
    // Waits 13 frames, from 17 to 30. Slow is then tapped in frame 32, which is 30 frames after
    // its accepted click in frame 2.
    Rt().RunFrames(30 - 15 - 2);  // 1 s after the first
    tapBoth();
    EXPECT_EQ(normal, 2);  // only 0.5 s after its second click
    EXPECT_EQ(slow, 2);
}

TEST_F(ControlsTest, TapsReachOnlyTheTopmostNodeAndNothingWhenNotInteractable) {
    int below = 0, above = 0;
    AddButton("Below", {0, 0}, below);
    auto& cover = root->Add<Image>("Cover", Color{0, 0, 0, 0.5f});
    // The cover is added after the button and so lies in front of it, over x 0 to 150 of the
    // button's 200. A tap on the centre, x = 100, meets the cover; one at 0.9 of the width, x =
    // 180, passes beside it.
    cover.Place({0, 0}, {0, 0}, {150, 100});
    cover.SetRaycastTarget(true);
    auto& top = AddButton("Above", {300, 0}, above);

    auto covered = ui.Tap("Root/Below");
    EXPECT_FALSE(covered);
    EXPECT_NE(covered.error().find("covered by Root/Cover"), std::string::npos) << covered.error();
    ASSERT_TRUE(ui.TapAt("Root/Below", {0.9f, 0.5f}));  // the part the cover leaves free
    EXPECT_EQ(below, 1);

    top.SetInteractable(false);
    // Tap succeeds here although no click is counted: the node can still be hit and only its
    // handler stays silent. An invisible node cannot be hit, so there Tap itself fails.
    ASSERT_TRUE(ui.Tap("Root/Above"));
    EXPECT_EQ(above, 0);
    top.SetVisible(false);
    EXPECT_FALSE(ui.Tap("Root/Above"));
}

TEST_F(ControlsTest, HoldFiresOnceAfterItsTimeAndSwallowsTheClick) {
    int clicks = 0, holds = 0;
    auto& b = AddButton("Hold", {0, 0}, clicks);
    b.SetOnHold(0.5, [&] { ++holds; });
    // Released after 0.3 s, short of the 0.5 s hold time, so the press counts as an ordinary
    // click.
    ASSERT_TRUE(ui.PressAndHold("Root/Hold", 0.3));
    EXPECT_EQ(holds, 0);
    EXPECT_EQ(clicks, 1);
    // Lets the click gate run out, so that the click missing after the next press is due to the
    // hold and not to the gate.
    Rt().RunSeconds(1);
    ASSERT_TRUE(ui.PressAndHold("Root/Hold", 1.0));
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(clicks, 1);
}

// The value comes from where the pointer stands on the track, not from how far it has moved, and
// it is held within the slider's range.
TEST_F(ControlsTest, SliderFollowsThePointerAndReportsChanges) {
    auto& s = root->Add<Slider>("Volume", 0.0f, 1.0f, 0.5f);
    s.Place({0, 0}, {100, 100}, {444, 60});  // a 400-unit track between the handle centres
    std::vector<float> reported;
    s.SetOnValueChanged([&](float v) { reported.push_back(v); });
    // The left edge lies 22 units before the start of the track, so the value is clamped to 0.
    ASSERT_TRUE(ui.TapAt("Root/Volume", {0.0f, 0.5f}));
    EXPECT_FLOAT_EQ(s.Value(), 0.0f);
    // Starts at x = 322, the middle of a track from 122 to 522, and ends at 422: 300 / 400 = 0.75.
    // Adding the travel to the old value of 0 would give 0.25 instead.
    ASSERT_TRUE(ui.Drag("Root/Volume", {100, 0}));  // from the centre, a quarter of the track right
    EXPECT_NEAR(s.Value(), 0.75f, 1e-4);
    ASSERT_TRUE(ui.Drag("Root/Volume", {900, 0}));
    EXPECT_FLOAT_EQ(s.Value(), 1.0f);
    // Stops the test here when nothing was reported, because back() on an empty vector is
    // undefined.
    ASSERT_FALSE(reported.empty());
    EXPECT_FLOAT_EQ(reported.back(), 1.0f);
}

TEST_F(ControlsTest, DraggingAScrollListEntryScrollsInsteadOfClicking) {
    // Ten entries of 100 with no gap make 1000 units of content in a view of 300, so the offset
    // ends at 1000 - 300 = 700.
    auto& list = root->Add<ScrollList>("List", 0.0f);
    list.Place({0, 0}, {0, 0}, {400, 300});
    int clicks = 0;
    for (int i = 0; i < 10; ++i) {
        auto& entry = list.Content().Add<Button>("Entry" + std::to_string(i));
        entry.SetSize({0, 100});
        entry.SetOnClick([&clicks] { ++clicks; });
    }
    Rt().RunFrame();  // lays the entries out
    EXPECT_FLOAT_EQ(list.ContentHeight(), 1000);
    // The drag begins on a button, yet it belongs to the list: the entry gets no click, and the
    // whole 150 units of travel go into the offset.
    ASSERT_TRUE(ui.Drag("Root/List/Content/Entry1", {0, -150}));
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 150);
    ASSERT_TRUE(ui.Drag("Root/List", {0, -5000}));
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 700);  // clamped at the end
    Rt().RunFrame();
    // At offset 700, Entry8 stands at 800 - 700 = 100 to 200 in the view, while Entry0 lies wholly
    // above it and cannot be hit.
    ASSERT_TRUE(ui.Tap("Root/List/Content/Entry8"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ui.Tap("Root/List/Content/Entry0"));  // scrolled out of the clipped view
}

TEST_F(ControlsTest, TheMouseWheelScrollsTheListUnderThePointer) {
    auto& list = root->Add<ScrollList>("List", 0.0f);
    list.Place({0, 0}, {0, 0}, {400, 300});
    for (int i = 0; i < 10; ++i) list.Content().Add<Button>("Entry" + std::to_string(i)).SetSize({0, 100});
    // A list inside the list with nothing to scroll passes the wheel on to the outer one.
    auto& inner = list.Content().Add<ScrollList>("Inner", 0.0f);
    // The inner list is 100 high and holds 50 units of content, so its own scroll range is empty.
    inner.SetSize({0, 100});
    inner.Content().Add<Button>("Only").SetSize({0, 50});
    auto& elsewhere = root->Add<Button>("Elsewhere");
    elsewhere.Place({0, 0}, {500, 0}, {100, 100});
    Rt().RunFrame();

    // Positive notches move towards the end of the list, each by kWheelStep, also when the pointer
    // is over an entry.
    ASSERT_TRUE(ui.Wheel("Root/List/Content/Entry1", 2));
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 2 * ScrollList::kWheelStep);
    ASSERT_TRUE(ui.Wheel("Root/List", -5));
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 0) << "clamped at the top";
    ASSERT_TRUE(ui.Wheel("Root/List", 0.5f));
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 0.5f * ScrollList::kWheelStep) << "a touchpad's fraction of a notch";
    ASSERT_TRUE(ui.Wheel("Root/Elsewhere", 3));
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 0.5f * ScrollList::kWheelStep) << "not over the list";
    // Goes to the end first, since Inner is the last entry and must be in view to be hit. The
    // content is 1100 high, so at offset 800 Inner stands at 200 to 300 in the view.
    ASSERT_TRUE(ui.Wheel("Root/List", 100));
    ASSERT_TRUE(ui.Wheel("Root/List/Content/Inner/Content/Only", -1));
    EXPECT_FLOAT_EQ(list.ScrollOffset(), list.MaxScroll() - ScrollList::kWheelStep);
    EXPECT_FLOAT_EQ(inner.ScrollOffset(), 0);
}

// Within a group, turning one toggle on turns off the one that was on, and a tap cannot turn off
// the toggle that is on. A toggle without a group simply changes with each tap: off, on, off.
TEST_F(ControlsTest, ToggleGroupKeepsExactlyOneOn) {
    auto group = std::make_shared<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        std::string name = "T";  // appended: `"T" + number` trips GCC 12's false -Wrestrict warning under -O3
        name += std::to_string(i);
        auto& t = root->Add<Toggle>(name, i == 0);
        t.Place({0, 0}, {0, 100.0f * static_cast<float>(i)}, {300, 80});
        t.SetGroup(group);
        toggles.push_back(&t);
    }
    ASSERT_TRUE(ui.Tap("Root/T2"));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    ASSERT_TRUE(ui.Tap("Root/T2"));  // the one that is on stays on
    EXPECT_TRUE(toggles[2]->IsOn());
    auto& single = root->Add<Toggle>("Single");
    single.Place({0, 0}, {400, 0}, {300, 80});
    ASSERT_TRUE(ui.Tap("Root/Single"));
    ASSERT_TRUE(ui.Tap("Root/Single"));
    EXPECT_FALSE(single.IsOn());
}

// The length counts characters, not bytes: "AB12あいう" has 7 characters, so the last one is dropped
// at a limit of 6. Backspace likewise takes away a whole kana, and the end-of-edit handler
// receives the value as it stands when the focus leaves.
TEST_F(ControlsTest, InputFieldTakesTypedTextWhileFocusedUpToItsLength) {
    auto& field = root->Add<InputField>("Code", "ユーザーコード");
    field.Place({0, 0}, {0, 0}, {400, 80});
    field.SetMaxLength(6);
    std::string ended;
    field.SetOnEndEdit([&](const std::string& v) { ended = v; });
    EXPECT_EQ(ui.Text("Root/Code/Text"), "ユーザーコード");  // the placeholder while empty
    Rt().Platform().Input().PushText("lost");                // nothing focused: goes nowhere
    Rt().RunFrame();
    EXPECT_EQ(field.Value(), "");

    ASSERT_TRUE(ui.TypeText("Root/Code", "AB12あいう"));
    EXPECT_TRUE(field.IsFocused());
    EXPECT_EQ(field.Value(), "AB12あい");
    Rt().Platform().Input().PushEditKey(EditKey::Backspace);
    Rt().RunFrame();
    EXPECT_EQ(field.Value(), "AB12あ");
    ui.TapPoint({600, 600});  // a tap elsewhere ends the editing
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, "AB12あ");
}

// Editing a focused field the way the platform's text input delivers it: each case types, presses
// and composes in order and ends with the value and where the caret and the selection stand.
TEST_F(ControlsTest, InputFieldEditsAtTheCaretAsTheKeysAndTheInputMethodSay) {
    using K = EditKey;
    // One thing that happens to the field. Type and Compose use text, Key and ShiftKey use key;
    // the member not used by a kind is ignored.
    struct Step {
        enum Kind { Type, Key, ShiftKey, Compose } kind;
        std::string text;
        K key = K::Backspace;
    };
    // A row of the table. A maxLength of 0 sets no limit. The caret and the anchor count
    // characters from the start, so after "日本" goes into "ab" both are 3, and equal numbers mean
    // that nothing is selected.
    struct Case {
        const char* name;
        bool digits;
        int maxLength;
        std::string clipboard;
        std::vector<Step> steps;
        std::string value;
        int caret, anchor;
    };
    // Characters that are not allowed are dropped before the length is applied: "482 109 3756"
    // with its line break loses three characters and fills a limit of 10 exactly, whereas cutting
    // first would leave 8 digits. Full-width digits are stored as plain ones, so "０６a1３" gives
    // "0613".
    const std::vector<Case> cases = {
        {"typed in the middle", false, 0, "", {{Step::Type, "ac"}, {Step::Key, "", K::Left}, {Step::Type, "b"}}, "abc", 2, 2},
        {"home, delete and end", false, 0, "", {{Step::Type, "xabc"}, {Step::Key, "", K::Home}, {Step::Key, "", K::Delete},
          {Step::Key, "", K::End}, {Step::Type, "d"}}, "abcd", 4, 4},
        {"backspace at the start does nothing", false, 0, "", {{Step::Type, "ab"}, {Step::Key, "", K::Home},
          {Step::Key, "", K::Backspace}}, "ab", 0, 0},
        {"select all and type over", false, 0, "", {{Step::Type, "あいう"}, {Step::Key, "", K::SelectAll},
          {Step::Type, "え"}}, "え", 1, 1},
        {"select all and backspace", false, 0, "", {{Step::Type, "abc"}, {Step::Key, "", K::SelectAll},
          {Step::Key, "", K::Backspace}}, "", 0, 0},
        {"shift selects, delete removes it", false, 0, "", {{Step::Type, "abcd"}, {Step::ShiftKey, "", K::Left},
          {Step::ShiftKey, "", K::Left}, {Step::Key, "", K::Delete}}, "ab", 2, 2},
        {"left collapses a selection to its start", false, 0, "", {{Step::Type, "abcd"}, {Step::Key, "", K::SelectAll},
          {Step::Key, "", K::Left}}, "abcd", 0, 0},
        {"the arrows stop at the ends", false, 0, "", {{Step::Type, "ab"}, {Step::Key, "", K::Right},
          {Step::Key, "", K::Home}, {Step::Key, "", K::Left}}, "ab", 0, 0},
        {"a pasted code loses its spaces", true, 10, "482 109 3756\n", {{Step::Key, "", K::Paste}}, "4821093756", 10, 10},
        {"a paste is cut at the length", true, 4, "061399", {{Step::Key, "", K::Paste}}, "0613", 4, 4},
        {"full-width digits are digits", true, 4, "", {{Step::Type, "０６a1３"}}, "0613", 4, 4},
        {"typing into a full field is lost", true, 4, "", {{Step::Type, "0613"}, {Step::Key, "", K::Home},
          {Step::Type, "9"}}, "0613", 0, 0},
        {"a composition is no value until committed", false, 0, "", {{Step::Type, "a"}, {Step::Compose, "にほ"},
          {Step::Key, "", K::Backspace}}, "a", 1, 1},
        {"the committed text goes in at the caret", false, 0, "", {{Step::Type, "ab"}, {Step::Key, "", K::Left},
          {Step::Compose, "に"}, {Step::Compose, "日本"}, {Step::Type, "日本"}}, "a日本b", 3, 3},
        {"no line breaks", false, 0, "x\ny\tz", {{Step::Key, "", K::Paste}}, "xyz", 3, 3},
    };
    auto& field = root->Add<InputField>("Field");
    field.Place({0, 0}, {0, 0}, {400, 80});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one field, so the focus, value, limit and character filter are set anew
        // for each. The focus goes first, which ends the editing of the case before.
        field.SetFocused(false);
        field.SetValue("");
        field.SetMaxLength(c.maxLength);
        // The empty set lifts the digits filter again; without it the letters in the cases after
        // the numeric ones would be refused.
        if (c.digits) field.SetDigitsOnly(); else field.SetAllowedCharacters({});
        Rt().Platform().SetClipboardText(c.clipboard);
        ASSERT_TRUE(ui.Tap("Root/Field"));
        auto& input = Rt().Platform().Input();
        // The steps are only queued here and a single frame then handles them all, so text, keys
        // and compositions must be taken in the order they were pushed. Typing "ac", pressing Left
        // and typing "b" gives "abc" only in that order.
        for (const Step& step : c.steps) {
            switch (step.kind) {
                case Step::Type: input.PushText(step.text); break;
                case Step::Key: input.PushEditKey(step.key); break;
                case Step::ShiftKey: input.PushEditKey(step.key, true); break;
                case Step::Compose: input.PushComposition(step.text, 1); break;
            }
        }
        Rt().RunFrame();
        EXPECT_EQ(field.Value(), c.value);
        EXPECT_EQ(field.Caret(), c.caret);
        EXPECT_EQ(field.SelectionAnchor(), c.anchor);
    }
}

// Text being composed is shown but is not part of the value until it is committed as typed text,
// and the caret is drawn behind it. The caret has no node of its own, so its place is read from
// the draw items of the last frame.
TEST_F(ControlsTest, InputFieldShowsTheCompositionAndTheCaretWhereItStands) {
    auto& field = root->Add<InputField>("Name", "なまえ");
    field.Place({0, 0}, {100, 100}, {400, 80});
    // The draw items read below come from built frames, so building has to be on before the field
    // is drawn.
    Stage::Instance().SetFrameBuildingEnabled(true);
    ASSERT_TRUE(ui.TypeText("Root/Name", "ab"));
    Rt().Platform().Input().PushComposition("にほ", 2);
    Rt().RunFrame();
    EXPECT_EQ(ui.Text("Root/Name/Text"), "abにほ");  // shown, underlined
    EXPECT_EQ(field.Value(), "ab");
    // The caret is a thin light bar after the composed text (FixedFontMetrics: a character is its size wide).
    auto caretX = [&]() -> float {
        // Picks the caret by its shape, a quad less than 4 wide and more than 20 high. When none
        // is drawn the result is -1, which the blink check below relies on.
        for (const auto& item : Stage::Instance().LastFrame().ui) {
            if (item.kind == Render::DrawItem::Kind::Quad && item.quad.rect.w < 4 && item.quad.rect.h > 20) {
                return item.quad.rect.x;
            }
        }
        return -1;
    };
    const float fourCharacters = caretX();
    Rt().Platform().Input().PushText("日本");
    Rt().RunFrame();
    EXPECT_EQ(field.Value(), "ab日本");
    Rt().Platform().Input().PushEditKey(EditKey::Home);
    Rt().RunFrame();
    const float atStart = caretX();
    // Four characters lie between the two positions, so a distance over 60 holds for characters
    // more than 15 units wide.
    EXPECT_GT(fourCharacters, atStart + 3 * 20);
    // The field begins at x = 100 and its text 16 units further in, so the caret at the start
    // stands at 116.
    EXPECT_NEAR(atStart, 100 + 16, 1);
    // It blinks: hidden half the time, back whole after an edit.
    Rt().RunSeconds(InputField::kCaretBlinkSeconds + 0.1);
    EXPECT_LT(caretX(), 0);
    // The key press shows the caret again at once, without waiting for the hidden half of the
    // blink to pass.
    Rt().Platform().Input().PushEditKey(EditKey::End);
    Rt().RunFrame();
    EXPECT_GT(caretX(), atStart);
}

// The platform holds a text input request only while a field has the focus. It carries the field's
// area, its length limit and whether only digits are taken, and the area follows the field when
// that moves.
TEST_F(ControlsTest, TextInputIsOnWhileAFieldHasFocusOverWhereTheFieldIs) {
    auto& field = root->Add<InputField>("Code");
    field.Place({0, 0}, {50, 200}, {540, 72});
    field.SetMaxLength(10);
    field.SetDigitsOnly();
    EXPECT_FALSE(Rt().Platform().TextInput());
    ASSERT_TRUE(ui.Tap("Root/Code"));
    ASSERT_TRUE(Rt().Platform().TextInput());
    EXPECT_EQ(*Rt().Platform().TextInput(), (TextInputRequest{{50, 200, 540, 72}, 10, true}));
    field.Place({0, 0}, {50, 300}, {540, 72});  // the pop-up moved
    Rt().RunFrame();
    EXPECT_EQ(Rt().Platform().TextInput()->area.y, 300);
    // Enter ends the editing and the text input with it.
    Rt().Platform().Input().PushEditKey(EditKey::Submit);
    Rt().RunFrame();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(Rt().Platform().TextInput());
    // A field hidden while focused (its pop-up closed) lets go of it.
    ASSERT_TRUE(ui.Tap("Root/Code"));
    // Nobody ends the editing by hand here: the next frame finds the focused field hidden, drops
    // the focus and withdraws the request. The "5" pushed afterwards therefore reaches no field.
    field.SetVisible(false);
    Rt().RunFrame();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(Rt().Platform().TextInput());
    Rt().Platform().Input().PushText("5");
    Rt().RunFrame();
    EXPECT_EQ(field.Value(), "");
}

TEST_F(ControlsTest, DestroyingTheClickedNodeInsideItsHandlerIsSafe) {
    int clicks = 0;
    auto& b = AddButton("Self", {0, 0}, clicks);
    // The handler belongs to the button it destroys, so the node has to stay alive until the
    // handler returns. It is gone from the tree by the time Tap comes back.
    b.SetOnClick([&b, &clicks] {
        ++clicks;
        b.Destroy();
    });
    ASSERT_TRUE(ui.Tap("Root/Self"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ui.Exists("Root/Self"));
    EXPECT_TRUE(root->Children().empty());
}

// Destroy only marks a node, and SweepDestroyed later removes the marked ones with all that is
// under them. The mark belongs to the node, so it must still be found when the node, or a branch
// around it, has moved to another parent in between.
TEST_F(ControlsTest, ASweepTakesEveryDestroyedNodeWhereverItStands) {
    struct Case {
        const char* what;
        std::function<void(Node& a, Node& b)> act;
        std::vector<std::string> left;  // what stays under Root, depth first
    };
    const std::vector<Case> cases{
        {"deep in a branch", [](Node& a, Node&) { a.Find("A1/A2")->Destroy(); }, {"A", "A1", "B", "B1"}},
        {"a whole branch", [](Node& a, Node&) { a.Destroy(); }, {"B", "B1"}},
        {"in two branches",
         [](Node& a, Node& b) {
             a.Find("A1")->Destroy();
             b.Find("B1")->Destroy();
         },
         {"A", "B"}},
        {"moved to another branch after it was destroyed",
         [](Node& a, Node& b) {
             // A2 is marked under A1 and then handed to B1. The sweep must look for it in its new
             // place, where it is removed, so both branches keep just their other nodes.
             Node* a2 = a.Find("A1/A2");
             a2->Destroy();
             auto moved = a.Find("A1")->Detach(*a2);
             b.Find("B1")->AddChild(std::move(moved));
         },
         {"A", "A1", "B", "B1"}},
        {"inside a branch moved before the sweep",
         [](Node& a, Node& b) {
             // Here the marked A2 stays inside A1 and the whole of A1 moves under B. A1 survives
             // as the last child of B, after B1, and only A2 goes.
             a.Find("A1/A2")->Destroy();
             b.AddChild(a.Detach(*a.Find("A1")));
         },
         {"A", "B", "B1", "A1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties root of what the case before left. Detach returns the ownership of the child,
        // and dropping that result frees it.
        root->SweepDestroyed();
        while (!root->Children().empty()) root->Detach(*root->Children().front());
        auto& a = root->Add<Node>("A");
        a.Add<Node>("A1").Add<Node>("A2");
        auto& b = root->Add<Node>("B");
        b.Add<Node>("B1");
        root->SweepDestroyed();  // nothing destroyed yet: nothing goes
        c.act(a, b);
        root->SweepDestroyed();
        std::vector<std::string> left;
        // Lists each node before its children. It is a std::function because it calls itself,
        // which a lambda held in auto cannot do by name.
        std::function<void(const Node&)> walk = [&](const Node& n) {
            for (const auto& child : n.Children()) {
                left.push_back(child->Name());
                walk(*child);
            }
        };
        walk(*root);
        EXPECT_EQ(left, c.left);
    }
}

// Each level is indented by two spaces. A button's label stands in quotes on the button's own
// line, a state is named only when it differs from the usual, and the hidden text is left out
// altogether.
TEST_F(ControlsTest, DumpShowsVisibleNodesWithStateAndText) {
    int clicks = 0;
    auto& panel = root->Add<Node>("Panel");
    auto& ok = panel.Add<Button>("OK");
    ok.SetLabel("決定");
    ok.SetInteractable(false);
    panel.Add<Text>("Hidden", "見えない").SetVisible(false);
    AddButton("Go", {0, 0}, clicks);
    EXPECT_EQ(ui.DumpTree(),
              "Root [Node]\n"
              "  Panel [Node]\n"
              "    OK [Button, not interactable] \"決定\"\n"
              "  Go [Button]\n");
}

}  // namespace
}  // namespace Velmora::UI

namespace Velmora::UI {
namespace {

// A tap from inside a frame callback (a test's or a picture script's) goes with that frame's input: the
// button hears it at the frame's end, and the frame's own work is not disturbed by a frame within it.
TEST_F(ControlsTest, ATapFromInsideAFrameGoesWithThatFramesInput) {
    int clicks = 0, framesSeen = 0;
    AddButton("Inside", {0, 0}, clicks);
    Owner owner;
    bool tapped = false;
    std::string holdError;
    // The callback runs on each of the three frames, but taps only on the first. The tap is queued
    // for the frame already running and returns without starting another one.
    Rt().Frames().EveryFrame(owner, [&] {
        ++framesSeen;
        if (!tapped) {
            tapped = static_cast<bool>(ui.Tap("Root/Inside"));
            // A hold needs time to pass between press and release, and no further frame can run
            // from within this one, so it reports an error instead of pressing.
            auto hold = ui.PressAndHold("Root/Inside", 1.0);
            holdError = hold ? std::string() : hold.error();
        }
    });
    Rt().RunFrames(3);
    EXPECT_TRUE(tapped);
    EXPECT_EQ(clicks, 1);
    // A frame started from inside the callback would call it again and push this count above 3.
    EXPECT_EQ(framesSeen, 3) << "three frames, each once: none ran inside another";
    EXPECT_NE(holdError.find("inside a frame"), std::string::npos) << holdError;
}

}  // namespace
}  // namespace Velmora::UI
