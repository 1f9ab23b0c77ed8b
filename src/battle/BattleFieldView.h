#pragma once
// The 3D battle field: the scenery of the chosen field, the two characters as procedural figures
// and the enemy shaped by its species, built into the renderer's scene each drawn frame; and the
// projection from the field to the overlay's design units for the labels that follow the enemy.
#include <memory>
#include <optional>

#include "battle/BattleCameraController.h"
#include "battle/BattleCharaController.h"
#include "battle/EnemyController.h"
#include "platform/Math.h"
#include "platform/RenderFrame.h"

namespace Velmora {
namespace Art {
class BattleFieldArt;
}

class BattleFieldView {
public:
    BattleFieldView();
    ~BattleFieldView();

    // What the view draws; null while a slot has no model.
    void SetModels(const BattleCharaController* chara1, const BattleCharaController* chara2,
                   const EnemyController* enemy) {
        chara1_ = chara1;
        chara2_ = chara2;
        enemy_ = enemy;
    }
    void SetFieldId(int fieldId) { fieldId_ = fieldId; }
    void SetSky(Render::Sky sky) { sky_ = sky; }
    void SetLightsOn(bool on) { lightsOn_ = on; }
    void SetShadows(bool on) { shadows_ = on; }
    // The rig the picture is taken with (null: a fixed view of the field).
    void SetCamera(const CameraWork::BattleCameraController* camera) { camera_ = camera; }

    void Fill(Render::Scene3D& scene) const;
    // The point's place in the overlay's design units, or nothing behind the camera.
    std::optional<Vec2> WorldToScreen(Vec3 world) const;
    Render::Camera CurrentCamera() const;

private:
    // The figures, the field's scenery and the effects (presentation/art); built as models change.
    std::unique_ptr<Art::BattleFieldArt> art_;
    const BattleCharaController* chara1_ = nullptr;
    const BattleCharaController* chara2_ = nullptr;
    const EnemyController* enemy_ = nullptr;
    int fieldId_ = 1;
    Render::Sky sky_ = Render::Sky::Noon;
    bool lightsOn_ = true;
    bool shadows_ = true;
    const CameraWork::BattleCameraController* camera_ = nullptr;
};

}  // namespace Velmora
