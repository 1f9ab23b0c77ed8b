// The resource catalogue: each kind's path, assets that arrive on a later frame, missing or mistyped
// content that ends in the loader's error and leaves the caller untouched, and the failure messages the
// loader reports — over the built-in content, and over the bundles the build packs from it, read from a
// data folder and fetched from a local server.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PackedBundles.h"
#include "content/AssetBundleUtil.h"
#include "content/AssetLoader.h"
#include "content/AssetLoaderFromBundles.h"
#include "content/AssetLoaderFromWebRequest.h"
#include "content/BuiltInAssets.h"
#include "content/BundleArchive.h"
#include "content/ResourceLoader.h"
#include "master/MasterDataManager.h"
#include "meta/BgmManager.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "presentation/art/BattleCharaFigure.h"
#include "presentation/art/EnemyFigure.h"
#include "presentation/art/FieldScenery.h"
#include "presentation/camerawork/CameraWorkObject.h"
#include "presentation/sound/SoundManager.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

using Loam::AssetBundle::AssetBundleConfig;
using Loam::AssetBundle::AssetBundleException;
using Loam::AssetBundle::AssetBundleUtil;
using Loam::AssetBundle::AssetLoader;
using Loam::AssetBundle::AssetLoaderFromWebRequest;
using Loam::AssetBundle::ErrorType;
using Loam::AssetBundle::LoadType;

// Adds a log search to the headless fixture. The ResourceLoader calls in these tests pass a
// completion callback but no error callback, so a failed load shows up in the log and in the
// callback staying silent.
class ResourceLoaderTest : public Testing::HeadlessTest {
protected:
    // Matches a substring, so whatever the log puts around the text does not matter. An older line
    // counts as well, which is why tests that look for a failure call Log::ClearRecent before they
    // start the load.
    bool Logged(const std::string& text) {
        for (const auto& line : Log::Recent()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

// PathOf puts the name where the format wants it, which need not be at the end: "Hiyori" becomes
// "BattleCharacter/HiyoriImage" for the image record and "BattleCharacter/Hiyori" for the template
// beside it.
TEST(ResourceLoaderPaths, EachKindFormatsItsResourceName) {
    const struct {
        const char* format;
        const char* path;
    } cases[] = {
        {ResourceLoader::BattleCharacterAssetNameFormat, "BattleCharacter/Hiyori"},
        {ResourceLoader::BattleCharacterImageAssetNameFormat, "BattleCharacter/HiyoriImage"},
        {ResourceLoader::SupportCharacterInfoNameFormat, "SupportCharacter/Hiyori"},
        {ResourceLoader::EnemyControllerNameFormat, "Enemy/Hiyori"},
        {ResourceLoader::ExpeditionPlaceThumbnailNameFormat, "ExpeditionPlaceThumbnail/Hiyori"},
        {ResourceLoader::ExpeditionPlaceInfoAssetNameFormat, "ExpeditionPlace/Hiyori"},
        {ResourceLoader::ItemInfoAssetNameFormat, "Item/Hiyori"},
        {ResourceLoader::BgmAssetNameFormat, "Bgm/Hiyori"},
        {ResourceLoader::SuppressionEnemyInfoAssetNameFormat, "SuppressionEnemy/Hiyori"},
        {ResourceLoader::FieldAssetNameFormat, "Field/Hiyori"},
        {ResourceLoader::FieldThumbnailAssetNameFormat, "FieldThumbnail/Hiyori"},
        {ResourceLoader::TitleBgAssetNameFormat, "TitleBg/Hiyori"},
    };
    for (const auto& c : cases) EXPECT_EQ(ResourceLoader::PathOf(c.format, "Hiyori"), c.path);
}

// The last row casts 9 to ErrorType and expects the same general text as None, so a value without
// a message of its own still gives the user something to read.
TEST(AssetBundleExceptionMessages, EachKindHasItsMessage) {
    const struct {
        ErrorType type;
        const char* message;
    } cases[] = {
        {ErrorType::None, "リソース取得時にエラーが発生しました"},
        {ErrorType::NotFound, "リソースが見つかりません"},
        {ErrorType::Null, "リソースの取得に失敗しました"},
        {ErrorType::Timeout, "リソース取得がタイムアウトしました"},
        {ErrorType::NotConnected, "接続されていません"},
        {static_cast<ErrorType>(9), "リソース取得時にエラーが発生しました"},
    };
    for (const auto& c : cases) EXPECT_EQ(AssetBundleException(c.type).Message(), c.message);
}

// The two checks straight after the call pin down the order callers rely on: the request is
// pending, and the callback has not run. The frames run further down are what deliver the asset.
TEST_F(ResourceLoaderTest, AnAssetArrivesOnALaterFrameWhileTheLoaderReportsLoading) {
    std::optional<ItemInfoAsset> icon;
    ResourceLoader::LoadItemInfo("ItemCrystal", [&](const ItemInfoAsset& asset) { icon = asset; });
    EXPECT_FALSE(icon.has_value()) << "never inside the call";
    EXPECT_TRUE(AssetLoader::IsLoading());
    int completions = 0;
    Owner owner;
    // The observer joins while the load is already pending and must still hear of its end. The
    // owner is declared after the counter, so it is destroyed first and does not outlive what the
    // callback refers to.
    AssetLoader::LoadCompletedAsObservable(owner, [&] { ++completions; });
    Rt().RunFrames(3);
    ASSERT_TRUE(icon.has_value());
    EXPECT_NE(icon->iconSprite, 0u);
    EXPECT_FALSE(AssetLoader::IsLoading());
    EXPECT_EQ(completions, 1) << "once, not every idle frame";
}

// Three ways to fail share one run: a name with no record, an empty name, and a path that exists
// but holds another type. The shared flag must stay false for the lot.
TEST_F(ResourceLoaderTest, MissingOrMistypedContentEndsInTheLoadersErrorAndNoCallback) {
    Log::ClearRecent();
    bool called = false;
    ResourceLoader::LoadItemInfo("ItemNoSuchThing", [&](const ItemInfoAsset&) { called = true; });
    ResourceLoader::LoadSuppressionEnemyInfo("", [&](const SuppressionEnemyAsset&) { called = true; });
    // This load goes to AssetLoader directly because that call takes an error callback, which lets
    // the test inspect the exception itself and not just its log line.
    std::optional<AssetBundleException> failure;
    // A field's scenery asked for as its thumbnail record is not that record.
    AssetLoader::LoadAsObservable<FieldInfoAsset>(
        "Field/FieldLanternHill", false, nullptr, [&](std::shared_ptr<const FieldInfoAsset>) { called = true; },
        [&](const AssetBundleException& e) { failure = e; });
    Rt().RunFrames(3);
    EXPECT_FALSE(called);
    ASSERT_TRUE(failure.has_value());
    // Asking for the wrong type is reported as Null, not NotFound, just like the missing item in
    // the log check below.
    EXPECT_EQ(failure->Type(), ErrorType::Null);
    EXPECT_EQ(failure->Message(), "リソースの取得に失敗しました");
    EXPECT_TRUE(Logged("<color=red>Null: Item/ItemNoSuchThing</color>"));
    EXPECT_TRUE(Logged("<color=red>Null: Field/FieldLanternHill</color>"));
    EXPECT_FALSE(AssetLoader::IsLoading()) << "failed loads are not pending for ever";
}

// A separate asset name is joined to the bundle name with a slash, so "FieldThumbnail" and
// "FieldLanternHill" find the record at "FieldThumbnail/FieldLanternHill". The built-in content
// compares case, so the lower-cased path fails, although bundle names are themselves lower case.
TEST_F(ResourceLoaderTest, PathsAreExactAndAnExplicitAssetNameJoinsTheBundle) {
    std::optional<FieldInfoAsset> joined;
    std::optional<ErrorType> lowerCased;
    AssetLoader::LoadAsObservable<FieldInfoAsset>(
        "FieldThumbnail", "FieldLanternHill", false, nullptr,
        [&](std::shared_ptr<const FieldInfoAsset> asset) { joined = *asset; }, [](const AssetBundleException&) {});
    AssetLoader::LoadAsObservable<FieldInfoAsset>(
        "fieldthumbnail/fieldlanternhill", false, nullptr, [](std::shared_ptr<const FieldInfoAsset>) {},
        [&](const AssetBundleException& e) { lowerCased = e.Type(); });
    Rt().RunFrames(3);
    ASSERT_TRUE(joined.has_value());
    EXPECT_NE(joined->thumbnailSprite, 0u);
    // An empty optional is not equal to a value, so this also fails if the lower-cased load
    // succeeded or did not answer at all.
    EXPECT_EQ(lowerCased, ErrorType::Null);
}

// Both requests are queued before a frame runs. They use the same name but different formats, so
// neither may answer with the other's record.
TEST_F(ResourceLoaderTest, ACharactersTemplateAndItsImagesLoadUnderOneName) {
    std::optional<BattleCharaTemplate> chara;
    std::optional<BattleCharaImageAsset> image;
    ResourceLoader::LoadBattleCharaController("Hiyori", [&](const BattleCharaTemplate& t) { chara = t; });
    ResourceLoader::LoadBattleCharaImageInfo("Hiyori", [&](const BattleCharaImageAsset& i) { image = i; });
    Rt().RunFrames(3);
    ASSERT_TRUE(chara.has_value());
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(chara->charaId, 1);
    EXPECT_NE(image->cutinSprite, 0u);
    // Compares texture ids, not pixels: the image record and the template must refer to one
    // registered picture, not to two copies of it.
    EXPECT_EQ(image->cutinSprite, chara->battleCharaInfo.battleCharaImageInfo.cutinSprite);
    EXPECT_NE(chara->battleCharaInfo.skillCameraWork, nullptr);
    EXPECT_NE(chara->battleCharaInfo.specialSkillCameraWork, nullptr);
    EXPECT_NE(chara->Instantiate(), nullptr);
}

// Where the content comes from: built into the program, or the packed bundles from a data folder or
// from a server on a free loopback port.
enum class Source { BuiltIn, DataFolder, Server };

class ResourceLoaderSources : public ResourceLoaderTest, public ::testing::WithParamInterface<Source> {
protected:
    // BuiltIn returns early and keeps the loader as the base fixture left it. For the other two,
    // the order matters: files or server content first, then the configuration, then Initialize,
    // which has to find the bundles already in place.
    void SetUp() override {
        ResourceLoaderTest::SetUp();
        if (GetParam() == Source::BuiltIn) return;
        AssetBundleConfig config;
        config.timeOutSeconds = 5;
        // These settings have to agree with how the bundles are packed: the hash is part of the
        // file name, "1" is the folder between AssetBundles and Linux, and the files end in
        // ".bundle". A change to the packing needs the same change here.
        config.isAppendHashName = true;
        config.defaultAssetVersion = "1";
        config.filenameExtension = ".bundle";
        if (GetParam() == Source::DataFolder) {
            config.loadType = LoadType::StreamingAssets;
            Testing::CopyPackedBundles(folder_.Path());
            AssetBundleUtil::SetStreamingAssetsPath(folder_.Path().string());
        } else {
            config.loadType = LoadType::Network;
            config.defaultServerAddress = server_.Address();
            Testing::ServePackedBundles(server_);
            // Downloads are cached inside the fixture's own temporary folder, which is a member
            // and so lasts until the test is over.
            AssetLoaderFromWebRequest::SetCacheFolder(folder_.Path() / "cache");
        }
        AssetLoader::SetConfig(config);
        // A bundle the manifest does not list fails to download; skipping it keeps the back-end for the rest.
        AssetLoader::AddRetryHandlingEvent([](const AssetBundleException&, auto, auto, auto ignore) { ignore(); });
        bool ready = false;
        // FAIL returns from the lambda, not from SetUp. After an error the wait below runs out its
        // rounds with ready still false, and the assertion around it is what ends SetUp. That wait
        // also keeps ready alive while the callback may still write to it.
        AssetLoader::Initialize([&] { ready = true; }, [](const AssetBundleException& e) { FAIL() << e.Message(); });
        ASSERT_TRUE(Wait([&] { return ready; }));
    }
    // The retry handler is registered on AssetLoader, not on the fixture, so it has to be taken
    // off here or it would carry over to the next test. This runs for BuiltIn too, where SetUp
    // added none.
    void TearDown() override {
        AssetLoader::RemoveRetryHandlingEvent();
        ResourceLoaderTest::TearDown();
    }
    // Frames until done holds; bundles fetched on other threads get a little real time between them.
    bool Wait(const std::function<bool()>& done) {
        // The condition is tested before each frame, so one that already holds costs no frame.
        // With the 1 ms sleep, 3000 rounds give the bundle sources at least about three seconds;
        // built-in content needs no real time and skips the sleep.
        for (int i = 0; i < 3000; ++i) {
            if (done()) return true;
            Rt().RunFrames(1);
            if (GetParam() != Source::BuiltIn) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Looks once more, because the frame run in the last round may have been the one that met
        // the condition.
        return done();
    }

    // Members are destroyed in reverse order, so the server goes before the folder. Both are
    // constructed for BuiltIn as well, which uses neither.
    Testing::TempDir folder_;
    Testing::BundleServer server_;
};

// The name generator makes a failing case end in "DataFolder" or "Server" instead of a bare index.
// The return after the switch is there for a value outside the enumeration.
INSTANTIATE_TEST_SUITE_P(Sources, ResourceLoaderSources,
                         ::testing::Values(Source::BuiltIn, Source::DataFolder, Source::Server), [](const auto& param) {
                             switch (param.param) {
                                 case Source::BuiltIn:
                                     return std::string("BuiltIn");
                                 case Source::DataFolder:
                                     return std::string("DataFolder");
                                 case Source::Server:
                                     return std::string("Server");
                             }
                             return std::string();
                         });

// Every record of the master tables has its content under each of the twelve paths, each asset real
// (a picture registered, a figure that builds, a clip) and each record's picture its own; an unknown
// name answers nothing.
TEST_P(ResourceLoaderSources, EveryRecordHasItsContentUnderEachPath) {
    using Master::MasterDataManager;
    const auto& master = MasterDataManager::Instance();
    // Works for any table whose rows offer ResourceName, so the expected names come from the
    // master data and a new record is covered without touching this test.
    auto names = [](const auto& table) {
        std::vector<std::string> list;
        for (const auto& row : table.param) list.push_back(row.ResourceName());
        return list;
    };
    // What a load delivered: whether the asset is real, and its picture (0 where it has none).
    struct Answer {
        bool real = false;
        Render::TextureId picture = 0;
    };
    using Loader = std::function<void(const std::string&, std::function<void(Answer)>)>;
    // Hides the differing asset types behind one signature so that the kinds fit in a single
    // table. The generic inner callback takes whatever type the load delivers, and judge reduces
    // it to an Answer. Both judge and done are captured by value because the callback runs on a
    // later frame, after this wrapper has returned.
    auto kind = [](auto load, auto judge) -> Loader {
        return [load, judge](const std::string& name, std::function<void(Answer)> done) {
            load(name, [judge, done](const auto& asset) { done(judge(asset)); });
        };
    };
    const struct {
        const char* format;
        std::vector<std::string> names;
        Loader load;
        // Set where the judge returns a texture id; those ids must then be non-zero and differ
        // between records. The kinds marked false return 0 as their picture and are judged by real
        // alone.
        bool ownPicture;
    } kinds[] = {
        {ResourceLoader::BattleCharacterAssetNameFormat, names(master.BattleCharaMaster()),
         kind(ResourceLoader::LoadBattleCharaController,
              [](const BattleCharaTemplate& t) {
                  // Having a record is not enough: it must have an id, build a figure and bring
                  // both camera sequences. The normal face serves as the picture that has to be
                  // unique.
                  return Answer{t.charaId != 0 && t.Instantiate() != nullptr && t.battleCharaInfo.skillCameraWork &&
                                    t.battleCharaInfo.specialSkillCameraWork,
                                t.battleCharaInfo.normalFaceTexture};
              }),
         true},
        {ResourceLoader::BattleCharacterImageAssetNameFormat, names(master.BattleCharaMaster()),
         kind(ResourceLoader::LoadBattleCharaImageInfo,
              [](const BattleCharaImageAsset& a) {
                  return Answer{a.iconSprite != 0, a.cutinSprite};
              }),
         true},
        {ResourceLoader::SupportCharacterInfoNameFormat, names(master.SupportCharaMaster()),
         kind(ResourceLoader::LoadSupportCharaInfo,
              [](const SupportCharaInfoAsset& a) {
                  return Answer{a.iconSprite != 0, a.charaSprite};
              }),
         true},
        {ResourceLoader::EnemyControllerNameFormat, names(master.EnemyMaster()),
         kind(ResourceLoader::LoadEnemyController,
              [](const EnemyTemplate& e) {
                  return Answer{e.enemyId != 0 && e.Instantiate(1, false) != nullptr, 0};
              }),
         false},
        {ResourceLoader::ExpeditionPlaceThumbnailNameFormat, names(master.ExpeditionPlaceMaster()),
         kind(ResourceLoader::LoadExpeditionPlaceThumbnail,
              [](const ExpeditionPlaceThumbnailAsset& a) {
                  // The thumbnail here is a callable that paints into a frame, not a texture id,
                  // so there is no id to compare between places.
                  return Answer{a.thumbnailSprite != nullptr, 0};
              }),
         false},
        {ResourceLoader::ExpeditionPlaceInfoAssetNameFormat, names(master.ExpeditionPlaceMaster()),
         kind(ResourceLoader::LoadExpeditionPlaceInfo,
              [](const ExpeditionPlaceAsset& a) {
                  return Answer{a.bgSprite != nullptr, 0};
              }),
         false},
        {ResourceLoader::ItemInfoAssetNameFormat, names(master.ItemMaster()),
         kind(ResourceLoader::LoadItemInfo,
              [](const ItemInfoAsset& a) {
                  // Real is simply true because ownPicture below already demands a non-zero icon.
                  return Answer{true, a.iconSprite};
              }),
         true},
        {ResourceLoader::BgmAssetNameFormat, names(master.BgmMaster()),
         kind(ResourceLoader::LoadBgm,
              [](const BgmDataAsset& a) {
                  // The end must lie beyond the intro, or there would be nothing to loop: an intro
                  // of 10 with an end of 10 is rejected.
                  return Answer{a.bgm != nullptr && a.endLength > a.introLength, 0};
              }),
         false},
        {ResourceLoader::SuppressionEnemyInfoAssetNameFormat, names(master.SuppressionEnemyMaster()),
         kind(ResourceLoader::LoadSuppressionEnemyInfo,
              [](const SuppressionEnemyAsset& a) {
                  return Answer{true, a.thumbnailSprite};
              }),
         true},
        {ResourceLoader::FieldAssetNameFormat, names(master.FieldMaster()),
         kind(ResourceLoader::LoadField,
              [](const FieldTemplate& f) {
                  return Answer{f.fieldId != 0 && f.Instantiate() != nullptr, 0};
              }),
         false},
        {ResourceLoader::FieldThumbnailAssetNameFormat, names(master.FieldMaster()),
         kind(ResourceLoader::LoadFieldThumbnail,
              [](const FieldInfoAsset& a) {
                  return Answer{true, a.thumbnailSprite};
              }),
         true},
        {ResourceLoader::TitleBgAssetNameFormat, names(master.TitleMaster()),
         kind(ResourceLoader::LoadTitleBg,
              [](const TitleBgAsset& a) {
                  return Answer{true, a.bgSprite};
              }),
         true},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.format);
        // With no names, the wait and the loops below would succeed without checking anything, so
        // an empty table has to fail here.
        ASSERT_FALSE(k.names.empty());
        Log::ClearRecent();
        // The slots are sized up front and filled by index, so answers may arrive in a different
        // order from the requests. The index is captured by value because the loop has moved on by
        // the time a callback runs.
        std::vector<std::optional<Answer>> answers(k.names.size());
        for (size_t i = 0; i < k.names.size(); ++i) {
            k.load(k.names[i], [&answers, i](Answer a) { answers[i] = a; });
        }
        bool unknownAnswered = false;
        // Sent together with the valid names, so a refused load is also shown not to hold up the
        // others.
        k.load("NoSuchRecord", [&](Answer) { unknownAnswered = true; });
        ASSERT_TRUE(Wait([&] {
            return std::all_of(answers.begin(), answers.end(), [](const auto& a) { return a.has_value(); });
        })) << "every record answered";
        Rt().RunFrames(2);
        // The set drops repeats: three records with pictures 5, 5 and 8 leave two entries against
        // three names, and the size check below fails.
        std::set<Render::TextureId> pictures;
        for (size_t i = 0; i < k.names.size(); ++i) {
            ASSERT_TRUE(answers[i].has_value()) << k.names[i];
            EXPECT_TRUE(answers[i]->real) << k.names[i];
            if (k.ownPicture) {
                EXPECT_NE(answers[i]->picture, 0u) << k.names[i];
                pictures.insert(answers[i]->picture);
            }
        }
        if (k.ownPicture) {
            EXPECT_EQ(pictures.size(), k.names.size()) << "a picture of its own for each record";
        }
        // The folder and the server have no bundle of that name, so it is skipped.
        const std::string unknown = ResourceLoader::PathOf(k.format, "NoSuchRecord");
        // The built-in content logs the path as it was asked for, while bundles are looked up by
        // lower-cased name. For items that means "Null: Item/NoSuchRecord" against "Ignore:
        // item/nosuchrecord".
        const std::string refused =
            GetParam() == Source::BuiltIn ? "Null: " + unknown : "Ignore: " + Loam::AssetBundle::ToLower(unknown);
        // The refusal may come later than the valid answers, so it gets a wait of its own. The
        // check that the callback stayed silent follows it, since before the refusal that silence
        // would prove nothing.
        EXPECT_TRUE(Wait([&] { return Logged(refused); })) << refused;
        EXPECT_FALSE(unknownAnswered);
    }
}

// The packed bundles stand in for the built-in content: the same pixels, looks, sequences and music.
class PackedContentSources : public ResourceLoaderSources {
protected:
    // Asks BuiltInAssets directly, past the configured loader, so the reference copy is available
    // while the loader itself reads bundles. A separate flag marks the answer because a failed
    // load answers too, with nothing in it. The result can be null, so callers assert it before
    // use.
    template <class T>
    std::shared_ptr<const T> BuiltIn(const std::string& path) {
        std::shared_ptr<const T> asset;
        bool answered = false;
        Loam::AssetBundle::BuiltInAssets::Load(path, [&](std::optional<Loam::AssetBundle::LoadedAsset> loaded) {
            answered = true;
            if (loaded) asset = loaded->As<T>();
        });
        EXPECT_TRUE(Wait([&] { return answered; })) << path;
        return asset;
    }
    // Goes through the ResourceLoader function the game calls, so path formatting and the bundle
    // back-end are both exercised. On a timeout it records a failure and returns an empty
    // optional; callers must assert before they dereference it.
    template <class T>
    std::optional<T> Packed(void (*load)(const std::string&, ResourceLoader::Completed<T>), const std::string& name) {
        std::optional<T> asset;
        load(name, [&](const T& loaded) { asset = loaded; });
        EXPECT_TRUE(Wait([&] { return asset.has_value(); })) << name;
        return asset;
    }
    // Reads the texture back from the software renderer. A failed read is recorded here and yields
    // an empty picture, so two failed reads may compare equal, but the test has failed by then.
    Render::TextureData Pixels(Render::TextureId texture) {
        auto pixels = Rt().Headless()->Software().Texture(texture);
        EXPECT_TRUE(pixels) << pixels.error();
        return pixels ? *pixels : Render::TextureData{};
    }
    // The two ids name separate textures, so the comparison is by size and content. Wrapping the
    // pixel comparison in EXPECT_TRUE keeps the pixel data out of the failure message.
    void ExpectSamePicture(Render::TextureId packed, Render::TextureId builtIn, const std::string& what) {
        const auto a = Pixels(packed), b = Pixels(builtIn);
        EXPECT_EQ(a.width, b.width) << what;
        EXPECT_EQ(a.height, b.height) << what;
        EXPECT_TRUE(a.rgba == b.rgba) << what << ": the same pixels";
    }
};

// BuiltIn is left out because it would compare the content with itself. The tests of the parent
// suite are not repeated for this one; it borrows their fixture only.
INSTANTIATE_TEST_SUITE_P(Bundles, PackedContentSources, ::testing::Values(Source::DataFolder, Source::Server),
                         [](const auto& param) {
                             return std::string(param.param == Source::DataFolder ? "DataFolder" : "Server");
                         });

TEST_P(PackedContentSources, ACharacterComesWithTheBuiltInFacesImagesLookAndSequences) {
    const auto chara = Packed(ResourceLoader::LoadBattleCharaController, "Mirte");
    const auto builtIn = BuiltIn<BattleCharaTemplate>("BattleCharacter/Mirte");
    ASSERT_TRUE(chara && builtIn);
    const BattleCharaInfoAsset& a = chara->battleCharaInfo;
    const BattleCharaInfoAsset& b = builtIn->battleCharaInfo;
    EXPECT_EQ(chara->charaId, builtIn->charaId);
    EXPECT_EQ(a.name, "Mirte");
    ExpectSamePicture(a.normalFaceTexture, b.normalFaceTexture, "normal face");
    ExpectSamePicture(a.attackFaceTexture, b.attackFaceTexture, "attack face");
    // Must stop the test on a mismatch, because the loop below indexes both lists by the length of
    // the first.
    ASSERT_EQ(a.faceTextureList.size(), b.faceTextureList.size());
    for (size_t i = 0; i < a.faceTextureList.size(); ++i) {
        EXPECT_EQ(a.faceTextureList[i].Name, b.faceTextureList[i].Name);
        ExpectSamePicture(a.faceTextureList[i].FaceTexture, b.faceTextureList[i].FaceTexture,
                          b.faceTextureList[i].Name);
    }
    ExpectSamePicture(a.battleCharaImageInfo.cutinSprite, b.battleCharaImageInfo.cutinSprite, "cut-in");
    ExpectSamePicture(a.battleCharaImageInfo.iconSprite, b.battleCharaImageInfo.iconSprite, "icon");
    EXPECT_EQ(a.battleCharaImageInfo.cutinBgColor, b.battleCharaImageInfo.cutinBgColor);
    EXPECT_EQ(a.battleCharaImageInfo.charaIllustBgColor, b.battleCharaImageInfo.charaIllustBgColor);
    // Pointers to members let the same checks run on the skill and the special skill sequence, for
    // both the packed and the built-in record.
    for (auto sequence : {&BattleCharaInfoAsset::skillCameraWork, &BattleCharaInfoAsset::specialSkillCameraWork}) {
        ASSERT_NE(a.*sequence, nullptr);
        EXPECT_EQ((a.*sequence)->cameraWorkLength, (b.*sequence)->cameraWorkLength);
        EXPECT_EQ((a.*sequence)->cameraWorkList.size(), (b.*sequence)->cameraWorkList.size());
    }
    // Figures are built from both templates, since the look is what Instantiate makes of the
    // record, not a field that could be compared beforehand.
    const auto figure = chara->Instantiate();
    const auto builtInFigure = builtIn->Instantiate();
    EXPECT_EQ(figure->Look().hair, builtInFigure->Look().hair);
    EXPECT_EQ(figure->Look().hairStyle, builtInFigure->Look().hairStyle);
    EXPECT_EQ(figure->Look().attackEffect, builtInFigure->Look().attackEffect);
    EXPECT_EQ(figure->Name(), builtInFigure->Name());
}

TEST_P(PackedContentSources, PicturesSupportsEnemiesAndFieldsAreTheBuiltInOnes) {
    const auto item = Packed(ResourceLoader::LoadItemInfo, "ItemCrystal");
    const auto builtInItem = BuiltIn<ItemInfoAsset>("Item/ItemCrystal");
    ASSERT_TRUE(item && builtInItem);
    ExpectSamePicture(item->iconSprite, builtInItem->iconSprite, "item icon");
    // Every screen asks again; the picture is made once per bundle, not once per request.
    const auto again = Packed(ResourceLoader::LoadItemInfo, "ItemCrystal");
    ASSERT_TRUE(again);
    // Compares ids, unlike the picture checks around it: equal pixels would also pass if the
    // second request had made a new texture.
    EXPECT_EQ(again->iconSprite, item->iconSprite);

    const auto support = Packed(ResourceLoader::LoadSupportCharaInfo, "SupHonori");
    const auto builtInSupport = BuiltIn<SupportCharaInfoAsset>("SupportCharacter/SupHonori");
    ASSERT_TRUE(support && builtInSupport);
    ExpectSamePicture(support->charaSprite, builtInSupport->charaSprite, "support picture");
    EXPECT_EQ(support->bgColor, builtInSupport->bgColor);

    const auto field = Packed(ResourceLoader::LoadFieldThumbnail, "FieldLanternHill");
    const auto builtInField = BuiltIn<FieldInfoAsset>("FieldThumbnail/FieldLanternHill");
    ASSERT_TRUE(field && builtInField);
    ExpectSamePicture(field->thumbnailSprite, builtInField->thumbnailSprite, "field thumbnail");

    const auto enemy = Packed(ResourceLoader::LoadEnemyController, "EnemyCottonSheep");
    const auto builtInEnemy = BuiltIn<EnemyTemplate>("Enemy/EnemyCottonSheep");
    ASSERT_TRUE(enemy && builtInEnemy);
    // Uses other arguments than the table test, which builds enemies with 1 and false, so both
    // sets are tried on the packed templates.
    const auto boss = enemy->Instantiate(2, true);
    const auto builtInBoss = builtInEnemy->Instantiate(2, true);
    EXPECT_EQ(boss->Species(), builtInBoss->Species());
    EXPECT_EQ(boss->Element(), builtInBoss->Element());
    EXPECT_EQ(boss->IsFlying(), builtInBoss->IsFlying());
    EXPECT_FLOAT_EQ(boss->Height(), builtInBoss->Height());

    const auto scenery = Packed(ResourceLoader::LoadField, "FieldLanternHill");
    ASSERT_TRUE(scenery);
    EXPECT_EQ(scenery->Instantiate()->Name(), "FieldLanternHill");
}

// A place's painting from the bundles has the pixels of a HiDPI (2×) window, where the text beside it is
// rasterised at two pixels a design unit too.
TEST_P(PackedContentSources, APlacePaintingHasTwoPixelsADesignUnit) {
    const auto place = Packed(ResourceLoader::LoadExpeditionPlaceInfo, "PlaceBellBamboo");
    const auto thumbnail = Packed(ResourceLoader::LoadExpeditionPlaceThumbnail, "PlaceBellBamboo");
    ASSERT_TRUE(place && thumbnail && place->bgSprite && thumbnail->thumbnailSprite);
    UI::Node root("Root");
    auto& placeFrame = root.Add<UI::Image>("Place");
    // The painting is a callable that fills the image it is given, so it needs a real UI node, and
    // the texture can be read from the frame only after this call.
    place->bgSprite(placeFrame);
    auto& thumbnailFrame = root.Add<UI::Image>("Thumbnail");
    thumbnail->thumbnailSprite(thumbnailFrame);
    // At two pixels a unit, 1340 by 580 is a place of 670 by 290 design units, and 1360 by 360 is
    // a thumbnail of 680 by 180.
    for (const auto& [frame, width, height] : {std::tuple{&placeFrame, 1340, 580}, {&thumbnailFrame, 1360, 360}}) {
        const auto pixels = Pixels(frame->Texture());
        EXPECT_EQ(pixels.width, width) << frame->Name();
        EXPECT_EQ(pixels.height, height) << frame->Name();
    }
}

TEST_P(PackedContentSources, ATrackPlaysFromTheBundles) {
    const auto* row = Master::MasterDataManager::Instance().GetBgmMasterById(3);
    ASSERT_NE(row, nullptr);
    const auto track = Packed(ResourceLoader::LoadBgm, row->ResourceName());
    const auto builtIn = BuiltIn<BgmDataAsset>("Bgm/" + row->ResourceName());
    ASSERT_TRUE(track && builtIn);
    EXPECT_EQ(track->introLength, builtIn->introLength);
    EXPECT_EQ(track->endLength, builtIn->endLength);
    EXPECT_EQ(track->volume, builtIn->volume);
    ASSERT_NE(track->bgm, nullptr);
    EXPECT_EQ(track->bgm->Frames(), builtIn->bgm->Frames());
    // Its bundle stays loaded for the run; the decoded samples go when nothing plays them.
    const auto& entries =
        dynamic_cast<Loam::AssetBundle::AssetLoaderFromBundles&>(AssetLoader::Loader()).CachedAssetList();
    // The cache is keyed by the lower-cased catalogue path, so a row named "BgmSunnyMarch" would
    // be found as "bgm/bgmsunnymarch".
    const std::string bundle = "bgm/" + Loam::AssetBundle::ToLower(row->ResourceName());
    const auto entry =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e->AssetBundleName == bundle; });
    ASSERT_NE(entry, entries.end());
    // The entry exists but holds no made asset, even though track still has the clip. Were the
    // bundle to keep it, the samples would stay in memory for as long as the bundle does.
    EXPECT_TRUE((*entry)->madeAssets.empty()) << "a track is not kept by its bundle";

    // Chosen as the player chooses it: through the music manager, which loads it by its catalogue path.
    SoundManager::Instance().Initialize();
    // Takes the record's id, not its resource name, so the lookup in the master data is part of
    // what is tested. The data arrives some frames later, hence the wait.
    CommonLibrary::BgmManager::Instance().PlayBgm(row->Id());
    ASSERT_TRUE(Wait([&] { return SoundManager::Instance().PlayingBgmData() != nullptr; }));
    const BgmDataAsset* playing = SoundManager::Instance().PlayingBgmData();
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->name, row->ResourceName());
    // Having the data is not yet playing: after thirty more frames the channel must exist and
    // still be running.
    Rt().RunFrames(30);
    SoundChannel* channel = SoundManager::Instance().CurrentBgmChannel();
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->IsPlaying());
}

// The ids are plain numbers, so no renderer or fixture is needed. 7 stands for the normal face and
// is the answer whenever the name is not in the list; 13 must not come back, because the earlier
// "Smile" wins.
TEST(BattleCharaInfoAssetFaces, ANamedFaceOrTheNormalOne) {
    BattleCharaInfoAsset info;
    info.normalFaceTexture = 7;
    EXPECT_EQ(info.GetFaceTextureByName("Smile"), 7u) << "no list";
    info.faceTextureList = {{"Smile", 11}, {"Wink", 12}, {"Smile", 13}};
    EXPECT_EQ(info.GetFaceTextureByName("Smile"), 11u) << "the first of that name";
    EXPECT_EQ(info.GetFaceTextureByName("Wink"), 12u);
    EXPECT_EQ(info.GetFaceTextureByName("smile"), 7u) << "names match exactly";
    EXPECT_EQ(info.GetFaceTextureByName("Moonwalk"), 7u);
}

TEST_F(ResourceLoaderTest, AMusicRecordCarriesItsLoopAndAClipLongEnoughForIt) {
    std::optional<BgmDataAsset> track;
    ResourceLoader::LoadBgm("BgmSunnyMarch", [&](const BgmDataAsset& t) { track = t; });
    // The unknown tune is requested beside a valid one. It must neither call back nor leave the
    // loader reporting a load in progress.
    bool unknownCalled = false;
    ResourceLoader::LoadBgm("BgmNoSuchTune", [&](const BgmDataAsset&) { unknownCalled = true; });
    Rt().RunFrames(3);
    ASSERT_TRUE(track.has_value());
    EXPECT_EQ(track->name, "BgmSunnyMarch");
    EXPECT_GT(track->endLength, track->introLength);
    ASSERT_NE(track->bgm, nullptr);
    EXPECT_FALSE(unknownCalled);
    EXPECT_FALSE(AssetLoader::IsLoading());
}

TEST_F(ResourceLoaderTest, SupportEnemyPlaceAndFieldContentLoads) {
    // Each callback adds 1 if its content is usable and 0 if not, so 5 means that the five loads
    // arrived and passed. A lower total does not tell a missing answer from an unusable one.
    int loaded = 0;
    ResourceLoader::LoadSupportCharaInfo("SupHonori",
                                         [&](const SupportCharaInfoAsset& a) { loaded += a.charaSprite != 0; });
    ResourceLoader::LoadEnemyController("EnemyCottonSheep", [&](const EnemyTemplate& e) { loaded += e.enemyId == 1; });
    ResourceLoader::LoadExpeditionPlaceInfo("PlaceMossyMill",
                                            [&](const ExpeditionPlaceAsset& a) { loaded += a.bgSprite != nullptr; });
    ResourceLoader::LoadExpeditionPlaceThumbnail(
        "PlaceMossyMill", [&](const ExpeditionPlaceThumbnailAsset& a) { loaded += a.thumbnailSprite != nullptr; });
    ResourceLoader::LoadField("FieldLanternHill",
                              [&](const FieldTemplate& f) { loaded += f.Instantiate() != nullptr; });
    Rt().RunFrames(3);
    EXPECT_EQ(loaded, 5);
}

}  // namespace
}  // namespace Velmora
