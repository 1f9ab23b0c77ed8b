/*
 * Builds the asset for a requested type from a bundle's main file and the files it names, and
 * hands it to a callback as an untyped shared pointer. Make picks the route: the raw file, a
 * picture record, a music track, or, through Record, a parsed data record. The builders parse the
 * text first, then resolve the names in it through the lookup, and stop at the first failure. That
 * error travels up as a Result to Make, which logs it through Refuse and answers with null.
 * Pictures are registered with the current Runtime's renderer, so one must be running.
 */
#include "content/BundleAssets.h"

#include <fmt/format.h>

#include "content/BundlePictures.h"
#include "content/BundleRecords.h"
#include "content/ContentRecords.h"
#include "content/MusicLoader.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "presentation/art/BattleCharaFigure.h"
#include "presentation/art/EnemyFigure.h"
#include "presentation/art/FieldScenery.h"
#include "presentation/camerawork/CameraWorkReader.h"

namespace Loam::AssetBundle {

namespace {

using Velmora::Err;
using Velmora::Result;
using Velmora::Render::TextureId;

// Drops the type but not the destructor: the control block still knows how to destroy a T. The
// receiver has to cast back to exactly the type it asked for.
template <class T>
std::shared_ptr<const void> Shared(T asset) {
    return std::make_shared<const T>(std::move(asset));
}

const BundleFile* Named(const BundleAssets::FileLookup& lookup, const std::string& name) { return lookup(name); }

// Held to the portrait limit, as the callers here want faces, icons and sprites. Registration
// comes last, so a file that is missing or does not decode leaves no texture behind.
Result<TextureId> Picture(const BundleAssets::FileLookup& lookup, const std::string& name) {
    const BundleFile* file = Named(lookup, name);
    if (file == nullptr) return Err{fmt::format("the picture {} is not in the bundle", name)};
    auto picture = BundlePictures::Decode(file->content, BundlePictures::kPortrait);
    if (!picture) return Err{fmt::format("{}: {}", name, picture.error())};
    return Velmora::Runtime::Current().Platform().Renderer().RegisterTexture(std::move(*picture));
}

// Parses the file on every call, so two fields naming the same sequence get separate objects.
Result<std::shared_ptr<const CameraWork::CameraWorkObject>> Sequence(const BundleAssets::FileLookup& lookup,
                                                                     const std::string& name) {
    const BundleFile* file = Named(lookup, name);
    if (file == nullptr) return Err{fmt::format("the camera work {} is not in the bundle", name)};
    auto sequence = CameraWork::CameraWorkReader::Parse(file->content);
    if (!sequence) return Err{fmt::format("{}: {}", name, sequence.error())};
    return std::make_shared<const CameraWork::CameraWorkObject>(std::move(*sequence));
}

// Parse has already filled the colours and offsets in `values`; the two texture ids are added
// here, which is why the record is not const.
Result<Velmora::BattleCharaImageAsset> CharaImage(std::string_view text, const BundleAssets::FileLookup& lookup) {
    VELMORA_TRY(CharaImageRecord record, CharaImageRecord::Parse(text));
    VELMORA_TRY(record.values.cutinSprite, Picture(lookup, record.cutinSprite));
    VELMORA_TRY(record.values.iconSprite, Picture(lookup, record.iconSprite));
    return record.values;
}

// The resource name becomes the asset's name and is also passed on to the figure. One missing
// picture, image record or camera work refuses the whole character.
Result<Velmora::BattleCharaTemplate> Chara(const std::string& resourceName, std::string_view text,
                                           const BundleAssets::FileLookup& lookup) {
    VELMORA_TRY(const CharaInfoRecord record, CharaInfoRecord::Parse(text));
    Velmora::BattleCharaTemplate chara;
    chara.charaId = record.charaId;
    Velmora::BattleCharaInfoAsset& info = chara.battleCharaInfo;
    info.name = resourceName;
    VELMORA_TRY(info.normalFaceTexture, Picture(lookup, record.normalFaceTexture));
    VELMORA_TRY(info.attackFaceTexture, Picture(lookup, record.attackFaceTexture));
    // Keeps the record's order and any repeated names; an empty list is allowed.
    for (const auto& [name, file] : record.faceTextureList) {
        VELMORA_TRY(const TextureId face, Picture(lookup, file));
        info.faceTextureList.push_back({name, face});
    }
    // The images are a record in a file of their own, read by the same CharaImage that serves a
    // direct request for a BattleCharaImageAsset.
    const BundleFile* image = Named(lookup, record.battleCharaImageInfo);
    if (image == nullptr) return Err{fmt::format("the images {} are not in the bundle", record.battleCharaImageInfo)};
    VELMORA_TRY(info.battleCharaImageInfo, CharaImage(image->content, lookup));
    info.normalAttackDelayBeforeShoot = record.normalAttackDelayBeforeShoot;
    VELMORA_TRY(info.skillCameraWork, Sequence(lookup, record.skillCameraWork));
    VELMORA_TRY(info.specialSkillCameraWork, Sequence(lookup, record.specialSkillCameraWork));
    // Runs after this function has returned and the record is gone, so it captures copies. No
    // figure is built until it is called.
    chara.Instantiate = [id = record.charaId, look = record.look, resourceName] {
        return Velmora::Art::BuildBattleCharaFigure(id, look, resourceName);
    };
    return chara;
}

// Works like CharaImage: the parsed values are complete except for the two pictures.
Result<Velmora::SupportCharaInfoAsset> Support(std::string_view text, const BundleAssets::FileLookup& lookup) {
    VELMORA_TRY(SupportInfoRecord record, SupportInfoRecord::Parse(text));
    VELMORA_TRY(record.values.charaSprite, Picture(lookup, record.charaSprite));
    VELMORA_TRY(record.values.iconSprite, Picture(lookup, record.iconSprite));
    return record.values;
}

// An enemy names no further files, so there is no lookup. Scale and the boss flag are given at
// each Instantiate call, so one template serves both ordinary enemies and bosses.
Result<Velmora::EnemyTemplate> Enemy(const std::string& resourceName, std::string_view text) {
    VELMORA_TRY(const EnemyRecord record, EnemyRecord::Parse(text));
    Velmora::EnemyTemplate enemy;
    enemy.enemyId = record.enemyId;
    enemy.Instantiate = [record, resourceName](float scale, bool isBoss) {
        return Velmora::Art::BuildEnemyFigure(record.enemyId, record.shape, resourceName, scale, isBoss);
    };
    return enemy;
}

Result<Velmora::FieldTemplate> Field(const std::string& resourceName, std::string_view text) {
    VELMORA_TRY(const FieldRecord record, FieldRecord::Parse(text));
    Velmora::FieldTemplate field;
    field.fieldId = record.fieldId;
    // Owns its copy of the record for the same reason as the other templates: it is called after
    // the parsed record has gone.
    field.Instantiate = [record, resourceName] {
        return Velmora::Art::BuildFieldScenery(record.fieldId, record.scenery, resourceName);
    };
    return field;
}

// The data records: the asset, or why the bundle's files make none.
Result<std::shared_ptr<const void>> Record(std::type_index type, const std::string& resourceName, std::string_view text,
                                           const BundleAssets::FileLookup& lookup) {
    using namespace Velmora;
    // Each branch has to produce exactly the type it compares with, because the pointer it returns
    // no longer shows its type. Shared takes that type from what the builder returns.
    if (type == typeid(BattleCharaTemplate)) {
        VELMORA_TRY(auto chara, Chara(resourceName, text, lookup));
        return Shared(std::move(chara));
    }
    if (type == typeid(BattleCharaImageAsset)) {
        VELMORA_TRY(auto image, CharaImage(text, lookup));
        return Shared(image);
    }
    if (type == typeid(SupportCharaInfoAsset)) {
        VELMORA_TRY(auto support, Support(text, lookup));
        return Shared(support);
    }
    if (type == typeid(EnemyTemplate)) {
        VELMORA_TRY(auto enemy, Enemy(resourceName, text));
        return Shared(std::move(enemy));
    }
    if (type == typeid(FieldTemplate)) {
        VELMORA_TRY(auto field, Field(resourceName, text));
        return Shared(std::move(field));
    }
    // type.name() is the implementation's own spelling and may be mangled, so this message helps a
    // developer more than a player.
    return Err{fmt::format("no record of type {} comes from a bundle", type.name())};
}

// Answers `done` with null as well as logging, so a refused request still ends for whoever waits
// on it.
void Refuse(const std::string& resourceName, const std::string& why, const BundleAssets::Done& done) {
    Velmora::Log::Get("content").warn("the bundle's {} is refused: {}", resourceName, why);
    done(nullptr);
}

}  // namespace

// Calls `done` before returning on all routes but one: a music track whose record parses and whose
// score is found goes to MusicLoader, and its callbacks answer. A caller must therefore be ready
// for `done` to run inside this call.
void BundleAssets::Make(std::type_index type, const std::string& resourceName, const BundleFile& main,
                        const FileLookup& lookup, Done done) {
    // Shared takes its argument by value, so the asset is a copy of the file and does not depend
    // on the bundle staying loaded.
    if (type == typeid(BundleFile)) return done(Shared(main));
    // BundlePictures logs its own refusals and returns null, so the result goes to `done` without
    // passing through Refuse.
    if (BundlePictures::IsPictureRecord(type)) return done(BundlePictures::Record(type, main.content));
    if (type == typeid(Velmora::BgmDataAsset)) {
        auto record = Velmora::MusicRecord::Parse(resourceName, main.content);
        // The prefix says which kind of record failed, as the Parse functions of the data records
        // do in their own messages.
        if (!record) return Refuse(resourceName, "music: " + record.error(), done);
        // Looked up before the Load call, since the record that holds the score's name is moved
        // away there.
        const BundleFile* score = Named(lookup, record->score);
        if (score == nullptr)
            return Refuse(resourceName, fmt::format("the score {} is not in the bundle", record->score), done);
        // The score's bytes are copied: the bundle may be let go before the track has rendered.
        auto shared = std::make_shared<Done>(std::move(done));
        // Success and failure share one Done through the shared pointer; it was moved out of the
        // parameter, so `done` must not be used from here on. The track arrives by reference and
        // is copied into the asset.
        Velmora::MusicLoader::Instance().Load(
            std::move(*record), score->content,
            [shared](const Velmora::BgmDataAsset& track) { (*shared)(Shared(track)); },
            [shared] { (*shared)(nullptr); });
        return;
    }
    auto record = Record(type, resourceName, main.content, lookup);
    // `done` is still whole here, because only the music branch moves it and that branch has
    // returned.
    if (!record) return Refuse(resourceName, record.error(), done);
    done(std::move(*record));
}

}  // namespace Loam::AssetBundle
