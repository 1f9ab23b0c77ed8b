#pragma once
// The 3D battle field: the scenery of the chosen field, the two characters as procedural figures
// and the enemy shaped by its species, built into the renderer's scene each drawn frame; and the
// projection from the field to the overlay's design units for the labels that follow the enemy.
#include <memory>
#include <optional>

#include "battle/BattleCharaController.h"
#include "battle/EnemyController.h"
#include "content/ContentRecords.h"
#include "platform/Math.h"
#include "platform/Owner.h"
#include "platform/RenderFrame.h"
#include "platform/scene3d/Node3D.h"
#include "platform/scene3d/Ray.h"
#include "presentation/camerawork/BattleCameraController.h"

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
    // The field's scenery comes from the content loader; the one shown stays until the next has loaded,
    // and the first one's own look is shown until it has.
    void SetFieldId(int fieldId);
    void SetSky(Render::Sky sky) { sky_ = sky; }
    void SetLightsOn(bool on) { lightsOn_ = on; }
    void SetShadows(bool on) { shadows_ = on; }
    // The rig the picture is taken with (null: a fixed view of the field), and the field's nodes
    // whose meshes are drawn too (the effects the camera work spawns).
    void SetCamera(const BattleCameraController* camera) { camera_ = camera; }
    void SetFieldNodes(const Spatial::Node3D* nodes) { fieldNodes_ = nodes; }

    void Fill(Render::Scene3D& scene) const;
    // The point's place in the overlay's design units, or nothing behind the camera.
    std::optional<Vec2> WorldToScreen(Vec3 world) const;
    // The ray from the camera through a point of the overlay's design units (taps on the field).
    Spatial::Ray ScreenPointToRay(Vec2 point) const;
    Render::Camera CurrentCamera() const;

private:
    // The figures, the field's scenery and the effects (presentation/art); built as models change.
    std::unique_ptr<Art::BattleFieldArt> art_;
    static void AddFieldNodes(Render::Scene3D& scene, const Spatial::Node3D& node, const Mat4& parent);
    const BattleCharaController* chara1_ = nullptr;
    const BattleCharaController* chara2_ = nullptr;
    const EnemyController* enemy_ = nullptr;
    int fieldId_ = 0;                             // the field asked for
    std::shared_ptr<const FieldTemplate> field_;  // the field loaded
    Owner owner_;
    Render::Sky sky_ = Render::Sky::Noon;
    bool lightsOn_ = true;
    bool shadows_ = true;
    const BattleCameraController* camera_ = nullptr;
    const Spatial::Node3D* fieldNodes_ = nullptr;
};

}  // namespace Velmora
