#pragma once
// The data records a content bundle carries for the characters, supports, enemies and fields, as JSON:
// colours as [r, g, b, a] in 0–1, offsets and scales as [x, y], pictures and sequences by the name of
// the file that holds them. The packer writes them with ToJson and the bundle back-ends read them with
// Parse. They arrive from outside (a server, a data folder), so every field is checked: a record that is
// not an object, lacks a field, has one of the wrong kind or out of range, or names a file that is not a
// plain name, is refused with the field named.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/ContentRecords.h"
#include "platform/Result.h"
#include "presentation/art/CharaLook.h"
#include "presentation/art/EnemyFigure.h"

namespace Loam::AssetBundle {

// "BattleCharacter/<name>Image": the character's images.
struct CharaImageRecord {
    Velmora::BattleCharaImageAsset values;  // its pictures left unset
    std::string cutinSprite;
    std::string iconSprite;

    static Velmora::Result<CharaImageRecord> Parse(std::string_view json);
    std::string ToJson() const;
};

// "BattleCharacter/<name>": the character's template — the look its figure is built in, its faces, its
// images (the main file of its image bundle) and its two camera-work sequences.
struct CharaInfoRecord {
    int charaId = 0;
    Velmora::Art::CharaLook look;
    std::string normalFaceTexture;
    std::string attackFaceTexture;
    std::vector<std::pair<std::string, std::string>> faceTextureList;  // face name, picture file
    std::string battleCharaImageInfo;
    float normalAttackDelayBeforeShoot = 0.5f;
    std::string skillCameraWork;
    std::string specialSkillCameraWork;

    static Velmora::Result<CharaInfoRecord> Parse(std::string_view json);
    std::string ToJson() const;
};

// "SupportCharacter/<name>".
struct SupportInfoRecord {
    Velmora::SupportCharaInfoAsset values;  // its pictures left unset
    std::string charaSprite;
    std::string iconSprite;

    static Velmora::Result<SupportInfoRecord> Parse(std::string_view json);
    std::string ToJson() const;
};

// "Enemy/<name>": the shape its figure is built in.
struct EnemyRecord {
    int enemyId = 0;
    Velmora::Art::EnemyShape shape;

    static Velmora::Result<EnemyRecord> Parse(std::string_view json);
    std::string ToJson() const;
};

// "Field/<name>": the scenery its figure is built as.
struct FieldRecord {
    int fieldId = 0;
    int scenery = 1;

    static Velmora::Result<FieldRecord> Parse(std::string_view json);
    std::string ToJson() const;
};

// A file name a record may name: not empty, no folders, no more than 200 bytes.
bool IsPlainFileName(std::string_view name);

}  // namespace Loam::AssetBundle
