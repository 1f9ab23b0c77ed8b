// The character detail screen as a player uses it from the list: the battle panel, seal release,
// belongings, protection jewels and revive with their costs and refusals, walking the owned
// characters, opening a support slot and attaching a support character, awakening and evolution.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/BattleCharaData.h"
#include "core/GameManager.h"
#include "platform/Runtime.h"
#include "platform/SceneLook.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Text.h"
#include "presentation/PopupManager.h"
#include "roster/BattleCharaInfoUIController.h"
#include "roster/CharaInfoManager.h"
#include "roster/CharaModelViewController.h"
#include "support/RosterScenario.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;

// The tests put the owned data into a known state through Own and SetItems, act through taps, and
// then check both the texts on screen and the stored data. Values set behind the screen's back are
// picked up when the next pop-up opens, which is why they are set before Press.
class CharaInfoScenarioTest : public Testing::RosterScenario {
protected:
    static GameManager& Game() { return GameManager::Instance(); }
    // Dereferences the lookup unchecked, so the character must already be owned.
    static CommonLibrary::BattleCharaOwnData& Own(int id) { return *Game().GetBattleCharaOwnDataById(id); }
    static int Items(int id) { return Game().GetItemOwnDataById(id).Quantity(); }
    // Sets an exact quantity whatever was there before, by emptying the stack and then filling it:
    // from 7 to 2 it takes off 7 and adds 2.
    static void SetItems(int id, int quantity) {
        auto& stack = Game().GetItemOwnDataById(id);
        stack.DecreateQuantity(stack.Quantity());
        stack.IncreaseQuantity(quantity);
    }
    // Null while the detail screen is not there; the tests also wait for that null to know that
    // the player is back on the list.
    static CharaInfoManager* Info() { return Scene::SceneManager::Instance().FindAs<CharaInfoManager>("CharaInfo"); }
    // With the screen closed this gives -1, which matches no character, so a comparison fails
    // cleanly instead of dereferencing null.
    static int ShownId() {
        const CharaInfoManager* info = Info();
        return info == nullptr ? -1 : info->CharaId();
    }
    static int ShownIndex() {
        const CharaInfoManager* info = Info();
        return info == nullptr ? -1 : info->Index();
    }
    // From the list's battle tab (or support tab) into the detail screen of a character.
    void OpenInfo(const std::string& button) {
        ASSERT_TRUE(ui.Tap(button));
        // The manager can be found before its screen can be used, so the back button must be
        // visible too.
        ASSERT_TRUE(RunUntil([&] { return Info() != nullptr && ui.IsVisible("CharaInfo/CharaInfoBackButton"); }, 2));
        Rt().RunFrames(2);
    }
    // Taps a growth button and waits for the pop-up it opens (or the message).
    void Press(const std::string& path) {
        ASSERT_TRUE(ui.Tap(path));
        Rt().RunSeconds(0.3);
    }
    bool YesEnabled(const std::string& popup) { return ui.IsInteractable(popup + "/Window/YesButton"); }
    // Returns the text with its markup, so a test can tell a red, insufficient count from a plain
    // one. Rows count from 1, and a missing row gives "(none)" instead of a crash.
    std::string CostText(const std::string& popup, int index) {
        auto* text = ui.FindAs<UI::Text>(popup + "/Window/Content/RequiredItems/RequiredItem" + std::to_string(index) +
                                         "/QuantityText");
        return text != nullptr ? text->RichText() : std::string("(none)");
    }
    void ClosePopup(const std::string& popup) {
        ASSERT_TRUE(ui.Tap(popup + "/Window/CloseButton"));
        // Gives the closing pop-up time to go, so that it does not get in the way of the next tap.
        Rt().RunSeconds(0.6);
    }
};

TEST_F(CharaInfoScenarioTest, ASealReleaseSpendsItsKeysAndStopsAtFifteen) {
    EnterBattle();
    // Enough for one release at 5 keys but not for a second: the 2 left over set up the refusal
    // further down.
    SetItems(11, 7);
    Own(1).SetAttack2Lv(25);  // her shot's multiplier is 1.5 + 0.03 × 25 = 2.25
    OpenCharaList();
    OpenInfo("BattleCharaButton1");
    EXPECT_EQ(ui.Text("BattleCharaInfo/NameText"), "ひより");
    // Rounding an exact 2.25 half to even, as printf does, would show x2.2 instead.
    EXPECT_EQ(ui.Text("BattleCharaInfo/ShotRateText"), "x2.3") << "the half rounds up";
    EXPECT_EQ(ui.Text("BattleCharaInfo/LvText"), "Lv.1/100");
    // rfind from position 0 tests for a prefix, so the element named after the colon is left open.
    EXPECT_EQ(ui.Text("BattleCharaInfo/AttackElementText").rfind("攻撃属性:", 0), 0u);
    // Taken before the release, so the later check can show that the seal raised the attack
    // without fixing by how much.
    const int attack = BattleCharaData(1).Attack();

    const std::string popup = "ReleaseSealConfirmPopupController";
    Press("BattleCharaInfo/ReleaseSealButton");
    EXPECT_EQ(ui.Text(popup + "/Window/Content/InfoText"), "Lv. 0/15");
    EXPECT_EQ(CostText(popup, 1), "7/5");
    ASSERT_TRUE(YesEnabled(popup));
    ASSERT_TRUE(ui.Tap(popup + "/Window/YesButton"));
    EXPECT_EQ(Items(11), 2);
    EXPECT_EQ(Own(1).SealReleasedCount(), 1);
    EXPECT_GT(BattleCharaData(1).Attack(), attack);
    Rt().RunSeconds(0.6);
    // The seal count is read from the sub-info, which this button brings up.
    ASSERT_TRUE(ui.Tap("BattleCharaInfo/SwitchButton"));
    EXPECT_EQ(ui.Text("BattleCharaInfo/SubInfo/SealText"), "1/15");

    // Short of keys: the count shows red and Yes stays off.
    Press("BattleCharaInfo/ReleaseSealButton");
    EXPECT_EQ(CostText(popup, 1), "<color=red>2</color>/5");
    EXPECT_FALSE(YesEnabled(popup));
    ClosePopup(popup);

    // Jumps straight to the limit without paying for the releases between. At 15 the button must
    // answer with a message and not open the confirmation at all.
    Own(1).SetSealReleasedCount(15);
    Press("BattleCharaInfo/ReleaseSealButton");
    EXPECT_EQ(OKPopupText(), "封印解除/最大レベルです");
    EXPECT_FALSE(ui.Exists(popup));
}

TEST_F(CharaInfoScenarioTest, BelongingsCostTheirLevelInItems) {
    EnterBattle();
    OpenCharaList();
    OpenInfo("BattleCharaButton1");
    const std::string popup = "BelongingsLvUpConfirmPopupController";
    struct Case {
        int level;
        int owned;
        const char* info;
        const char* cost;
        bool yes;
    };
    // The price equals the current level: one item at level 1, then one item too few at 98, then
    // exactly enough. The order matters, because the last case leaves her at 99 for the check
    // after the loop.
    const Case cases[] = {
        {1, 1, "lv. 1/99", "1/1", true},
        {98, 97, "lv. 98/99", "<color=red>97</color>/98", false},
        {98, 98, "lv. 98/99", "98/98", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Own(1).SetBelongingsLv(c.level);
        SetItems(101, c.owned);
        Press("BattleCharaInfo/BelongingsButton");
        EXPECT_EQ(ui.Text(popup + "/Window/Content/InfoText"), c.info);
        EXPECT_EQ(CostText(popup, 1), c.cost);
        EXPECT_EQ(YesEnabled(popup), c.yes);
        if (c.yes) {
            ASSERT_TRUE(ui.Tap(popup + "/Window/YesButton"));
            EXPECT_EQ(Own(1).BelongingsLv(), c.level + 1);
            // The cases that can pay own exactly the price, so nothing may be left.
            EXPECT_EQ(Items(101), 0);
            Rt().RunSeconds(0.6);
        } else {
            ClosePopup(popup);
        }
    }
    // The maximum is reached here by a real level-up from 98, not by setting it.
    ASSERT_EQ(Own(1).BelongingsLv(), 99);
    Press("BattleCharaInfo/BelongingsButton");
    EXPECT_EQ(OKPopupText(), "所持品強化/最大レベルです");
    EXPECT_FALSE(ui.Exists(popup));
}

TEST_F(CharaInfoScenarioTest, ReviveAndProtectionJewelsKeepYesOffUntilEveryConditionHolds) {
    EnterBattle();
    GameManager::Instance().AddBattleCharaOwnData(1);  // a limit break raises the cap past 100
    // These 24 and the one from the duplicate above make the 25 that must survive the revive.
    for (int i = 0; i < 24; ++i) Own(1).IncreateLimitBreakCount();
    // Both stacks hold exactly the price, 1 and 300, so in the cases below only the level and the
    // seals decide whether Yes is on.
    SetItems(302, 1);
    SetItems(11, 300);
    OpenCharaList();
    OpenInfo("BattleCharaButton1");

    const std::string revive = "ReviveConfirmPopupController";
    struct Case {
        int lv;
        int seals;
        bool yes;
    };
    // The first two cases each miss one condition by one: level 149 of 150, then 14 seals of 15.
    // The case that passes comes last because its pop-up stays open for the tap after the loop.
    for (const Case& c : {Case{149, 15, false}, Case{150, 14, false}, Case{150, 15, true}}) {
        // Packs both values into one number for the failure message: level 149 with 15 seals reads
        // 14915.
        SCOPED_TRACE(c.lv * 100 + c.seals);
        Own(1).SetLv(c.lv);
        Own(1).SetSealReleasedCount(c.seals);
        Press("BattleCharaInfo/ReviveButton");
        EXPECT_EQ(CostText(revive, 1), "1/1");
        EXPECT_EQ(CostText(revive, 2), "300/300");
        EXPECT_EQ(YesEnabled(revive), c.yes);
        if (!c.yes) ClosePopup(revive);
    }
    // Values other than the level 1 that a reset would give, so the checks after the revive would
    // notice one.
    Own(1).SetBelongingsLv(7);
    Own(1).SetProtectionLv(3);
    // The count before the tap, so that sounds played earlier do not matter and a doubled sound
    // would fail.
    const int ok = EffectPlays("ok");
    ASSERT_TRUE(ui.Tap(revive + "/Window/YesButton"));
    EXPECT_EQ(EffectPlays("ok"), ok + 1) << "Yes sounds OK";
    EXPECT_EQ(Own(1).Lv(), 1);
    EXPECT_EQ(Own(1).ReviveCount(), 1);
    EXPECT_EQ(Own(1).LimitBreakCount(), 25) << "a revive keeps the rest";
    EXPECT_EQ(Own(1).SealReleasedCount(), 15);
    EXPECT_EQ(Own(1).BelongingsLv(), 7);
    EXPECT_EQ(Own(1).ProtectionLv(), 3);
    EXPECT_EQ(Items(302), 0);
    EXPECT_EQ(Items(11), 0);
    Rt().RunSeconds(0.6);
    auto* name = ui.FindAs<UI::Text>("BattleCharaInfo/NameText");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Style().color.r, BattleCharaInfoUIController::kReviveColor.r) << "drawn in the revive colour";
    // She is back at level 1 with no items left, yet the answer must be the message about the
    // maximum, not a pop-up with Yes off.
    Press("BattleCharaInfo/ReviveButton");
    EXPECT_EQ(OKPopupText(), "転生/転生最大回数に達しています");
    CloseOKPopup();

    const std::string jewels = "ProtectionJewelConfirmPopupController";
    Press("BattleCharaInfo/ProtectionJewelButton");
    EXPECT_TRUE(ui.Exists(jewels + "/Window/Content/Ladder/ProtectionJewelRow10"));
    // Protection is at level 3, so rows 3 and 4 lie on either side of the border between released
    // and not released.
    EXPECT_TRUE(ui.IsVisible(jewels + "/Window/Content/Ladder/ProtectionJewelRow3/ReleasedMark"));
    EXPECT_FALSE(ui.IsVisible(jewels + "/Window/Content/Ladder/ProtectionJewelRow4/ReleasedMark"));
    EXPECT_FALSE(ui.IsVisible(jewels + "/Window/Content/MaxLabel"));
    EXPECT_TRUE(ui.Exists(jewels + "/Window/Content/RequiredItems/RequiredItem6"));
    ClosePopup(jewels);
    // At the last level the costs must be gone altogether: not even the first required item
    // exists, and Yes stays off.
    Own(1).SetProtectionLv(10);
    Press("BattleCharaInfo/ProtectionJewelButton");
    EXPECT_TRUE(ui.IsVisible(jewels + "/Window/Content/MaxLabel"));
    EXPECT_FALSE(ui.Exists(jewels + "/Window/Content/RequiredItems/RequiredItem1"));
    EXPECT_FALSE(YesEnabled(jewels));
}

// The figure's face, seen from the front, under the scene's own light: her face's skin as the light
// leaves it at the middle of the face, where the face looks straight at the camera.
TEST_F(CharaInfoScenarioTest, TheFigureIsLitFromInFrontSoHerFaceShowsThePortraitsSkin) {
    EnterBattle();
    OpenCharaList();
    OpenInfo("BattleCharaButton1");
    Rt().RunSeconds(0.5);
    // The test works on the scene's data and computes the light itself, instead of rendering an
    // image and picking a pixel.
    const Render::Scene3D scene = UI::Stage::Instance().BuildFrame().scene;
    ASSERT_TRUE(scene.enabled);
    // The face is the one part drawn with a texture, its picture painted on her skin colour.
    const auto face = std::find_if(scene.meshes.begin(), scene.meshes.end(),
                                   [](const Render::MeshInstance& m) { return m.material.texture != 0; });
    ASSERT_NE(face, scene.meshes.end());
    const auto picture = Runtime::Current().Headless()->Software().Texture(face->material.texture);
    ASSERT_TRUE(picture) << picture.error();
    // Turns a byte of the picture into the range 0 to 1. Indices 0 to 2 are the first pixel's red,
    // green and blue, which lies in the corner of the picture and is taken as plain skin.
    const auto channel = [&](int i) { return static_cast<float>(picture->rgba[static_cast<size_t>(i)]) / 255; };
    const Color skin{channel(0), channel(1), channel(2), 1};

    const Vec3 centre = face->transform.TransformPoint({0, 0, 0});
    // The difference between two transformed points drops the position and leaves the direction of
    // the face's local z axis in the world; normalizing removes any scale.
    const Vec3 front = (face->transform.TransformPoint({0, 0, 1}) - centre).Normalized();
    // A cosine of 0.95 allows about 18 degrees off the line to the camera.
    ASSERT_GT(front.Dot((scene.camera.position - centre).Normalized()), 0.95f) << "she faces the camera";
    const Render::Lighting light = Render::LightingOf(scene);
    // The light's direction points the way the light travels, so it is reversed to compare it with
    // the face. Light from behind would give a negative value and is cut to 0.
    const float facing = std::max(front.Dot(light.direction * -1.0f), 0.0f);
    EXPECT_GT(facing, 0.6f) << "the light falls on her face, not on the back of her head";
    const Color glow = face->material.emissive;
    // Ambient and direct light scale the skin colour, and the glow is added on top. With skin 0.8,
    // ambient 0.4, sun 0.6 and no glow, a face turned fully to the light shows 0.8 again; turned
    // away it drops to 0.32.
    const auto lit = [&](float base, float ambient, float sun, float own) {
        return base * (ambient + sun * facing) + own * glow.a;
    };
    const float shown[] = {lit(skin.r, light.ambient.r, light.color.r, glow.r),
                           lit(skin.g, light.ambient.g, light.color.g, glow.g),
                           lit(skin.b, light.ambient.b, light.color.b, glow.b)};
    const float drawn[] = {skin.r, skin.g, skin.b};
    for (int i = 0; i < 3; ++i) {
        // 0.08 is about 20 steps of a 0 to 255 channel. The check works both ways, so too much
        // light fails just as too little does.
        EXPECT_NEAR(shown[i], drawn[i], 0.08f) << "channel " << i << ": neither greyed in shade nor washed out white";
    }
}

TEST_F(CharaInfoScenarioTest, LeftAndRightWalkTheOwnedCharactersAndTheFigureTurnsWithADrag) {
    EnterBattle();
    // The added character goes to index 2, the end of the owned list, so a step left from the
    // first has to wrap round to it.
    Game().AddBattleCharaOwnData(4);
    OpenCharaList();
    OpenInfo("BattleCharaButton1");
    ASSERT_TRUE(ui.Tap("CharaInfo/LeftButton"));
    EXPECT_EQ(ShownId(), 4) << "left of the first is the last";
    EXPECT_EQ(ShownIndex(), 2);
    Rt().RunSeconds(0.6);
    ASSERT_TRUE(ui.Tap("CharaInfo/RightButton"));
    EXPECT_EQ(ShownId(), 1) << "right of the last is the first";
    EXPECT_EQ(ui.Text("BattleCharaInfo/NameText"), "ひより");

    CharaInfoManager* info = Info();
    ASSERT_NE(info, nullptr);
    auto& view = info->ModelView();
    EXPECT_NEAR(view.FigureYaw(), 0, 0.01) << "the figure starts facing the camera";
    ASSERT_TRUE(ui.Drag("CharaInfo/ModelView", {120, 0}, 6));
    // The aim starts at 90 and moves a quarter of a degree per unit dragged: 120 units take off
    // 30, leaving 60.
    EXPECT_NEAR(view.TargetAngle(), 90 - 120 * 0.25f, 1.5f);
    Rt().RunSeconds(1);
    // The target jumps with the drag, but the figure follows it over time, hence the second of
    // waiting. The absolute value leaves the direction of the turn open.
    EXPECT_NEAR(std::abs(view.FigureYaw()), 30, 1.5f) << "the aim point has eased to its target";

    // Back to the list, which is rebuilt and shown again.
    ASSERT_TRUE(ui.Tap("CharaInfo/CharaInfoBackButton"));
    ASSERT_TRUE(RunUntil([] { return Info() == nullptr; }, 2));
    Rt().RunFrame();
    EXPECT_TRUE(ui.IsVisible("CharaList/BattleCharaButton4"));
}

TEST_F(CharaInfoScenarioTest, OpeningASlotAndAttachingASupportCharacterReachesTheList) {
    EnterBattle();
    Game().AddSupportCharaOwnData(3);
    Game().AddSupportCharaOwnData(5);
    SetItems(21, 2);
    // The three stacks hold exactly what opening the slot costs, so they must add up to 0
    // afterwards.
    SetItems(23, 10);
    SetItems(501, 15);
    OpenCharaList();
    EXPECT_EQ(ui.Text("BattleCharaButton1/AttendantSlot1"), "未開放");
    OpenInfo("BattleCharaButton1");
    const std::string slot = "BattleCharaInfo/AttendantSlot1";
    // The same slot button leads to two different pop-ups: while the slot is locked it offers to
    // open it, and once open it lets the player choose a support character.
    Press(slot);
    const std::string opening = "ReleaseSupportConfirmPopupController";
    EXPECT_EQ(CostText(opening, 3), "15/15");
    ASSERT_TRUE(ui.Tap(opening + "/Window/YesButton"));
    EXPECT_TRUE(Own(1).IsAttendant1Open());
    EXPECT_EQ(Items(21) + Items(23) + Items(501), 0);
    EXPECT_EQ(ui.Text(slot), "空");
    EXPECT_EQ(ui.Text("BattleCharaInfo/AttendantSlot2"), "未開放");
    Rt().RunSeconds(1.5);

    Press(slot);
    const std::string select = "SupportCharaSelectPopupController";
    EXPECT_FALSE(ui.IsVisible(select + "/Window/Content/NoCharaNotice"));
    EXPECT_EQ(ui.Text("SupportCharaSelectButton3/Effect2Text"), "-未開放-");
    ASSERT_TRUE(ui.Tap("SupportCharaSelectButton3"));
    EXPECT_EQ(Own(1).Attendant1Id(), 3) << "written at once";
    EXPECT_TRUE(ui.IsVisible("SupportCharaSelectButton3/AttendingCharaImage"));
    EXPECT_FALSE(ui.IsVisible(slot + "/SlotText")) << "the message refreshed the detail screen's slot";
    Rt().RunSeconds(0.6);
    ASSERT_TRUE(ui.Tap("SupportCharaSelectButton3"));
    // An id of 0 means that nobody is attached.
    EXPECT_EQ(Own(1).Attendant1Id(), 0) << "tapping it again detaches it";
    Rt().RunSeconds(0.6);
    // Leaves character 5 in the slot, so the move of character 3 further down also has to replace
    // someone.
    ASSERT_TRUE(ui.Tap("SupportCharaSelectButton5"));
    ClosePopup(select);

    // Attached elsewhere: moving it asks first.
    Own(2).OpenAttendantSlot(1);
    Own(2).SetAttendant(1, 3);
    Press(slot);
    ASSERT_TRUE(ui.Tap(select + "/Window/Content/SlotFrame1"));
    Rt().RunSeconds(0.6);
    ASSERT_TRUE(ui.Tap("SupportCharaSelectButton3"));
    Rt().RunSeconds(0.3);
    EXPECT_EQ(ui.Text("OKCancelPopupController/Window/Content/Message"),
              "他のキャラにお供設定されています。つけかえますか？");
    ASSERT_TRUE(ui.Tap("OKCancelPopupController/Window/OKButton"));
    // Both sides are checked, since a support character may be attached in one place: it has to
    // leave the old slot as well as arrive in the new one.
    EXPECT_EQ(Own(2).Attendant2Id(), 0);
    EXPECT_EQ(Own(1).Attendant1Id(), 3);
    Rt().RunSeconds(0.6);
    ClosePopup(select);

    ASSERT_TRUE(ui.Tap("CharaInfo/CharaInfoBackButton"));
    ASSERT_TRUE(RunUntil([] { return Info() == nullptr; }, 2));
    Rt().RunFrame();
    EXPECT_FALSE(ui.IsVisible("BattleCharaButton1/AttendantSlot1/SlotText"));
    // The slot it was moved from is empty but stays open, so the list must not show it as locked
    // again.
    EXPECT_EQ(ui.Text("BattleCharaButton2/AttendantSlot2"), "空");
}

TEST_F(CharaInfoScenarioTest, AnAwakenedSupportCharacterEvolvesIntoABattleCharacter) {
    EnterBattle();
    Game().AddSupportCharaOwnData(3);
    Own(1).OpenAttendantSlot(0);
    // Attached on purpose, so that the evolution has to ask before it takes the support character
    // away.
    Own(1).SetAttendant(0, 3);
    SetItems(41, 300);
    // Pays for both steps: 20 go on the awakening and the remaining 500 on the evolution.
    SetItems(15, 520);
    OpenCharaList();
    ASSERT_TRUE(ui.Tap("CharaList/SupportTabButton"));
    Rt().RunFrame();
    OpenInfo("SupportCharaButton3");
    EXPECT_EQ(ui.Text("SupportCharaInfo/Effect2Text"), "未開放");
    EXPECT_EQ(ui.Text("SupportCharaInfo/Effect2ValueText"), "-");

    const std::string evolution = "EvolutionConfirmPopupController";
    Press("SupportCharaInfo/EvolutionButton");
    // The items already cover the price, so the missing awakening is what keeps Yes off.
    EXPECT_FALSE(YesEnabled(evolution)) << "not awakened yet";
    ClosePopup(evolution);

    const std::string awakening = "AwakeningConfirmPopupController";
    Press("SupportCharaInfo/AwakeningButton");
    EXPECT_EQ(CostText(awakening, 1), "520/20");
    ASSERT_TRUE(ui.Tap(awakening + "/Window/YesButton"));
    EXPECT_TRUE(Game().GetSupportCharaOwnDataById(3)->IsSecondEffectOpen());
    EXPECT_EQ(Items(15), 500);
    EXPECT_NE(ui.Text("SupportCharaInfo/Effect2Text"), "未開放");
    Rt().RunSeconds(0.6);
    Press("SupportCharaInfo/AwakeningButton");
    EXPECT_EQ(OKPopupText(), "覚醒/覚醒済みです");
    CloseOKPopup();

    Press("SupportCharaInfo/EvolutionButton");
    ASSERT_TRUE(YesEnabled(evolution));
    ASSERT_TRUE(ui.Tap(evolution + "/Window/YesButton"));
    Rt().RunSeconds(0.3);
    EXPECT_EQ(ui.Text("OKCancelPopupController/Window/Content/Message"),
              "ミラはひよりにお供キャラとして設定されています。\n解除して進化しますか？");
    // Closing the question counts as cancelling: nothing may be detached or evolved, and the
    // evolution pop-up underneath stays open, so Yes can be tapped again without reopening it.
    ASSERT_TRUE(ui.Tap("OKCancelPopupController/Window/CloseButton"));
    Rt().RunSeconds(0.6);
    EXPECT_EQ(Own(1).Attendant1Id(), 3) << "cancel leaves it attached";
    EXPECT_FALSE(Game().GetSupportCharaOwnDataById(3)->IsEvolved());
    ASSERT_TRUE(ui.Exists(evolution)) << "and the evolution still asked";

    ASSERT_TRUE(ui.Tap(evolution + "/Window/YesButton"));
    Rt().RunSeconds(0.3);
    ASSERT_TRUE(ui.Tap("OKCancelPopupController/Window/OKButton"));
    EXPECT_EQ(Own(1).Attendant1Id(), 0);
    EXPECT_TRUE(Game().GetSupportCharaOwnDataById(3)->IsEvolved());
    // Evolving adds a new battle character with an id of its own, while the support character's
    // data remains and is marked as evolved.
    ASSERT_NE(Game().GetBattleCharaOwnDataById(17), nullptr);
    EXPECT_EQ(Items(41), 0);
    EXPECT_EQ(Items(15), 0);
    // Time for the pop-ups to go and for the detail screen to change over from the support
    // character to the new battle character.
    Rt().RunSeconds(1.2);
    const CharaInfoManager* shown = Info();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->SelectedCharaType(), CommonLibrary::CharaType::BattleChara);
    EXPECT_EQ(ShownId(), 17);
    EXPECT_EQ(ShownIndex(), 2) << "its place in the owned battle list";
    EXPECT_EQ(ui.Text("BattleCharaInfo/NameText"), "ミラ");
    ASSERT_TRUE(ui.Tap("CharaInfo/RightButton"));
    // The new character is last in the owned list, so a step right wraps to the first; walking now
    // goes through the battle characters, not the support ones.
    EXPECT_EQ(ShownId(), 1);

    ASSERT_TRUE(ui.Tap("CharaInfo/CharaInfoBackButton"));
    ASSERT_TRUE(RunUntil([] { return Info() == nullptr; }, 2));
    Rt().RunFrame();
    EXPECT_FALSE(ui.Exists("SupportCharaButton3")) << "the evolved one has left the support tab";
}

}  // namespace
}  // namespace Velmora
