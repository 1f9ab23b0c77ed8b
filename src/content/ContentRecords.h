#pragma once
// The per-kind content records the resource catalogue hands out: pictures, colours and offsets of the
// characters, places, items, bosses and fields, and the templates the battle builds its figures from.
// Pictures are registered textures; offsets are in interface units, colours RGBA.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/RenderFrame.h"

namespace CameraWork {
struct CameraWorkObject;
}
namespace Velmora::UI {
class Image;
}
namespace Velmora::Art {
class BattleCharaFigure;
class EnemyFigure;
class FieldScenery;
}  // namespace Velmora::Art

namespace Velmora {

struct BattleCharaImageAsset {
    Color cutinBgColor;
    Render::TextureId cutinSprite = 0;
    Render::TextureId iconSprite = 0;
    Vec2 charaListOffsetVec{0, 0};
    Vec2 charaListScale{1, 1};
    Vec2 gachaEffectOffsetVec{0, 0};
    Vec2 charaInfoOffsetVec{0, 0};
    Color charaIllustBgColor;
    Vec2 charaIllustShadowOffsetVec{-28, -23};
    Color charaIllustShadowColor{0, 0, 0, 0.25f};
};

struct FaceTextureEntry {
    std::string Name;
    Render::TextureId FaceTexture = 0;
};

struct BattleCharaInfoAsset {
    std::string name;  // the character's resource name
    Render::TextureId normalFaceTexture = 0;
    Render::TextureId attackFaceTexture = 0;
    std::vector<FaceTextureEntry> faceTextureList;
    BattleCharaImageAsset battleCharaImageInfo;
    float normalAttackDelayBeforeShoot = 0.5f;
    std::shared_ptr<const CameraWork::CameraWorkObject> skillCameraWork;
    std::shared_ptr<const CameraWork::CameraWorkObject> specialSkillCameraWork;

    // The first listed face of that exact name; the normal face when none has it.
    Render::TextureId GetFaceTextureByName(const std::string& faceName) const;
};

// A battle character as loaded: its records and how to build its figure.
struct BattleCharaTemplate {
    int charaId = 0;
    BattleCharaInfoAsset battleCharaInfo;
    std::function<std::unique_ptr<Art::BattleCharaFigure>()> Instantiate;
};

struct EnemyTemplate {
    int enemyId = 0;
    std::function<std::unique_ptr<Art::EnemyFigure>(float scale, bool isBoss)> Instantiate;
};

struct FieldTemplate {
    int fieldId = 0;
    std::function<std::unique_ptr<Art::FieldScenery>()> Instantiate;
};

struct SupportCharaInfoAsset {
    Render::TextureId charaSprite = 0;
    Render::TextureId iconSprite = 0;
    Vec2 charaListOffsetVec{0, 0};
    Vec2 selectSupportCharaListOffsetVec{0, 0};
    Vec2 charaInfoOffsetVec{0, 0};
    Vec2 gachaEffectOffsetVec{0, 0};
    Color bgColor;
    Color charaIllustBgColor;
    Vec2 charaIllustShadowOffsetVec{-28, -23};
    Color charaIllustShadowColor{0, 0, 0, 0.25f};
};

// A place's view is painted into the frame that shows it, at that frame's size.
using PaintedPicture = std::function<void(UI::Image& frame)>;
struct ExpeditionPlaceAsset {
    PaintedPicture bgSprite;
};
struct ExpeditionPlaceThumbnailAsset {
    PaintedPicture thumbnailSprite;
};
struct FieldInfoAsset {
    Render::TextureId thumbnailSprite = 0;
};
struct ItemInfoAsset {
    Render::TextureId iconSprite = 0;
};
struct SuppressionEnemyAsset {
    Render::TextureId thumbnailSprite = 0;
};
struct TitleBgAsset {
    Render::TextureId bgSprite = 0;
    // The picture's size in pixels, so a screen of any shape shows it unstretched (0: unknown).
    int width = 0;
    int height = 0;
};

}  // namespace Velmora
