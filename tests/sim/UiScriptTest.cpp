// UI scripts: what the parser takes and refuses, and scripts played headless through the game's UI,
// from the title into the battle, with the failures a bug report needs to read.
#include <gtest/gtest.h>

#include <cstdlib>

#include "sim/GameSimulator.h"
#include "sim/UiScript.h"
#include "support/HeadlessTest.h"
#include "support/ScopedEnv.h"

namespace Velmora::Sim {
namespace {

// Seconds come out as frames at 30 a second: 2.5 s is 75 frames, 1.5 s is 45 and 0.5 s is 15. The
// carriage return and the multi-byte text must not end up in or break an argument.
TEST(UiScriptParseTest, StepsAndTheirArguments) {
    auto script = UiScript::Parse(
        "# a comment\n"
        "\n"
        "wait 2.5\r\n"
        "wait-for Title/StartButton\n"
        "wait-for BattleUI 3\n"
        "tap Title/StartButton\n"
        "hold Chara1SkillButton 1.5\n"
        "drag List 0 -300\n"
        "drag List 10 20 0.5\n"
        "type NameField ひより の 名前\n"
        "expect HeaderManager/Gold 1 200\n"
        "expect Empty\n"
        "away 2h\n"
        "away 90.5\n"
        "dump\n"
        "screenshot shot.png\n");
    ASSERT_TRUE(script) << script.error();
    const auto& s = script->Steps();
    // The steps below are read by index, so a wrong count has to end the test here.
    ASSERT_EQ(s.size(), 14u);
    using Kind = UiScriptStep::Kind;
    EXPECT_EQ(s[0].kind, Kind::Wait);
    EXPECT_EQ(s[0].frames, 75);
    EXPECT_EQ(s[0].line, 3);
    EXPECT_EQ(s[1].frames, 300) << "wait-for waits 10 s unless told";
    EXPECT_EQ(s[2].frames, 90);
    EXPECT_EQ(s[3].node, "Title/StartButton");
    EXPECT_EQ(s[4].frames, 45);
    // With no duration given, a drag takes 6 frames, which is 0.2 s.
    EXPECT_EQ(s[5].frames, 6);
    EXPECT_FLOAT_EQ(s[5].dy, -300);
    EXPECT_EQ(s[6].frames, 15);
    EXPECT_EQ(s[7].text, "ひより の 名前") << "the rest of the line";
    // Only the first word after the step is the node; the rest, inner space included, is the
    // expected text.
    EXPECT_EQ(s[8].text, "1 200");
    EXPECT_EQ(s[9].text, "") << "an empty text is expected";
    EXPECT_EQ(s[10].away, TimeSpan::FromHours(2));
    EXPECT_EQ(s[11].away, TimeSpan::FromSeconds(90.5));
    EXPECT_EQ(s[13].text, "shot.png");
    EXPECT_EQ(s[13].source, "screenshot shot.png");
}

TEST(UiScriptParseTest, MistakesNameTheirLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait\n", "line 1: wait: usage: wait SECONDS"},
        {"# ok\nwait -1\n", "line 2: wait -1: \"-1\" is not a number of seconds"},
        {"wait 1 2\n", "usage"},
        {"tap\n", "usage: tap NODE"},
        {"hold X\n", "usage: hold NODE SECONDS"},
        {"drag X 1\n", "usage: drag"},
        {"drag X a b\n", "is not a distance"},
        {"type X\n", "usage: type NODE TEXT"},
        {"key\n", "usage: key NAME"},
        {"key f13\n", "\"f13\" is not a key this script knows"},
        {"key shift+escape\n", "is not a key"},
        {"screenshot\n", "usage: screenshot FILE"},
        {"away\n", "usage: away"},
        {"away soon\n", "\"soon\" is not a length"},
        {"jump X\n", "unknown step \"jump\""},
        {"wait 1\n@seed 3\n", "line 2: header lines come before the steps"},
        {"@seed 0\n", "not a seed"},
        {"@now tomorrow\n", "is not \"YYYY-MM-DD HH:MM:SS\""},
        {"@save ***\n", "not base64"},
        {"@colour red\n", "unknown header @colour"},
    };
    for (const auto& c : cases) {
        auto parsed = UiScript::Parse(c.text);
        // The error is read only once the parse is known to have failed; a text that is accepted
        // ends the test and is named.
        ASSERT_FALSE(parsed) << c.text;
        EXPECT_NE(parsed.error().find(c.error), std::string::npos) << c.text << " → " << parsed.error();
    }
}

TEST(UiScriptParseTest, TheHeaderOfARecordedRun) {
    // The explicit length of 10 keeps the zero byte, at which a plain C string would end, and the
    // 0xff after it, so the save has to come through as raw bytes and not as text.
    const std::string save = std::string("{\"A\":1}\n\0\xff", 10);
    auto script = UiScript::Parse("@seed 42\n@now 2026-04-01 09:00:00\n@save " + EncodeBase64(save) +
                                  "\n@gpu Chip 3000 (rev 2)\n@screen 1080x2340\nwait 1\n");
    ASSERT_TRUE(script) << script.error();
    const auto& h = script->Header();
    EXPECT_EQ(h.seed, 42u);
    EXPECT_EQ(h.now, DateTime::FromCivil(2026, 4, 1, 9, 0, 0));
    EXPECT_EQ(h.save, save);
    EXPECT_FALSE(h.newGame);
    EXPECT_EQ(h.gpu, "Chip 3000 (rev 2)");
    ASSERT_TRUE(h.screen);
    EXPECT_FLOAT_EQ(h.screen->x, 1080);
    EXPECT_FLOAT_EQ(h.screen->y, 2340);
    for (const char* bad : {"1080", "x2340", "1080x", "0750x1334", "9x1334", "750x1334px", "100000x2"}) {
        EXPECT_FALSE(ParseScreenSize(bad)) << bad;
    }
    // Lengths 0 to 4 go through every remainder of Base64's three-byte groups: 1 byte ends in two
    // padding signs, 2 bytes in one, 3 in none.
    for (const std::string bytes : {"", "a", "ab", "abc", "abcd"}) EXPECT_EQ(DecodeBase64(EncodeBase64(bytes)), bytes);
    EXPECT_FALSE(DecodeBase64("abc"));
    EXPECT_FALSE(DecodeBase64("a=bc"));
}

// Plays a script on a new game whose save folder sits in the fixture's temporary directory.
// GoogleTest builds a new fixture for each test, so tests share no save, but several plays within
// one test do.
class UiScriptRunTest : public ::testing::Test {
protected:
    Result<GameSimulator::Report, UiScriptRunner::Failure> Play(const std::string& text) {
        auto script = UiScript::Parse(text);
        EXPECT_TRUE(script) << script.error();
        return Play(std::move(*script));
    }
    Result<GameSimulator::Report, UiScriptRunner::Failure> Play(UiScript script) {
        GameSimulator::Options options;
        options.dataDir = dir_.Path() / "save";
        options.createNew = true;
        options.now = DateTime::FromCivil(2026, 4, 1, 9, 0, 0);
        options.script = std::move(script);
        return GameSimulator::RunScript(std::move(options));
    }
    Testing::TempDir dir_;
};

// The script the README shows: through the title and the tutorial's skip into the battle, the settings pop-up
// opened and closed.
TEST_F(UiScriptRunTest, TheSettingsScriptPlaysThroughTheGame) {
    const char* source = std::getenv("VELMORA_SOURCE_DIR");
    // A path cannot be built from a null pointer, so the variable is checked first.
    ASSERT_NE(source, nullptr) << "VELMORA_SOURCE_DIR is set by ctest";
    auto script = UiScript::Load(std::filesystem::path(source) / "docs/scripts/settings.txt");
    ASSERT_TRUE(script) << script.error();
    // The dump step prints to standard output. The capture spans just the run and ends before its
    // result is checked, because GoogleTest reports failures on the same stream.
    testing::internal::CaptureStdout();
    auto played = Play(std::move(*script));
    const std::string dumped = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(played) << played.error().Describe();
    EXPECT_NE(dumped.find("SettingsButton [Button] \"設定\"  @ HeaderManager/Header/ButtonRow/SettingsButton"),
              std::string::npos)
        << "dump names each node with its path:\n"
        << dumped;
    EXPECT_EQ(dumped.find("SettingsPopupController"), std::string::npos) << "the pop-up was closed";
    EXPECT_EQ(played->end().pauses, 1) << "the run ends in the background, which saves";
}

// The same typing headless: taps and text through UI automation, the keys as the keyboard hands them over.
TEST_F(UiScriptRunTest, TheRestoreScriptTypesAndEditsTheCode) {
    const char* source = std::getenv("VELMORA_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "VELMORA_SOURCE_DIR is set by ctest";
    auto script = UiScript::Load(std::filesystem::path(source) / "docs/scripts/restore-typed.txt");
    ASSERT_TRUE(script) << script.error();
    // The script's own steps are the checks: one that fails stops the run and comes back as an
    // error, so a successful result means they all passed.
    auto played = Play(std::move(*script));
    ASSERT_TRUE(played) << played.error().Describe();
}

// A new game's first half hour as the script plays it: the whole tutorial as the guide asks, a summon
// with the boss's crystals and the newcomer sent on the first expedition (its last step checks she is away).
TEST_F(UiScriptRunTest, TheFirstExpeditionScriptPlaysTheTutorialAndSendsTheNewcomerOut) {
    const char* source = std::getenv("VELMORA_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "VELMORA_SOURCE_DIR is set by ctest";
    auto script = UiScript::Load(std::filesystem::path(source) / "docs/scripts/first-expedition.txt");
    ASSERT_TRUE(script) << script.error();
    auto played = Play(std::move(*script));
    ASSERT_TRUE(played) << played.error().Describe();
}

TEST_F(UiScriptRunTest, AFailingStepStopsTheRunAndSaysWhy) {
    const struct {
        const char* script;
        int line;
        const char* why;
    } cases[] = {
        {"wait-for Title/StartButton 10\ntap Title/StartButton\n", 2,
         "Title/StartButton is covered by TransitionManager/Fade"},
        {"tap NoSuchButton\n", 1, "no node NoSuchButton"},
        {"wait-for NoSuchButton 0.5\n", 1, "NoSuchButton not found within 0.5 s"},
        {"wait-for Title/StartButton 10\nexpect Title/StartButton はじめる\n", 2,
         "text differs: shows \"タップしてスタート\", expected \"はじめる\""},
    };
    for (const auto& c : cases) {
        // The cases share the fixture's directory, so the save of the case before is removed to
        // start from a new game again.
        std::filesystem::remove_all(dir_.Path() / "save");
        auto played = Play(c.script);
        ASSERT_FALSE(played) << c.script;
        EXPECT_EQ(played.error().line, c.line) << c.script;
        EXPECT_EQ(played.error().why, c.why) << c.script;
    }
}

TEST_F(UiScriptRunTest, ASkippedTutorialStartsTheScriptsNewGameInTheBattle) {
    // The 2 s wait lets the fade clear; tapped at once, the button is still covered, as the
    // failing case above shows.
    auto script =
        UiScript::Parse("wait-for Title/StartButton 10\nwait 2\ntap Title/StartButton\nwait-for BattleUI 10\n");
    ASSERT_TRUE(script) << script.error();
    GameSimulator::Options options;
    options.dataDir = dir_.Path() / "save";
    options.createNew = true;
    options.skipTutorial = true;
    options.now = DateTime::FromCivil(2026, 4, 1, 9, 0, 0);
    options.script = std::move(*script);
    // The last step waits for BattleUI, so success means that the battle came up within 10 s of
    // the tap.
    auto played = GameSimulator::RunScript(std::move(options));
    ASSERT_TRUE(played) << played.error().Describe();
}

// Without --now a script takes up the save where it was left: no time away, so no login day is counted
// that the save did not have (and nothing is paid for an absence).
TEST_F(UiScriptRunTest, WithoutATimeTheScriptResumesWhereTheSaveWasLeft) {
    GameSimulator::Options first;
    first.dataDir = dir_.Path() / "save";
    first.createNew = true;
    first.skipTutorial = true;
    first.now = DateTime::FromCivil(2025, 6, 1, 9, 0, 0);
    first.seconds = 60;
    auto made = GameSimulator::Run(first);
    ASSERT_TRUE(made) << made.error();

    auto script =
        UiScript::Parse("wait-for Title/StartButton 10\nwait 2\ntap Title/StartButton\nwait-for BattleUI 10\nwait 3\n");
    ASSERT_TRUE(script) << script.error();
    // Neither now nor createNew is set: the run has to take its time from the save in the first
    // run's directory.
    GameSimulator::Options options;
    options.dataDir = first.dataDir;
    options.script = std::move(*script);
    auto played = GameSimulator::RunScript(std::move(options));
    ASSERT_TRUE(played) << played.error().Describe();
    // The first run played 60 s from 09:00:00 and left its save at about 09:01, so 09:02 leaves a
    // margin, while the system's date would be far past it.
    EXPECT_LT(played->begin.at, DateTime::FromCivil(2025, 6, 1, 9, 2, 0)) << "not the system's clock";
    EXPECT_EQ(played->end().loginDays, made->end().loginDays);
}

// The advertising network that fails to load shows its error at the start, over the title: the player
// closes it and starts the game.
TEST(BootErrorTest, TheStartsErrorPopUpIsClosedAsAPlayerWould) {
    Testing::TempDir dir;
    // Declared after dir, so it is destroyed first, while the directory still exists.
    const Testing::ScopedConfigFile config(dir.Path() / "config", "[ads.primary]\nfail_load = true\n");
    GameSimulator::Options options;
    options.dataDir = dir.Path() / "save";
    options.createNew = true;
    options.skipTutorial = true;
    options.now = DateTime::FromCivil(2026, 4, 1, 9, 0, 0);
    options.seconds = 60;
    auto run = GameSimulator::Run(options);
    ASSERT_TRUE(run) << run.error();
    // A finished run alone could have stood at the title for its 60 s; an enemy level above 1
    // shows that the battle was reached and fought.
    EXPECT_GT(run->end().enemyLv, 1);
}

}  // namespace
}  // namespace Velmora::Sim
