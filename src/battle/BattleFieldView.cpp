/*
 * Keeps pointers to the models, camera rig and field nodes it is given, and turns them into a
 * render scene on each call of Fill. The picture, the world-to-screen projection and the tap ray
 * take their camera from CurrentCamera, which keeps labels and taps in line with what is drawn.
 * Scenery arrives through a loader callback, and Fill uses whatever has arrived by then.
 */
#include "battle/BattleFieldView.h"

#include <cmath>
#include <numbers>

#include "battle/BattleCharaManager.h"
#include "content/ResourceLoader.h"
#include "master/MasterDataManager.h"
#include "platform/Runtime.h"
#include "platform/scene3d/MeshNode3D.h"
#include "platform/ui/Node.h"
#include "presentation/art/BattleFieldArt.h"

namespace Velmora {

BattleFieldView::BattleFieldView() : art_(std::make_unique<Art::BattleFieldArt>()) {}

// Defined here, where BattleFieldArt is a complete type; the header only forward-declares it, and
// the unique_ptr needs the full type to delete it.
BattleFieldView::~BattleFieldView() = default;

// Asking again for the current id does nothing. An id without a master row is still remembered,
// but starts no load and leaves the loaded scenery in place.
void BattleFieldView::SetFieldId(int fieldId) {
    if (fieldId == fieldId_) return;
    fieldId_ = fieldId;
    const auto* row = Master::MasterDataManager::Instance().GetFieldMasterById(fieldId);
    if (row == nullptr) return;
    // The token guards against the view being gone when the load ends, and the id comparison drops
    // a result that a newer request has overtaken.
    ResourceLoader::LoadField(row->ResourceName(), [this, alive = owner_.Token(), fieldId](const FieldTemplate& field) {
        if (!alive.expired() && fieldId == fieldId_) field_ = std::make_shared<const FieldTemplate>(field);
    });
}

Render::Camera BattleFieldView::CurrentCamera() const {
    Render::Camera camera;
    if (camera_ != nullptr) {
        camera = camera_->RenderCamera();
    } else {
        camera.position = {3.0f, 4.6f, -7.8f};
        camera.target = {0, 1.2f, 2.4f};
        camera.fieldOfViewDegrees = 50;
    }
    // A taller screen sees the same width of the field and more sky and ground.
    camera.fieldOfViewDegrees = Render::FieldOfViewForView(camera.fieldOfViewDegrees, UI::Node::RootSize());
    return camera;
}

std::optional<Vec2> BattleFieldView::WorldToScreen(Vec3 world) const {
    const Render::Camera camera = CurrentCamera();
    const Vec3 view = Mat4::LookAt(camera.position, camera.target, {0, 1, 0}).TransformPoint(world);
    // The view looks along its negative z, so points behind the camera or nearer than the near
    // plane are refused; this also keeps the divisions by -view.z away from zero.
    if (view.z >= -camera.nearZ) return std::nullopt;
    const Vec2 size = UI::Node::RootSize();
    const float aspect = size.x / size.y;
    // Dividing by 360 instead of 180 turns the full vertical angle into half of it in radians: 90
    // degrees gives tan 45° = 1 and f = 1.
    const float f = 1.0f / std::tan(camera.fieldOfViewDegrees * std::numbers::pi_v<float> / 360.0f);
    const float ndcX = (f / aspect) * view.x / -view.z;
    const float ndcY = f * view.y / -view.z;
    return Vec2{(ndcX * 0.5f + 0.5f) * size.x, (0.5f - ndcY * 0.5f) * size.y};
}

// Undoes WorldToScreen: the point goes back to the -1 to 1 range with y flipped, then is spread
// along the camera's right and up axes. The centre of the screen gives the forward direction
// itself.
Spatial::Ray BattleFieldView::ScreenPointToRay(Vec2 point) const {
    const Render::Camera camera = CurrentCamera();
    const Vec2 size = UI::Node::RootSize();
    const float aspect = size.x / size.y;
    const float f = 1.0f / std::tan(camera.fieldOfViewDegrees * std::numbers::pi_v<float> / 360.0f);
    const float ndcX = point.x / size.x * 2 - 1;
    const float ndcY = 1 - point.y / size.y * 2;
    const Vec3 forward = (camera.target - camera.position).Normalized();
    const Vec3 right = forward.Cross({0, 1, 0}).Normalized();
    const Vec3 up = right.Cross(forward);
    const Vec3 direction = forward + right * (ndcX * aspect / f) + up * (ndcY / f);
    return {camera.position, direction.Normalized()};
}

// Walks the tree depth first, handing each node's world matrix down as its children's parent. A
// hidden or destroyed node takes its whole subtree out of the picture.
void BattleFieldView::AddFieldNodes(Render::Scene3D& scene, const Spatial::Node3D& node, const Mat4& parent) {
    if (!node.Visible() || node.IsDestroyed()) return;
    const Mat4 world = parent * node.LocalMatrix();
    if (const auto* mesh = dynamic_cast<const Spatial::MeshNode3D*>(&node); mesh != nullptr && mesh->Mesh() != 0) {
        scene.meshes.push_back({mesh->Mesh(), world, mesh->Material(), mesh->CastShadow()});
    }
    for (const auto& child : node.Children()) AddFieldNodes(scene, *child, world);
}

void BattleFieldView::Fill(Render::Scene3D& scene) const {
    scene.enabled = true;
    scene.camera = CurrentCamera();
    scene.light.shadows = shadows_;
    scene.meshes.clear();
    // Until the first chosen field's scenery has arrived, that field's own look stands in for it, so
    // even the battle's first picture shows the field the player chose.
    if (field_ != nullptr) {
        art_->SetField(*field_);
    } else if (fieldId_ != 0) {
        art_->SetField(fieldId_);
    }
    art_->SetPlaces(BattleCharaManager::CharaPosition(1), BattleCharaManager::CharaPosition(2),
                    BattleCharaManager::kEnemyPosition);
    // These locals own the shown data, so the pointers passed to Show stay valid during the call;
    // an empty slot passes null.
    std::optional<Art::BattleFieldArt::CharaShown> c1, c2;
    std::optional<Art::BattleFieldArt::EnemyShown> e;
    if (chara1_ != nullptr) c1 = Art::BattleFieldArt::ShownOf(*chara1_);
    if (chara2_ != nullptr) c2 = Art::BattleFieldArt::ShownOf(*chara2_);
    if (enemy_ != nullptr) e = Art::BattleFieldArt::ShownOf(*enemy_);
    art_->Show(c1 ? &*c1 : nullptr, c2 ? &*c2 : nullptr, e ? &*e : nullptr, Runtime::Current().Frames().GameTime());
    art_->Fill(scene, sky_);
    // Done after the art has filled the scene, so a light intensity set there cannot undo the
    // switch.
    if (!lightsOn_) scene.light.intensity = 0;
    if (fieldNodes_ != nullptr) AddFieldNodes(scene, *fieldNodes_, Mat4::Identity());
    if (camera_ != nullptr && camera_->Executor().IsFilterVisible()) {
        scene.screenFilter = camera_->Executor().FilterColor();
    }
}

}  // namespace Velmora
