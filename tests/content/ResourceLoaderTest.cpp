// The resource catalogue over the built-in content: each kind's path, assets that arrive on a later
// frame, missing or mistyped content that ends in the loader's error and leaves the caller untouched,
// and the failure messages the loader reports.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/AssetLoader.h"
#include "content/ResourceLoader.h"
#include "master/MasterDataManager.h"
#include "presentation/art/EnemyFigure.h"
#include "platform/Log.h"
#include "presentation/art/BattleCharaFigure.h"
#include "presentation/art/FieldScenery.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

using Loam::AssetBundle::AssetBundleException;
using Loam::AssetBundle::AssetLoader;
using Loam::AssetBundle::ErrorType;

class ResourceLoaderTest : public Testing::HeadlessTest {
protected:
    bool Logged(const std::string& text) {
        for (const auto& line : Log::Recent()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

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

TEST_F(ResourceLoaderTest, AnAssetArrivesOnALaterFrameWhileTheLoaderReportsLoading) {
    std::optional<ItemInfoAsset> icon;
    ResourceLoader::LoadItemInfo("ItemCrystal", [&](const ItemInfoAsset& asset) { icon = asset; });
    EXPECT_FALSE(icon.has_value()) << "never inside the call";
    EXPECT_TRUE(AssetLoader::IsLoading());
    int completions = 0;
    Owner owner;
    AssetLoader::LoadCompletedAsObservable(owner, [&] { ++completions; });
    Rt().RunFrames(3);
    ASSERT_TRUE(icon.has_value());
    EXPECT_NE(icon->iconSprite, 0u);
    EXPECT_FALSE(AssetLoader::IsLoading());
    EXPECT_EQ(completions, 1) << "once, not every idle frame";
}

TEST_F(ResourceLoaderTest, MissingOrMistypedContentEndsInTheLoadersErrorAndNoCallback) {
    Log::ClearRecent();
    bool called = false;
    ResourceLoader::LoadItemInfo("ItemNoSuchThing", [&](const ItemInfoAsset&) { called = true; });
    ResourceLoader::LoadSuppressionEnemyInfo("", [&](const SuppressionEnemyAsset&) { called = true; });
    std::optional<AssetBundleException> failure;
    // A field's scenery asked for as its thumbnail record is not that record.
    AssetLoader::LoadAsObservable<FieldInfoAsset>(
        "Field/FieldLanternHill", false, nullptr, [&](std::shared_ptr<const FieldInfoAsset>) { called = true; },
        [&](const AssetBundleException& e) { failure = e; });
    Rt().RunFrames(3);
    EXPECT_FALSE(called);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->Type(), ErrorType::Null);
    EXPECT_EQ(failure->Message(), "リソースの取得に失敗しました");
    EXPECT_TRUE(Logged("<color=red>Null: Item/ItemNoSuchThing</color>"));
    EXPECT_TRUE(Logged("<color=red>Null: Field/FieldLanternHill</color>"));
    EXPECT_FALSE(AssetLoader::IsLoading()) << "failed loads are not pending for ever";
}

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
    EXPECT_EQ(lowerCased, ErrorType::Null);
}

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
    EXPECT_EQ(image->cutinSprite, chara->battleCharaInfo.battleCharaImageInfo.cutinSprite);
    EXPECT_NE(chara->battleCharaInfo.skillCameraWork, nullptr);
    EXPECT_NE(chara->battleCharaInfo.specialSkillCameraWork, nullptr);
    EXPECT_NE(chara->Instantiate(), nullptr);
}

// Every record of the master tables has its content under each of the twelve paths, each asset real
// (a picture registered, a figure that builds, a clip) and each record's picture its own; an unknown
// name answers nothing.
TEST_F(ResourceLoaderTest, EveryRecordHasItsContentUnderEachPath) {
    using Master::MasterDataManager;
    const auto& master = MasterDataManager::Instance();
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
    auto kind = [](auto load, auto judge) -> Loader {
        return [load, judge](const std::string& name, std::function<void(Answer)> done) {
            load(name, [judge, done](const auto& asset) { done(judge(asset)); });
        };
    };
    const struct {
        const char* format;
        std::vector<std::string> names;
        Loader load;
        bool ownPicture;
    } kinds[] = {
        {ResourceLoader::BattleCharacterAssetNameFormat, names(master.BattleCharaMaster()),
         kind(ResourceLoader::LoadBattleCharaController,
              [](const BattleCharaTemplate& t) {
                  return Answer{t.charaId != 0 && t.Instantiate() != nullptr && t.battleCharaInfo.skillCameraWork &&
                                    t.battleCharaInfo.specialSkillCameraWork,
                                t.battleCharaInfo.normalFaceTexture};
              }),
         true},
        {ResourceLoader::BattleCharacterImageAssetNameFormat, names(master.BattleCharaMaster()),
         kind(ResourceLoader::LoadBattleCharaImageInfo,
              [](const BattleCharaImageAsset& a) { return Answer{a.iconSprite != 0, a.cutinSprite}; }),
         true},
        {ResourceLoader::SupportCharacterInfoNameFormat, names(master.SupportCharaMaster()),
         kind(ResourceLoader::LoadSupportCharaInfo,
              [](const SupportCharaInfoAsset& a) { return Answer{a.iconSprite != 0, a.charaSprite}; }),
         true},
        {ResourceLoader::EnemyControllerNameFormat, names(master.EnemyMaster()),
         kind(ResourceLoader::LoadEnemyController,
              [](const EnemyTemplate& e) { return Answer{e.enemyId != 0 && e.Instantiate(1, false) != nullptr, 0}; }),
         false},
        {ResourceLoader::ExpeditionPlaceThumbnailNameFormat, names(master.ExpeditionPlaceMaster()),
         kind(ResourceLoader::LoadExpeditionPlaceThumbnail,
              [](const ExpeditionPlaceThumbnailAsset& a) { return Answer{a.thumbnailSprite != nullptr, 0}; }),
         false},
        {ResourceLoader::ExpeditionPlaceInfoAssetNameFormat, names(master.ExpeditionPlaceMaster()),
         kind(ResourceLoader::LoadExpeditionPlaceInfo,
              [](const ExpeditionPlaceAsset& a) { return Answer{a.bgSprite != nullptr, 0}; }),
         false},
        {ResourceLoader::ItemInfoAssetNameFormat, names(master.ItemMaster()),
         kind(ResourceLoader::LoadItemInfo, [](const ItemInfoAsset& a) { return Answer{true, a.iconSprite}; }), true},
        {ResourceLoader::BgmAssetNameFormat, names(master.BgmMaster()),
         kind(ResourceLoader::LoadBgm,
              [](const BgmDataAsset& a) { return Answer{a.bgm != nullptr && a.endLength > a.introLength, 0}; }),
         false},
        {ResourceLoader::SuppressionEnemyInfoAssetNameFormat, names(master.SuppressionEnemyMaster()),
         kind(ResourceLoader::LoadSuppressionEnemyInfo,
              [](const SuppressionEnemyAsset& a) { return Answer{true, a.thumbnailSprite}; }),
         true},
        {ResourceLoader::FieldAssetNameFormat, names(master.FieldMaster()),
         kind(ResourceLoader::LoadField,
              [](const FieldTemplate& f) { return Answer{f.fieldId != 0 && f.Instantiate() != nullptr, 0}; }),
         false},
        {ResourceLoader::FieldThumbnailAssetNameFormat, names(master.FieldMaster()),
         kind(ResourceLoader::LoadFieldThumbnail, [](const FieldInfoAsset& a) { return Answer{true, a.thumbnailSprite}; }),
         true},
        {ResourceLoader::TitleBgAssetNameFormat, names(master.TitleMaster()),
         kind(ResourceLoader::LoadTitleBg, [](const TitleBgAsset& a) { return Answer{true, a.bgSprite}; }), true},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.format);
        ASSERT_FALSE(k.names.empty());
        Log::ClearRecent();
        std::vector<std::optional<Answer>> answers(k.names.size());
        for (size_t i = 0; i < k.names.size(); ++i) {
            k.load(k.names[i], [&answers, i](Answer a) { answers[i] = a; });
        }
        bool unknownAnswered = false;
        k.load("NoSuchRecord", [&](Answer) { unknownAnswered = true; });
        Rt().RunFrames(3);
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
        EXPECT_FALSE(unknownAnswered);
        EXPECT_TRUE(Logged("Null: " + ResourceLoader::PathOf(k.format, "NoSuchRecord")));
    }
}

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
