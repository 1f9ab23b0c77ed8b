// The character list as a player uses it over the battle: levelling up by press and hold, the sally
// toggle with its refusals, the member selection, the support tab, and closing back to the battle.
#include <gtest/gtest.h>

#include "battle/BattleCharaData.h"
#include "battle/BattleModel.h"
#include "core/GameManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "presentation/art/CharaIconArt.h"
#include "support/RosterScenario.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;

// Drives the character list through simulated taps and pointer events on a runtime whose time the
// tests advance themselves, then checks the outcome twice: in what the buttons show and in what
// GameManager holds. The tests enter the battle first, then grant characters or experience, then
// open the list, so it opens on the state they prepared. The helpers read the GameManager
// singleton afresh on each call, and the level lookups need a character the player already owns.
class CharaListScenarioTest : public Testing::RosterScenario {
protected:
    static int Lv(int id) { return GameManager::Instance().GetBattleCharaOwnDataById(id)->Lv(); }
    static auto& Player() { return GameManager::Instance().PlayerInfo(); }
    // Experience for exactly `levels` level ups of a battle character from its level now.
    static int ExpFor(int id, int levels) {
        auto* own = GameManager::Instance().GetBattleCharaOwnDataById(id);
        const int lv = own->Lv();
        int exp = 0;
        for (int i = 0; i < levels; ++i) {
            // The cost depends on the current level, so the real character is levelled along the
            // way and a new BattleCharaData is made on each pass. From Lv 1 with three levels this
            // sums the costs at Lv 1, 2 and 3.
            exp += BattleCharaData(id).GetNextLvupExpCost();
            own->LvUp();
        }
        // Puts the level back; without this the test would start at the raised level.
        own->SetLv(lv);
        return exp;
    }
};

TEST_F(CharaListScenarioTest, HoldingTheLevelUpControlRepeatsUntilTheFingerSlidesAway) {
    EnterBattle();
    // Far more than the few levels below cost, so a shortage cannot be what stops the repeat.
    Player().SetExp(1'000'000);
    OpenCharaList();
    const std::string control = "BattleCharaButton1/LvGroup/LvUpButton";
    ASSERT_TRUE(ui.IsInteractable(control));
    const Vec2 at = CentreOf(control);

    PointerDown(at);
    Rt().RunFrame();
    EXPECT_EQ(Lv(1), 2) << "a press levels up at once";
    // Time counts from the press. The checks fall shortly after 1.4, 1.6, 2.1 and 2.6 s, each
    // about 0.1 s clear of the steps due at 1.5, 2.0 and 2.5 s, so a frame more or less does not
    // change the level.
    Rt().RunSeconds(1.4);
    EXPECT_EQ(Lv(1), 2) << "no repeat before 1.5 s";
    Rt().RunSeconds(0.2);
    EXPECT_EQ(Lv(1), 3) << "the repeat starts 1.5 s after the press";
    Rt().RunSeconds(0.5);
    EXPECT_EQ(Lv(1), 4);
    Rt().RunSeconds(0.5);
    EXPECT_EQ(Lv(1), 5) << "then one level every 0.5 s";
    EXPECT_EQ(ui.Text("BattleCharaButton1/LvGroup/LvText"), "Lv.5/100");

    PointerMove({at.x + 12, at.y});
    Rt().RunSeconds(0.5);
    EXPECT_EQ(Lv(1), 6) << "a small wobble keeps the repeat";
    // Both offsets are taken from the press point: 12 units is within the 30 allowed, 31 is just
    // past it. The two seconds that follow would have room for four more levels if the repeat were
    // still alive.
    PointerMove({at.x + 31, at.y});
    Rt().RunSeconds(2);
    EXPECT_EQ(Lv(1), 6) << "a 30-unit slide ends it for good";
    // Coming back to the press point with the finger still down must not revive the repeat.
    PointerMove(at);
    Rt().RunSeconds(1);
    EXPECT_EQ(Lv(1), 6);
    PointerUp(at);
    Rt().RunFrame();
    EXPECT_EQ(OKPopupText(), "");
}

TEST_F(CharaListScenarioTest, TheRepeatStopsWhenExperienceRunsShortAndPressesAreThinned) {
    EnterBattle();
    // Pays for Lv 1 to 4 and nothing more. ExpFor finishes before SetExp runs, so the balance is
    // exactly this sum.
    Player().SetExp(ExpFor(1, 3));
    OpenCharaList();
    const std::string control = "BattleCharaButton1/LvGroup/LvUpButton";
    const Vec2 at = CentreOf(control);
    PointerDown(at);
    // Long enough for the press and at least five repeats, so stopping at Lv 4 is due to the
    // experience and not to the release.
    Rt().RunSeconds(4);
    PointerUp(at);
    Rt().RunFrame();
    EXPECT_EQ(Lv(1), 4);
    EXPECT_EQ(Player().Exp(), 0);
    EXPECT_FALSE(ui.IsInteractable(control)) << "nothing left to pay the next level";
    EXPECT_EQ(OKPopupText(), "") << "the repeat ends quietly on a shortage";

    // Two presses inside 0.25 s count once; the next one after the window counts again.
    Player().SetExp(1'000'000);
    // The control was disabled at zero experience, so time passes with the new balance before it
    // is pressed again.
    Rt().RunSeconds(0.5);
    for (int press = 0; press < 2; ++press) {
        PointerDown(at);
        Rt().RunFrame();
        PointerUp(at);
        Rt().RunFrame();
    }
    EXPECT_EQ(Lv(1), 5);
    Rt().RunSeconds(0.3);
    PointerDown(at);
    Rt().RunFrame();
    PointerUp(at);
    Rt().RunFrame();
    EXPECT_EQ(Lv(1), 6);
}

TEST_F(CharaListScenarioTest, TheSallyToggleFillsFreeSlotsAndRefusesWithAMessage) {
    EnterBattle();
    auto& game = GameManager::Instance();
    game.AddBattleCharaOwnData(3);
    game.AddBattleCharaOwnData(4);
    // Sets the expedition directly on the character, with no need to go through the expedition
    // screens.
    game.GetBattleCharaOwnDataById(4)->SetExpedition(1, 600);
    OpenCharaList();
    const auto sally = [](int id) { return "BattleCharaButton" + std::to_string(id) + "/SallyButton"; };

    EXPECT_EQ(ui.Text(sally(1)), "出撃中");
    EXPECT_EQ(ui.AnimationState(sally(1)), "Sallying");
    EXPECT_EQ(ui.Text(sally(3)), "出撃");
    EXPECT_EQ(ui.AnimationState(sally(3)), "Invalid") << "both slots are taken";
    EXPECT_EQ(ui.AnimationState(sally(4)), "Invalid") << "away on an expedition";
    EXPECT_TRUE(ui.IsVisible("BattleCharaButton4/ExpeditionMark"));

    // Invalid is only a look: the button still takes the tap and answers with the reason in a
    // pop-up.
    ASSERT_TRUE(ui.Tap(sally(3)));
    EXPECT_EQ(OKPopupText(), "エラー/出撃キャラがいっぱいです");
    CloseOKPopup();
    // Character 4 is barred twice over, as both slots are full too; the expedition is the reason
    // given.
    ASSERT_TRUE(ui.Tap(sally(4)));
    EXPECT_EQ(OKPopupText(), "エラー/探索中のキャラは出撃できません");
    CloseOKPopup();
    EXPECT_EQ(Player().BattleCharaId1(), 1);
    EXPECT_EQ(Player().BattleCharaId2(), 2);

    ASSERT_TRUE(ui.Tap(sally(1)));
    // 0 stands for an empty slot. Slot 2 keeps its character and does not move up.
    EXPECT_EQ(Player().BattleCharaId1(), 0) << "a sallying character toggles off";
    EXPECT_EQ(Player().BattleCharaId2(), 2);
    EXPECT_EQ(ui.Text(sally(1)), "出撃");
    EXPECT_EQ(ui.AnimationState(sally(3)), "Normal");
    Rt().RunSeconds(0.6);
    ASSERT_TRUE(ui.Tap(sally(3)));
    EXPECT_EQ(Player().BattleCharaId1(), 3) << "the free first slot takes the next one";
    EXPECT_EQ(ui.AnimationState(sally(1)), "Invalid");

    // Closing goes back to the battle, which fights with the new pair at once.
    ASSERT_TRUE(ui.Tap("CharaList/CharaListCloseButton"));
    ASSERT_TRUE(RunUntil([] { return !Scene::SceneManager::Instance().IsLoaded("CharaList"); }, 2));
    Rt().RunFrames(2);
    EXPECT_TRUE(BattleModel::Instance().IsBattleViewActive());
    // The argument is the slot, not a character id: slot 1 now holds character 3.
    auto* fighter = BattleModel::Instance().GetCurrentBattleCharaData(1);
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->Id(), 3);
    EXPECT_TRUE(ui.IsVisible("HeaderManager/GoldGroup")) << "the header shows every counter again";
}

TEST_F(CharaListScenarioTest, TheMemberSelectionMovesACharacterBetweenSlots) {
    EnterBattle();
    GameManager::Instance().AddBattleCharaOwnData(5);
    OpenCharaList();
    ASSERT_TRUE(ui.Tap("CharaList/MemberSelectButton"));
    Rt().RunSeconds(0.3);
    const std::string popup = "BattleMemberSelectPopupController";
    // Both slots start out filled with the current pair, which is why Yes can be pressed at once.
    EXPECT_EQ(ui.AnimationState(popup + "/Window/Content/SlotFrame1"), "Focused");
    EXPECT_TRUE(ui.IsInteractable(popup + "/Window/YesButton"));

    // Slot 1 is focused; choosing the character of slot 2 moves it and leaves slot 2 to fill.
    ASSERT_TRUE(ui.Tap("SallyCharaButton2"));
    EXPECT_EQ(ui.AnimationState(popup + "/Window/Content/SlotFrame2"), "Focused");
    EXPECT_FALSE(ui.IsInteractable(popup + "/Window/YesButton"));
    EXPECT_EQ(Player().BattleCharaId2(), 2) << "nothing is stored before Yes";
    Rt().RunSeconds(0.6);
    // Fills the emptied slot 2, so the choice goes from 1 and 2 to 2 and 5, and character 1 drops
    // out.
    ASSERT_TRUE(ui.Tap("SallyCharaButton5"));
    ASSERT_TRUE(ui.IsInteractable(popup + "/Window/YesButton"));
    ASSERT_TRUE(ui.Tap(popup + "/Window/YesButton"));
    EXPECT_EQ(Player().BattleCharaId1(), 2);
    EXPECT_EQ(Player().BattleCharaId2(), 5);
    Rt().RunSeconds(0.5);
    EXPECT_EQ(ui.Text("BattleCharaButton5/SallyButton"), "出撃中");
    EXPECT_EQ(ui.Text("BattleCharaButton1/SallyButton"), "出撃");
}

TEST_F(CharaListScenarioTest, CharactersNotOwnedAreSealedAndEvolutionTargetsHidden) {
    EnterBattle();
    OpenCharaList();
    EXPECT_EQ(ui.Text("BattleCharaButton3/NameText"), "？？？");
    EXPECT_FALSE(ui.IsVisible("BattleCharaButton3/LvGroup"));
    EXPECT_FALSE(ui.IsVisible("BattleCharaButton3/SallyButton"));
    // The sealed button accepts the tap but must not lead to the character's details; the frames
    // after it give a scene load time to show.
    ASSERT_TRUE(ui.Tap("CharaList/BattleCharaButton3"));
    Rt().RunFrames(3);
    EXPECT_FALSE(Scene::SceneManager::Instance().IsLoaded("CharaInfo"));
    EXPECT_FALSE(ui.Exists("CharaList/BattleCharaButton17")) << "an evolution target not owned has no button";

    // Granted while the list is open; the button is looked for after a trip to the support tab and
    // back.
    GameManager::Instance().AddBattleCharaOwnData(17);
    ASSERT_TRUE(ui.Tap("CharaList/SupportTabButton"));
    Rt().RunSeconds(0.6);
    EXPECT_FALSE(ui.IsVisible("CharaList/MemberSelectButton"));
    ASSERT_TRUE(ui.Tap("CharaList/BattleTabButton"));
    EXPECT_TRUE(ui.Exists("CharaList/BattleCharaButton17"));
    EXPECT_EQ(ui.Text("BattleCharaButton17/NameText"), "ミラ");
}

TEST_F(CharaListScenarioTest, SupportCharactersLevelUpOnTheirTab) {
    EnterBattle();
    GameManager::Instance().AddSupportCharaOwnData(2);
    Player().SetExp(1'000'000);
    OpenCharaList();
    ASSERT_TRUE(ui.Tap("CharaList/SupportTabButton"));
    Rt().RunFrame();
    EXPECT_EQ(ui.Text("SupportCharaButton1/NameText"), "？？？");
    EXPECT_EQ(ui.Text("SupportCharaButton2/LvGroup/LvText"), "Lv.1/50");
    const int before = Player().Exp();
    const Vec2 at = CentreOf("SupportCharaButton2/LvGroup/LvUpButton");
    PointerDown(at);
    // The same rhythm as on the battle tab: Lv 2 at the press, 3 at 1.5 s, 4 at 2.0 s, and the
    // release comes before the step at 2.5 s.
    Rt().RunSeconds(2.1);
    PointerUp(at);
    Rt().RunFrame();
    EXPECT_EQ(GameManager::Instance().GetSupportCharaOwnDataById(2)->Lv(), 4);
    EXPECT_EQ(ui.Text("SupportCharaButton2/LvGroup/LvText"), "Lv.4/50");
    EXPECT_LT(Player().Exp(), before);
}

TEST_F(CharaListScenarioTest, CharactersNotYetMetShowTheirOutlineNotADarkenedPortrait) {
    EnterBattle();
    GameManager::Instance().AddSupportCharaOwnData(2);
    OpenCharaList();
    struct Row {
        const char* image;
        CommonLibrary::CharaType type;
        int id;
        bool owned;
    };
    const auto look = [&](const Row& row) {
        const auto* image = dynamic_cast<const UI::Image*>(ui.Find(row.image));
        // Null for a missing node as well as for one that is not an Image. The assertion leaves
        // only this lambda, so the remaining rows are still checked.
        ASSERT_NE(image, nullptr) << row.image;
        const Render::TextureId unmet = Art::CharaIconArt::UnmetTexture(row.type, row.id);
        // Works both ways: a character not owned must show the unmet texture, an owned one must
        // show something else.
        EXPECT_EQ(image->Texture() == unmet, !row.owned) << row.image;
        // Untinted: a tint would darken the painted look into a flat disc again.
        EXPECT_EQ(image->TopColor(), (Color{1, 1, 1, 1})) << row.image;
    };
    for (const Row& row : {Row{"BattleCharaButton1/CharaImage", CommonLibrary::CharaType::BattleChara, 1, true},
                           Row{"BattleCharaButton3/CharaImage", CommonLibrary::CharaType::BattleChara, 3, false}}) {
        look(row);
    }
    // The support rows are checked only once their tab is open.
    ASSERT_TRUE(ui.Tap("CharaList/SupportTabButton"));
    Rt().RunFrame();
    for (const Row& row :
         {Row{"SupportCharaButton1/CharaImage", CommonLibrary::CharaType::SupportChara, 1, false},
          Row{"SupportCharaButton2/CharaImage", CommonLibrary::CharaType::SupportChara, 2, true}}) {
        look(row);
    }
}

}  // namespace
}  // namespace Velmora
