// The bundle back-ends against the bundles the build packs from the content folder: served over HTTP by
// a local server (dependencies first and one at a time, one entry for names that differ in case, the
// download cache, a bad hash refused and fetched again, a stalled download timing out, a missing bundle
// ending the back-end, a bundle released while on its way) and read from a data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "PackedBundles.h"
#include "content/AssetBundleUtil.h"
#include "content/AssetLoader.h"
#include "content/AssetLoaderFromBundles.h"
#include "content/AssetLoaderFromWebRequest.h"
#include "content/BundleArchive.h"
#include "content/BundleRecords.h"
#include "platform/Log.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

using namespace Loam::AssetBundle;
namespace fs = std::filesystem;

using Testing::ReadFile;
const fs::path kPacked = Testing::PackedBundles();
// Ends in the version and platform folders, so "1" here must match defaultAssetVersion in SetUp.
// Its length is also used to cut a served path down to the file's name under the packed folder.
constexpr const char* kServed = "/AssetBundles/1/Linux/";

// Reads the unpacked original from the source tree, so a loaded asset can be compared byte for
// byte with what went into its bundle.
std::string SourceFile(const std::string& relative) { return ReadFile(fs::path(VELMORA_SOURCE_DIR) / relative); }

// The manifest is itself a bundle with the list inside as a file. Hashes are read from it rather
// than written into the tests, so a change of content does not break the expected paths.
AssetBundleManifest PackedManifest() {
    auto bundle = ReadBundle(ReadFile(kPacked / "Linux.bundle"));
    auto manifest = ParseManifest(bundle->Find(kManifestFileName)->content);
    return *manifest;
}

// What one load ended with.
struct Outcome {
    // Both stay empty while the load is on its way; the success callback fills this one and the
    // error callback the other.
    std::shared_ptr<const BundleFile> file;
    std::optional<AssetBundleException> error;
    bool Done() const { return file != nullptr || error.has_value(); }
};

// Sets the static AssetLoader up against a local server for each test. Tests call Initialize
// themselves, because several of them spoil the manifest or change the configuration first.
class BundleLoaderTest : public Testing::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Testing::ServePackedBundles(server_);
        AssetBundleConfig config;
        config.loadType = LoadType::Network;
        config.defaultServerAddress = server_.Address();
        // Short, so that a stalled download fails within the real time RunUntil allows by default.
        config.timeOutSeconds = 3;
        // Puts the manifest's hash into the file names that are asked for; Served builds the same
        // names.
        config.isAppendHashName = true;
        config.defaultAssetVersion = "1";
        config.filenameExtension = ".bundle";
        AssetLoader::SetConfig(config);
        // The folder belongs to this fixture object, and gtest makes a new one for each test, so a
        // download kept by one test cannot spare another its request.
        AssetLoaderFromWebRequest::SetCacheFolder(cache_.Path());
    }
    void TearDown() override {
        // The handler is registered on the static AssetLoader and would otherwise reach into the
        // next test; removing it here covers a test that left early on a failed assertion too.
        AssetLoader::RemoveRetryHandlingEvent();
        HeadlessTest::TearDown();
    }

    // Frames with a little real time between them, for the transfers on their threads.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 400) {
        // With the 10 ms sleep below, 400 frames take at least 4 seconds of real time, which
        // outlasts the configured 3 second timeout.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Rt().RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Asked once more, since the last frame may be the one that finished the work.
        return done();
    }
    void Initialize() {
        bool ready = false;
        // An error fails the test at once, but ready stays false, so the wait below still runs
        // through its frames.
        AssetLoader::Initialize([&] { ready = true; }, [](const AssetBundleException& e) { FAIL() << e.Message(); });
        ASSERT_TRUE(RunUntil([&] { return ready; }));
    }
    std::shared_ptr<Outcome> Load(const std::string& path, RetryHandlingDelegate retry = nullptr,
                                  const std::string& asset = std::string()) {
        // Shared with both callbacks, so an answer that comes after the test has stopped waiting
        // still writes to a live object.
        auto outcome = std::make_shared<Outcome>();
        AssetLoader::LoadAsObservable<BundleFile>(
            path, asset, false, std::move(retry), [outcome](std::shared_ptr<const BundleFile> f) { outcome->file = f; },
            [outcome](const AssetBundleException& e) { outcome->error = e; });
        return outcome;
    }
    // Looked up on each call because the loader can be replaced during a test, as after a missing
    // bundle. The cast to a reference throws std::bad_cast if the current loader does not work
    // from bundles.
    AssetLoaderFromBundles& Bundles() { return dynamic_cast<AssetLoaderFromBundles&>(AssetLoader::Loader()); }
    // For example "camerawork/hiyori" becomes
    // "/AssetBundles/1/Linux/camerawork/hiyori_<hash>.bundle". The name goes into the path as
    // given, so pass it in lower case.
    std::string Served(const std::string& bundle) {
        return kServed + bundle + "_" + manifest_.GetAssetBundleHash(bundle) + ".bundle";
    }
    // Matches a part of any recent line. A test that must not see older lines calls
    // Log::ClearRecent first.
    bool Logged(const std::string& text) {
        for (const auto& line : Log::Recent()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Members exist before SetUp hands their address and folder to the loader, and they go only
    // after TearDown has run, so the loader does not lose its server or cache in between.
    Testing::BundleServer server_;
    Testing::TempDir cache_;
    AssetBundleManifest manifest_ = PackedManifest();
};

TEST_F(BundleLoaderTest, NeedsComeFirstOneAtATimeAndNamesInAnyCaseShareOneDownload) {
    Initialize();
    auto first = Load("BattleCharacter/Hiyori");
    // Differs from the first in case and in naming its asset; the equal contents below show that
    // both end at the same file.
    auto second = Load("battlecharacter/hiyori", nullptr, "Hiyori");
    ASSERT_TRUE(RunUntil([&] { return first->Done() && second->Done(); }));
    ASSERT_NE(first->file, nullptr);
    ASSERT_NE(second->file, nullptr);
    auto record = CharaInfoRecord::Parse(first->file->content);
    ASSERT_TRUE(record) << record.error();
    EXPECT_EQ(record->charaId, 1);
    EXPECT_EQ(second->file->content, first->file->content);

    const auto log = server_.RequestLog();
    // One manifest, two needed bundles and the character itself; a download of its own for the
    // second load would make it five.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], std::string(kServed) + "Linux.bundle") << "the manifest, fresh";
    EXPECT_EQ(log[1], Served("battlecharacter/hiyoriimage")) << "what the character needs, first";
    EXPECT_EQ(log[2], Served("camerawork/hiyori"));
    EXPECT_EQ(log[3], Served("battlecharacter/hiyori"));

    const auto& entries = Bundles().CachedAssetList();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]->AssetBundleName, "battlecharacter/hiyoriimage");
    // One hold for each of the two loads, on a single entry. The needed bundles stand before it in
    // the list, in the order they were fetched.
    EXPECT_EQ(entries[2]->ReferenceCount, 2);
    EXPECT_FALSE(AssetLoader::IsLoading());

    // Released hold by hold: the bundle and what it needed go with the last one.
    AssetLoader::UnloadAsset("BATTLECHARACTER/HIYORI");
    // The count goes from 2 to 1, so the character and both bundles it needs stay.
    EXPECT_EQ(Bundles().CachedAssetList().size(), 3u);
    AssetLoader::UnloadAsset("battlecharacter/hiyori");
    EXPECT_TRUE(Bundles().CachedAssetList().empty());
}

TEST_F(BundleLoaderTest, AnUnchangedHashComesFromTheCacheAfterARestart) {
    Initialize();
    auto first = Load("CameraWork/Hiyori", nullptr, "HiyoriSkill");
    ASSERT_TRUE(RunUntil([&] { return first->Done(); }));
    ASSERT_NE(first->file, nullptr);
    EXPECT_EQ(first->file->content, SourceFile("data/content/camerawork/HiyoriSkill.json"));

    // Drops what the loader holds in memory while the cache folder stays on the disk, which is
    // what a restart of the game would leave.
    AssetLoader::Release();
    Initialize();
    // Another asset of the same bundle, so it needs the same file and would show up as a second
    // request if the cache were passed over.
    auto again = Load("CameraWork/Hiyori", nullptr, "HiyoriSpecialSkill");
    ASSERT_TRUE(RunUntil([&] { return again->Done(); }));
    ASSERT_NE(again->file, nullptr);
    EXPECT_EQ(again->file->content, SourceFile("data/content/camerawork/HiyoriSpecialSkill.json"));
    EXPECT_EQ(server_.Requests(Served("camerawork/hiyori")), 1) << "the second came from the cache";
    EXPECT_EQ(server_.Requests(std::string(kServed) + "Linux.bundle"), 2) << "the manifest is never cached";
}

TEST_F(BundleLoaderTest, ABundleFailingItsHashIsRefusedAndFetchedAgainOnRetry) {
    Initialize();
    const std::string path = Served("camerawork/mirte");
    const std::string good = ReadFile(kPacked / (path.substr(std::string(kServed).size())));
    // Four bytes of mark, size - 8 of the original and four of junk add up to the original size.
    // Only the end differs, so neither the length nor the mark gives the damage away.
    server_.Put(path, "VLMB" + good.substr(4, good.size() - 8) + "junk");
    // The message looked for below can then only come from this load.
    Log::ClearRecent();
    std::vector<ErrorType> seen;
    auto outcome = Load(
        "CameraWork/Mirte",
        [&](const AssetBundleException& e, auto retry, auto, auto) {
            seen.push_back(e.Type());
            // The sound bytes must be back on the server before retry() asks again; otherwise the
            // second download would be refused as well.
            server_.Put(path, good);
            retry();
        },
        "MirteSkill");
    ASSERT_TRUE(RunUntil([&] { return outcome->Done(); }));
    EXPECT_EQ(seen, std::vector<ErrorType>{ErrorType::Null});
    EXPECT_TRUE(Logged("リソースの取得に失敗しました: camerawork/mirte"));
    ASSERT_NE(outcome->file, nullptr);
    // The refused download and the good one: the damaged copy was not taken from the cache for the
    // second try.
    EXPECT_EQ(server_.Requests(path), 2);
    // Only the sound copy was kept.
    for (const auto& item : fs::directory_iterator(cache_.Path())) EXPECT_EQ(ReadFile(item.path()), good);
}

TEST_F(BundleLoaderTest, AStalledDownloadTimesOutAndIgnoringItLetsTheQueueGoOn) {
    Initialize();
    server_.Stall(Served("camerawork/akane"));
    // Serves both loads below, as they bring no handler of their own. Its last argument gives up
    // on the failed load and lets the next one start.
    AssetLoader::AddRetryHandlingEvent([](const AssetBundleException&, auto, auto, auto ignore) { ignore(); });
    auto stalled = Load("CameraWork/Akane", nullptr, "AkaneSkill");
    auto next = Load("CameraWork/Elda", nullptr, "EldaSkill");
    ASSERT_TRUE(RunUntil([&] { return stalled->Done() && next->Done(); }));
    // Ignoring an error does not hide it from the caller: the load's own error callback still gets
    // it.
    ASSERT_TRUE(stalled->error.has_value());
    EXPECT_EQ(stalled->error->Type(), ErrorType::Timeout);
    EXPECT_EQ(stalled->error->Message(), "リソース取得がタイムアウトしました");
    ASSERT_NE(next->file, nullptr) << "the global handler ignored the stalled one";
    ASSERT_EQ(Bundles().CachedAssetList().size(), 1u);
    EXPECT_EQ(Bundles().CachedAssetList()[0]->AssetBundleName, "camerawork/elda");
}

TEST_F(BundleLoaderTest, AMissingBundleWithNoHandlerEndsTheBackEnd) {
    Initialize();
    server_.Remove(Served("camerawork/pico"));
    bool thrownPast = false;
    auto outcome = std::make_shared<Outcome>();
    AssetLoader::LoadAsObservable<BundleFile>(
        "CameraWork/Pico", false, nullptr, [](std::shared_ptr<const BundleFile>) {},
        [&](const AssetBundleException& e) {
            outcome->error = e;
            thrownPast = true;
            // Thrown after the outcome is recorded, so the wait below can end. The back-end has to
            // finish shutting down even though a caller's callback throws.
            throw std::runtime_error("a caller's mistake");
        });
    ASSERT_TRUE(RunUntil([&] { return outcome->Done(); }));
    EXPECT_TRUE(thrownPast);
    EXPECT_EQ(outcome->error->Type(), ErrorType::NotFound);
    EXPECT_EQ(outcome->error->Message(), "リソースが見つかりません");
    Rt().RunFrames(1);
    // A fresh back-end without a manifest: it needs initializing again, and then loads.
    EXPECT_EQ(Bundles().Manifest(), nullptr);
    Initialize();
    auto after = Load("CameraWork/Hiyori", nullptr, "HiyoriSkill");
    ASSERT_TRUE(RunUntil([&] { return after->Done(); }));
    EXPECT_NE(after->file, nullptr);
}

TEST_F(BundleLoaderTest, ABundleReleasedOnItsWayIsDroppedWhenItArrives) {
    Initialize();
    auto outcome = Load("CameraWork/Ilse", nullptr, "IlseSkill");
    // Waits until the entry has started loading; released any earlier, it would only test a load
    // still waiting in the queue.
    ASSERT_TRUE(RunUntil([&] {
        const auto& list = Bundles().CachedAssetList();
        return !list.empty() && list.back()->IsStartLoading;
    }));
    // Kept aside so its state can still be read once the release has taken it off the list.
    auto entry = Bundles().CachedAssetList().back();
    AssetLoader::UnloadAsset("camerawork/ilse");
    EXPECT_TRUE(Bundles().CachedAssetList().empty());
    // Both halves matter: the request really reached the server, and the loader has come to rest
    // after it.
    ASSERT_TRUE(
        RunUntil([&] { return server_.Requests(Served("camerawork/ilse")) == 1 && !AssetLoader::IsLoading(); }));
    // A few more frames, in which a callback that had wrongly survived would show itself.
    Rt().RunFrames(5);
    EXPECT_FALSE(outcome->Done()) << "its callbacks went with the release";
    EXPECT_FALSE(entry->IsLoadCompleted());
}

TEST_F(BundleLoaderTest, AManifestThatNeverComesWholeEndsInAnErrorInWallClockTime) {
    const std::string manifest = std::string(kServed) + "Linux.bundle";
    // The trickle keeps bytes coming, so a limit on silence alone would not end it. The endless
    // flood ends as Null and not as Timeout.
    const struct {
        const char* what;
        std::function<void()> misbehave;
        ErrorType error;
    } cases[] = {
        {"stalls half-way", [&] { server_.Stall(manifest); }, ErrorType::Timeout},
        {"sends a byte now and then without end", [&] { server_.Trickle(manifest); }, ErrorType::Timeout},
        {"sends bytes without end", [&] { server_.Endless(manifest); }, ErrorType::Null},
    };
    const std::string whole = ReadFile(kPacked / "Linux.bundle");
    for (const auto& c : cases) {
        // Each case starts from the whole manifest and then spoils it in its own way.
        server_.Put(manifest, whole);
        c.misbehave();
        std::optional<AssetBundleException> failure;
        AssetLoader::Initialize([] { FAIL() << "no manifest came"; },
                                [&](const AssetBundleException& e) { failure = e; });
        // Frames far apart in game time and close in real time: the limits are the clock's.
        const auto started = std::chrono::steady_clock::now();
        // 3000 frames of at least 10 ms make 30 seconds or more, so an answer that comes too late
        // fails on the 20 second limit below and not on the frames.
        ASSERT_TRUE(RunUntil([&] { return failure.has_value(); }, 3000)) << c.what;
        EXPECT_EQ(failure->Type(), c.error) << c.what;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20)) << c.what;
    }
}

TEST_F(BundleLoaderTest, AManifestWhoseBundlesNeedEachOtherInACircleIsRefused) {
    // Hashes are well formed and each need is listed, which leaves the circle as the one thing to
    // refuse.
    const std::string circle =
        R"({"bundles":[{"name":"camerawork/akane","hash":"0123456789abcdef0123456789abcdef","dependencies":["camerawork/elda"]},)"
        R"({"name":"camerawork/elda","hash":"0123456789abcdef0123456789abcdef","dependencies":["camerawork/akane"]}]})";
    server_.Put(std::string(kServed) + "Linux.bundle", PackBundle(BundleArchive{{{kManifestFileName, circle}}}));
    std::optional<AssetBundleException> failure;
    AssetLoader::Initialize([] { FAIL() << "a circle read"; }, [&](const AssetBundleException& e) { failure = e; });
    ASSERT_TRUE(RunUntil([&] { return failure.has_value(); }));
    EXPECT_EQ(failure->Type(), ErrorType::Null);
    EXPECT_TRUE(Logged("camerawork/akane → camerawork/elda → camerawork/akane depend on each other in a circle"));
}

TEST_F(BundleLoaderTest, WithoutAManifestLoadsWait) {
    server_.Remove(std::string(kServed) + "Linux.bundle");
    std::optional<AssetBundleException> failure;
    AssetLoader::Initialize([] { FAIL() << "no manifest to load"; },
                            [&](const AssetBundleException& e) { failure = e; });
    // Queued while the manifest is still being asked for, so it is already waiting when that
    // fails.
    auto outcome = Load("CameraWork/Hiyori", nullptr, "HiyoriSkill");
    ASSERT_TRUE(RunUntil([&] { return failure.has_value(); }));
    EXPECT_EQ(failure->Type(), ErrorType::NotFound);
    Rt().RunFrames(5);
    // The failure goes to Initialize's caller alone; the load gets neither a file nor an error and
    // goes on counting as loading.
    EXPECT_FALSE(outcome->Done());
    EXPECT_TRUE(AssetLoader::IsLoading());
}

TEST_F(BundleLoaderTest, TheDataFolderServesTheSameBundlesWithoutAServer) {
    Testing::TempDir folder;
    Testing::CopyPackedBundles(folder.Path());
    const fs::path root = folder.Path() / "AssetBundles" / "1" / "Linux";
    fs::remove(root / (Served("camerawork/omiku").substr(std::string(kServed).size())));
    // Starts from SetUp's configuration and changes the load type only, so version, extension and
    // hashed names match the copied files.
    AssetBundleConfig config = AssetLoader::Config();
    config.loadType = LoadType::StreamingAssets;
    AssetLoader::SetConfig(config);
    AssetBundleUtil::SetStreamingAssetsPath(folder.Path().string());
    Initialize();
    auto read = Load("CameraWork/Noctia", nullptr, "NoctiaSkill");
    auto missing = Load(
        "CameraWork/Omiku", [](const AssetBundleException&, auto, auto, auto ignore) { ignore(); }, "OmikuSkill");
    ASSERT_TRUE(RunUntil([&] { return read->Done() && missing->Done(); }));
    ASSERT_NE(read->file, nullptr);
    EXPECT_EQ(read->file->content, SourceFile("data/content/camerawork/NoctiaSkill.json"));
    // A file missing from the folder is reported as Null, whereas one missing from the server is
    // NotFound.
    EXPECT_EQ(missing->error->Type(), ErrorType::Null);
    // Not even the manifest was asked for, though SetUp has the server running.
    EXPECT_TRUE(server_.RequestLog().empty());
}

TEST(AssetBundleUtilJoins, ExactlyOneSeparatorAndNothingFromAnEmptyPart) {
    EXPECT_EQ(UrlCombine("http://a/", "/b"), "http://a/b");
    EXPECT_EQ(UrlCombine("http://a", "b"), "http://a/b");
    // An empty part on either side empties the whole result, rather than returning the other part
    // alone.
    EXPECT_EQ(UrlCombine("", "b"), "");
    EXPECT_EQ(UrlCombine("a", ""), "");
    // A backslash at the end counts as a separator, so no second one is added.
    EXPECT_EQ(PathCombine("c:\\x\\", "y"), "c:\\x\\y");
}

}  // namespace
}  // namespace Velmora
