// Which music plays: the title's variant, the battle's chosen or random track, the change every fifty
// levels, locked tracks, and the music list through the header's button.
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "meta/BgmManager.h"
#include "platform/headless/UiAutomation.h"
#include "presentation/sound/SoundManager.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

using CommonLibrary::BgmManager;
using CommonLibrary::GameManager;

// Plays music through BgmManager over the shipped master data and reads the outcome from
// SoundManager, which the fixture initialises after the base set-up. One test stays with the list
// of playable tracks, one asks for tracks by id, and one starts the game and chooses from the list
// by tapping. Frames run between a request and its check, so the tests look at the settled state.
class BgmManagerTest : public Testing::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        SoundManager::Instance().Initialize();
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) Rt().RunFrame();
    }
    // Keeps order and duplicates, so a count of 1 in a test also proves that the track isn't
    // listed twice.
    static std::vector<int> Ids(const std::vector<const Master::BgmMaster::Param*>& rows) {
        std::vector<int> ids;
        for (const auto* row : rows) ids.push_back(row->Id());
        return ids;
    }
};

TEST_F(BgmManagerTest, ALockedTrackJoinsTheRandomPoolOnceUnlocked) {
    auto& bgm = BgmManager::Instance();
    const Master::BgmMaster::Param* locked = nullptr;
    // There is no break, so the last locked battle track is taken. The reference keeps the pointer
    // on the master's own row, not on a copy of the loop.
    for (const auto& row : Master::MasterDataManager::Instance().BgmMaster().param) {
        if (row.Locked() && row.BgmType() == 2) locked = &row;
    }
    ASSERT_NE(locked, nullptr) << "the shipped music has a locked battle track";
    auto pool = Ids(bgm.PlayableBattleBgmMasterList());
    EXPECT_EQ(std::count(pool.begin(), pool.end(), locked->Id()), 0);
    EXPECT_FALSE(CommonLibrary::BgmData{locked}.IsPlayable());
    GameManager::Instance().SetUnlocked(locked->Id(), CommonLibrary::UnlockDataType::Bgm);
    // Ids returned a separate list of numbers, so the pool has to be asked for again to see the
    // unlock.
    pool = Ids(bgm.PlayableBattleBgmMasterList());
    EXPECT_EQ(std::count(pool.begin(), pool.end(), locked->Id()), 1);
    for (int id : pool) EXPECT_EQ(Master::MasterDataManager::Instance().GetBgmMasterById(id)->BgmType(), 2);
}

TEST_F(BgmManagerTest, AChosenTrackPlaysAndAnUnknownOneKeepsTheCurrentMusic) {
    auto& bgm = BgmManager::Instance();
    bgm.PlayBgm(3);
    RunFrames(30);
    const BgmDataAsset* playing = SoundManager::Instance().PlayingBgmData();
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->name, Master::MasterDataManager::Instance().GetBgmMasterById(3)->ResourceName());
    // The end lies past the intro, so some music is left to play after it.
    EXPECT_GT(SoundManager::Instance().EndLengthSamples(), SoundManager::Instance().IntroLengthSamples());
    bgm.PlayBgm(999);
    RunFrames(30);
    // Another 30 frames give a wrong change or a stop time to show before the name is compared.
    const BgmDataAsset* still = SoundManager::Instance().PlayingBgmData();
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->name, playing->name);
}

TEST_F(BgmManagerTest, TheMusicListChangesTheMusicAtOnceAndRemembersIt) {
    StartGame();
    UiAutomation ui;
    Testing::FinishTutorialOfNewGame();
    // Tap returns false until the button can be tapped, and the loop ends without a further frame
    // once it succeeds. Running out of the 300 frames fails nothing here; the assertion on
    // BgmButton below catches it.
    for (int i = 0; i < 300 && !ui.Tap("Title/StartButton"); ++i) Rt().RunFrame();
    for (int i = 0; i < 300 && !ui.Exists("Chara1SkillButton"); ++i) Rt().RunFrame();
    RunFrames(60);
    ASSERT_TRUE(ui.Tap("BgmButton"));
    RunFrames(20);
    ASSERT_TRUE(ui.IsVisible("BgmSelectPopupController/Window/Content/BgmList/Content/BgmRandomButton/PlayingMark"))
        << "random music is the default";
    // The random entry's one line stands in the middle of its row, as a track's lines fill theirs.
    const std::string list = "BgmSelectPopupController/Window/Content/BgmList/Content/";
    // World coordinates let nodes with different parents be compared.
    const auto middle = [&](const std::string& path) {
        const Rect r = ui.Find(list + path)->WorldRect();
        return r.y + r.h / 2;
    };
    EXPECT_NEAR(middle("BgmRandomButton/NameText"), middle("BgmRandomButton"), 1);
    EXPECT_NEAR(middle("BgmRandomButton/PlayingMark"), middle("BgmRandomButton"), 1);
    ASSERT_TRUE(ui.Tap("BgmSelectPopupController/Window/Content/BgmList/Content/Bgm3Button"));
    RunFrames(40);
    // The one tap must reach the saved choice, the marks in the list and the sound itself.
    EXPECT_EQ(GameManager::Instance().PlayerInfo().PlayingBgmId(), 3);
    EXPECT_TRUE(ui.IsVisible("Bgm3Button/PlayingMark"));
    EXPECT_FALSE(ui.IsVisible("BgmRandomButton/PlayingMark"));
    const BgmDataAsset* playing = SoundManager::Instance().PlayingBgmData();
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->name, "BgmCobbleWaltz");
    EXPECT_FALSE(ui.IsInteractable("Bgm10Button")) << "a locked track cannot be chosen";
}

}  // namespace
}  // namespace Velmora
