// The shop and the exchange as a player uses them from the item screen: a new game's first
// selection, buying with the purchased mark, renewing by the clock and by a rewarded video, trades
// in product order with their message, and the item list brought up to date when they close.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "meta/ExchangeManager.h"
#include "meta/Product.h"
#include "services/AnalyticsManager.h"
#include "services/LocalRewardedVideoNetwork.h"
#include "support/MenuFlowTest.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;

// Adds to the menu fixture the steps from the battle to the shop and two readers for what the shop
// holds. OpenItemScreen has to come before OpenShop, because the shop button is tapped from the
// item screen. The helpers with ASSERT checks return void, as gtest requires, and a failed check
// there ends the helper, not the test that called it.
class ShopFlowTest : public Testing::MenuFlowTest {
protected:
    void OpenItemScreen() {
        ASSERT_TRUE(TapWhenReady("BattleUI/Menu/Footer/ItemListButton"));
        ASSERT_TRUE(WaitForScene("ItemList"));
        Settle();
    }
    void OpenShop() {
        ASSERT_TRUE(TapWhenReady("ShopButton"));
        ASSERT_TRUE(WaitForScene("Shop"));
        Settle();
    }
    // The product buttons in the order the list shows them.
    std::vector<int> ListedProducts(const char* list, const char* prefix) {
        // The ids come out of the node names: with the prefix "Product", a child named "Product12"
        // gives 12. Without a content node the result is empty, so a size or list comparison fails
        // instead of the test crashing.
        std::vector<int> ids;
        auto* content = ui.Find(std::string(list) + "/Content");
        if (content == nullptr) return ids;
        for (const auto& child : content->Children()) {
            // A destroyed child can still be among the children, so it is passed over, or products
            // of a replaced selection could be counted. The rfind from position 0 is a plain
            // "starts with" test.
            if (!child->IsDestroyed() && child->Name().rfind(prefix, 0) == 0) {
                // stoi throws when no number follows, so the prefix must be the whole text in
                // front of the id.
                ids.push_back(std::stoi(child->Name().substr(std::string(prefix).size())));
            }
        }
        return ids;
    }
    // The lookup result is dereferenced unchecked, so the id must be one from the product table,
    // such as those read from the list.
    static const Master::ShopProductMaster::Param& Row(int id) {
        return *Master::MasterDataManager::Instance().GetShopProductMasterById(id);
    }
};

TEST_F(ShopFlowTest, ANewGameGetsAFreshSelectionAndBuysOnceUntilTheNextRenewal) {
    EnterBattle();
    auto& player = GameManager::Instance().PlayerInfo();
    // Zero stands for a game whose shop has not drawn a selection yet; opening the shop below has
    // to draw it and set the time.
    ASSERT_EQ(player.NextShopRefreshTime(), 0);
    OpenItemScreen();
    OpenShop();

    // Ten different normal products, listed in table order.
    const std::vector<int> listed = ListedProducts("ShopProductList", "Product");
    ASSERT_EQ(listed.size(), 10u);
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    // Sorting alone lets equal neighbours pass, so the set is what proves the ten ids different.
    EXPECT_EQ(std::set<int>(listed.begin(), listed.end()).size(), 10u);
    for (int id : listed) EXPECT_EQ(Row(id).ShopType(), 1) << id;
    const DateTime next = player.NextShopRefreshDateTime();
    const TimeSpan left = next - Rt().Now();
    EXPECT_LE(left, TimeSpan::FromMinutes(15));
    // 14.9 minutes are 14 minutes 54 seconds, which leaves six seconds for the frames run between
    // the opening and this reading.
    EXPECT_GT(left, TimeSpan::FromMinutes(14.9)) << "renews 15 minutes from when the shop opened";
    EXPECT_EQ(ui.Text("RefreshTimeText"), fmt::format("次の更新 {:02}:{:02}", next.Hour(), next.Minute()));

    // Not enough gold: the buy button is off.
    const int first = listed.front();
    const std::string button = fmt::format("Product{}/BuyButton", first);
    EXPECT_FALSE(ui.IsInteractable(button));
    // Twice the price, so that after the purchase at least one more price is left. The missing buy
    // button further down can then be put down to the purchase and not to a lack of gold.
    player.IncreaseGold(Row(first).Price() * 2);
    // The gold was given behind the shop's back; closing and opening again shows the button with
    // it, and also that opening before the renewal time draws nothing new.
    ASSERT_TRUE(TapWhenReady("ShopCloseButton"));
    ASSERT_TRUE(WaitForScene("Shop", false));
    OpenShop();
    EXPECT_EQ(ListedProducts("ShopProductList", "Product"), listed) << "the same selection until it expires";
    ASSERT_TRUE(ui.IsInteractable(button));

    // Built from the row's type, id and quantity to get the name that the confirmation should
    // show.
    const Product product{static_cast<CommonLibrary::ProductType>(Row(first).ProductType()), Row(first).ProductId(),
                          Row(first).Quantity()};
    const int gold = player.Gold();
    ASSERT_TRUE(TapWhenReady(button));
    Settle();
    EXPECT_EQ(ui.Text("OKCancelPopupController/Title"), "ショップ");
    EXPECT_EQ(ui.Text("OKCancelPopupController/Message"), product.Name() + "を買いますか？");
    ASSERT_TRUE(TapWhenReady("OKCancelPopupController/OKButton"));
    Settle();
    EXPECT_EQ(player.Gold(), gold - Row(first).Price());
    EXPECT_TRUE(player.IsPurchased(first));
    EXPECT_TRUE(ui.IsVisible(fmt::format("Product{}/PurchasedMark", first)));
    EXPECT_FALSE(ui.IsVisible(button)) << "bought: no second purchase though the gold would do";

    // A confirmation left open while the gold went elsewhere buys nothing: no gold is spent into debt.
    const int second = listed[1];
    // Adding the full price of the second product is enough whatever the first purchase left over.
    player.IncreaseGold(Row(second).Price());
    ASSERT_TRUE(TapWhenReady(fmt::format("Product{}/BuyButton", second)));
    Settle();
    // Spent while the confirmation is already open. The gold therefore has to be checked again
    // when OK is tapped; a check made at the opening alone would take the balance below zero.
    player.UseGold(player.Gold());
    ASSERT_TRUE(TapWhenReady("OKCancelPopupController/OKButton"));
    Settle();
    EXPECT_EQ(player.Gold(), 0);
    EXPECT_FALSE(player.IsPurchased(second));

    // Before the renewal is due, renewing takes a video; the offer is counted.
    ASSERT_TRUE(TapWhenReady("ShopRefreshButton"));
    Settle();
    EXPECT_EQ(ui.Text("OKCancelPopupController/Title"), "商品更新");
    EXPECT_EQ(ui.Text("OKCancelPopupController/Message"), "動画を見て今すぐ商品を更新しますか？");
    // Counted when the offer is shown: the pop-up is still open here and no answer has been given.
    EXPECT_EQ(AnalyticsManager::Count("DisplayShopRefresh"), 1);
    ASSERT_TRUE(TapWhenReady("OKCancelPopupController/CloseButton"));
    Settle();
    EXPECT_TRUE(player.IsPurchased(first)) << "declined: nothing renewed";

    // Once the clock has passed the renewal, the button renews at once.
    Clock().Advance(TimeSpan::FromMinutes(15));
    Rt().RunFrame();
    ASSERT_TRUE(TapWhenReady("ShopRefreshButton"));
    Settle();
    // No pop-up means that neither a question nor a video stood between the tap and the renewal.
    EXPECT_FALSE(PopupManager::Instance().HasActivePopup());
    EXPECT_FALSE(player.IsPurchased(first)) << "the purchases of the old selection are forgotten";
    EXPECT_GT(player.NextShopRefreshDateTime(), next);
    EXPECT_EQ(ListedProducts("ShopProductList", "Product").size(), 10u);
}

TEST_F(ShopFlowTest, ARewardedVideoRenewsTheSelectionWhenWatchedThrough) {
    EnterBattle();
    auto& player = GameManager::Instance().PlayerInfo();
    OpenItemScreen();
    OpenShop();
    const DateTime next = player.NextShopRefreshDateTime();
    // One minute keeps the renewal from being due, so the video is still offered, and makes the
    // new time differ from the old: opened at 0:00 the shop renews at 0:15, renewed after 0:01 it
    // does so later than that.
    Clock().Advance(TimeSpan::FromMinutes(1));
    ASSERT_TRUE(TapWhenReady("ShopRefreshButton"));
    Settle();
    ASSERT_TRUE(TapWhenReady("OKCancelPopupController/OKButton"));
    RunUntil([&] { return ui.IsVisible("RewardedVideo/Card"); }, 3);
    ASSERT_TRUE(ui.IsVisible("RewardedVideo/Card"));
    // The extra half second leaves frames in which the end of the video can be noticed and the
    // selection renewed.
    Rt().RunSeconds(LocalRewardedVideoNetwork::kVideoSeconds + 0.5);
    EXPECT_EQ(AnalyticsManager::Count("ShopRefreshMovieCompleted"), 1);
    EXPECT_GT(player.NextShopRefreshDateTime(), next) << "renewed after the video";
    EXPECT_EQ(ListedProducts("ShopProductList", "Product").size(), 10u);
}

TEST_F(ShopFlowTest, TradesAreListedByProductAndRepeatable) {
    EnterBattle();
    auto& game = GameManager::Instance();
    OpenItemScreen();
    ASSERT_TRUE(TapWhenReady("ExchangeButton"));
    ASSERT_TRUE(WaitForScene("Exchange"));
    Settle();

    std::vector<int> expected;
    // The screen is compared with OrderedTrades, and the loop below then checks that order itself,
    // so a wrong order in both would still be caught.
    for (const auto* row : ExchangeManager::OrderedTrades()) expected.push_back(row->Id());
    EXPECT_EQ(ListedProducts("ExchangeProductList", "Exchange"), expected);
    int previousProduct = 0;
    for (const auto* row : ExchangeManager::OrderedTrades()) {
        // Equal ids pass, since several trades may give the same product.
        EXPECT_LE(previousProduct, row->ProductId());
        previousProduct = row->ProductId();
    }

    // Silver seal keys for silver spoons, twice over.
    const auto* trade = Master::MasterDataManager::Instance().GetExchangeMasterById(8);
    ASSERT_NE(trade, nullptr);
    const std::string button = "Exchange8/BuyButton";
    EXPECT_FALSE(ui.IsInteractable(button));
    EXPECT_EQ(ui.Text("Exchange8/PriceText"), fmt::format("x{}", trade->RequiredQuantity()));
    // Exactly enough for two trades, so that the loop ends with nothing left and the button off.
    game.AddItemOwnData(trade->RequiredItemId(), trade->RequiredQuantity() * 2);
    ASSERT_TRUE(TapWhenReady("ExchangeCloseButton"));
    ASSERT_TRUE(WaitForScene("Exchange", false));
    ASSERT_TRUE(TapWhenReady("ExchangeButton"));
    ASSERT_TRUE(WaitForScene("Exchange"));
    Settle();
    const int keys = game.GetItemOwnDataById(trade->ProductId()).Quantity();
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(TapWhenReady(button)) << round;
        Settle();
        EXPECT_EQ(ui.Text("OKCancelPopupController/Title"), "交換所");
        EXPECT_EQ(ui.Text("OKCancelPopupController/Message"), "銀の封じ鍵 を交換しますか？");
        ASSERT_TRUE(TapWhenReady("OKCancelPopupController/OKButton"));
        Settle();
        EXPECT_EQ(ui.Text("OKPopupController/Message"), "交換しました");
        ASSERT_TRUE(TapWhenReady("OKPopupController/CloseButton"));
        Settle();
        // Counted from what was owned before: keys plus one quantity after the first round, plus
        // two after the second.
        EXPECT_EQ(game.GetItemOwnDataById(trade->ProductId()).Quantity(), keys + round * trade->Quantity());
    }
    EXPECT_EQ(game.GetItemOwnDataById(trade->RequiredItemId()).Quantity(), 0);
    EXPECT_FALSE(ui.IsInteractable(button)) << "nothing left to trade";

    // A confirmation answered after the items went elsewhere trades nothing.
    game.AddItemOwnData(trade->RequiredItemId(), trade->RequiredQuantity());
    ASSERT_TRUE(TapWhenReady("ExchangeCloseButton"));
    ASSERT_TRUE(WaitForScene("Exchange", false));
    ASSERT_TRUE(TapWhenReady("ExchangeButton"));
    ASSERT_TRUE(WaitForScene("Exchange"));
    Settle();
    ASSERT_TRUE(TapWhenReady(button));
    Settle();
    // One item fewer than the price while the confirmation is open: the trade must be refused on
    // OK, taking nothing and giving nothing.
    game.DecreaseItemQuantity(trade->RequiredItemId(), 1);
    ASSERT_TRUE(TapWhenReady("OKCancelPopupController/OKButton"));
    Settle();
    EXPECT_FALSE(ui.IsVisible("OKPopupController")) << "no 交換しました";
    EXPECT_EQ(game.GetItemOwnDataById(trade->ProductId()).Quantity(), keys + 2 * trade->Quantity());
    EXPECT_EQ(game.GetItemOwnDataById(trade->RequiredItemId()).Quantity(), trade->RequiredQuantity() - 1);
    game.DecreaseItemQuantity(trade->RequiredItemId(), trade->RequiredQuantity());

    // Closing hands the item screen its update.
    ASSERT_TRUE(TapWhenReady("ExchangeCloseButton"));
    ASSERT_TRUE(WaitForScene("Exchange", false));
    Settle();
    // The item screen was opened before the trades, so the new quantity shows that it was
    // refreshed when the exchange closed.
    EXPECT_EQ(ui.Text(fmt::format("Item{}/QuantityText", trade->ProductId())),
              fmt::format("x{}", keys + 2 * trade->Quantity()));
}

TEST_F(ShopFlowTest, ATradeForACharacterAtTheLastLimitBreakGivesTheSpareStar) {
    EnterBattle();
    auto& game = GameManager::Instance();
    // A support character for frost crystals.
    const Master::ExchangeMaster::Param* trade = nullptr;
    for (const auto* row : ExchangeManager::OrderedTrades()) {
        // Without a break the last matching trade wins. Which one it is does not matter, as the
        // ids and quantities below are read from its row.
        if (row->ProductType() == 3) trade = row;
    }
    ASSERT_NE(trade, nullptr);
    game.AddSupportCharaOwnData(trade->ProductId());
    // The character has to be owned first, as the count is set on its own data. Twenty is the last
    // limit break of a support character here.
    game.GetSupportCharaOwnDataById(trade->ProductId())->SetLimitBreakCount(20);
    game.AddItemOwnData(trade->RequiredItemId(), trade->RequiredQuantity());
    OpenItemScreen();
    ASSERT_TRUE(TapWhenReady("ExchangeButton"));
    ASSERT_TRUE(WaitForScene("Exchange"));
    Settle();
    ASSERT_TRUE(TapWhenReady(fmt::format("Exchange{}/BuyButton", trade->Id())));
    Settle();
    ASSERT_TRUE(TapWhenReady("OKCancelPopupController/OKButton"));
    Settle();
    // The trade still goes through and costs its full price, but it pays one item 201 while the
    // limit break count stays at 20.
    EXPECT_EQ(game.GetItemOwnDataById(201).Quantity(), 1);
    EXPECT_EQ(game.GetItemOwnDataById(trade->RequiredItemId()).Quantity(), 0);
    EXPECT_EQ(game.GetSupportCharaOwnDataById(trade->ProductId())->LimitBreakCount(), 20);
}

}  // namespace
}  // namespace Velmora
