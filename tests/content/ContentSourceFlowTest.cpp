// The game played from packed bundles as config.toml's [content] table points it at them: a data
// folder or a server, the boot screen waiting for the manifest, the title and the battle drawn from the
// bundles; a folder that holds no bundles leaves the game on its built-in content; and what the table
// may say.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "PackedBundles.h"
#include "app/GameApp.h"
#include "content/AssetLoader.h"
#include "content/AssetLoaderFromBundles.h"
#include "content/AssetLoaderFromWebRequest.h"
#include "content/ContentSettings.h"
#include "platform/Log.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "presentation/TransitionManager.h"
#include "presentation/sound/SoundManager.h"
#include "support/HeadlessTest.h"
#include "support/ScopedEnv.h"

namespace Velmora {
namespace {

namespace fs = std::filesystem;
using Loam::AssetBundle::AssetLoader;
using Loam::AssetBundle::AssetLoaderFromBundles;

// Parses the table from text alone, without starting the game. A setting that cannot be used never
// leaves a half-valid source behind: the result is the built-in content, with the problem told in
// words.
TEST(ContentSettingsTable, WhatTheContentTableMaySay) {
    using Source = ContentSettings::Source;
    // The where column is the folder or the server address expected after parsing. The server case
    // expects a slash at the end that the setting did not have. A null problem means that the text
    // must parse without complaint.
    const struct {
        const char* toml;
        Source source;
        const char* where;
        const char* problem;
    } cases[] = {
        {"", Source::BuiltIn, "", nullptr},
        {"[content]\nsource = \"folder\"\nfolder = \"/srv/b\"\n", Source::Folder, "/srv/b", nullptr},
        {"[content]\nsource = \"server\"\nserver = \"https://cdn.example/velmora\"\n", Source::Server,
         "https://cdn.example/velmora/", nullptr},
        {"[content]\nsource = \"cloud\"\n", Source::BuiltIn, "",
         "[content] source \"cloud\" is none of built-in, folder, server"},
        {"[content]\nsource = \"folder\"\n", Source::BuiltIn, "",
         "[content] source \"folder\" wants a folder; the built-in content is used"},
        {"[content]\nsource = \"server\"\nserver = \"file:///etc\"\n", Source::BuiltIn, "",
         "[content] server wants an http(s) address"},
        {"content = 3\n", Source::BuiltIn, "", "[content] is not a table"},
    };
    for (const auto& c : cases) {
        // A new list for every case, so that one case's problems cannot satisfy or spoil the next.
        std::vector<std::string> problems;
        const ContentSettings settings = ContentSettings::Parse(c.toml, &problems);
        EXPECT_EQ(settings.source, c.source) << c.toml;
        // Only the setting that belongs to the expected source is compared; for the built-in
        // content both sides are "".
        EXPECT_EQ(c.source == Source::Server   ? settings.server
                  : c.source == Source::Folder ? settings.folder
                                               : "",
                  c.where)
            << c.toml;
        if (c.problem != nullptr) {
            // The expected text must be among the problems word for word, but others beside it are
            // allowed.
            EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end()) << c.toml;
        } else {
            EXPECT_TRUE(problems.empty()) << c.toml;
        }
    }
}

// The places the game is pointed at. EmptyFolder is a folder that exists but holds no manifest,
// which is a failed read and not a wrong setting.
enum class Where { Folder, Server, EmptyFolder };

class ContentSourceFlowTest : public Testing::HeadlessTest, public ::testing::WithParamInterface<Where> {
protected:
    // Writes the config file before the base class sets up, and TearDown removes it only after the
    // base class is done, so whatever reads the settings in between finds them.
    void SetUp() override {
        std::ostringstream config;
        const fs::path folder = dir_.Path() / "bundles";
        switch (GetParam()) {
            case Where::Folder:
                Testing::CopyPackedBundles(folder);
                config << "[content]\nsource = \"folder\"\nextension = \".bundle\"\nfolder = \"" << folder.string()
                       << "\"\n";
                break;
            case Where::Server:
                Testing::ServePackedBundles(server_);
                // The port is chosen when the server is constructed, so its address is already
                // known here.
                config << "[content]\nsource = \"server\"\nextension = \".bundle\"\nserver = \"" << server_.Address()
                       << "\"\n";
                break;
            case Where::EmptyFolder:
                fs::create_directories(folder);
                config << "[content]\nsource = \"folder\"\nfolder = \"" << folder.string() << "\"\n";
                break;
        }
        // The text depends on the test's parameter, which is why the file is held in an optional
        // and made here, not as a plain member.
        config_.emplace(dir_.Path() / "config", config.str());
        HeadlessTest::SetUp();
        // Downloads go to this test's own folder, so bundles cached elsewhere cannot stand in for
        // what the server should deliver.
        Loam::AssetBundle::AssetLoaderFromWebRequest::SetCacheFolder(dir_.Path() / "cache");
    }
    void TearDown() override {
        HeadlessTest::TearDown();
        config_.reset();
    }
    // Frames, with a little real time between them for the server's transfers, until the screen is
    // loaded and uncovered.
    bool WaitForScreen(const char* name) {
        // Gives up after 600 frames. With the server each of them also sleeps at least 1 ms, since
        // its threads work in real time and not in frames.
        for (int i = 0; i < 30 * 20; ++i) {
            Rt().RunFrame();
            if (GetParam() == Where::Server) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // A scene can be loaded while the fade still covers it, so the fade must have ended
            // and its cover must be hidden before the screen counts as ready.
            if (Scene::SceneManager::Instance().IsLoaded(name) && !TransitionManager::Instance().IsFading() &&
                !ui.IsVisible("TransitionManager/Fade")) {
                return true;
            }
        }
        return false;
    }
    bool Logged(const std::string& text) {
        for (const auto& line : Log::Recent()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // The bundle back-end's entry of that name, loaded; null where there is none.
    const Loam::AssetBundle::CachedAssetBundleData* Loaded(const std::string& bundle) {
        // The cast gives null when the active loader is not the bundle one, as after the fall-back
        // to built-in content.
        auto* bundles = dynamic_cast<AssetLoaderFromBundles*>(&AssetLoader::Loader());
        if (bundles == nullptr) return nullptr;
        for (const auto& entry : bundles->CachedAssetList()) {
            // Names are compared exactly, so the caller passes the bundle's lower-case name. An
            // entry that is still loading counts as absent.
            if (entry->AssetBundleName == bundle && entry->IsLoadCompleted()) return entry.get();
        }
        return nullptr;
    }

    UiAutomation ui;
    // Present for all three places, though only the Server one fills it. It keeps running through
    // TearDown, so transfers still open then have a peer.
    Testing::BundleServer server_;

private:
    // Declared before config_ and so destroyed after it: the folder outlives the config file
    // placed in it.
    Testing::TempDir dir_;
    std::optional<Testing::ScopedConfigFile> config_;
};

INSTANTIATE_TEST_SUITE_P(Sources, ContentSourceFlowTest,
                         ::testing::Values(Where::Folder, Where::Server, Where::EmptyFolder), [](const auto& param) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and they must differ from each other.
                             switch (param.param) {
                                 case Where::Folder:
                                     return std::string("Folder");
                                 case Where::Server:
                                     return std::string("Server");
                                 case Where::EmptyFolder:
                                     return std::string("EmptyFolder");
                             }
                             return std::string();
                         });

TEST_P(ContentSourceFlowTest, TheTitleAndTheBattleComeFromWhereTheSettingsPoint) {
    // Cleared before the start, because the lines about where the content comes from are expected
    // from the start-up itself.
    Log::ClearRecent();
    StartGame();
    ASSERT_TRUE(WaitForScreen("Title")) << ui.DumpTree();
    const auto* background = ui.FindAs<UI::Image>("Title/Backdrop/Background");
    // The picture may arrive after the screen is uncovered; a texture of 0 means that none is set
    // yet.
    ASSERT_TRUE(RunUntil([&] { return background->Texture() != 0; }, 5)) << "the title's picture came";

    Testing::FinishTutorialOfNewGame();
    ASSERT_TRUE(ui.Tap("Title/StartButton"));
    ASSERT_TRUE(WaitForScreen("BattleUI")) << ui.DumpTree();
    ASSERT_TRUE(RunUntil([] { return SoundManager::Instance().PlayingBgmData() != nullptr; }, 10));
    const BgmDataAsset* playing = SoundManager::Instance().PlayingBgmData();
    ASSERT_NE(playing, nullptr);
    // The track is whichever one the battle plays, so its name is taken from the player and used
    // below to find its bundle.
    const std::string track = playing->name;

    // The title and the battle were reached above all the same. What is left to check is that the
    // log says why the folder was given up and that the bundle loader is not in use; the checks
    // after this block need bundles.
    if (GetParam() == Where::EmptyFolder) {
        EXPECT_TRUE(Logged("cannot be read (リソースの取得に失敗しました)"));
        EXPECT_TRUE(Logged("the built-in content is used"));
        EXPECT_EQ(dynamic_cast<AssetLoaderFromBundles*>(&AssetLoader::Loader()), nullptr);
        return;
    }
    EXPECT_TRUE(Logged("content from the bundles of"));
    // The battle's two characters, its enemy and field, the music and the title from the bundles.
    for (const char* prefix : {"titlebg/", "battlecharacter/", "camerawork/", "enemy/", "field/"}) {
        auto* bundles = dynamic_cast<AssetLoaderFromBundles*>(&AssetLoader::Loader());
        ASSERT_NE(bundles, nullptr);
        bool found = false;
        // One entry with the prefix is enough, whichever character, enemy or field the battle
        // uses, and it need not have finished loading.
        for (const auto& entry : bundles->CachedAssetList()) found |= entry->AssetBundleName.starts_with(prefix);
        EXPECT_TRUE(found) << prefix;
    }
    // Bundle names are lower-case while the track's name is not, so "BgmSunnyMarch" is looked up
    // as "bgm/bgmsunnymarch". Here the load must also be complete.
    EXPECT_NE(Loaded("bgm/" + Loam::AssetBundle::ToLower(track)), nullptr) << track;
    // The loader logs a failed load with "Null: " in its line, so this catches content that was
    // quietly missing although both screens came up.
    EXPECT_FALSE(Logged("Null: ")) << "every record the screens asked for was there";
    EXPECT_FALSE(Logged("Ignore: "));
}

}  // namespace
}  // namespace Velmora
