// Scripts on the desktop and recorded desktop runs replayed headless: the same UI steps drive the
// window's game, and a recording of a run with skills, pop-ups and a pause ends, replayed by
// velmora-sim, on the same save byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "DesktopTest.h"
#include "app/DesktopApp.h"
#include "app/GameApp.h"
#include "sim/GameSimulator.h"
#include "sim/UiScript.h"
#include "support/HeadlessTest.h"

namespace Velmora::Testing {
namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

DesktopApp::Options Desktop(const TempDir& dir, const std::filesystem::path& script) {
    DesktopApp::Options options;
    options.dataDir = dir.Path() / "desktop";
    options.script = script;
    options.paced = false;
    options.now = DateTime::FromCivil(2026, 4, 1, 9, 0, 0);
    return options;
}

TEST(DesktopScriptTest, TheSettingsScriptPlaysOnTheDesktopAndAFailingStepEndsTheRun) {
    UseOffscreenDrivers();
    TempDir dir;
    const char* source = std::getenv("VELMORA_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    auto options = Desktop(dir, std::filesystem::path(source) / "docs/scripts/settings.txt");
    testing::internal::CaptureStdout();
    const int code = DesktopApp::Run(options, [] { StartGame(); });
    const std::string dumped = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, DesktopApp::kOk);
    EXPECT_NE(dumped.find("@ HeaderManager/Header/ButtonRow/SettingsButton"), std::string::npos) << dumped;

    // A picture of the title, then a step that fails.
    const auto shot = dir.Path() / "title.png";
    Write(dir.Path() / "bad.txt",
          "wait-for Title/StartButton 10\nscreenshot " + shot.string() + "\nexpect Title/StartButton はじめる\n");
    std::filesystem::remove_all(dir.Path() / "desktop");
    EXPECT_EQ(DesktopApp::Run(Desktop(dir, dir.Path() / "bad.txt"), [] { StartGame(); }), DesktopApp::kScriptFailed);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// The restore pop-up typed into by mouse and keyboard: the script's taps, keys and text reach the game
// as SDL events, and its expect steps check what the fields took.
TEST(DesktopScriptTest, TheRestoreScriptTypesThroughSdlEvents) {
    UseOffscreenDrivers();
    TempDir dir;
    const char* source = std::getenv("VELMORA_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    auto options = Desktop(dir, std::filesystem::path(source) / "docs/scripts/restore-typed.txt");
    options.width = 300;  // software rendering pays for every pixel
    options.height = 534;
    testing::internal::CaptureStderr();
    const int code = DesktopApp::Run(options, [] { StartGame(); });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, DesktopApp::kOk) << said;
}

// What a player does in a few minutes: the tutorial's first words and its skip, into the battle, both
// shots, the settings pop-up, two hours away, the resume reward, a held spell card, and the fight going on.
constexpr const char* kPlayer = R"(wait-for Title/StartButton 10
wait 2
tap Title/StartButton
wait-for TutorialManager/Body/Guide/MessageWindow/NextMark 10
tap TutorialManager/Body/TapArea
wait 1
wait-for TutorialManager/Body/Guide/MessageWindow/NextMark 10
tap TutorialManager/Body/TapArea
wait-for TutorialSkipButton 15
wait 1
tap TutorialSkipButton
wait 1
tap PopupManager/PopupHolder/OKCancelPopupController/Window/OKButton
wait 2
wait-for Chara1SkillButton 10
wait 8
tap Chara1SkillButton
wait 12
wait-for Chara2SkillButton 15
tap Chara2SkillButton
wait 12
wait-for SettingsButton 15
tap SettingsButton
wait 1.5
tap PopupManager/PopupHolder/SettingsPopupController/Window/CloseButton
wait 4
away 2h
wait-for PopupManager/PopupHolder/GetResumeRewardPopupController/Window/CloseButton 10
wait 1
tap PopupManager/PopupHolder/GetResumeRewardPopupController/Window/CloseButton
wait 2
wait-for Chara1SpecialSkillButton 20
hold Chara1SpecialSkillButton 0.5
wait 10
)";

TEST(DesktopReplayTest, ARecordedRunReplaysHeadlessToTheSameSave) {
    UseOffscreenDrivers();
    TempDir dir;
    Write(dir.Path() / "player.txt", kPlayer);
    auto options = Desktop(dir, dir.Path() / "player.txt");
    options.record = dir.Path() / "run.txt";
    options.seed = 11;
    // A phone's shape: the interface lays out 750 × 1625, and the replay plays that screen too.
    options.width = 360;
    options.height = 780;
    ASSERT_EQ(DesktopApp::Run(options, [] { StartGame(); }), DesktopApp::kOk);

    const std::string recording = Read(options.record);
    EXPECT_NE(recording.find("@seed 11\n@now 2026-04-01 09:00:00\n@save new\n"), std::string::npos) << recording;
    EXPECT_NE(recording.find("\n@screen 360x780\n"), std::string::npos) << recording;
    EXPECT_NE(recording.find("\ntap BattleUI/"), std::string::npos) << recording;
    EXPECT_NE(recording.find("\naway 7200."), std::string::npos) << recording;
    EXPECT_NE(recording.find("\nhold BattleUI/"), std::string::npos) << recording;

    auto script = Sim::UiScript::Load(options.record);
    ASSERT_TRUE(script) << script.error();
    GameSimulator::Options replay;
    replay.dataDir = dir.Path() / "replay";
    replay.script = std::move(*script);
    replay.replay = true;
    auto played = GameSimulator::RunScript(std::move(replay));
    ASSERT_TRUE(played) << played.error().Describe();
    EXPECT_GT(played->end().at - played->begin.at, TimeSpan::FromHours(2));

    const std::string desktopSave = Read(*options.dataDir / "A.dat");
    ASSERT_FALSE(desktopSave.empty());
    EXPECT_TRUE(desktopSave == Read(dir.Path() / "replay" / "A.dat")) << "the replay ends on the desktop's save";

    // A replay never overwrites a save.
    auto again = Sim::UiScript::Load(options.record);
    GameSimulator::Options onTop;
    onTop.dataDir = dir.Path() / "replay";
    onTop.script = std::move(*again);
    onTop.replay = true;
    auto refused = GameSimulator::RunScript(std::move(onTop));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().line, 0);
}

}  // namespace
}  // namespace Velmora::Testing
