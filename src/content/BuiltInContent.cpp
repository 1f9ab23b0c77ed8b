// The game's built-in content by kind: every asset is made from the master tables' rows (found by
// their resource name) and the game's own art, records and scores.
#include <algorithm>
#include <string_view>

#include "content/BuiltInAssets.h"
#include "content/ContentRecords.h"
#include "content/MusicLoader.h"
#include "core/Enumerations.h"
#include "expedition/ExpeditionPlaceArt.h"
#include "master/MasterDataManager.h"
#include "platform/Log.h"
#include "platform/Owner.h"
#include "platform/Runtime.h"
#include "presentation/art/ArtColor.h"
#include "presentation/art/BattleCharaFigure.h"
#include "presentation/art/CharaCutinArt.h"
#include "presentation/art/CharaFaces.h"
#include "presentation/art/CharaIconArt.h"
#include "presentation/art/CharaLook.h"
#include "presentation/art/EnemyFigure.h"
#include "presentation/art/FieldScenery.h"
#include "presentation/art/FieldThumbnailArt.h"
#include "presentation/art/ItemIconArt.h"
#include "presentation/art/SuppressionEnemyArt.h"
#include "presentation/art/TitleBgArt.h"
#include "presentation/camerawork/CameraWorkLibrary.h"

namespace Loam::AssetBundle {

using Velmora::Master::MasterDataManager;

namespace {

// Keeps the answers of makers that finish at once for the next frame, as a real load would.
struct BuiltInAnswers {
    // The one owner passed to NextFrame for every queued answer. It sits in a runtime singleton,
    // so the answers are not tied to whichever loader asked for them.
    Velmora::Owner owner;
};

// Running done here directly would call back into the requester while its own Load call is still
// on the stack. An empty asset takes the same route as a built one, so failure and success arrive
// alike.
void AnswerNextFrame(BuiltInAssets::Done done, std::optional<LoadedAsset> asset) {
    auto& runtime = Velmora::Runtime::Current();
    runtime.Frames().NextFrame(
        runtime.Singleton<BuiltInAnswers>().owner,
        [done = std::move(done), asset = std::move(asset)]() mutable { done(std::move(asset)); });
}

// Scans the rows in order, so with duplicate names the first row wins; null when none matches. The
// pointer leads into the table itself, so callers use it at once and keep only the row's id in
// anything that outlives the call.
template <class Table>
const typename Table::Param* RowNamed(const Table& table, std::string_view resourceName) {
    // The loop variable must stay a reference: with a copy, the returned address would dangle.
    for (const auto& row : table.param) {
        if (row.ResourceName() == resourceName) return &row;
    }
    return nullptr;
}

// Needs only the id, so the full template and the separate "Image" asset both come from here and
// cannot drift apart.
Velmora::BattleCharaImageAsset CharaImage(int charaId) {
    const Velmora::Art::CharaLook look = Velmora::Art::CharaCutinArt::LookOf(charaId);
    Velmora::BattleCharaImageAsset image;
    // MakeSupportCharacter uses the same two factors, 0.8 on the accent and 1.3 on the outfit;
    // change them in both places to keep the two kinds alike.
    image.cutinBgColor = Velmora::Art::Shade(look.accent, 0.8f);
    image.cutinSprite = Velmora::Art::CharaCutinArt::Texture(charaId);
    image.iconSprite = Velmora::Art::CharaIconArt::Texture(CommonLibrary::CharaType::BattleChara, charaId);
    image.charaIllustBgColor = Velmora::Art::Shade(look.outfit, 1.3f);
    return image;
}

// Gathers all that a character's template carries besides its figure. The looks and pictures are
// found by id, the camera works by resource name.
Velmora::BattleCharaInfoAsset CharaInfo(const Velmora::Master::BattleCharaMaster::Param& row) {
    using Velmora::Art::CharaFaces;
    const Velmora::Art::CharaLook look = Velmora::Art::CharaCutinArt::LookOf(row.Id());
    Velmora::BattleCharaInfoAsset info;
    info.name = row.ResourceName();
    info.normalFaceTexture = CharaFaces::Texture(row.Id(), look, CharaFaces::kNormal);
    info.attackFaceTexture = CharaFaces::Texture(row.Id(), look, CharaFaces::kAttack);
    // Each texture is stored with its face name, since the list, unlike the two fields above, does
    // not say which face is which.
    for (const char* face : CharaFaces::kNamed) {
        info.faceTextureList.push_back({face, CharaFaces::Texture(row.Id(), look, face)});
    }
    info.battleCharaImageInfo = CharaImage(row.Id());
    using CommonLibrary::BattleAttackType;
    // Camera works are optional: without one, the field keeps its default value and the character
    // still loads.
    if (auto skill = CameraWork::CameraWorkLibrary::LoadSkillCameraWork(row.ResourceName(), BattleAttackType::Skill)) {
        info.skillCameraWork = *skill;
    }
    if (auto spell =
            CameraWork::CameraWorkLibrary::LoadSkillCameraWork(row.ResourceName(), BattleAttackType::SpecialSkill)) {
        info.specialSkillCameraWork = *spell;
    }
    return info;
}

// "BattleCharacter/<name>" is the character's template, "BattleCharacter/<name>Image" its images.
void MakeBattleCharacter(const std::string& name, BuiltInAssets::Done done) {
    // The whole name is tried before the suffix is cut, so a character whose own resource name
    // ends in "Image" would still get its template.
    const auto& table = MasterDataManager::Instance().BattleCharaMaster();
    if (const auto* row = RowNamed(table, name)) {
        Velmora::BattleCharaTemplate chara;
        chara.charaId = row->Id();
        chara.battleCharaInfo = CharaInfo(*row);
        // The figure is built when Instantiate is called, not at load, and each call builds again.
        // The id is captured by value so that the closure does not depend on the table's row.
        chara.Instantiate = [id = row->Id()] { return Velmora::Art::BuildBattleCharaFigure(id); };
        return AnswerNextFrame(std::move(done), LoadedAsset::Of(std::move(chara)));
    }
    constexpr std::string_view kImage = "Image";
    // The strict comparison turns away a bare "Image", which would leave an empty name to look up.
    // "FooImage" has 8 characters; less the suffix's 5, the first 3 give "Foo".
    if (name.size() > kImage.size() && name.ends_with(kImage)) {
        if (const auto* row = RowNamed(table, std::string_view(name).substr(0, name.size() - kImage.size()))) {
            return AnswerNextFrame(std::move(done), LoadedAsset::Of(CharaImage(row->Id())));
        }
    }
    // Reached both when the suffix is missing and when the name before it has no row.
    AnswerNextFrame(std::move(done), std::nullopt);
}

void MakeSupportCharacter(const std::string& name, BuiltInAssets::Done done) {
    const auto* row = RowNamed(MasterDataManager::Instance().SupportCharaMaster(), name);
    if (row == nullptr) return AnswerNextFrame(std::move(done), std::nullopt);
    const Velmora::Art::CharaLook look = Velmora::Art::CharaCutinArt::LookOf(row->Id());
    Velmora::SupportCharaInfoAsset info;
    info.charaSprite = Velmora::Art::CharaIconArt::Texture(CommonLibrary::CharaType::SupportChara, row->Id());
    // One picture serves as both illustration and icon, unlike a battle character, whose cut-in
    // and icon come from different makers.
    info.iconSprite = info.charaSprite;
    info.bgColor = Velmora::Art::Shade(look.accent, 0.8f);
    info.charaIllustBgColor = Velmora::Art::Shade(look.outfit, 1.3f);
    AnswerNextFrame(std::move(done), LoadedAsset::Of(info));
}

void MakeEnemy(const std::string& name, BuiltInAssets::Done done) {
    const auto* row = RowNamed(MasterDataManager::Instance().EnemyMaster(), name);
    if (row == nullptr) return AnswerNextFrame(std::move(done), std::nullopt);
    Velmora::EnemyTemplate enemy;
    enemy.enemyId = row->Id();
    // Scale and boss state are chosen at each call, so one loaded template serves an enemy in
    // either role.
    enemy.Instantiate = [id = row->Id()](float scale, bool isBoss) {
        return Velmora::Art::BuildEnemyFigure(id, scale, isBoss);
    };
    AnswerNextFrame(std::move(done), LoadedAsset::Of(std::move(enemy)));
}

void MakeItem(const std::string& name, BuiltInAssets::Done done) {
    const auto* row = RowNamed(MasterDataManager::Instance().ItemMaster(), name);
    if (row == nullptr) return AnswerNextFrame(std::move(done), std::nullopt);
    AnswerNextFrame(std::move(done),
                    LoadedAsset::Of(Velmora::ItemInfoAsset{Velmora::Art::ItemIconArt::Texture(row->Id())}));
}

void MakeField(const std::string& name, BuiltInAssets::Done done) {
    const auto* row = RowNamed(MasterDataManager::Instance().FieldMaster(), name);
    if (row == nullptr) return AnswerNextFrame(std::move(done), std::nullopt);
    Velmora::FieldTemplate field;
    field.fieldId = row->Id();
    field.Instantiate = [id = row->Id()] { return Velmora::Art::BuildFieldScenery(id); };
    AnswerNextFrame(std::move(done), LoadedAsset::Of(std::move(field)));
}

void MakeFieldThumbnail(const std::string& name, BuiltInAssets::Done done) {
    const auto* row = RowNamed(MasterDataManager::Instance().FieldMaster(), name);
    if (row == nullptr) return AnswerNextFrame(std::move(done), std::nullopt);
    AnswerNextFrame(std::move(done),
                    LoadedAsset::Of(Velmora::FieldInfoAsset{Velmora::Art::FieldThumbnailArt::Texture(row->Id())}));
}

// Place and thumbnail share the table and the painter; only the asset type differs. Asset must be
// constructible in braces from a PaintedPicture.
template <class Asset>
void MakeExpeditionPlace(const std::string& name, BuiltInAssets::Done done) {
    const auto* row = RowNamed(MasterDataManager::Instance().ExpeditionPlaceMaster(), name);
    if (row == nullptr) return AnswerNextFrame(std::move(done), std::nullopt);
    // No picture is drawn at load: the closure paints into whatever frame it is given later, and
    // holds just the id.
    Velmora::PaintedPicture paint = [id = row->Id()](Velmora::UI::Image& frame) {
        Velmora::ExpeditionPlaceArt::Paint(frame, id);
    };
    AnswerNextFrame(std::move(done), LoadedAsset::Of(Asset{std::move(paint)}));
}

// A boss's picture is its battle figure, drawn once per boss.
void MakeSuppressionEnemy(const std::string& name, BuiltInAssets::Done done) {
    const auto* row = RowNamed(MasterDataManager::Instance().SuppressionEnemyMaster(), name);
    if (row == nullptr) return AnswerNextFrame(std::move(done), std::nullopt);
    AnswerNextFrame(std::move(done), LoadedAsset::Of(Velmora::SuppressionEnemyAsset{
                                         Velmora::Art::SuppressionEnemyArt::Texture(row->Id())}));
}

void MakeTitleBg(const std::string& name, BuiltInAssets::Done done) {
    // The row only proves that the variant exists; the picture itself is found by name.
    if (RowNamed(MasterDataManager::Instance().TitleMaster(), name) == nullptr) {
        return AnswerNextFrame(std::move(done), std::nullopt);
    }
    // A missing look is logged but does not fail the load: the answer below is sent either way.
    if (!Velmora::Art::TitleBgArt::HasLook(name)) {
        Velmora::Log::Get("content").warn("title variant {} has no picture of its own; showing the dusk one", name);
    }
    AnswerNextFrame(std::move(done),
                    LoadedAsset::Of(Velmora::TitleBgAsset{Velmora::Art::TitleBgArt::Texture(name),
                                                          Velmora::Art::TitleBgArt::kWidth,
                                                          Velmora::Art::TitleBgArt::kHeight}));
}

// The name goes to the music loader without a table lookup, so an unknown track is the loader's to
// report.
void MakeBgm(const std::string& name, BuiltInAssets::Done done) {
    // The score renders on a worker thread; both answers come back on the main thread.
    auto shared = std::make_shared<BuiltInAssets::Done>(std::move(done));
    // Either callback may be the one to answer, and done can be moved into only one of them, so
    // both share it. Answers skip AnswerNextFrame: the loader decides when they come.
    Velmora::MusicLoader::Instance().Load(
        name, [shared](const Velmora::BgmDataAsset& track) { (*shared)(LoadedAsset::Of(track)); },
        [shared] { (*shared)(std::nullopt); });
}

// Folders are compared whole, so "Field" does not catch "FieldThumbnail" and the order of the rows
// is free. A new kind needs a maker and a row here; each folder should appear once, as the first
// match is taken.
constexpr BuiltInAssets::Kind kKinds[] = {
    {"BattleCharacter", MakeBattleCharacter},
    {"SupportCharacter", MakeSupportCharacter},
    {"Enemy", MakeEnemy},
    {"Item", MakeItem},
    {"Bgm", MakeBgm},
    {"ExpeditionPlace", MakeExpeditionPlace<Velmora::ExpeditionPlaceAsset>},
    {"ExpeditionPlaceThumbnail", MakeExpeditionPlace<Velmora::ExpeditionPlaceThumbnailAsset>},
    {"Field", MakeField},
    {"FieldThumbnail", MakeFieldThumbnail},
    {"SuppressionEnemy", MakeSuppressionEnemy},
    {"TitleBg", MakeTitleBg},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const BuiltInAssets::Kind> BuiltInAssets::Kinds() { return kKinds; }

// Splits the path and hands done to exactly one maker, which then owes the answer, even for a name
// it does not know. "BattleCharacter/FooImage" has its slash at index 15: the folder is the 15
// characters before it, the name "FooImage".
void BuiltInAssets::Load(const std::string& path, Done done) {
    // Only the first slash splits; later ones stay in the name.
    const size_t slash = path.find('/');
    if (slash != std::string::npos) {
        const std::string_view folder = std::string_view(path).substr(0, slash);
        for (const Kind& kind : Kinds()) {
            // Returning at once matters: done has been moved away and must not reach the fallback
            // below.
            if (kind.folder == folder) return kind.make(path.substr(slash + 1), std::move(done));
        }
    }
    // For a path with no slash or an unknown folder; done is still untouched here.
    AnswerNextFrame(std::move(done), std::nullopt);
}

}  // namespace Loam::AssetBundle
