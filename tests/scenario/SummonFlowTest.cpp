// Summoning as a player does it, from the footer's 召喚 button: the first summon of a new game, a
// ten-fold summon with its marks, a selection summon with a ticket and the review request after it,
// the refusals, and the list of who can be summoned with the odds.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/GameManager.h"
#include "master/GachaPool.h"
#include "master/MasterDataManager.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessBackend.h"
#include "services/ReviewManager.h"
#include "summon/CharacterIconController.h"
#include "summon/GachaConsecutiveResultPopupController.h"
#include "summon/GachaGettableCharaListPopupController.h"
#include "summon/GachaProcessor.h"
#include "support/MenuFlowTest.h"

namespace Velmora {
namespace {

using CommonLibrary::CharaType;
using CommonLibrary::GameManager;

class SummonFlowTest : public Testing::MenuFlowTest {
protected:
    void OpenSummoning() {
        ASSERT_TRUE(TapWhenReady("BattleUI/Menu/Footer/GachaButton"));
        ASSERT_TRUE(WaitForScene("Gacha"));
        Settle();
    }
    // Skips the show and waits for the result panel.
    void SkipEffect() {
        ASSERT_TRUE(ui.IsVisible("GachaEffect"));
        EXPECT_FALSE(ui.IsInteractable("SingleGachaButton")) << "no second summon during the show";
        EXPECT_FALSE(ui.IsInteractable("GachaCloseButton"));
        ASSERT_TRUE(TapWhenReady("GachaEffectSkipButton"));
        Settle();
        ASSERT_TRUE(ui.IsVisible("GachaResultPanel"));
    }
    static std::string BattleShortName(int id) {
        return Master::MasterDataManager::Instance().GetBattleCharaMasterById(id)->ShortName();
    }
};

TEST_F(SummonFlowTest, TheFirstSummonOfANewGameBringsBattleCharacterThree) {
    EnterBattle();
    auto& game = GameManager::Instance();
    game.PlayerInfo().IncreaseCrystal(25);
    OpenSummoning();
    EXPECT_TRUE(ui.IsVisible("CrystalGroup")) << "the header shows crystals";
    EXPECT_FALSE(ui.IsVisible("GoldGroup"));
    EXPECT_TRUE(ui.IsVisible("Altar/WaitingCircle")) << "the summoning circle waits on the empty altar";
    EXPECT_FALSE(ui.IsVisible("GachaCharaImage"));

    ASSERT_TRUE(TapWhenReady("SingleGachaButton"));
    Settle();
    EXPECT_EQ(ui.Text("GachaConfirmPopupController/CrystalText"), "25/20");
    ASSERT_TRUE(TapWhenReady("GachaConfirmPopupController/YesButton"));
    EXPECT_EQ(game.PlayerInfo().CrystalCount(), 5) << "spent before the show";
    EXPECT_FALSE(ui.IsVisible("Altar/WaitingCircle")) << "the show's own circle takes over";
    EXPECT_TRUE(game.HasChara(CharaType::BattleChara, 3)) << "she has joined";
    // The show ends on its own too.
    Rt().RunSeconds(3.6);
    ASSERT_TRUE(ui.IsVisible("GachaResultPanel"));
    EXPECT_EQ(ui.Text("GachaResultPanel/CharaNameText"), BattleShortName(3));
    EXPECT_TRUE(ui.IsVisible("GachaResultPanel/NewLabel"));
    EXPECT_FALSE(ui.IsVisible("GachaResultPanel/LimitBreakGroup"));
    EXPECT_TRUE(ui.IsVisible("GachaCharaImage"));
    EXPECT_FALSE(ui.IsVisible("Altar/WaitingCircle")) << "she stands in the circle's place";
    EXPECT_TRUE(ui.IsInteractable("SingleGachaButton"));

    // Five crystals left: the pop-up shows the shortage in red and refuses.
    ASSERT_TRUE(TapWhenReady("SingleGachaButton"));
    Settle();
    EXPECT_EQ(RichText("GachaConfirmPopupController/CrystalText"), "<color=red>5</color>/20");
    EXPECT_FALSE(ui.IsInteractable("GachaConfirmPopupController/YesButton"));
    ASSERT_TRUE(TapWhenReady("GachaConfirmPopupController/CloseButton"));
    Settle();

    ASSERT_TRUE(TapWhenReady("ConsecutiveGachaButton"));
    Settle();
    EXPECT_EQ(RichText("GachaConsecutiveConfirmPopupController/CrystalText"), "<color=red>5</color>/200");
    EXPECT_FALSE(ui.IsInteractable("GachaConsecutiveConfirmPopupController/YesButton"));
    ASSERT_TRUE(TapWhenReady("GachaConsecutiveConfirmPopupController/CloseButton"));
    Settle();
    EXPECT_EQ(game.PlayerInfo().CrystalCount(), 5);

    // A confirmation opened with enough crystals, answered after they went elsewhere: refused, and
    // the crystals never go below zero.
    game.PlayerInfo().IncreaseCrystal(15);
    ASSERT_TRUE(TapWhenReady("SingleGachaButton"));
    Settle();
    game.PlayerInfo().UseCrystal(game.PlayerInfo().CrystalCount());
    ASSERT_TRUE(TapWhenReady("GachaConfirmPopupController/YesButton"));
    Settle();
    EXPECT_EQ(ui.Text("OKPopupController/Title"), "召喚");
    EXPECT_EQ(ui.Text("OKPopupController/Message"), "幻想結晶が足りません");
    EXPECT_EQ(game.PlayerInfo().CrystalCount(), 0);
    EXPECT_FALSE(ui.IsVisible("GachaCharaImage")) << "the altar is cleared for the summon";
    EXPECT_TRUE(ui.IsVisible("Altar/WaitingCircle"));
    ASSERT_TRUE(TapWhenReady("OKPopupController/CloseButton"));
    Settle();

    ASSERT_TRUE(TapWhenReady("GachaCloseButton"));
    ASSERT_TRUE(WaitForScene("Gacha", false));
    EXPECT_TRUE(ui.IsVisible("GoldGroup")) << "the header shows all three again";
}

TEST_F(SummonFlowTest, ATenFoldSummonMarksNewFacesAndRaisedCaps) {
    // A seed whose batch draws one of the pool's new faces twice.
    StartRuntime(DefaultStart(), 2);
    EnterBattle();
    auto& game = GameManager::Instance();
    game.PlayerInfo().IncreaseCrystal(200);
    // One character already at its last limit break: drawing it gives the spare star.
    game.AddBattleCharaOwnData(1);
    game.GetBattleCharaOwnDataById(1)->SetLimitBreakCount(25);
    std::set<std::pair<CharaType, int>> ownedBefore;
    for (const auto* c : game.BattleCharaOwnList()) ownedBefore.insert({CharaType::BattleChara, c->Id()});
    for (const auto* c : game.SupportCharaOwnList()) ownedBefore.insert({CharaType::SupportChara, c->Id()});
    OpenSummoning();

    ASSERT_TRUE(TapWhenReady("ConsecutiveGachaButton"));
    Settle();
    EXPECT_EQ(ui.Text("GachaConsecutiveConfirmPopupController/CrystalText"), "200/200");
    ASSERT_TRUE(TapWhenReady("GachaConsecutiveConfirmPopupController/YesButton"));
    Settle();
    EXPECT_EQ(game.PlayerInfo().CrystalCount(), 0);
    ASSERT_TRUE(ui.IsVisible("GachaConsecutiveResultPopupController"));
    // They come out one by one; すべて表示 brings out the rest at once.
    EXPECT_TRUE(ui.IsVisible("Result1"));
    EXPECT_FALSE(ui.IsVisible("Result10"));
    ASSERT_TRUE(TapWhenReady("GachaConsecutiveResultPopupController/Window/Content/RevealAllButton"));
    EXPECT_TRUE(ui.IsVisible("Result10"));
    EXPECT_FALSE(ui.IsVisible("GachaConsecutiveResultPopupController/Window/Content/RevealAllButton"));
    Settle();  // past their coming-out pop

    // Each icon's mark follows what the player owned just before that draw: the batch's own earlier
    // draws count, so a face drawn twice is new the first time and a limit break the second.
    std::set<std::pair<CharaType, int>> owned = ownedBefore;
    int repeats = 0;
    for (int i = 1; i <= 10; ++i) {
        const std::string icon = fmt::format("Result{}", i);
        auto* node = ui.FindAs<CharacterIconController>(icon);
        ASSERT_NE(node, nullptr) << icon;
        const std::pair key{node->CharaKind(), node->CharaId()};
        if (i == 1) {
            EXPECT_EQ(key, (std::pair{CharaType::BattleChara, 3})) << "a new game's first draw";
        }
        const bool isNew = !owned.contains(key);
        const bool atMax = key == std::pair{CharaType::BattleChara, 1};
        if (!isNew && !ownedBefore.contains(key)) ++repeats;
        EXPECT_EQ(ui.IsVisible(icon + "/NewMark"), isNew) << icon;
        EXPECT_EQ(ui.IsVisible(icon + "/LimitBreakMark"), !isNew && !atMax) << icon;
        EXPECT_EQ(ui.IsVisible(icon + "/BonusItemIcon"), atMax) << icon;
        owned.insert(key);
    }
    EXPECT_GE(repeats, 1) << "this seed's batch draws a new face twice";
    EXPECT_FALSE(ui.IsVisible("GachaConsecutiveResultPopupController/Result1/LimitBreakMark"));
    // Side by side, the marks under neighbouring portraits keep apart.
    for (int i = 1; i < 10; ++i) {
        const auto mark = [&](int at) {
            const std::string icon = fmt::format("Result{}", at);
            const UI::Node* shown = ui.Find(icon + "/NewMark");
            if (shown == nullptr || !shown->Visible()) shown = ui.Find(icon + "/LimitBreakMark");
            return shown != nullptr && shown->Visible() ? shown->WorldRect() : Rect{};
        };
        const Rect a = mark(i), b = mark(i + 1);
        if (a.w > 0 && b.w > 0 && std::abs(a.y - b.y) < 1) {
            EXPECT_GE(b.x - (a.x + a.w), 8) << "the marks of Result" << i << " and Result" << i + 1 << " run together";
        }
    }

    // A tap on an icon shows who it is.
    ASSERT_TRUE(TapWhenReady("Result1"));
    Settle();
    EXPECT_EQ(ui.Text("CharaInfoPopupController/Title"), "バトルキャラ");
    EXPECT_EQ(ui.Text("CharaInfoPopupController/Line1Text"),
              Master::MasterDataManager::Instance().GetBattleCharaMasterById(3)->Attack2Name());
}

// Left alone, the ten results come out one by one at their pace, each with its rarity and name, the
// mark hanging under the portrait instead of over the face; a tap on the pop-up shows the rest.
TEST_F(SummonFlowTest, TheTenResultsComeOutOneByOneWithRarityAndName) {
    EnterBattle();
    auto& game = GameManager::Instance();
    game.PlayerInfo().IncreaseCrystal(400);
    OpenSummoning();
    const std::string popup = "GachaConsecutiveResultPopupController";
    auto summonTen = [&] {
        ASSERT_TRUE(TapWhenReady("ConsecutiveGachaButton"));
        Settle();
        ASSERT_TRUE(TapWhenReady("GachaConsecutiveConfirmPopupController/YesButton"));
    };
    summonTen();
    int shown = 0;
    for (int frame = 0; frame < 30 * 4 && shown < 10; ++frame) {
        Rt().RunFrame();
        int now = 0;
        for (int i = 1; i <= 10; ++i) now += ui.IsVisible(fmt::format("Result{}", i)) ? 1 : 0;
        EXPECT_LE(now, shown + 1) << "two came out in one frame";
        shown = now;
    }
    EXPECT_EQ(shown, 10) << "all out within four seconds";
    for (int i = 1; i <= 10; ++i) {
        const std::string icon = fmt::format("Result{}", i);
        auto* node = ui.FindAs<CharacterIconController>(icon);
        ASSERT_NE(node, nullptr);
        const std::string cell = ui.Find(icon)->Parent()->Path();
        EXPECT_EQ(ui.Text(cell + "/RarityText"),
                  GachaConsecutiveResultPopupController::RarityText(node->CharaKind(), node->CharaId()));
        const auto& master = Master::MasterDataManager::Instance();
        const std::string name = node->CharaKind() == CharaType::BattleChara
                                     ? master.GetBattleCharaMasterById(node->CharaId())->ShortName()
                                     : master.GetSupportCharaMasterById(node->CharaId())->Name();
        EXPECT_EQ(ui.Text(cell + "/NameText"), name);
        const Rect face = ui.Find(icon)->WorldRect();
        for (const char* mark : {"NewMark", "LimitBreakMark"}) {
            const UI::Node* m = ui.Find(icon + "/" + mark);
            if (m != nullptr && m->VisibleInHierarchy()) {
                EXPECT_FALSE(m->WorldRect().Overlaps(face)) << icon << "'s " << mark << " covers the portrait";
                EXPECT_FALSE(m->WorldRect().Overlaps(ui.Find(cell + "/NameText")->WorldRect())) << icon;
            }
        }
    }
    ASSERT_TRUE(TapWhenReady(popup + "/Window/CloseButton"));
    Settle();

    // A second batch, skipped with a tap on the pop-up itself.
    summonTen();
    Rt().RunFrames(2);
    EXPECT_FALSE(ui.IsVisible("Result10"));
    ASSERT_TRUE(ui.Tap(popup + "/Window/Content/Results/RevealTapArea"));
    EXPECT_TRUE(ui.IsVisible("Result10"));
}

TEST_F(SummonFlowTest, ASelectionSummonTakesATicketAndAsksForAReviewOnce) {
    EnterBattle();
    auto& game = GameManager::Instance();
    auto& backend = *Rt().Headless();
    ReviewManager::Instance().SetStoreUrl("https://store.example/velmora");
    game.AddBattleCharaOwnData(3);
    game.AddBattleCharaOwnData(5);
    game.GetBattleCharaOwnDataById(5)->SetLimitBreakCount(24);
    game.AddItemOwnData(301, 1);
    OpenSummoning();

    ASSERT_TRUE(TapWhenReady("SelectGachaButton"));
    Settle();
    EXPECT_EQ(ui.Text("TicketIcon/QuantityText"), "1/1");
    // Battle characters first, then support characters, each by table row.
    EXPECT_TRUE(ui.Exists("SelectBattle5"));
    EXPECT_FALSE(ui.Exists("SelectSupport1")) << "an IfYouHave entry of a character not owned";
    ASSERT_TRUE(TapWhenReady("SelectBattle5"));
    Settle();
    EXPECT_EQ(ui.Text("OKCancelPopupController/Title"), "選択召喚");
    EXPECT_EQ(ui.Text("OKCancelPopupController/Message"), BattleShortName(5) + "を召喚しますか？");
    EXPECT_EQ(ui.Text("OKCancelPopupController/OKButton"), "召喚");
    EXPECT_EQ(ui.Text("OKCancelPopupController/CloseButton"), "やめる");
    ASSERT_TRUE(TapWhenReady("OKCancelPopupController/OKButton"));
    SkipEffect();
    EXPECT_EQ(game.GetItemOwnDataById(301).Quantity(), 0);
    EXPECT_EQ(game.GetBattleCharaOwnDataById(5)->LimitBreakCount(), 25);
    EXPECT_TRUE(ui.IsVisible("GachaResultPanel/LimitBreakGroup"));
    EXPECT_EQ(ui.Text("LimitBreakGroup/MaxLvText"), "MaxLv. 148 → 150");

    // No ticket left: the portraits are off, and the summon refuses.
    ASSERT_TRUE(TapWhenReady("SelectGachaButton"));
    Settle();
    EXPECT_EQ(RichText("TicketIcon/QuantityText"), "<color=red>0</color>/1");
    EXPECT_FALSE(ui.IsInteractable("SelectBattle5"));
    ASSERT_TRUE(TapWhenReady("SelectGachaConfirmPopupController/CloseButton"));
    Settle();

    ASSERT_TRUE(TapWhenReady("GachaCloseButton"));
    ASSERT_TRUE(WaitForScene("Gacha", false));
    Settle();
    EXPECT_TRUE(game.PlayerInfo().HasRequestReviewShown());
    ASSERT_TRUE(ui.IsVisible("RequestReviewPopupController"));
    ASSERT_TRUE(TapWhenReady("RequestReviewPopupController/ReviewButton"));
    Settle();
    ASSERT_EQ(backend.OpenedUrls().size(), 1u);
    EXPECT_EQ(backend.OpenedUrls()[0], "https://store.example/velmora");

    // A second selection summon, now at the last limit break: the spare star, and no second request.
    game.AddItemOwnData(301, 1);
    OpenSummoning();
    ASSERT_TRUE(TapWhenReady("SelectGachaButton"));
    Settle();
    ASSERT_TRUE(TapWhenReady("SelectBattle5"));
    Settle();
    ASSERT_TRUE(TapWhenReady("OKCancelPopupController/OKButton"));
    SkipEffect();
    EXPECT_TRUE(ui.IsVisible("GachaResultPanel/BonusItemGroup"));
    EXPECT_FALSE(ui.IsVisible("GachaResultPanel/LimitBreakGroup"));
    EXPECT_EQ(game.GetItemOwnDataById(201).Quantity(), 1);
    ASSERT_TRUE(TapWhenReady("GachaCloseButton"));
    ASSERT_TRUE(WaitForScene("Gacha", false));
    Settle();
    EXPECT_FALSE(ui.IsVisible("RequestReviewPopupController"));
}

TEST_F(SummonFlowTest, ThePoolListShowsEveryEntryWithItsOdds) {
    EnterBattle();
    OpenSummoning();
    ASSERT_TRUE(TapWhenReady("GettableCharaListButton"));
    Settle();
    const auto pool = GachaProcessor::GetValidCharaList();
    const int64_t total = Master::GachaPool::TotalWeight(pool);
    for (const auto* row : pool) {
        const std::string cell =
            fmt::format("{}{}", row->CharaType() == 2 ? "PoolSupport" : "PoolBattle", row->CharaId());
        ASSERT_TRUE(ui.Exists(cell)) << cell;
        EXPECT_EQ(ui.Text(cell + "/OddsText"), GachaGettableCharaListPopupController::OddsText(row->Weight(), total));
    }
    EXPECT_FALSE(ui.Exists("PoolBattle4")) << "an IfYouHave entry of a character not owned";
    EXPECT_EQ(GachaGettableCharaListPopupController::OddsText(6, 1000), "0.60%");
}

}  // namespace
}  // namespace Velmora
