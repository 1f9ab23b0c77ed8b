// Backup and restore as a player does them: a played game backed up from the settings, restored on
// another device from the title screen, and every refusal with its message and nothing lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <vector>

#include "app/GameApp.h"
#include "cloud/CloudTest.h"
#include "core/GameManager.h"
#include "core/PlayerPrefs.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "presentation/LoadingUIManager.h"
#include "presentation/PopupManager.h"
#include "presentation/TransitionManager.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;

// Plays through the user interface: elements are found by their path in the tree, and time passes
// when a helper runs frames. Each test therefore alternates between a tap and a wait.
class CloudScenarioTest : public Testing::CloudTest {
protected:
    static constexpr const char* kSettingsBackup = "SettingsPopupController/Window/Content/BackupButton";
    static constexpr const char* kBackupButton = "BackupPopupController/Window/Content/BackupButton";
    static constexpr const char* kRestoreButton = "RestorePopupController/Window/Content/RestoreButton";

    // The limit is counted in frames, 30 to the second: the default of 10 seconds gives up after
    // 300 frames.
    bool WaitForScreen(const char* name, double seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            Rt().RunFrame();
            // Being loaded is not enough. The fade must be over and its overlay gone as well, so
            // that the next tap does not fall into the transition.
            if (Scene::SceneManager::Instance().IsLoaded(name) && !TransitionManager::Instance().IsFading() &&
                !ui.IsVisible("TransitionManager/Fade")) {
                return true;
            }
        }
        return false;
    }
    void Tap(std::string_view path) {
        auto tapped = ui.Tap(path);
        // A failed ASSERT leaves this helper alone and the test goes on, so the tree is printed
        // here, where it still shows what was on the screen.
        ASSERT_TRUE(tapped) << path << ": " << tapped.error() << "\n" << ui.DumpTree();
    }
    // Runs until the backup or restore has its outcome on the screen (a message, or the backup's
    // result pop-up, or the battle after a restore), then until the loading overlay has gone.
    bool WaitForCloud() {
        // Taken before waiting. A backup is started from the battle, where a loaded "Battle" says
        // nothing; it counts as the outcome of a restore only when the wait began on the title.
        const bool onTitle = Scene::SceneManager::Instance().IsLoaded("Title");
        const bool ended = RunUntil([this, onTitle] {
            return (ui.Exists("OKPopupController") || ui.Exists("BackupResultPopupController") ||
                    (onTitle && Scene::SceneManager::Instance().IsLoaded("Battle"))) &&
                   CloudBackupManager::Instance().PendingRequests() == 0;
        });
        // Leaves time for the overlay to close. If it is still shown after that, the result is
        // false even though an outcome came.
        Rt().RunSeconds(0.6);
        return ended && !LoadingUIManager::Instance().IsShown();
    }
    std::string ErrorMessage() {
        // Callers also stream this into their failure texts, where having no message pop-up is a
        // normal state. gtest evaluates that part only when the assertion fails.
        if (!ui.Exists("OKPopupController")) return "(no message)";
        // Any message read through this helper must be titled as an error, so a notice of another
        // kind fails here.
        EXPECT_EQ(ui.Text("OKPopupController/Window/TitleBand/Title"), "エラー");
        return ui.Text("OKPopupController/Window/Content/Message");
    }
    void CloseMessage() {
        Tap("OKPopupController/Window/CloseButton");
        Rt().RunSeconds(0.6);
    }

    // Boots the game and plays it from the title for `seconds`.
    void PlayFromTitle(double seconds) {
        // The order matters: the title has to be up before the tutorial is marked as finished, and
        // that has to happen before the start button is pressed, so that the button leads to the
        // battle.
        StartGame();
        ASSERT_TRUE(WaitForScreen("Title"));
        Testing::FinishTutorialOfNewGame();
        Tap("Title/StartButton");
        ASSERT_TRUE(WaitForScreen("Battle"));
        Rt().RunSeconds(seconds);
    }
    void OpenBackupPopup() {
        // The settings may still be open from an earlier visit, and then the header button must
        // not be tapped again.
        if (!ui.Exists("SettingsPopupController")) {
            Tap("HeaderManager/Header/ButtonRow/SettingsButton");
            Rt().RunSeconds(0.6);
        }
        Tap(kSettingsBackup);
        Rt().RunSeconds(0.6);
        ASSERT_TRUE(ui.Exists("BackupPopupController"));
    }
    // From the title of a fresh device: types the code and password into the restore pop-up and
    // presses its button.
    void Restore(const std::string& userCode, const std::string& password) {
        // A refusal leaves this pop-up open, so a second try goes on in it instead of opening it
        // from the title.
        if (!ui.Exists("RestorePopupController")) {
            Tap("Title/RestoreButton");
            Rt().RunSeconds(0.6);
        }
        auto* code = ui.FindAs<UI::InputField>("RestorePopupController/Window/Content/UserCodeRow/UserCodeInputField");
        auto* pass = ui.FindAs<UI::InputField>("RestorePopupController/Window/Content/PasswordRow/PasswordInputField");
        ASSERT_TRUE(code && pass);
        // Both fields are cleared first, as they may still hold the last try. An empty argument
        // then leaves its field empty, which is how the "required" message is provoked.
        code->SetValue("");
        pass->SetValue("");
        if (!userCode.empty()) {
            ASSERT_TRUE(ui.TypeText("UserCodeInputField", userCode));
        }
        if (!password.empty()) {
            ASSERT_TRUE(ui.TypeText("PasswordInputField", password));
        }
        Rt().RunSeconds(0.6);  // past the button's click gate
        Tap(kRestoreButton);
    }
    // A new folder means a device without a save, while the backup server stays the same and still
    // has the first device's records. The server is set again after the new runtime starts and
    // before the game does. The caller keeps `dir` alive for as long as the device is used.
    void StartFreshDevice(const Testing::TempDir& dir, DateTime start) {
        StartRuntimeAt(dir.Path(), start);
        UseServer(Url());
        StartGame();
        ASSERT_TRUE(WaitForScreen("Title"));
    }

    UiAutomation ui;
};

TEST_F(CloudScenarioTest, APlayedGameBackedUpFromTheSettingsComesBackOnAnotherDeviceFromTheTitle) {
    PlayFromTitle(40);
    // Noted before the backup. The battle goes on meanwhile, so the saved level may be higher but
    // not lower.
    const int enemyLv = GameManager::Instance().PlayerInfo().EnemyLv();
    ASSERT_GT(enemyLv, 1) << "the pair has beaten some enemies";

    OpenBackupPopup();
    // Kept for later: the pop-up belongs to this device, and its text is compared with the other
    // device's title below.
    const std::string whereToRestore = ui.Text("BackupPopupController/Window/Content/Message");
    // The text says that no code has been issued yet.
    EXPECT_EQ(ui.Text("BackupPopupController/Window/Content/UserCodeRow/UserCodeText"), "未発行");
    EXPECT_FALSE(ui.IsVisible("BackupPopupController/Window/Content/CoolTimeText"));
    Tap(kBackupButton);
    ASSERT_TRUE(WaitForCloud());
    Rt().RunSeconds(0.6);
    ASSERT_TRUE(ui.Exists("BackupResultPopupController")) << ErrorMessage();
    // The result pop-up takes the place of the backup pop-up instead of lying on top of it.
    EXPECT_FALSE(ui.Exists("BackupPopupController"));
    const std::string code = ui.Text("BackupResultPopupController/Window/Content/UserCodeRow/UserCodeText");
    const std::string password = ui.Text("BackupResultPopupController/Window/Content/PasswordRow/PasswordText");
    EXPECT_TRUE(std::regex_match(code, std::regex("[0-9]{10}"))) << code;
    EXPECT_TRUE(std::regex_match(password, std::regex("[0-9]{4}"))) << password;
    EXPECT_EQ(ui.Text("BackupResultPopupController/Window/Content/CopiedText"), "");
    Tap("BackupResultPopupController/Window/Content/CopyButton");
    EXPECT_NE(Rt().Platform().ClipboardText().find(code), std::string::npos);
    EXPECT_EQ(ui.Text("BackupResultPopupController/Window/Content/CopiedText"), "ユーザーコードとパスワードをコピーしました")
        << "the tap says what it did";
    Tap("BackupResultPopupController/Window/CloseButton");
    Rt().RunSeconds(0.6);

    // Open again: the code and password, and the next backup a day away.
    OpenBackupPopup();
    EXPECT_EQ(ui.Text("BackupPopupController/Window/Content/UserCodeRow/UserCodeText"), code);
    EXPECT_EQ(ui.Text("BackupPopupController/Window/Content/PasswordRow/PasswordText"), password);
    EXPECT_TRUE(ui.IsVisible("BackupPopupController/Window/Content/CoolTimeText"));
    // Accepts 23:50:00 to 23:59:59 remaining, so the seconds that pass between the backup and this
    // look do not matter.
    EXPECT_TRUE(std::regex_match(ui.Text("BackupPopupController/Window/Content/CoolTimeText"),
                                 std::regex("あと23:5[0-9]:[0-9]{2}")))
        << ui.Text("BackupPopupController/Window/Content/CoolTimeText");
    EXPECT_FALSE(ui.IsInteractable(kBackupButton));
    EXPECT_EQ(GameManager::Instance().PlayerInfo().BackUpCount(), 1);
    // Read from the server now, as the measure for what the other device holds after the restore.
    const auto backup = RawRecord(code);
    ASSERT_TRUE(backup);

    // Another device, a day later: the title offers the restore, and the battle shows the same progress.
    Testing::TempDir otherDevice;
    StartFreshDevice(otherDevice, DefaultStart() + TimeSpan::FromDays(1));
    EXPECT_TRUE(ui.IsVisible("Title/RestoreButton"));
    // The backup pop-up sent the player to this very button, on a title before the tutorial's end.
    EXPECT_NE(whereToRestore.find("「" + ui.Text("Title/RestoreButton") + "」"), std::string::npos) << whereToRestore;
    EXPECT_NE(whereToRestore.find("チュートリアルを終える前"), std::string::npos) << whereToRestore;
    Restore(code, password);
    ASSERT_TRUE(WaitForCloud());
    ASSERT_TRUE(WaitForScreen("Battle")) << ErrorMessage();
    EXPECT_FALSE(PopupManager::Instance().HasActivePopup());
    auto& game = GameManager::Instance();
    // The entries are compared by position: 2 holds the battle characters, 4 the items and 5 the
    // achievements. A change in the order of the save entries has to be followed here.
    const auto entries = game.SaveEntries();
    EXPECT_EQ(entries[2].second, backup->battleCharaOwnList);
    EXPECT_EQ(entries[4].second, backup->itemOwnList);
    EXPECT_EQ(entries[5].second, backup->achievedDataList);
    EXPECT_EQ(game.PlayerInfo().BackUpUserCode(), code);
    // The record was written while the count was still 0, although the first device then went on
    // to 1. The restore adds one to that 0.
    EXPECT_EQ(game.PlayerInfo().BackUpCount(), 1) << "the backup's own count (taken before it rose) and the restore";
    EXPECT_GE(game.PlayerInfo().EnemyLv(), enemyLv);
    // On the disk at once.
    EXPECT_TRUE(Rt().Data().Exists(CommonLibrary::PlayerPrefs::kFileName));

    // The restored player waits a day for a backup, then backs up under the restored code.
    OpenBackupPopup();
    EXPECT_FALSE(ui.IsInteractable(kBackupButton));
    // The pop-up stays open while the clock jumps, and two frames are enough for it to enable the
    // button by itself.
    Clock().Advance(TimeSpan::FromHours(24));
    Rt().RunFrames(2);
    EXPECT_TRUE(ui.IsInteractable(kBackupButton)) << "usable again without reopening the pop-up";
    EXPECT_FALSE(ui.IsVisible("BackupPopupController/Window/Content/CoolTimeText"));
    Tap(kBackupButton);
    ASSERT_TRUE(WaitForCloud());
    Rt().RunSeconds(0.6);
    ASSERT_TRUE(ui.Exists("BackupResultPopupController")) << ErrorMessage();
    // A restored player keeps the code: the backup replaces the old record instead of asking the
    // server for a new one.
    EXPECT_EQ(ui.Text("BackupResultPopupController/Window/Content/UserCodeRow/UserCodeText"), code);
    const auto rewritten = RawRecord(code);
    ASSERT_TRUE(rewritten);
    EXPECT_FALSE(rewritten->restoreDateTime.has_value()) << "the new backup replaced the restored record";
}

TEST_F(CloudScenarioTest, RefusedRestoresSayWhyAndLeaveTheDeviceAsItWas) {
    // Records to restore: one restored an hour ago, one whose player text does not read.
    auto& cloud = CloudBackupManager::Instance();
    const SaveData good = GameManager::Instance().CreateBackupSaveData();
    SaveData bad = good;
    // The JSON breaks off after the colon. To the server it is just a string and is stored; the
    // device finds the fault when it reads the restored text.
    bad.SetPlayerData("{\"enemyLv\":");
    std::string recent, password, broken, brokenPassword;
    bool done = false;
    // Sets up both records through the client before the game starts. The good one goes through
    // create, select and stamp in turn. The error callbacks do nothing: if a step of that chain
    // fails, `done` stays false and the wait below reports it.
    cloud.Connect(
        [&] {
            cloud.CreateSaveData(
                bad, [&](std::string c, std::string p) { broken = c, brokenPassword = p; }, [](CloudErrorType) {});
            cloud.CreateSaveData(
                good,
                [&](std::string c, std::string p) {
                    recent = c, password = p;
                    // The stamp uses the test's own variables, because `c` and `p` are gone by the
                    // time the select is answered.
                    cloud.SelectSaveDataByUserCode(
                        c, p, [&](SaveData) { cloud.StampRestore(recent, password, [&] { done = true; }, [](CloudErrorType) {}); },
                        [](CloudErrorType) {});
                },
                [](CloudErrorType) {});
        },
        [](CloudErrorType) {});
    ASSERT_TRUE(RunUntil([&] { return done && cloud.PendingRequests() == 0; }));
    cloud.Disconnect();
    const std::string wrong = password == "0000" ? "0001" : "0000";
    // One hour after the stamp, well inside the 24 hours in which the same record may not be
    // restored again.
    Clock().Advance(TimeSpan::FromHours(1));

    StartGame();
    ASSERT_TRUE(WaitForScreen("Title"));
    Testing::SilentServer silent;
    struct Case {
        std::string code, password, message;
        std::string server;  // empty: the test server
    };
    // Empty fields, wrong input, the 24-hour rule, an unreadable save and an unreachable server
    // follow each other on one device, each with its own message. An unknown code, a code with a
    // letter in it and a wrong password share one message. A single wrong password is tried on
    // `recent`, so the lock after repeated mistakes does not come into play.
    const Case cases[] = {
        {recent, "", "ユーザーコードとパスワードは必須です", {}},
        {"", password, "ユーザーコードとパスワードは必須です", {}},
        {recent, wrong, "ユーザーコードもしくはパスワードが違います", {}},
        {"0000000001", password, "ユーザーコードもしくはパスワードが違います", {}},
        {"123456789x", password, "ユーザーコードもしくはパスワードが違います", {}},
        {recent, password, "同じデータで24時間以内にリストアできません", {}},
        {broken, brokenPassword, "リストアに失敗しました", {}},
        {recent, password, "サーバーに接続できませんでした", Testing::ClosedPortUrl()},
        {recent, password, "サーバーに接続できませんでした", silent.Url()},
    };
    // Taken once before the loop, so a change made by any case shows in that case and in those
    // after it.
    const auto before = GameManager::Instance().SaveEntries();
    for (const Case& c : cases) {
        // Set anew for each case, since the last two point to other servers. One second of timeout
        // keeps the silent server's case short.
        UseServer(c.server.empty() ? Url() : c.server, 1);
        Restore(c.code, c.password);
        // Looked at straight after the tap and before any waiting, when a request that had been
        // sent would still be open.
        if (c.message == "ユーザーコードとパスワードは必須です") {
            EXPECT_EQ(cloud.PendingRequests(), 0u) << "no request for an empty field";
        }
        ASSERT_TRUE(WaitForCloud());
        Rt().RunSeconds(0.6);
        EXPECT_EQ(ErrorMessage(), c.message) << c.code << " / " << c.password;
        CloseMessage();
        EXPECT_TRUE(ui.Exists("RestorePopupController")) << "the pop-up stays for another try";
        EXPECT_EQ(GameManager::Instance().SaveEntries(), before) << c.message;
        // The new game has not been saved yet, so a save file could only come from a restore that
        // was wrongly written.
        EXPECT_FALSE(Rt().Data().Exists(CommonLibrary::PlayerPrefs::kFileName)) << c.message;
    }
    EXPECT_TRUE(Scene::SceneManager::Instance().IsLoaded("Title"));
}

TEST_F(CloudScenarioTest, ARestoreTheDiskDoesNotTakeChangesNothingAndMayBeTriedAgain) {
    PlayFromTitle(20);
    OpenBackupPopup();
    Tap(kBackupButton);
    ASSERT_TRUE(WaitForCloud());
    const std::string code = GameManager::Instance().PlayerInfo().BackUpUserCode();
    const std::string password = GameManager::Instance().PlayerInfo().BackUpPassword();
    // WaitForCloud also returns true when an error message ends the backup, so the code is what
    // proves that it succeeded.
    ASSERT_FALSE(code.empty()) << ErrorMessage();

    // Another device whose save cannot be written: a folder stands where the save goes.
    Testing::TempDir otherDevice;
    StartFreshDevice(otherDevice, DefaultStart() + TimeSpan::FromDays(1));
    const auto savePath = Rt().Data().PathOf(CommonLibrary::PlayerPrefs::kFileName);
    // A file cannot be written where a folder of the same name stands, so the restore gets its
    // data from the server and then fails at saving it.
    std::filesystem::create_directory(savePath);
    const auto before = GameManager::Instance().SaveEntries();
    Restore(code, password);
    ASSERT_TRUE(WaitForCloud());
    Rt().RunSeconds(0.6);
    EXPECT_EQ(ErrorMessage(), "リストアに失敗しました");
    CloseMessage();
    EXPECT_EQ(GameManager::Instance().SaveEntries(), before) << "the game goes on with what it had";
    EXPECT_TRUE(Scene::SceneManager::Instance().IsLoaded("Title"));
    // The stamp is sent after the save has been written. Were it sent earlier, this failed try
    // would block the next one for 24 hours.
    EXPECT_FALSE(RawRecord(code)->restoreDateTime.has_value()) << "not counted as restored";

    // With the way cleared, the same restore goes through at once.
    std::filesystem::remove(savePath);
    Restore(code, password);
    ASSERT_TRUE(WaitForCloud());
    ASSERT_TRUE(WaitForScreen("Battle")) << ErrorMessage();
    EXPECT_EQ(GameManager::Instance().PlayerInfo().BackUpUserCode(), code);
    EXPECT_TRUE(RawRecord(code)->restoreDateTime.has_value());
}

TEST_F(CloudScenarioTest, AfterFiveWrongPasswordsTheCodeRestsAndTheTitleSaysSo) {
    auto& cloud = CloudBackupManager::Instance();
    std::string code, password;
    cloud.Connect(
        [&] {
            cloud.CreateSaveData(
                GameManager::Instance().CreateBackupSaveData(),
                [&](std::string c, std::string p) { code = c, password = p; }, [](CloudErrorType) {});
        },
        [](CloudErrorType) {});
    // The code is set in the create callback, so a failed connect or create ends this wait without
    // success.
    ASSERT_TRUE(RunUntil([&] { return !code.empty(); }));
    cloud.Disconnect();
    const std::string wrong = password == "0000" ? "0001" : "0000";

    StartGame();
    ASSERT_TRUE(WaitForScreen("Title"));
    std::vector<std::string> messages;
    // Tries 0 to 5 use the wrong password and try 6 the right one. The sixth mistake is still
    // answered as a wrong password; the lock shows from the seventh try on.
    for (int i = 0; i < 7; ++i) {
        Restore(code, i < 6 ? wrong : password);
        ASSERT_TRUE(WaitForCloud());
        Rt().RunSeconds(0.6);
        messages.push_back(ErrorMessage());
        CloseMessage();
    }
    const std::string wrongMessage = "ユーザーコードもしくはパスワードが違います";
    const std::string resting = "入力の誤りが続いています。\n時間をおいて再度お試しください";
    // The whole sequence is compared at once, so a failure shows at which try the lock set in.
    EXPECT_EQ(messages, (std::vector<std::string>{wrongMessage, wrongMessage, wrongMessage, wrongMessage, wrongMessage,
                                                  wrongMessage, resting}))
        << "the sixth wrong password locks the code, and then even the right one waits";
    EXPECT_TRUE(Scene::SceneManager::Instance().IsLoaded("Title"));
}

TEST_F(CloudScenarioTest, ABackupWithoutAServerSaysSoAndKeepsEverything) {
    PlayFromTitle(2);
    // The server is exchanged after the game has started, so it is the backup itself that meets
    // the closed port.
    UseServer(Testing::ClosedPortUrl(), 1);
    OpenBackupPopup();
    Tap(kBackupButton);
    ASSERT_TRUE(WaitForCloud());
    Rt().RunSeconds(0.6);
    EXPECT_EQ(ErrorMessage(), "サーバーに接続できませんでした");
    EXPECT_TRUE(ui.Exists("BackupPopupController"));
    // The count rises with a successful backup. A failed one leaves it at 0 and starts no waiting
    // time, so the button below can be used again at once.
    EXPECT_EQ(GameManager::Instance().PlayerInfo().BackUpCount(), 0);
    EXPECT_TRUE(ui.IsInteractable(kBackupButton));
}

}  // namespace
}  // namespace Velmora
