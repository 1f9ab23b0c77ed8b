// The settings pop-up's statistics and save codes as a player uses them: the figures of a played game,
// a save copied as a code on one device and read back from the clipboard on another (the game starting
// again from the title with it, the old save kept beside it), and every code that does not read
// refused with its message and nothing changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/GameApp.h"
#include "core/GameManager.h"
#include "core/PlayerPrefs.h"
#include "core/SaveFileInspector.h"
#include "core/StatisticsRecorder.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "presentation/PopupManager.h"
#include "presentation/TransitionManager.h"
#include "services/SaveCode.h"
#include "services/SaveImport.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;

// Drives the settings pop-up by node path in a headless runtime and compares what it shows with
// the game's singletons, the clipboard and the save file in the data directory. Each test plays a
// new game into the battle first, because the settings button is tapped in the battle's header.
// Taps go through a helper that retries and then lets time run, so the battle keeps fighting and
// saving between steps. That is why levels are compared as lower bounds while it runs.
class SettingsSaveCodeFlowTest : public Testing::HeadlessTest {
protected:
    // Ends in a slash so that a button's name can be appended. It is a plain pointer, so callers
    // wrap it in std::string before using +.
    static constexpr const char* kSettings = "SettingsPopupController/Window/Content/";
    static constexpr const char* kMessage = "OKPopupController/Window/Content/Message";

    // A loaded scene may still be under the fade, so this also waits until the fade has ended and
    // its cover is hidden. It returns false when the limit runs out, and callers must assert on
    // it.
    bool OnScreen(const char* name) {
        return RunUntil(
            [&] {
                return Scene::SceneManager::Instance().IsLoaded(name) && !TransitionManager::Instance().IsFading() &&
                       !ui.IsVisible("TransitionManager/Fade");
            },
            10);
    }
    // Tries the tap again until one is accepted, then stops, so a button that is not ready yet is
    // not an error. The last refusal is kept for the failure message. The half second afterwards
    // lets the interface react before the caller looks at it.
    void Tap(const std::string& path) {
        std::string why;
        const bool tapped = RunUntil(
            [&] {
                auto result = ui.Tap(path);
                if (!result) why = result.error();
                return static_cast<bool>(result);
            },
            3);
        // A fatal assertion in a helper returns from the helper only; the calling test carries on
        // with its next line.
        ASSERT_TRUE(tapped) << path << ": " << why << "\n" << ui.DumpTree();
        Rt().RunSeconds(0.5);
    }
    // A new game from the title into the battle, played for `seconds`.
    void PlayNewGame(double seconds) {
        StartGame();
        ASSERT_TRUE(OnScreen("Title"));
        Testing::FinishTutorialOfNewGame();
        Tap("Title/StartButton");
        ASSERT_TRUE(OnScreen("Battle"));
        Rt().RunSeconds(seconds);
    }
    // Does nothing when the pop-up is already open, so it can be called in either state.
    void OpenSettings() {
        if (!ui.Exists("SettingsPopupController")) Tap("HeaderManager/Header/ButtonRow/SettingsButton");
        ASSERT_TRUE(ui.Exists("SettingsPopupController"));
    }
    std::string File(const char* name) { return Rt().Data().Read(name).value().value_or("<none>"); }
    // Returns bare file names, the form Data().Read takes. Directory order is unspecified, so
    // callers rely only on the count and on a sole entry.
    std::vector<std::string> BeforeImport() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Rt().Data().Root())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("A.dat.before-import-")) names.push_back(name);
        }
        return names;
    }

    // Reads the level out of save text without loading it into the running game. The result is -1
    // when the player entry is absent or its JSON does not parse.
    static int EnemyLvIn(const std::string& save) {
        for (const auto& entry : CommonLibrary::PlayerPrefs::Deserialize(save).entries) {
            if (entry.key != CommonLibrary::Define::PLAYERPREFS_KEY_PLAYERINFO) continue;
            auto player = CommonLibrary::PlayerInfo::FromJson(CommonLibrary::PlayerPrefs::ValueText(entry.value));
            return player ? player->EnemyLv() : -1;
        }
        return -1;
    }

    UiAutomation ui;
};

TEST_F(SettingsSaveCodeFlowTest, TheStatisticsShowWhatTheGameCounted) {
    // The play time row counts whole minutes: 90 seconds of battle plus the taps around it stay
    // under 120, which gives the 1分 expected below.
    PlayNewGame(90);
    OpenSettings();
    Tap(std::string(kSettings) + "StatisticsButton");
    // No tap and no run follows until the close button, so the figures stand still while the rows
    // are compared with them.
    const auto& figures = CommonLibrary::StatisticsRecorder::Instance().Figures();
    ASSERT_GT(figures.EnemiesDefeated(), 0);
    const std::string list = "StatisticsPopupController/Window/Content/StatisticsList/";
    EXPECT_EQ(ui.Text("StatisticsPopupController/Window/TitleBand/Title"), "統計");
    EXPECT_EQ(ui.Text(list + "EnemiesDefeatedRow/Label"), "倒した敵");
    EXPECT_EQ(ui.Text(list + "EnemiesDefeatedRow/Value"),
              CommonLibrary::Statistics::Grouped(figures.EnemiesDefeated()) + " 体");
    EXPECT_NE(ui.Text(list + "StrongestHitRow/Value").find("（"), std::string::npos) << "who dealt it";
    EXPECT_EQ(ui.Text(list + "GoldEarnedRow/Value"), CommonLibrary::Statistics::Grouped(figures.GoldEarned()));
    EXPECT_EQ(ui.Text(list + "DaysPlayedRow/Value"), "1 日");
    EXPECT_EQ(ui.Text(list + "PlaySecondsRow/Value"), "1分");
    // The headings are looked for anywhere in the dumped tree, so this proves that they are
    // present, not where they stand.
    for (const char* section : {"バトル", "獲得", "冒険", "プレイ"}) {
        EXPECT_NE(ui.DumpTree().find(section), std::string::npos) << section;
    }
    Tap("StatisticsPopupController/Window/CloseButton");
    EXPECT_FALSE(ui.Exists("StatisticsPopupController"));
    EXPECT_TRUE(ui.Exists("SettingsPopupController"));
}

TEST_F(SettingsSaveCodeFlowTest, ACodeCopiedOnOneDeviceIsReadFromTheClipboardOnAnotherAndTheGameStartsAgainWithIt) {
    // Long enough to pass enemy level 5, which leaves a clear gap to the second game's three
    // seconds.
    PlayNewGame(120);
    OpenSettings();
    Tap(std::string(kSettings) + "SaveCodeExportButton");
    const std::string code = Rt().Platform().GetClipboardText();
    ASSERT_TRUE(code.starts_with("VELMORA1.")) << code;
    EXPECT_NE(ui.Text(kMessage).find("クリップボードにコピーしました"), std::string::npos);
    // Compared before any more play, because the battle saves again and A.dat would move on from
    // the code.
    const auto exported = SaveCode::Decode(code);
    ASSERT_TRUE(exported);
    EXPECT_EQ(*exported, File("A.dat")) << "the code holds the save as it was just written";
    const int level = GameManager::Instance().PlayerInfo().EnemyLv();
    ASSERT_GT(level, 5);

    // Another device, a new game that has only just begun.
    Testing::TempDir other;
    // A fresh directory makes the second device. From here the singletons answer for its game, so
    // the first game's level, code and decoded save live on only in local variables.
    StartRuntimeAt(other.Path());
    PlayNewGame(3);
    const int ownLevel = GameManager::Instance().PlayerInfo().EnemyLv();
    // The levels must differ, or the checks below could not tell the imported game from this
    // device's own.
    ASSERT_LT(ownLevel, level);
    Rt().Platform().SetClipboardText(code);
    OpenSettings();
    Tap(std::string(kSettings) + "SaveCodeImportButton");
    ASSERT_TRUE(ui.Exists("OKCancelPopupController"));
    // The level named is the one inside the code, not that of the game being played.
    EXPECT_NE(ui.Text("OKCancelPopupController/Window/Content/Message").find("敵レベル " + std::to_string(level)),
              std::string::npos);
    // "やめる" leaves everything as it was.
    Tap("OKCancelPopupController/Window/CloseButton");
    EXPECT_TRUE(BeforeImport().empty());
    EXPECT_TRUE(Scene::SceneManager::Instance().IsLoaded("Battle"));

    Tap(std::string(kSettings) + "SaveCodeImportButton");
    Tap("OKCancelPopupController/Window/OKButton");
    ASSERT_TRUE(OnScreen("Title"));
    // OnScreen asks only about the title, so the battle's unloading is checked on its own.
    EXPECT_FALSE(Scene::SceneManager::Instance().IsLoaded("Battle"));
    // Checked on the title, before the battle starts again and saves over the file.
    EXPECT_EQ(File("A.dat"), *exported) << "the code's save, as it came";
    const auto kept = BeforeImport();
    ASSERT_EQ(kept.size(), 1u);
    // The game replaced, as it stood when the code came in.
    const std::string keptSave = Rt().Data().Read(kept[0]).value().value_or("");
    EXPECT_TRUE(CommonLibrary::SaveFileInspector(keptSave).Problems().empty());
    EXPECT_EQ(EnemyLvIn(keptSave), ownLevel);
    EXPECT_NE(ui.Text(kMessage).find(kept[0]), std::string::npos) << ui.Text(kMessage);
    // The imported game is in memory already on the title, before the start button is tapped.
    EXPECT_EQ(GameManager::Instance().PlayerInfo().EnemyLv(), level);
    Tap("OKPopupController/Window/CloseButton");

    Tap("Title/StartButton");
    ASSERT_TRUE(OnScreen("Battle"));
    Rt().RunSeconds(10);
    EXPECT_GE(GameManager::Instance().PlayerInfo().EnemyLv(), level) << "the battle goes on from the code's game";
    // An explicit save shows that the imported game can also be written back on this device.
    GameManager::Instance().SaveDataImmediately();
    EXPECT_EQ(GameManager::Instance().FailedSaveCount(), 0);
}

TEST_F(SettingsSaveCodeFlowTest, ACodeThatDoesNotReadIsRefusedWithItsMessageAndChangesNothing) {
    PlayNewGame(20);
    OpenSettings();
    Tap(std::string(kSettings) + "SaveCodeExportButton");
    const std::string code = Rt().Platform().GetClipboardText();
    Tap("OKPopupController/Window/CloseButton");
    std::string damaged = code;
    // Changes one character and keeps the length. The choice between A and B guarantees a real
    // change: writing A over an existing A would leave the code valid.
    damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
    struct Case {
        std::string clipboard;
        SaveImport::Refusal kind;
    };
    // The cases fail at different depths: no text, text without the code's prefix, a code cut in
    // half, one altered character, a higher number in the prefix, and a well-formed code whose
    // content is not a save.
    for (const Case& c : {
             Case{"", SaveImport::Refusal::Empty},
             Case{"ユーザーコード: 1234567890", SaveImport::Refusal::NotACode},
             Case{code.substr(0, code.size() / 2), SaveImport::Refusal::Damaged},
             Case{damaged, SaveImport::Refusal::Damaged},
             Case{"VELMORA9.AAAA.00000000", SaveImport::Refusal::NewerVersion},
             Case{SaveCode::Encode("not a save"), SaveImport::Refusal::SaveDoesNotRead},
         }) {
        // Taken anew for each case, since the battle goes on and the level may rise in between.
        const int level = GameManager::Instance().PlayerInfo().EnemyLv();
        Rt().Platform().SetClipboardText(c.clipboard);
        Tap(std::string(kSettings) + "SaveCodeImportButton");
        EXPECT_FALSE(ui.Exists("OKCancelPopupController")) << c.clipboard;
        EXPECT_EQ(ui.Text("OKPopupController/Window/TitleBand/Title"), "エラー") << c.clipboard;
        EXPECT_EQ(ui.Text(kMessage), SaveImport::Message(c.kind)) << c.clipboard;
        // The error has to be closed before the next case can tap the import button again.
        Tap("OKPopupController/Window/CloseButton");
        // The battle saves on as it goes; the file stays this game's own, whole.
        EXPECT_TRUE(CommonLibrary::SaveFileInspector(File("A.dat")).Problems().empty());
        EXPECT_GE(GameManager::Instance().PlayerInfo().EnemyLv(), level);
        EXPECT_TRUE(BeforeImport().empty());
        EXPECT_TRUE(Scene::SceneManager::Instance().IsLoaded("Battle"));
    }
}

}  // namespace
}  // namespace Velmora
