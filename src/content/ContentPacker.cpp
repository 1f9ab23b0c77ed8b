/*
 * Gathers a content folder's JSON files and the built-in content into bundles, and returns them
 * packed, with a manifest, as file names and bytes in memory. PackContentFolder fills one shared
 * Bundles: camera work and music from disk first, then whatever the master tables name, through
 * PackBuiltIn. That order matters, because the characters look up the camera work bundles already
 * gathered. Pictures come out of the software renderer, so the current runtime needs a headless
 * back-end, and the master tables must be filled beforehand. The first error ends the run, and the
 * caller gets that error instead of a partial result.
 */
#include "content/ContentPacker.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "content/BuiltInAssets.h"
#include "content/BundleArchive.h"
#include "content/BundleRecords.h"
#include "content/ContentRecords.h"
#include "content/MusicLoader.h"
#include "content/ResourceLoader.h"
#include "master/MasterDataManager.h"
#include "platform/ImageFile.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Image.h"
#include "platform/ui/Stage.h"
#include "presentation/art/BattleCharaFigure.h"
#include "presentation/art/EnemyFigure.h"
#include "presentation/art/FieldScenery.h"

namespace Loam::AssetBundle {

namespace {

using Velmora::Err;
using Velmora::Result;
using Velmora::Master::MasterDataManager;

// Binary mode keeps the bytes as they are on disk, with no line-end translation on Windows. An
// empty file gives an empty string; the error is for a file that cannot be opened.
Result<std::string> Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Err{fmt::format("cannot read {}", path.string())};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

// The files of a folder with one of the suffixes, by name, so the bundles come out the same every time.
std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& folder, std::string_view suffix) {
    // The error code overload turns a missing folder into an empty list instead of an exception.
    // PackContentFolder relies on this and decides later whether having nothing at all is an
    // error.
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        if (item.is_regular_file() && item.path().filename().string().ends_with(suffix)) files.push_back(item.path());
    }
    // Directory iteration has no defined order, and files go into an archive in the order they are
    // added, so without the sort the same folder could pack to different bytes and hashes.
    std::sort(files.begin(), files.end());
    return files;
}

// The character a camera work file belongs to, found by cutting the suffix off its stem.
// "SpecialSkill" has to be tried first because it also ends in "Skill": the other way round
// "AnnaSpecialSkill" would give "AnnaSpecial" instead of "Anna". A stem with neither suffix is
// returned whole.
std::string CharacterOf(const std::string& stem) {
    for (std::string_view suffix : {"SpecialSkill", "Skill"}) {
        if (stem.ends_with(suffix)) return stem.substr(0, stem.size() - suffix.size());
    }
    return stem;
}

// Everything gathered so far. Both maps are keyed by the lower-case content path, so code that
// touches them directly has to lower the path itself, as PackCharacters does. The maps are
// ordered, which gives the final loop a fixed order of bundles.
struct Bundles {
    std::map<std::string, BundleArchive> archives;
    std::map<std::string, std::vector<std::string>> dependencies;

    // The bundle of a content path, as the loader names it.
    BundleArchive& Of(const std::string& path) { return archives[ToLower(path)]; }
    // The first file added under a path creates its bundle. The path is lowered but the file name
    // keeps its case, and files stay in the order of the calls.
    void Add(const std::string& path, std::string name, std::string content) {
        Of(path).files.push_back({std::move(name), std::move(content)});
    }
};

// Loads every listed path from the built-in content at once and waits for all of them.
class BuiltIn {
public:
    // Keeps a reference only, so the renderer has to outlive this object. It must also be the one
    // that holds the built-in textures, since Png looks their ids up in it.
    explicit BuiltIn(Velmora::Render::SoftwareRenderer& renderer) : renderer_(renderer) {}

    // The result has the order of the paths, so callers pair assets[i] with paths[i]. An empty
    // list returns at once with no frame run.
    Result<std::vector<LoadedAsset>> LoadAll(const std::vector<std::string>& paths) {
        // The outer optional says whether an answer has come, the inner one whether it holds an
        // asset. The callbacks share ownership of the list, so one that fires after the wait has
        // been given up still has somewhere to write.
        auto answers = std::make_shared<std::vector<std::optional<std::optional<LoadedAsset>>>>(paths.size());
        for (size_t i = 0; i < paths.size(); ++i) {
            // An empty asset still fills the outer optional, so a path that cannot be loaded
            // counts as answered and does not hold up the wait.
            BuiltInAssets::Load(paths[i], [answers, i](std::optional<LoadedAsset> asset) { (*answers)[i] = asset; });
        }
        auto& runtime = Velmora::Runtime::Current();
        // Gives up after 1800 frames. The check comes before the frame, so loads that answer
        // immediately cost none.
        for (int frame = 0; frame < 30 * 60; ++frame) {
            if (std::all_of(answers->begin(), answers->end(), [](const auto& a) { return a.has_value(); })) break;
            runtime.RunFrame();
        }
        std::vector<LoadedAsset> assets;
        for (size_t i = 0; i < paths.size(); ++i) {
            const auto& answer = (*answers)[i];
            // A path that never answered and one answered with nothing end in the same error, and
            // the first such path in the list is the one named.
            if (!answer || !*answer) return Err{fmt::format("the built-in content has no {}", paths[i])};
            assets.push_back(**answer);
        }
        return assets;
    }

    // Reads the texture's pixels back from the renderer and encodes them again, so the bundle
    // holds a PNG whatever the texture was made from.
    Result<std::string> Png(Velmora::Render::TextureId texture) {
        VELMORA_TRY(const auto pixels, renderer_.Texture(texture));
        return Velmora::ImageFile::EncodePng(pixels);
    }

    // A painting laid into a frame of that size in the top left corner of an empty stage, drawn at
    // `pixelsPerUnit` pixels a design unit, and cut out.
    Result<std::string> Painted(Velmora::Vec2 size, const Velmora::PaintedPicture& paint, int pixelsPerUnit) {
        // The canvas is owned here while the stage is only handed a reference, so it has to be
        // taken off the stage before this function returns and destroys it.
        auto root = std::make_unique<Velmora::UI::Node>("PackerCanvas");
        root->Stretch();
        auto& frame = root->Add<Velmora::UI::Image>("Picture");
        frame.Place({0, 0}, {0, 0}, size);
        frame.SetPivot({0, 0});
        paint(frame);
        auto& stage = Velmora::UI::Stage::Instance();
        stage.AddCanvas(*root, 0);
        const Velmora::Vec2 layout = Velmora::UI::Node::RootSize();
        // The whole stage is drawn, not just the frame, so the picture has the size of the root
        // layout. Fractions of a unit are dropped before scaling, here and in the cut below, which
        // keeps both on whole multiples of pixelsPerUnit.
        const int width = static_cast<int>(layout.x) * pixelsPerUnit,
                  height = static_cast<int>(layout.y) * pixelsPerUnit;
        const auto whole = renderer_.DrawPicture(stage.BuildPicture(0), width, height);
        stage.RemoveCanvas(*root);
        Velmora::Render::TextureData cut;
        // Limited to what was drawn, so the row copy below stays inside the picture when the frame
        // is larger than the stage. A frame of 680 × 180 at 2 pixels a unit is cut to 1360 × 360
        // if the stage is at least that large.
        cut.width = std::min(static_cast<int>(size.x) * pixelsPerUnit, width);
        cut.height = std::min(static_cast<int>(size.y) * pixelsPerUnit, height);
        for (int y = 0; y < cut.height; ++y) {
            // Four bytes a pixel, rows from the top. In a picture 2560 pixels wide row 3 starts at
            // byte 3 × 2560 × 4 = 30720, and a cut 1360 wide takes 5440 bytes from there. The
            // frame's place in the corner is what lets each row begin at its first pixel.
            const auto row = whole.rgba.begin() + static_cast<std::ptrdiff_t>(y) * width * 4;
            cut.rgba.insert(cut.rgba.end(), row, row + static_cast<std::ptrdiff_t>(cut.width) * 4);
        }
        return Velmora::ImageFile::EncodePng(cut);
    }

private:
    Velmora::Render::SoftwareRenderer& renderer_;
};

// Works for any master table whose rows sit in param and have a ResourceName. The names keep the
// order of the rows and serve both to build the paths and to name the files inside the bundles.
template <class Table>
std::vector<std::string> NamesOf(const Table& table) {
    std::vector<std::string> names;
    for (const auto& row : table.param) names.push_back(row.ResourceName());
    return names;
}

// One path for each name in the same order, so an index means the same row in both lists.
std::vector<std::string> PathsOf(const char* format, const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (const auto& name : names) paths.push_back(Velmora::ResourceLoader::PathOf(format, name));
    return paths;
}

// Checks that the loaded asset really is a T before its fields are read. The result shares
// ownership, so it can be used apart from the asset list.
template <class T>
Result<std::shared_ptr<const T>> As(const LoadedAsset& asset, const std::string& path) {
    auto typed = asset.As<T>();
    if (typed == nullptr) return Err{fmt::format("{} is not the record its path promises", path)};
    return typed;
}

// Makes two bundles for each character, one for the images and one for the template with its
// faces, and lists the image and camera work bundles as dependencies of the second.
Result<void> PackCharacters(Bundles& bundles, BuiltIn& builtIn) {
    using Velmora::ResourceLoader;
    const auto names = NamesOf(MasterDataManager::Instance().BattleCharaMaster());
    const auto paths = PathsOf(ResourceLoader::BattleCharacterAssetNameFormat, names);
    VELMORA_TRY(const auto assets, builtIn.LoadAll(paths));
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        VELMORA_TRY(const auto chara, As<Velmora::BattleCharaTemplate>(assets[i], paths[i]));
        const Velmora::BattleCharaInfoAsset& info = chara->battleCharaInfo;

        // Its images, a bundle of their own as the catalogue asks for them.
        const std::string imagePath = ResourceLoader::PathOf(ResourceLoader::BattleCharacterImageAssetNameFormat, name);
        const std::string imageName = name + "Image";
        CharaImageRecord image{info.battleCharaImageInfo, imageName + "_cutin.png", imageName + "_icon.png"};
        VELMORA_TRY(std::string cutin, builtIn.Png(info.battleCharaImageInfo.cutinSprite));
        VELMORA_TRY(std::string icon, builtIn.Png(info.battleCharaImageInfo.iconSprite));
        bundles.Add(imagePath, imageName, image.ToJson());
        bundles.Add(imagePath, image.cutinSprite, std::move(cutin));
        bundles.Add(imagePath, image.iconSprite, std::move(icon));

        CharaInfoRecord record;
        record.charaId = chara->charaId;
        // The look can be read only from a built figure, so one is made for this line and dropped
        // after its look is copied.
        record.look = chara->Instantiate()->Look();
        // Adds one face picture to the character's bundle and returns its file name for the
        // record: the face "Normal" of "Anna" becomes "Anna_Normal.png".
        auto face = [&](const std::string& faceName, Velmora::Render::TextureId texture) -> Result<std::string> {
            std::string file = fmt::format("{}_{}.png", name, faceName);
            VELMORA_TRY(std::string png, builtIn.Png(texture));
            bundles.Add(paths[i], file, std::move(png));
            return file;
        };
        VELMORA_TRY(record.normalFaceTexture, face("Normal", info.normalFaceTexture));
        VELMORA_TRY(record.attackFaceTexture, face("Attack", info.attackFaceTexture));
        for (const auto& entry : info.faceTextureList) {
            VELMORA_TRY(std::string file, face(entry.Name, entry.FaceTexture));
            record.faceTextureList.emplace_back(entry.Name, std::move(file));
        }
        // These are names of files in other bundles: the image record added above as its bundle's
        // main file, and the camera work files under their stems. They have to be spelled exactly
        // as those files were added, case included.
        record.battleCharaImageInfo = imageName;
        record.normalAttackDelayBeforeShoot = info.normalAttackDelayBeforeShoot;
        record.skillCameraWork = name + "Skill";
        record.specialSkillCameraWork = name + "SpecialSkill";
        // Added after the faces, because the record lists the file names that adding them returns.
        bundles.Add(paths[i], name, record.ToJson());
        const std::string cameraWork = "camerawork/" + ToLower(name);
        // Looks the bundle up with contains, since Of would create an empty one and hide that the
        // folder has no sequence for this character.
        if (!bundles.archives.contains(cameraWork)) return Err{fmt::format("{} has no camera work", name)};
        // The key has to be lowered like the archive's own; under any other spelling the manifest
        // loop would find no entry and write an empty dependency list.
        bundles.dependencies[ToLower(paths[i])] = {ToLower(imagePath), cameraWork};
    }
    return {};
}

Result<void> PackSupports(Bundles& bundles, BuiltIn& builtIn) {
    const auto names = NamesOf(MasterDataManager::Instance().SupportCharaMaster());
    const auto paths = PathsOf(Velmora::ResourceLoader::SupportCharacterInfoNameFormat, names);
    VELMORA_TRY(const auto assets, builtIn.LoadAll(paths));
    for (size_t i = 0; i < names.size(); ++i) {
        VELMORA_TRY(const auto support, As<Velmora::SupportCharaInfoAsset>(assets[i], paths[i]));
        SupportInfoRecord record{*support, names[i] + "_chara.png", names[i] + "_icon.png"};
        VELMORA_TRY(std::string chara, builtIn.Png(support->charaSprite));
        bundles.Add(paths[i], record.charaSprite, std::move(chara));
        // Compares texture ids, not pixels. When they match, the picture is stored once and the
        // record names that file twice, which is why the record is written only after this choice.
        if (support->iconSprite == support->charaSprite) {
            record.iconSprite = record.charaSprite;  // one picture for both
        } else {
            VELMORA_TRY(std::string icon, builtIn.Png(support->iconSprite));
            bundles.Add(paths[i], record.iconSprite, std::move(icon));
        }
        bundles.Add(paths[i], names[i], record.ToJson());
    }
    return {};
}

// Enemies and fields are packed as a record alone, with no pictures: what is stored is the few
// values their figures are built from.
Result<void> PackFigures(Bundles& bundles, BuiltIn& builtIn) {
    using Velmora::ResourceLoader;
    const auto& master = MasterDataManager::Instance();
    const auto enemies = NamesOf(master.EnemyMaster());
    const auto enemyPaths = PathsOf(ResourceLoader::EnemyControllerNameFormat, enemies);
    VELMORA_TRY(const auto enemyAssets, builtIn.LoadAll(enemyPaths));
    for (size_t i = 0; i < enemies.size(); ++i) {
        VELMORA_TRY(const auto enemy, As<Velmora::EnemyTemplate>(enemyAssets[i], enemyPaths[i]));
        // Built only to be asked for its species, element and flying flag, which the record stores
        // as the enemy's shape.
        const auto figure = enemy->Instantiate(1, false);
        const EnemyRecord record{enemy->enemyId, {figure->Species(), figure->Element(), figure->IsFlying()}};
        bundles.Add(enemyPaths[i], enemies[i], record.ToJson());
    }
    const auto fields = NamesOf(master.FieldMaster());
    const auto fieldPaths = PathsOf(ResourceLoader::FieldAssetNameFormat, fields);
    VELMORA_TRY(const auto fieldAssets, builtIn.LoadAll(fieldPaths));
    for (size_t i = 0; i < fields.size(); ++i) {
        VELMORA_TRY(const auto field, As<Velmora::FieldTemplate>(fieldAssets[i], fieldPaths[i]));
        // The scenery is worked out from the field id here and stored as a number, so the record
        // carries the outcome of SceneryLookOf and not just its input.
        const FieldRecord record{field->fieldId, Velmora::Art::SceneryLookOf(field->fieldId)};
        bundles.Add(fieldPaths[i], fields[i], record.ToJson());
    }
    return {};
}

// The single-picture records: the picture is the bundle's main file.
template <class Asset>
Result<void> PackPictures(Bundles& bundles, BuiltIn& builtIn, const char* format, const std::vector<std::string>& names,
                          Velmora::Render::TextureId Asset::*picture) {
    const auto paths = PathsOf(format, names);
    VELMORA_TRY(const auto assets, builtIn.LoadAll(paths));
    for (size_t i = 0; i < names.size(); ++i) {
        VELMORA_TRY(const auto asset, As<Asset>(assets[i], paths[i]));
        // The member pointer picks which texture of the asset to store, so one function serves
        // items, field thumbnails, suppression enemies and titles. The file takes the bare
        // resource name, with no ".png" ending.
        VELMORA_TRY(std::string png, builtIn.Png((*asset).*picture));
        bundles.Add(paths[i], names[i], std::move(png));
    }
    return {};
}

// A place's painting, drawn at the size the expedition screens show it with two pixels a design unit:
// a HiDPI (2×) window shows it as sharp as the text beside it, and a window of one pixel a unit
// halves it in its filtering. One place screen's painting (670 × 290 units) is a 1340 × 580 picture,
// 3.0 MiB as a texture; a list button's (680 × 180) 1.9 MiB, 15 MiB for the eight of the list.
constexpr int kPlacePixelsPerUnit = 2;

// Like PackPictures, but these assets hold a painting function instead of a texture, so each is
// drawn at the given size in design units. It runs once for the thumbnails and once for the place
// screens, with the same names under different paths.
template <class Asset>
Result<void> PackPlaces(Bundles& bundles, BuiltIn& builtIn, const char* format, Velmora::Vec2 size,
                        Velmora::PaintedPicture Asset::*paint) {
    const auto names = NamesOf(MasterDataManager::Instance().ExpeditionPlaceMaster());
    const auto paths = PathsOf(format, names);
    VELMORA_TRY(const auto assets, builtIn.LoadAll(paths));
    for (size_t i = 0; i < names.size(); ++i) {
        VELMORA_TRY(const auto asset, As<Asset>(assets[i], paths[i]));
        VELMORA_TRY(std::string png, builtIn.Painted(size, (*asset).*paint, kPlacePixelsPerUnit));
        bundles.Add(paths[i], names[i], std::move(png));
    }
    return {};
}

Result<void> PackBuiltIn(Bundles& bundles) {
    // Checked before anything is loaded, as Png and Painted both work through the software
    // renderer that this back-end owns.
    auto* headless = Velmora::Runtime::Current().Headless();
    if (headless == nullptr) return Err{std::string("drawing the built-in pictures needs the headless back-end")};
    BuiltIn builtIn(headless->Software());
    VELMORA_TRY_VOID(PackCharacters(bundles, builtIn));
    VELMORA_TRY_VOID(PackSupports(bundles, builtIn));
    VELMORA_TRY_VOID(PackFigures(bundles, builtIn));
    using Velmora::ResourceLoader;
    const auto& master = MasterDataManager::Instance();
    VELMORA_TRY_VOID(PackPictures(bundles, builtIn, ResourceLoader::ItemInfoAssetNameFormat,
                                  NamesOf(master.ItemMaster()), &Velmora::ItemInfoAsset::iconSprite));
    VELMORA_TRY_VOID(PackPictures(bundles, builtIn, ResourceLoader::FieldThumbnailAssetNameFormat,
                                  NamesOf(master.FieldMaster()), &Velmora::FieldInfoAsset::thumbnailSprite));
    VELMORA_TRY_VOID(PackPictures(bundles, builtIn, ResourceLoader::SuppressionEnemyInfoAssetNameFormat,
                                  NamesOf(master.SuppressionEnemyMaster()),
                                  &Velmora::SuppressionEnemyAsset::thumbnailSprite));
    VELMORA_TRY_VOID(PackPictures(bundles, builtIn, ResourceLoader::TitleBgAssetNameFormat,
                                  NamesOf(master.TitleMaster()), &Velmora::TitleBgAsset::bgSprite));
    // The list's buttons and the place's own screen.
    VELMORA_TRY_VOID(PackPlaces(bundles, builtIn, ResourceLoader::ExpeditionPlaceThumbnailNameFormat, {680, 180},
                                &Velmora::ExpeditionPlaceThumbnailAsset::thumbnailSprite));
    VELMORA_TRY_VOID(PackPlaces(bundles, builtIn, ResourceLoader::ExpeditionPlaceInfoAssetNameFormat, {670, 290},
                                &Velmora::ExpeditionPlaceAsset::bgSprite));
    return {};
}

}  // namespace

// The extension is added to file names exactly as given, so it has to bring its own dot. The
// platform folder's name becomes the name of the manifest's file.
Velmora::Result<PackedContent> PackContentFolder(const std::filesystem::path& contentFolder,
                                                 const std::string& platformFolder, bool appendHash,
                                                 const std::string& extension) {
    Bundles bundles;
    for (const auto& path : FilesOf(contentFolder / "camerawork", ".json")) {
        VELMORA_TRY(std::string bytes, Read(path));
        const std::string stem = path.stem().string();
        // A character's sequences share a bundle: "AnnaSkill.json" and "AnnaSpecialSkill.json"
        // become the files "AnnaSkill" and "AnnaSpecialSkill" of "camerawork/anna".
        bundles.Add("camerawork/" + CharacterOf(stem), stem, std::move(bytes));
    }
    // A track's bundle is its catalogue path: the record, and the score the record names.
    for (const auto& path : FilesOf(contentFolder / "music", ".json")) {
        VELMORA_TRY(std::string bytes, Read(path));
        const std::string name = path.stem().string();
        // Parsed to refuse a bad record now and to learn the name of its score. The bundle gets
        // the file's original bytes, not a rewritten record.
        auto record = Velmora::MusicRecord::Parse(name, bytes);
        if (!record) return Err{fmt::format("{}: {}", path.string(), record.error())};
        VELMORA_TRY(std::string score, Read(contentFolder / "music" / record->score));
        const std::string bundle = Velmora::ResourceLoader::PathOf(Velmora::ResourceLoader::BgmAssetNameFormat, name);
        bundles.Add(bundle, name, std::move(bytes));
        bundles.Add(bundle, record->score, std::move(score));
    }
    // Has to come before PackBuiltIn, whose bundles would otherwise hide a wrong or empty content
    // folder.
    if (bundles.archives.empty()) return Err{fmt::format("no content in {}", contentFolder.string())};
    VELMORA_TRY_VOID(PackBuiltIn(bundles));

    PackedContent packed;
    AssetBundleManifest manifest;
    for (const auto& [name, archive] : bundles.archives) {
        std::string bytes = PackBundle(archive);
        // Taken over the packed bytes, and before they are moved into the result below.
        const std::string hash = ContentHash(bytes);
        // Looking up a bundle without dependencies adds an empty list for it, which is what the
        // manifest should then say.
        manifest.bundles.push_back({name, hash, bundles.dependencies[name]});
        // With appendHash a bundle "camerawork/anna" whose hash is "ab12" and extension ".bin" is
        // filed as "camerawork/anna_ab12.bin". The manifest keeps the name and hash apart and
        // leaves out the extension.
        packed.files[(appendHash ? fmt::format("{0}_{1}", name, hash) : name) + extension] = std::move(bytes);
    }
    // Comes last because the manifest needs the hash of every bundle. It is packed as a bundle
    // with a single file, and its name carries no hash even when the others do.
    packed.files[platformFolder + extension] = PackBundle({{{kManifestFileName, manifest.ToJson()}}});
    return packed;
}

}  // namespace Loam::AssetBundle
