// Bonus pickups on the battle field, collected by tapping them through the battle camera: the coin's
// gold and interstitial, and the video bonuses with their videos watched through, closed early,
// failing and not ready; and when the timers let a bonus appear at all.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "battle/BattleManager.h"
#include "battle/InBattleBonusManager.h"
#include "battle/PresentBoxController.h"
#include "core/Define.h"
#include "core/GameManager.h"
#include "platform/Verify.h"
#include "presentation/HeaderManager.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "support/MenuFlowTest.h"

namespace Velmora {
namespace {

using Bonus = InBattleBonusManager::BonusType;
using CommonLibrary::Define;
using CommonLibrary::GameManager;

// The two-button pop-up carries the video offer; the one-button pop-up below reports why no video
// was shown.
constexpr const char* kOffer = "OKCancelPopupController/Window/Content/Message";
constexpr const char* kError = "OKPopupController/Window/Content/Message";

// A test enters the battle, places a bonus and taps it at its position on the screen. Between
// these steps the field's time scale stays at 0, so the bonus holds its place, while pop-ups,
// videos and the interstitial's delay go on running.
class InBattleBonusFlowTest : public Testing::MenuFlowTest {
protected:
    // Into the battle of a new game with the ad networks as given. The spawn timers' first tries
    // come before the tutorial counts as finished, and the fight stands still, so no bonus of their
    // own comes in between.
    void EnterBattleWithAds(AdFailures primary = {}, AdFailures fallback = {}) {
        AdSettings ads;
        ads.primaryFailures = primary;
        ads.fallbackFailures = fallback;
        // Set before the battle is entered, so that the first ads are already loaded under the
        // failures asked for.
        AdManager::Instance().Configure(ads);
        EnterBattle();
        ASSERT_FALSE(Bonuses().HasPresentBox());
        GameManager::Instance().PlayerInfo().SetIsTutorialEnd(true);
        Rt().RunSeconds(LocalAdUnit::kLoadSeconds + 0.2);  // the first ads load
    }
    // Looked up on every call instead of being stored, because a test that restarts the runtime
    // gets a new battle with a new manager.
    InBattleBonusManager& Bonuses() {
        auto* battle = Scene::SceneManager::Instance().FindAs<BattleManager>(BattleManager::kSceneName);
        InBattleBonusManager* bonuses = battle != nullptr ? battle->Bonuses() : nullptr;
        VERIFY(bonuses != nullptr);
        return *bonuses;
    }
    // A bonus of the kind drifting in mid-field (the fight stands still, so it stays there).
    void PlaceBonus(Bonus type) {
        // Created at the edge of the field. Time has to run for half the way divided by the speed:
        // on a path 10 long at speed 2, 2.5 seconds leave the bonus at 5. The time scale then goes
        // back to 0 to hold it there.
        Bonuses().CreatePresentBox(type);
        Rt().Frames().SetTimeScale(1);
        Rt().RunSeconds((InBattleBonusManager::endXPos - InBattleBonusManager::startXPos) * 0.5 /
                        InBattleBonusManager::moveSpeed);
        Rt().Frames().SetTimeScale(0);
        Rt().RunFrame();
    }
    // Taps the bonus where the player sees it.
    void TapBonus() {
        const auto at = Bonuses().BonusScreenPosition();
        ASSERT_TRUE(at.has_value());
        // Taps a point on the screen and does not collect the bonus directly, so whatever covers
        // the field gets the tap first. The frame after it lets the tap take effect.
        ui.TapPoint(*at);
        Rt().RunFrame();
    }
    auto& Player() { return GameManager::Instance().PlayerInfo(); }
    int Potions() { return GameManager::Instance().GetItemOwnDataById(Define::PRESENTBOX_SKILLPOTION_ID).Quantity(); }
};

TEST_F(InBattleBonusFlowTest, ACoinPaysAtOnceUpToTheCapThenAnInterstitialShows) {
    EnterBattleWithAds();
    // Close enough below the cap that the coin's gold would pass it, so the payment must stop at
    // exactly MAX_GOLD.
    Player().SetGold(9'999'000);
    PlaceBonus(Bonus::Coin);
    ASSERT_TRUE(Bonuses().Bonus() != nullptr);
    EXPECT_EQ(Bonuses().Bonus()->Tag(), "Coin");

    ui.TapPoint({40, 700});  // beside it: nothing
    Rt().RunFrame();
    EXPECT_FALSE(Bonuses().Bonus()->IsOpened());

    TapBonus();
    EXPECT_TRUE(Bonuses().Bonus()->IsOpened());
    EXPECT_EQ(Player().Gold(), Define::MAX_GOLD);
    EXPECT_TRUE(ui.IsVisible("GetExtraBonusLabel/GoldLine"));
    EXPECT_FALSE(ui.IsVisible("GetExtraBonusLabel/CrystalLine"));
    EXPECT_FALSE(PopupManager::Instance().HasActivePopup()) << "a coin asks nothing";

    // At the cap a second payment could not be seen, so the gold is emptied before the opened
    // bonus is tapped again.
    Player().SetGold(0);
    TapBonus();  // an opened bonus has no collider left
    EXPECT_EQ(Player().Gold(), 0);
    EXPECT_TRUE(Bonuses().HasPresentBox()) << "the opened bonus drifts on";

    // The interstitial comes after a delay and not with the tap; the extra 0.1 seconds carry the
    // run just past it.
    Rt().RunSeconds(InBattleBonusManager::kInterstitialDelay + 0.1);
    EXPECT_TRUE(ui.IsVisible("Interstitial/Card"));
    EXPECT_TRUE(AdManager::Instance().IsInterstitialShowing());
    ASSERT_TRUE(TapWhenReady("Interstitial/CloseButton"));
    EXPECT_FALSE(AdManager::Instance().IsAdShowing());
}

// Runs each of the three video bonuses through all five outcomes, 15 fresh games in all, and
// checks every kind of reward each time, so a bonus paying the wrong kind would fail as well.
TEST_F(InBattleBonusFlowTest, VideoBonusesPayOnlyForAVideoWatchedThrough) {
    enum class Video { Completed, ClosedEarly, Failed, NotReady, Declined };
    // Keeps every save directory until the test ends. A deque does not move its elements when it
    // grows at the end, so the earlier ones stay where they are.
    std::deque<Testing::TempDir> saves;
    for (const Bonus type : {Bonus::PresentBox, Bonus::Crystal, Bonus::SkillPotion}) {
        for (const Video video : {Video::Completed, Video::ClosedEarly, Video::Failed, Video::NotReady, Video::Declined}) {
            // The number is the outcome's position in the enum, so a trace ending in 2 is the
            // failed video and one ending in 4 the declined offer.
            const std::string name = std::string(InBattleBonusManager::TagOf(type)) + " video " +
                                     std::to_string(static_cast<int>(video));
            SCOPED_TRACE(name);
            StartRuntimeAt(saves.emplace_back().Path());  // a new game each time
            AdFailures primary;
            AdFailures fallback;
            if (video == Video::Failed) primary.failShow = true;
            // Both networks have to be unready, so that neither has a video to show in place of
            // the other's.
            if (video == Video::NotReady) primary.notReady = fallback.notReady = true;
            EnterBattleWithAds(primary, fallback);
            // Read after the battle is entered, since each pass plays a new game and the rewards
            // are compared with its own starting amounts.
            const int crystals = Player().CrystalCount();
            const int potions = Potions();
            PlaceBonus(type);
            TapBonus();
            Settle();
            const char* offer = type == Bonus::PresentBox ? "動画を見て5分間、経験値2倍にしますか？"
                                : type == Bonus::Crystal  ? "動画を見て幻想結晶を60個取得しますか？"
                                                          : "動画を見てスキルポーションを1個取得しますか？";
            EXPECT_EQ(ui.Text(kOffer), offer);
            // Counted when the bonus is tapped, before the offer is answered, so a declined one
            // counts too. The skill potion is not counted here.
            EXPECT_EQ(AnalyticsManager::Count("OpenPresentBox"), type == Bonus::SkillPotion ? 0 : 1);

            ASSERT_TRUE(TapWhenReady(video == Video::Declined ? "OKCancelPopupController/Window/CloseButton"
                                                               : "OKCancelPopupController/Window/OKButton"));
            Settle();
            if (video == Video::Completed || video == Video::ClosedEarly) {
                ASSERT_TRUE(ui.IsVisible("RewardedVideo/Card"));
                // Only the completed case lets the video play to its end; the early close goes
                // straight to the button.
                if (video == Video::Completed) Rt().RunSeconds(LocalRewardedVideoNetwork::kVideoSeconds);
                ASSERT_TRUE(TapWhenReady("RewardedVideo/CloseButton"));
            }
            if (video == Video::Failed) {
                EXPECT_EQ(ui.Text(kError), "エラーが発生しました");
            } else if (video == Video::NotReady) {
                EXPECT_EQ(ui.Text(kError), "動画の準備ができていません。\nしばらく待ってからもう一度お試しください。");
            }
            // One condition gives the expected amounts for all cases. A crystal bonus watched
            // through must add 60 crystals, no potion and no experience-up; the same bonus closed
            // early must add nothing.
            const bool paid = video == Video::Completed;
            EXPECT_EQ(Player().IsWithInExpUpTime(), paid && type == Bonus::PresentBox);
            EXPECT_EQ(Player().CrystalCount(), crystals + (paid && type == Bonus::Crystal ? 60 : 0));
            EXPECT_EQ(Potions(), potions + (paid && type == Bonus::SkillPotion ? 1 : 0));
            EXPECT_EQ(AnalyticsManager::Count("PresentBoxMovieCompleted"), paid ? 1 : 0);
            if (paid && type != Bonus::PresentBox) {
                EXPECT_TRUE(ui.IsVisible(type == Bonus::Crystal ? "GetExtraBonusLabel/CrystalLine"
                                                                : "GetExtraBonusLabel/ItemLine"));
            }
            // The bonus is used up by the tap whatever follows, so a failed or declined video does
            // not offer it a second time.
            EXPECT_TRUE(Bonuses().Bonus() != nullptr && Bonuses().Bonus()->IsOpened());
        }
    }
}

TEST_F(InBattleBonusFlowTest, NoTapCollectsUnderAPopupOrAMenu) {
    EnterBattleWithAds();
    PlaceBonus(Bonus::Coin);
    const int gold = Player().Gold();
    PopupManager::Instance().OKPopupController().SetUp("お知らせ", "テスト");
    Settle();
    TapBonus();
    EXPECT_EQ(Player().Gold(), gold);
    // The pop-up is cleared first, so the second half shows that the menu alone keeps the tap from
    // the bonus.
    PopupManager::Instance().ClearAll();
    Settle();

    ASSERT_TRUE(TapWhenReady("ItemListButton"));
    ASSERT_TRUE(WaitForScene("ItemList"));
    Settle();
    TapBonus();
    EXPECT_EQ(Player().Gold(), gold);
    // A tap that was kept off leaves the bonus unopened, so it is not lost to the player.
    EXPECT_FALSE(Bonuses().Bonus()->IsOpened());
}

TEST_F(InBattleBonusFlowTest, BonusesAppearOneAtATimeAfterTheTutorialAndNoBoxDuringExperienceUp) {
    EnterBattle(false);
    if (HeaderManager::Instance().IsTutorialRunning()) GTEST_SKIP() << "the tutorial holds the field";
    Rt().RunSeconds(600);
    EXPECT_FALSE(Bonuses().HasPresentBox()) << "not before the tutorial is finished";

    Player().SetIsTutorialEnd(true);
    Player().SetExpUpTime(24 * 60);
    int seen = 0;
    // At 30 frames a second this allows 40 minutes for up to three bonuses. Frames spent in the
    // inner loop, following a bonus across the field, do not count towards the limit.
    for (int i = 0; i < 40 * 30 * 60 && seen < 3; ++i) {
        Rt().RunFrame();
        const PresentBoxController* bonus = Bonuses().Bonus();
        if (bonus == nullptr) continue;
        ++seen;
        EXPECT_NE(bonus->Tag(), "PresentBox") << "none during experience-up";
        // It drifts across and goes, and nothing else comes meanwhile.
        const PresentBoxController* first = bonus;
        // Comparing the pointer on every frame shows that the bonus is not replaced by another
        // before it has gone.
        while (Bonuses().Bonus() != nullptr) {
            EXPECT_EQ(Bonuses().Bonus(), first);
            Rt().RunFrame();
        }
    }
    // Without this the test would also pass if no bonus appeared at all, since the checks above
    // run only once one is found.
    EXPECT_GE(seen, 1);
}

}  // namespace
}  // namespace Velmora
