/*
 * Plays the visits to the summoning, shop and exchange screens by queuing taps and waits on flow_,
 * which Step drives until the visit is over. When nothing is queued, Step looks every five seconds
 * from the bare battle and starts a summoning visit if one can be paid for, otherwise a shopping
 * visit. Within a visit, NextSummon, BuyInShop and TradeInExchange each queue one action that ends
 * by calling the same method again, so every choice is made from the current balance. When no
 * choice is left they queue the way out, and the shop leads on to the exchange.
 */
#include "sim/SummonAutoPlayer.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/Define.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "meta/ExchangeManager.h"
#include "platform/FrameRuntime.h"
#include "platform/Runtime.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "presentation/PopupManager.h"
#include "summon/GachaProcessor.h"

namespace Velmora::Sim {
namespace {

using CommonLibrary::CharaType;
using CommonLibrary::Define;
using CommonLibrary::GameManager;

constexpr int64_t kLookInterval = 5 * FrameRuntime::kFrameRate;
// Recovery items are bought only while fewer than this many are owned: with 2 in stock another is
// worth buying, with 3 it is not.
constexpr int kPotionStock = 3;
constexpr int kConsecutiveCost = 10 * Define::GACHA_CRYSTAL_COUNT;
// With this much gold in hand, a new selection is worth watching a video for.
constexpr int kGoldToSpareForNewSelection = 50000;

bool SceneLoaded(const char* name) { return Scene::SceneManager::Instance().IsLoaded(name); }
bool PopupShown(UiAutomation& ui, const char* name) {
    return ui.IsVisible(fmt::format("PopupManager/PopupHolder/{}", name));
}

int Owned(int itemId) { return GameManager::Instance().GetItemOwnDataById(itemId).Quantity(); }

// What the fighting pair's growth asks for: seal keys, belongings, slot items.
bool PairNeedsItem(int itemId) {
    // Both fighters' master rows are searched for the item, and an id without a row is skipped.
    // Quantities already owned play no part, so a caller that wants a limit on stock has to apply
    // it itself.
    auto& game = GameManager::Instance();
    const auto& player = game.PlayerInfo();
    for (int charaId : {player.BattleCharaId1(), player.BattleCharaId2()}) {
        const auto* row = Master::MasterDataManager::Instance().GetBattleCharaMasterById(charaId);
        if (row == nullptr) continue;
        if (row->ReleaseSealItemId() == itemId || row->BelongingsId() == itemId) return true;
        for (int slotItem :
             {row->Attendant1ReleaseItemId1(), row->Attendant1ReleaseItemId2(), row->Attendant1ReleaseItemId3(),
              row->Attendant2ReleaseItemId1(), row->Attendant2ReleaseItemId2(), row->Attendant2ReleaseItemId3()}) {
            if (slotItem == itemId) return true;
        }
    }
    return false;
}

bool Owns(int productType, int productId) {
    auto& game = GameManager::Instance();
    // Every type other than SupportChara is looked up as a battle character. Callers therefore
    // have to deal with items first, as both IsWorthBuying and IsWorthTrading do.
    return productType == static_cast<int>(CommonLibrary::ProductType::SupportChara)
               ? game.HasChara(CharaType::SupportChara, productId)
               : game.HasChara(CharaType::BattleChara, productId);
}

}  // namespace

bool SummonAutoPlayer::WantsSummon() {
    // These two conditions mirror the single and ticket branches of NextSummon. If they drifted
    // apart, the player could open the summoning screen only to close it again, at every look.
    return GameManager::Instance().PlayerInfo().CrystalCount() >= Define::GACHA_CRYSTAL_COUNT ||
           Owned(Define::SELECTABLE_GACHATICKET_ITEM_ID) > 0;
}

bool SummonAutoPlayer::IsWorthBuying(int productType, int productId) {
    // Anything that is not an item is a character and is worth having once. Items pass by kind:
    // recovery items up to the stock limit, selection tickets without limit, and the rest only if
    // the fighting pair asks for them.
    if (productType != static_cast<int>(CommonLibrary::ProductType::Item)) return !Owns(productType, productId);
    if (productId == Define::SKILL_RECOVER_ITEM_ID || productId == Define::LOW_SKILL_RECOVER_ITEM_ID) {
        return Owned(productId) < kPotionStock;
    }
    if (productId == Define::SELECTABLE_GACHATICKET_ITEM_ID) return true;
    return PairNeedsItem(productId);
}

bool SummonAutoPlayer::IsWorthTrading(int productType, int productId) {
    if (productType != static_cast<int>(CommonLibrary::ProductType::Item)) return !Owns(productType, productId);
    // Unlike purchases, trades have no stock limit here: tickets and revive items are taken as
    // long as the required items last, and recovery items count only if the pair needs them.
    return productId == Define::SELECTABLE_GACHATICKET_ITEM_ID || productId == Define::REVIVE_ITEM_ID ||
           PairNeedsItem(productId);
}

bool SummonAutoPlayer::WantsShopping() const {
    auto& game = GameManager::Instance();
    const auto& player = game.PlayerInfo();
    // A selection not shopped in yet (an expired one renews as the shop opens) and gold to spend.
    const bool freshSelection = player.NextShopRefreshDateTime() <= Runtime::Current().Now() ||
                                player.NextShopRefreshTime() != shopSelectionSeen_;
    // Zero stands for "no price seen yet"; prices of 300, 120 and 500 give 120. The search covers
    // the whole product table, not the current selection, so it only rules out visits where the
    // gold could buy nothing at all.
    int cheapest = 0;
    for (const auto& row : Master::MasterDataManager::Instance().ShopProductMaster().param) {
        if (cheapest == 0 || row.Price() < cheapest) cheapest = row.Price();
    }
    if (freshSelection && player.Gold() >= cheapest) return true;
    // Trades wait for nothing but their items.
    for (const auto* trade : ExchangeManager::OrderedTrades()) {
        if (Owned(trade->RequiredItemId()) >= trade->RequiredQuantity() &&
            IsWorthTrading(trade->ProductType(), trade->ProductId())) {
            return true;
        }
    }
    return false;
}

AutoPlayerFeature::Turn SummonAutoPlayer::Step(AutoPlayContext& ctx) {
    // The pointer and the video setting are refreshed before the flow is driven, because queued
    // steps read them when they run, which may be many frames after they were queued.
    ui_ = &ctx.ui;
    watchVideos_ = ctx.watchVideos;
    // A visit under way comes before the interval and the idle check. Its steps need driving on
    // every frame, and the battle is no longer bare once another screen is open.
    if (flow_.Drive(ctx)) return Turn::Busy;
    if (ctx.frame % kLookInterval != 0 || !ctx.IdleOnBattle()) return Turn::Pass;
    if (WantsSummon()) {
        StartSummoning();
    } else if (WantsShopping()) {
        StartShopping();
    } else {
        return Turn::Pass;
    }
    return Turn::Busy;
}

void SummonAutoPlayer::StartSummoning() {
    // This call only queues the steps; they run as Step drives the flow in later frames.
    // NextSummon is put off to the last step because the balance and the buttons matter only once
    // the scene is loaded.
    flow_.Tap("BattleUI/Menu/Footer/GachaButton")
        .WaitUntil([] { return SceneLoaded("Gacha"); })
        .Pause(0.6)
        .Then([this](UiFlow& flow) { NextSummon(flow); });
}

void SummonAutoPlayer::NextSummon(UiFlow& flow) {
    auto& game = GameManager::Instance();
    const int crystals = game.PlayerInfo().CrystalCount();
    // The steps below keep a reference to the object behind ui_, not to this local name, so that
    // object has to outlive the queued steps.
    auto& ui = *ui_;
    // The dearest choice comes first and the balance is read anew each round. Crystals for 23
    // summons give two rounds of ten and three single ones, then the tickets are used, and only
    // then is the screen closed.
    if (crystals >= kConsecutiveCost) {
        flow.Tap("ConsecutiveGachaButton")
            .Tap("GachaConsecutiveConfirmPopupController/YesButton")
            .Then([this](UiFlow&) { summons_ += 10; })
            .WaitUntil([&ui] { return PopupShown(ui, "GachaConsecutiveResultPopupController"); })
            .Pause(0.8)
            .Tap("GachaConsecutiveResultPopupController/CloseButton")
            .Pause(0.6)
            .Then([this](UiFlow& next) { NextSummon(next); });
        return;
    }
    if (crystals >= Define::GACHA_CRYSTAL_COUNT) {
        flow.Tap("SingleGachaButton").Tap("GachaConfirmPopupController/YesButton").Then([this](UiFlow& next) {
            AfterSummon(next);
        });
        return;
    }
    if (Owned(Define::SELECTABLE_GACHATICKET_ITEM_ID) > 0) {
        // A character not owned yet, battle characters first; otherwise a limit break for the first of the pair.
        std::string pick;
        for (const auto* row : GachaProcessor::GetValidCharaList()) {
            const auto type = static_cast<CharaType>(row->CharaType());
            if (game.HasChara(type, row->CharaId())) continue;
            // The prefix test lets a battle character replace a support character but not another
            // battle character. If support 7, battle 3 and battle 5 are missing, in that order,
            // the pick goes from SelectSupport7 to SelectBattle3 and stays there.
            if (pick.empty() || (type == CharaType::BattleChara && pick.rfind("SelectSupport", 0) == 0)) {
                pick = fmt::format("{}{}", type == CharaType::BattleChara ? "SelectBattle" : "SelectSupport",
                                   row->CharaId());
            }
        }
        if (pick.empty()) pick = fmt::format("SelectBattle{}", game.PlayerInfo().BattleCharaId1());
        flow.Tap("SelectGachaButton")
            .Pause(0.6)
            .TapInList("SelectCharaList", pick)
            .Pause(0.5)
            .Tap("OKCancelPopupController/OKButton")
            .Then([this](UiFlow& next) { AfterSummon(next); });
        return;
    }
    // The pop-up is looked for only after the scene has gone and a short pause has passed; checked
    // while these steps are being queued, it could not have been seen yet.
    flow.Tap("GachaCloseButton").WaitUntil([] { return !SceneLoaded("Gacha"); }).Pause(0.6).Then([&ui](UiFlow& next) {
        // The store-review request after a selection summon: not now.
        if (PopupShown(ui, "RequestReviewPopupController")) {
            next.Tap("RequestReviewPopupController/CloseButton").Pause(0.5);
        }
    });
}

void SummonAutoPlayer::AfterSummon(UiFlow& flow) {
    // Single and ticket summons both arrive here after their confirmation, so each adds exactly
    // one.
    ++summons_;
    // The show is skipped, as an impatient player does; the buttons come back with the result.
    flow.Pause(0.5)
        .Tap("GachaEffectSkipButton")
        .WaitUntil([this] { return ui_->IsInteractable("SingleGachaButton"); })
        .Pause(0.6)
        .Then([this](UiFlow& next) { NextSummon(next); });
}

void SummonAutoPlayer::StartShopping() {
    // The shop is reached through the item list, which this visit leaves open underneath;
    // TradeInExchange closes it as its last act. A new way out of the visit has to close it too.
    flow_.Tap("BattleUI/Menu/Footer/ItemListButton")
        .WaitUntil([] { return SceneLoaded("ItemList"); })
        .Pause(0.6)
        .Tap("ShopButton")
        .WaitUntil([] { return SceneLoaded("Shop"); })
        .Pause(0.6)
        .Then([this](UiFlow& flow) { BuyInShop(flow); });
}

void SummonAutoPlayer::BuyInShop(UiFlow& flow) {
    auto& ui = *ui_;
    const auto& player = GameManager::Instance().PlayerInfo();
    // Noted on every entry, so a selection renewed by a video during this visit also counts as
    // seen.
    shopSelectionSeen_ = player.NextShopRefreshTime();
    for (const int id : player.PurchasableProductIdList()) {
        const auto* row = Master::MasterDataManager::Instance().GetShopProductMasterById(id);
        if (row == nullptr || player.IsPurchased(id) || player.Gold() < row->Price()) continue;
        if (!IsWorthBuying(row->ProductType(), row->ProductId())) continue;
        const std::string button = fmt::format("Product{}/BuyButton", id);
        // A product whose button is missing or locked is passed over, so the next suitable one
        // gets its chance instead of a tap that cannot succeed.
        if (!ui.Exists(button) || !ui.IsInteractable(button)) continue;
        // One purchase at a time: the gold left decides the next one.
        flow.TapInList("ShopProductList", button)
            .Pause(0.4)
            .Tap("OKCancelPopupController/OKButton")
            .Then([this](UiFlow&) { ++purchases_; })
            .Pause(0.6)
            .Then([this](UiFlow& next) { BuyInShop(next); });
        // With 1000 gold and two products at 600, the first is bought, and the next call finds 400
        // left and passes over the second.
        return;
    }
    // True means that the video steps are queued and will lead back to BuyInShop. Queuing the way
    // out as well would close the shop before the new selection had been looked at.
    if (RefreshShopForVideo(flow)) return;
    flow.Tap("ShopCloseButton")
        .WaitUntil([] { return !SceneLoaded("Shop"); })
        .Pause(0.6)
        .Tap("ExchangeButton")
        .WaitUntil([] { return SceneLoaded("Exchange"); })
        .Pause(0.6)
        .Then([this](UiFlow& next) { TradeInExchange(next); });
}

bool SummonAutoPlayer::RefreshShopForVideo(UiFlow& flow) {
    const auto& player = GameManager::Instance().PlayerInfo();
    const DateTime now = Runtime::Current().Now();
    // Only a selection that is not due yet asks for a video; a due one renews when the shop opens. Past
    // the day's limit the button is gone.
    if (!watchVideos_ || player.Gold() < kGoldToSpareForNewSelection || player.NextShopRefreshDateTime() <= now ||
        !ui_->IsVisible("ShopRefreshButton")) {
        return false;
    }
    flow.Tap("ShopRefreshButton")
        .Pause(0.4)
        .Tap("OKCancelPopupController/OKButton")
        .WatchVideo([this] { ++shopRefreshVideos_; })
        .Pause(0.6)
        .Then([this](UiFlow& next) { BuyInShop(next); });
    return true;
}

void SummonAutoPlayer::TradeInExchange(UiFlow& flow) {
    auto& ui = *ui_;
    for (const auto* trade : ExchangeManager::OrderedTrades()) {
        // The stock is checked again on each call because a trade uses it up: with 5 items held
        // and 3 required, one trade leaves 2 and the trade is then skipped.
        if (Owned(trade->RequiredItemId()) < trade->RequiredQuantity()) continue;
        if (!IsWorthTrading(trade->ProductType(), trade->ProductId())) continue;
        const std::string button = fmt::format("Exchange{}/BuyButton", trade->Id());
        if (!ui.Exists(button) || !ui.IsInteractable(button)) continue;
        flow.TapInList("ExchangeProductList", button)
            .Pause(0.4)
            .Tap("OKCancelPopupController/OKButton")
            .Then([this](UiFlow&) { ++trades_; })
            .Pause(0.5)
            .Tap("OKPopupController/CloseButton")
            .Pause(0.6)
            .Then([this](UiFlow& next) { TradeInExchange(next); });
        return;
    }
    // The screens are closed from the top down, and each wait makes sure that one is gone before
    // the button beneath it is tapped.
    flow.Tap("ExchangeCloseButton")
        .WaitUntil([] { return !SceneLoaded("Exchange"); })
        .Pause(0.6)
        .Tap("ItemListCloseButton")
        .WaitUntil([] { return !SceneLoaded("ItemList"); })
        .Pause(0.5);
}

void SummonAutoPlayer::Report(nlohmann::ordered_json& day) const {
    auto& game = GameManager::Instance();
    // The counters are running totals that are not reset here, while the two ownership figures are
    // read from the game at the moment of the call and include characters owned before the run.
    day["summons"] = summons_;
    day["battleCharactersOwned"] = game.StoredBattleCharaOwnList().size();
    day["supportCharactersOwned"] = game.SupportCharaOwnList().size();
    day["shopPurchases"] = purchases_;
    day["exchangeTrades"] = trades_;
    day["shopRefreshVideos"] = shopRefreshVideos_;
}

}  // namespace Velmora::Sim
