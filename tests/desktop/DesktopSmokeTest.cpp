// The desktop game as `velmora --frames N --screenshot FILE` runs it: window, boot, title screen, PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "DesktopTest.h"
#include "app/DesktopApp.h"
#include "app/GameApp.h"
#include "platform/Runtime.h"
#include "platform/sdl/PngFile.h"
#include "support/HeadlessTest.h"
#include "support/ScopedEnv.h"

namespace Velmora::Testing {
namespace {

// Boot, its fade and the title's entrance take a little over two seconds.
constexpr int64_t kTitleFrames = 120;

TEST(DesktopSmokeTest, TheTitleScreenIsDrawnWithoutGlErrorsAndWrittenAsAPicture) {
    UseOffscreenDrivers();
    TempDir dir;
    DesktopApp::Options options;
    options.frames = kTitleFrames;
    options.screenshot = dir.Path() / "shots" / "title.png";
    options.dataDir = dir.Path() / "data";
    options.paced = false;
    // A folder that is not there is refused before anything runs.
    testing::internal::CaptureStderr();
    EXPECT_EQ(DesktopApp::Run(options, [] { StartGame(); }), DesktopApp::kScreenshotFailed);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("does not exist"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "shots"));
    std::filesystem::create_directory(dir.Path() / "shots");
    // Fails on no window (or GL context), on any OpenGL error and on a screenshot that was not written.
    ASSERT_EQ(DesktopApp::Run(options, [] { StartGame(); }), DesktopApp::kOk);

    auto picture = Sdl::PngFile::Read(options.screenshot);
    ASSERT_TRUE(picture.ok()) << picture.error();
    EXPECT_EQ(picture->width, 750);
    EXPECT_EQ(picture->height, 1334);
    // Not blank: no single colour covers nearly all of it, and there is the variety of drawn text.
    std::map<uint32_t, int> colours;
    for (size_t i = 0; i + 3 < picture->rgba.size(); i += 4) {
        ++colours[(uint32_t{picture->rgba[i]} << 16) | (uint32_t{picture->rgba[i + 1]} << 8) | picture->rgba[i + 2]];
    }
    int most = 0;
    for (const auto& [colour, count] : colours) most = std::max(most, count);
    EXPECT_LT(most, picture->width * picture->height * 9 / 10) << "one colour fills the picture";
    EXPECT_GT(colours.size(), 100u) << "too few colours for a drawn screen";
}

TEST(DesktopSmokeTest, ClosingTheWindowRunsOneLastFrameThatSeesTheQuit) {
    // The lifecycle saves when it sees the quit during a frame; a run that stopped right at the close
    // would lose what happened since the last save.
    UseOffscreenDrivers();
    TempDir dir;
    DesktopApp::Options options;
    options.dataDir = dir.Path();
    options.paced = false;
    Owner owner;
    int framesSeeingQuit = 0, frames = 0;
    const int code = DesktopApp::Run(options, [&] {
        Runtime::Current().Frames().EveryFrame(owner, [&] {
            if (Runtime::Current().Platform().QuitRequested()) ++framesSeeingQuit;
            if (++frames == 3) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            }
        });
    });
    EXPECT_EQ(code, DesktopApp::kOk);
    EXPECT_EQ(framesSeeingQuit, 1);
    EXPECT_EQ(frames, 4);
}

TEST(DesktopSmokeTest, ASecondCopyOnTheSameSaveEndsBeforeTouchingIt) {
    UseOffscreenDrivers();
    TempDir dir;
    auto held = DataDirectory(dir.Path()).LockExclusive();
    ASSERT_TRUE(held);
    DesktopApp::Options options;
    options.frames = 3;
    options.dataDir = dir.Path();
    options.paced = false;
    bool started = false;
    EXPECT_EQ(DesktopApp::Run(options, [&] { started = true; }), DesktopApp::kDataInUse);
    EXPECT_FALSE(started);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "A.dat"));
}

TEST(DesktopSmokeTest, WithoutADisplayAPlayersRunSaysSoInsteadOfPlayingUnseen) {
    UseOffscreenDrivers();
    ScopedEnv noDriver("SDL_VIDEODRIVER", std::nullopt), noX("DISPLAY", std::nullopt),
        noWayland("WAYLAND_DISPLAY", std::nullopt);
    ASSERT_EQ(SDL_VideoInit(nullptr), 0) << SDL_GetError();
    const std::string fallback = SDL_GetCurrentVideoDriver();
    SDL_VideoQuit();
    if (fallback != "offscreen" && fallback != "dummy") GTEST_SKIP() << "SDL found a display here: " << fallback;

    TempDir dir;
    DesktopApp::Options options;
    options.dataDir = dir.Path();
    options.paced = false;
    bool started = false;
    Owner owner;
    // Were the game to play on unseen, it closes its window after a few frames.
    const auto start = [&] {
        started = true;
        Runtime::Current().Frames().EveryFrame(owner, [frames = 0]() mutable {
            if (++frames == 3) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            }
        });
    };
    testing::internal::CaptureStderr();
    const int code = DesktopApp::Run(options, start);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, DesktopApp::kNoWindow);
    EXPECT_FALSE(started);
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "A.dat"));

    // A run that ends by itself may draw off screen.
    options.frames = 3;
    EXPECT_EQ(DesktopApp::Run(options, start), DesktopApp::kOk);
    EXPECT_TRUE(started);
}

TEST(DesktopSmokeTest, BadArgumentsAreRefusedWithTheUsageExitCode) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;  // -1: parsed
    } cases[] = {
        {{"velmora", "--frames", "0"}, DesktopApp::kUsage},
        {{"velmora", "--frames", "abc"}, DesktopApp::kUsage},
        {{"velmora", "--size", "100"}, DesktopApp::kUsage},
        {{"velmora", "--unknown"}, DesktopApp::kUsage},
        {{"velmora", "--frames", "3", "--screenshot", "a.png", "--size", "600x900", "--data-dir", "d"}, -1},
    };
    for (const auto& c : cases) {
        std::vector<char*> argv;
        for (const auto& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
        testing::internal::CaptureStderr();
        auto parsed = DesktopApp::ParseArguments(static_cast<int>(argv.size()), argv.data());
        testing::internal::GetCapturedStderr();
        if (c.exitCode >= 0) {
            ASSERT_TRUE(std::holds_alternative<int>(parsed)) << c.args.back();
            EXPECT_EQ(std::get<int>(parsed), c.exitCode) << c.args.back();
        } else {
            ASSERT_TRUE(std::holds_alternative<DesktopApp::Options>(parsed));
            const auto& o = std::get<DesktopApp::Options>(parsed);
            EXPECT_EQ(o.frames, 3);
            EXPECT_EQ(o.screenshot, "a.png");
            EXPECT_EQ(o.width, 600);
            EXPECT_EQ(o.height, 900);
            EXPECT_EQ(o.dataDir, std::filesystem::path("d"));
        }
    }
}

}  // namespace
}  // namespace Velmora::Testing
