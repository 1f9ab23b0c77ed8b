// What the player is told about the save file: one that could not be read (on the title screen, with
// where the old one went) and saves that cannot be written (one pop-up, the game trying again).
#include <gtest/gtest.h>

#include <fstream>

#include "app/GameApp.h"
#include "core/GameManager.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "presentation/PopupManager.h"
#include "presentation/TransitionManager.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

constexpr const char* kPopup = "PopupManager/PopupHolder/OKPopupController";

class SaveNoticesTest : public Testing::HeadlessTest {
protected:
    bool WaitForScreen(const char* name, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            Rt().RunFrame();
            if (Scene::SceneManager::Instance().IsLoaded(name) && !TransitionManager::Instance().IsFading())
                return true;
        }
        return false;
    }
    // Taps as soon as fades and animations let the tap through, within two seconds.
    bool TapWhenReady(const std::string& path) {
        for (int i = 0; i < 60; ++i) {
            if (ui.Tap(path)) return true;
            Rt().RunFrame();
        }
        return false;
    }
    bool TapOk() { return TapWhenReady(std::string(kPopup) + "/Window/CloseButton"); }
    std::vector<std::filesystem::path> KeptAside() const {
        std::vector<std::filesystem::path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(DataPath())) {
            if (entry.path().filename().string().starts_with("A.dat.unreadable-")) kept.push_back(entry.path());
        }
        return kept;
    }
    UiAutomation ui;
};

TEST_F(SaveNoticesTest, AnUnreadableSaveIsKeptAsideAndTheTitleSaysWhere) {
    const std::string broken = "PlayerPrefsKeyPlayerInfo : {\"gold\"\\:12,\"enemyLv\"\\: : System.String";
    std::ofstream(DataPath() / "A.dat") << broken;
    StartRuntime();
    StartGame();
    ASSERT_TRUE(WaitForScreen("Title", 5)) << ui.DumpTree();
    Rt().RunFrames(2);
    ASSERT_TRUE(PopupManager::Instance().HasActivePopup()) << ui.DumpTree();
    const auto kept = KeptAside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Rt().Data().Read(kept[0].filename().string())->value_or(""), broken) << "the old file is kept as it was";
    const std::string message = ui.Text(std::string(kPopup) + "/Window/Content/Message");
    EXPECT_NE(message.find("セーブデータを読み込めませんでした"), std::string::npos) << message;
    EXPECT_NE(message.find(kept[0].string()), std::string::npos) << message;

    ASSERT_TRUE(TapOk());
    Testing::FinishTutorialOfNewGame();
    ASSERT_TRUE(TapWhenReady("Title/StartButton"));
    ASSERT_TRUE(WaitForScreen("Battle", 3)) << ui.DumpTree();
    // Leaving writes the new save beside the kept one.
    Rt().Platform().SetInBackground(true);
    Rt().RunFrame();
    EXPECT_EQ(KeptAside().size(), 1u);
    EXPECT_NE(Rt().Data().Read("A.dat")->value_or("").find("PlayerPrefsKeyPlayerInfo"), std::string::npos);
}

TEST_F(SaveNoticesTest, SavesThatCannotBeWrittenAreToldOnceAndRetried) {
    StartGame();
    ASSERT_TRUE(WaitForScreen("Title", 5));
    Testing::FinishTutorialOfNewGame();
    ASSERT_TRUE(TapWhenReady("Title/StartButton"));
    ASSERT_TRUE(WaitForScreen("Battle", 3));
    PopupManager::Instance().ClearAll();

    // The data folder goes away under the game, a plain file in its place.
    const auto away = DataPath().string() + ".away";
    std::filesystem::rename(DataPath(), away);
    std::ofstream(DataPath()) << "";
    auto& game = CommonLibrary::GameManager::Instance();
    for (int i = 0; i < 3; ++i) {
        Rt().Platform().SetInBackground(true);
        Rt().RunFrame();
        Rt().Platform().SetInBackground(false);
        Rt().RunFrames(2);
    }
    EXPECT_EQ(game.FailedSaveCount(), 3);
    ASSERT_EQ(PopupManager::Instance().ActivePopups().size(), 1u) << "one pop-up for the spell of failures";
    const std::string message = ui.Text(std::string(kPopup) + "/Window/Content/Message");
    EXPECT_NE(message.find("進行状況を保存できません"), std::string::npos) << message;
    EXPECT_NE(message.find("Not a directory"), std::string::npos) << message;
    ASSERT_TRUE(TapOk());

    // The folder back: the next save goes through.
    std::filesystem::remove(DataPath());
    std::filesystem::rename(away, DataPath());
    Rt().Platform().SetInBackground(true);
    Rt().RunFrames(2);
    EXPECT_EQ(game.SaveError(), "");
    EXPECT_TRUE(Rt().Data().Read("A.dat")->has_value());
}

}  // namespace
}  // namespace Velmora
