// The data records of content bundles: what the packer writes reads back the same, a record that is
// broken in any field is refused with that field named, and through the loader a broken record or one
// naming a file its bundle does not hold ends in the loader's error with the reason logged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "PackedBundles.h"
#include "content/AssetBundleUtil.h"
#include "content/AssetLoader.h"
#include "content/BundleArchive.h"
#include "content/BundleRecords.h"
#include "content/MusicLoader.h"
#include "content/ResourceLoader.h"
#include "platform/Log.h"
#include "presentation/art/BattleCharaFigure.h"
#include "support/HeadlessTest.h"

namespace Loam::AssetBundle {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Velmora::Testing::TempDir;

using Velmora::Testing::ReadFile;
// The folder is looked up once, during static initialisation before main. Tests only read from it;
// whatever a test breaks is a copy in its own temporary folder.
const fs::path kPacked = Velmora::Testing::PackedBundles();

// The packed file of a bundle (its name carries its hash).
fs::path PackedFile(const std::string& bundle) {
    // A bundle name is a relative path, so "battlecharacter/hiyori" is searched for in the folder
    // "battlecharacter" under the stem "hiyori_".
    const fs::path folder = kPacked / fs::path(bundle).parent_path();
    // The underscore ends the name. Without it "hiyori" would also match the files of
    // "hiyoriimage".
    const std::string stem = fs::path(bundle).filename().string() + "_";
    for (const auto& item : fs::directory_iterator(folder)) {
        const std::string name = item.path().filename().string();
        // After the stem come 32 characters of hash and the 7 of ".bundle", so the match for
        // "hiyori_" is exactly 7 + 32 + 7 = 46 characters long. The length check drops longer
        // names that merely begin with the same stem.
        if (name.starts_with(stem) && name.size() == stem.size() + 32 + 7) return item.path();
    }
    // No match gives an empty path. A folder that does not exist never gets this far, because
    // directory_iterator throws.
    return {};
}

// Gives the text of one file inside a packed bundle, or "" when the bundle cannot be read or holds
// no such file. Only the unreadable bundle is reported here, so a caller that depends on the file
// has to check for "" itself. EXPECT is used because ASSERT returns without a value and cannot
// stand in a function that returns a string.
std::string PackedRecord(const std::string& bundle, const std::string& asset) {
    auto archive = ReadBundle(ReadFile(PackedFile(bundle)));
    EXPECT_TRUE(archive) << bundle;
    const BundleFile* file = archive ? archive->Find(asset) : nullptr;
    return file != nullptr ? file->content : std::string();
}

// A packed record with one field changed (a path of keys into the object; null removes the field).
std::string Changed(const std::string& record, std::vector<std::string> keys, const json& value) {
    // parse throws on text that is not JSON, so an empty record from PackedRecord ends the test
    // here instead of passing as a broken field.
    json object = json::parse(record);
    json* at = &object;
    // Stops at the parent of the last key. For {"look", "skin"} it steps once, into "look", and
    // "skin" is then set or removed there; a single key makes no step. The list must hold at least
    // one key, since back() is used below.
    for (size_t i = 0; i + 1 < keys.size(); ++i) at = &(*at)[keys[i]];
    // Null is taken as the order to remove, so a field itself cannot be set to null with this
    // helper. A null inside an array, as in [1, null], is passed on as it is.
    if (value.is_null()) {
        at->erase(keys.back());
    } else {
        (*at)[keys.back()] = value;
    }
    // dump writes compact text with the keys in sorted order, so the result may differ from the
    // packed text in layout as well as in the changed field. It is fit for parsing, not for
    // comparing with the original.
    return object.dump();
}

// Every reader on its own record: the error text, or "" when it reads.
using Reader = std::function<std::string(const std::string&)>;
// The record types share no base, only the shape of Parse. Wrapping each one in the same
// std::function lets a single table hold cases for all of them.
template <class Record>
Reader ReaderOf() {
    return [](const std::string& text) {
        auto record = Record::Parse(text);
        return record ? std::string() : record.error();
    };
}

// Parses each packed record and writes it out again, then compares the text byte for byte. A field
// that Parse drops, or that ToJson leaves out or formats differently, shows up as a difference
// even though both would accept the record.
TEST(BundleRecords, WhatThePackerWroteReadsBackTheSame) {
    const struct {
        const char* bundle;
        const char* asset;
        std::function<std::optional<std::string>(const std::string&)> roundTrip;
    } cases[] = {
        {"battlecharacter/hiyori", "Hiyori",
         [](const std::string& t) {
             auto r = CharaInfoRecord::Parse(t);
             return r ? std::optional(r->ToJson()) : std::nullopt;
         }},
        {"battlecharacter/hiyoriimage", "HiyoriImage",
         [](const std::string& t) {
             auto r = CharaImageRecord::Parse(t);
             return r ? std::optional(r->ToJson()) : std::nullopt;
         }},
        {"supportcharacter/suphonori", "SupHonori",
         [](const std::string& t) {
             auto r = SupportInfoRecord::Parse(t);
             return r ? std::optional(r->ToJson()) : std::nullopt;
         }},
        {"enemy/enemycottonsheep", "EnemyCottonSheep",
         [](const std::string& t) {
             auto r = EnemyRecord::Parse(t);
             return r ? std::optional(r->ToJson()) : std::nullopt;
         }},
        {"field/fieldlanternhill", "FieldLanternHill",
         [](const std::string& t) {
             auto r = FieldRecord::Parse(t);
             return r ? std::optional(r->ToJson()) : std::nullopt;
         }},
    };
    for (const auto& c : cases) {
        const std::string packed = PackedRecord(c.bundle, c.asset);
        // Stops on a missing record, so that the comparison below is not blamed for a packing or
        // naming problem.
        ASSERT_FALSE(packed.empty()) << c.bundle;
        // A record that does not parse gives nullopt, which equals no string, so a refusal fails
        // here too.
        EXPECT_EQ(c.roundTrip(packed), packed) << c.bundle;
    }
}

// Starts from records that are whole and breaks them one field at a time, so the error can only
// come from the field that was changed. The texts are compared in full: a reworded message or a
// moved limit has to be changed here as well.
TEST(BundleRecords, ABrokenFieldIsRefusedByName) {
    const std::string chara = PackedRecord("battlecharacter/hiyori", "Hiyori");
    const std::string image = PackedRecord("battlecharacter/hiyoriimage", "HiyoriImage");
    const std::string support = PackedRecord("supportcharacter/suphonori", "SupHonori");
    const std::string enemy = PackedRecord("enemy/enemycottonsheep", "EnemyCottonSheep");
    const std::string field = PackedRecord("field/fieldlanternhill", "FieldLanternHill");
    const std::string music = PackedRecord("bgm/bgmsunnymarch", "BgmSunnyMarch");
    const Reader readChara = ReaderOf<CharaInfoRecord>(), readImage = ReaderOf<CharaImageRecord>(),
                 readSupport = ReaderOf<SupportInfoRecord>(), readEnemy = ReaderOf<EnemyRecord>(),
                 readField = ReaderOf<FieldRecord>();
    // The music record's Parse also takes the track's name, so ReaderOf cannot wrap it. Its errors
    // carry no record kind in front, unlike the others in the table.
    const Reader readMusic = [](const std::string& text) {
        auto record = Velmora::MusicRecord::Parse("BgmSunnyMarch", text);
        return record ? std::string() : record.error();
    };
    // An empty error means the record must be accepted: the untouched ones, and the image record
    // without charaListScale, which is optional where bgColor is not. The extreme numbers check
    // that the range is tested before narrowing: 18446744073709551615 is the largest unsigned
    // 64-bit value and would become -1 as a signed one, and 1e300 is a valid double too large for
    // a float. The music cases check fields against each other, such as a loop that starts at 2 s
    // and ends at 1 s.
    const struct {
        // A reference to one of the readers above, not a copy, so those must stay alive until the
        // loop is done.
        const Reader& read;
        std::string record;
        const char* error;
    } cases[] = {
        {readChara, chara, ""},
        {readChara, "[1, 2]", "character: not a JSON object"},
        {readChara, chara.substr(0, chara.size() / 2), "character: not a JSON object"},
        {readChara, Changed(chara, {"charaId"}, nullptr), "character: charaId is missing"},
        {readChara, Changed(chara, {"charaId"}, "1"), "character: charaId is not a whole number"},
        {readChara, Changed(chara, {"charaId"}, 0), "character: charaId is 0, outside 1–1000000"},
        {readChara, Changed(chara, {"charaId"}, 18446744073709551615ull),
         "character: charaId is 18446744073709551615, outside 1–1000000"},
        {readChara, Changed(chara, {"look", "hairStyle"}, "Afro"),
         "character: hairStyle \"Afro\" is none of the styles"},
        {readChara, Changed(chara, {"look", "skin"}, json::array({1, 1, 1})), "character: skin is not 4 numbers"},
        {readChara, Changed(chara, {"look", "hair"}, json::array({2, 0, 0, 1})), "character: hair has 2, outside 0–1"},
        {readChara, Changed(chara, {"look", "species"}, 7), "character: species is 7, outside 1–6"},
        {readChara, Changed(chara, {"normalFaceTexture"}, "../../etc/passwd"),
         "character: normalFaceTexture \"../../etc/passwd\" is not a plain file name"},
        {readChara, Changed(chara, {"faceTextureList"}, json::array({{{"Name", "Smile"}}})),
         "character: FaceTexture is missing"},
        {readChara, Changed(chara, {"normalAttackDelayBeforeShoot"}, 1e300),
         "character: normalAttackDelayBeforeShoot is 1e+300, outside 0–10"},
        {readImage, Changed(image, {"cutinSprite"}, 7), "character images: cutinSprite is not a file name"},
        {readImage, Changed(image, {"charaListScale"}, json::array({1, nullptr})),
         "character images: charaListScale is not 2 numbers"},
        {readImage, Changed(image, {"charaListScale"}, nullptr), ""},
        {readSupport, Changed(support, {"bgColor"}, nullptr), "support: bgColor is missing"},
        {readSupport, Changed(support, {"charaInfoOffsetVec"}, json::array({1e300, 0})),
         "support: charaInfoOffsetVec has 1e+300, outside -10000–10000"},
        {readEnemy, Changed(enemy, {"species"}, -7), "enemy: species is -7, outside 1–6"},
        {readEnemy, Changed(enemy, {"flying"}, "yes"), "enemy: flying is not true or false"},
        {readField, Changed(field, {"scenery"}, 6), "field: scenery is 6, outside 1–5"},
        {readMusic, music, ""},
        {readMusic, Changed(Changed(music, {"introLength"}, 2), {"endLength"}, 1),
         "the loop ends at 1 s, before it starts at 2 s"},
        {readMusic, Changed(music, {"endLength"}, 500), "the loop ends at 500 s, after the track's 68.571429 s"},
        {readMusic, Changed(music, {"volume"}, 2), "volume is 2, outside 0–1"},
        {readMusic, Changed(music, {"length"}, nullptr), "length is missing"},
        {readMusic, Changed(music, {"bgm"}, "../BgmSunnyMarch.mid"),
         "bgm \"../BgmSunnyMarch.mid\" is not a plain file name"},
    };
    // The failure message shows only the first 200 characters of the record, enough to tell which
    // one it was.
    for (const auto& c : cases) EXPECT_EQ(c.read(c.record), c.error) << c.record.substr(0, 200);
}

// Through the loader: the packed folder with one bundle replaced by a broken one.
class BrokenBundleTest : public Velmora::Testing::HeadlessTest {
protected:
    // Every test gets its own copy of the packed folder, which it may damage freely. The version
    // "1" in the config matches the "1" in root_, and the hash and extension settings match the
    // names the packed files have; if they disagree, the loader looks for files that are not
    // there.
    void SetUp() override {
        HeadlessTest::SetUp();
        root_ = folder_.Path() / "AssetBundles" / "1" / "Linux";
        Velmora::Testing::CopyPackedBundles(folder_.Path());
        AssetBundleConfig config;
        config.loadType = LoadType::StreamingAssets;
        config.isAppendHashName = true;
        config.defaultAssetVersion = "1";
        config.filenameExtension = ".bundle";
        AssetLoader::SetConfig(config);
        AssetBundleUtil::SetStreamingAssetsPath(folder_.Path().string());
    }
    // The bundle with one of its files replaced (an empty content removes it). The folder back-end reads
    // the file under its old name.
    void Replace(const std::string& bundle, const std::string& file, const std::string& content) {
        // The file is found in the original folder, and its path relative to that folder is then
        // applied to the copy. The original is never written.
        const fs::path path = root_ / fs::relative(PackedFile(bundle), kPacked);
        // Reads the copy, so a second Replace on the same bundle adds to the first instead of
        // undoing it.
        auto archive = ReadBundle(ReadFile(path));
        // A failed ASSERT leaves only this helper; the test that called it runs on with the bundle
        // unchanged.
        ASSERT_TRUE(archive);
        // Removing first avoids two files of one name in the archive. A name the bundle does not
        // hold is simply added, and the new file goes to the end of the list.
        std::erase_if(archive->files, [&](const BundleFile& f) { return f.name == file; });
        if (!content.empty()) archive->files.push_back({file, content});
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before the loader is started.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << PackBundle(*archive);
    }
    bool Logged(const std::string& text) {
        for (const auto& line : Velmora::Log::Recent()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    TempDir folder_;
    fs::path root_;
};

TEST_F(BrokenBundleTest, ABrokenRecordOrAMissingFileEndsInTheLoadersErrorWithTheReasonLogged) {
    const std::string music = PackedRecord("bgm/bgmsunnymarch", "BgmSunnyMarch");
    // The record stays whole and still names this picture, so parsing succeeds and the failure
    // must come from looking the file up.
    Replace("battlecharacter/mirte", "Mirte_Smile.png", "");
    Replace("enemy/enemycottonsheep", "EnemyCottonSheep",
            Changed(PackedRecord("enemy/enemycottonsheep", "EnemyCottonSheep"), {"element"}, 9));
    // Only the name in the record changes. The bundle keeps its score under the old name, and that
    // one must not be used in its place.
    Replace("bgm/bgmsunnymarch", "BgmSunnyMarch", Changed(music, {"bgm"}, "BgmOther.mid"));
    Replace("item/itemcrystal", "ItemCrystal", "not a picture");
    bool ready = false;
    AssetLoader::Initialize([&] { ready = true; }, [](const AssetBundleException& e) { FAIL() << e.Message(); });
    // Initialize reports through its callbacks, and the frames run here give it time to do so
    // before ready is checked.
    Rt().RunFrames(2);
    ASSERT_TRUE(ready);
    // Drops the lines of the start-up, so that what Logged finds below was written by the loads.
    Velmora::Log::ClearRecent();

    // Each case loads another type, which is a template argument, so the call is wrapped in a
    // function that takes the error callback. A load that succeeds is a failure in itself. The two
    // texts are the loader's general line and the reason behind it, both expected in the log.
    const struct {
        std::function<void(std::function<void(const AssetBundleException&)>)> load;
        const char* nullLine;
        const char* reason;
    } cases[] = {
        {[](auto onError) {
             AssetLoader::LoadAsObservable<Velmora::BattleCharaTemplate>(
                 "BattleCharacter/Mirte", false, nullptr, [](auto) { ADD_FAILURE() << "no face, no character"; },
                 onError);
         },
         "<color=red>Null: battlecharacter/mirte - Mirte</color>", "the picture Mirte_Smile.png is not in the bundle"},
        {[](auto onError) {
             AssetLoader::LoadAsObservable<Velmora::EnemyTemplate>(
                 "Enemy/EnemyCottonSheep", false, nullptr, [](auto) { ADD_FAILURE() << "no such element"; }, onError);
         },
         "<color=red>Null: enemy/enemycottonsheep - EnemyCottonSheep</color>", "enemy: element is 9, outside 0–4"},
        {[](auto onError) {
             AssetLoader::LoadAsObservable<Velmora::BgmDataAsset>(
                 "Bgm/BgmSunnyMarch", false, nullptr, [](auto) { ADD_FAILURE() << "no score"; }, onError);
         },
         "<color=red>Null: bgm/bgmsunnymarch - BgmSunnyMarch</color>", "the score BgmOther.mid is not in the bundle"},
        {[](auto onError) {
             AssetLoader::LoadAsObservable<Velmora::ItemInfoAsset>(
                 "Item/ItemCrystal", false, nullptr, [](auto) { ADD_FAILURE() << "no picture"; }, onError);
         },
         "<color=red>Null: item/itemcrystal - ItemCrystal</color>", "not a PNG file"},
    };
    // Sized before the first load and not resized later, since the callbacks write into it by
    // index when their frame comes.
    std::vector<std::optional<AssetBundleException>> errors(std::size(cases));
    // All loads are started before any frame runs, so the four failures are under way together and
    // each must reach its own callback.
    for (size_t i = 0; i < std::size(cases); ++i) {
        cases[i].load([&errors, i](const AssetBundleException& e) { errors[i] = e; });
    }
    // Runs a fixed 60 frames with no early end. An error that comes later counts as missing.
    for (int frame = 0; frame < 60; ++frame) Rt().RunFrame();
    for (size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_TRUE(errors[i].has_value()) << cases[i].nullLine;
        EXPECT_EQ(errors[i]->Type(), ErrorType::Null);
        // The message is the same for all four cases, so the error alone does not tell them apart;
        // only the log lines checked next do.
        EXPECT_EQ(errors[i]->Message(), "リソースの取得に失敗しました");
        EXPECT_TRUE(Logged(cases[i].nullLine)) << cases[i].nullLine;
        EXPECT_TRUE(Logged(cases[i].reason)) << cases[i].reason;
    }
    // What is whole in the same folder still loads.
    std::optional<Velmora::BattleCharaTemplate> hiyori;
    // Hiyori's bundles were not touched. Loading her after the four failures shows that they left
    // the loader working.
    Velmora::ResourceLoader::LoadBattleCharaController("Hiyori", [&](const auto& chara) { hiyori = chara; });
    for (int frame = 0; frame < 60 && !hiyori; ++frame) Rt().RunFrame();
    ASSERT_TRUE(hiyori.has_value());
    EXPECT_NE(hiyori->Instantiate(), nullptr);
}

}  // namespace
}  // namespace Loam::AssetBundle
