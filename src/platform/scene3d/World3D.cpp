/*
 * Turns a node tree into what the stage draws and what a tap can hit. Attach hands the stage a
 * callback that runs BuildScene, which fills in the camera, light and meshes; Pick turns a design
 * point into a camera ray and walks the same tree for colliders. In both walks a hidden or
 * destroyed node cuts off its whole subtree.
 */
#include "platform/scene3d/World3D.h"

#include "platform/Runtime.h"
#include "platform/scene3d/MeshNode3D.h"
#include "platform/ui/Node.h"
#include "platform/ui/Stage.h"

namespace Velmora::Spatial {
namespace {

// The parent's world matrix is passed down so that a node needs one multiplication instead of a
// climb to the root.
void CollectMeshes(const Node3D& node, const Mat4& parent, std::vector<Render::MeshInstance>& out) {
    if (!node.Visible() || node.IsDestroyed()) return;
    const Mat4 world = parent * node.LocalMatrix();
    if (const auto* mesh = dynamic_cast<const MeshNode3D*>(&node); mesh != nullptr && mesh->Mesh() != 0) {
        out.push_back({mesh->Mesh(), world, mesh->Material(), mesh->CastShadow()});
    }
    for (const auto& child : node.Children()) CollectMeshes(*child, world, out);
}

void CollectHits(const Node3D& node, const Ray& ray, std::optional<RayHit>& best) {
    if (!node.Visible() || node.IsDestroyed()) return;
    if (const auto* collider = dynamic_cast<const ColliderNode3D*>(&node)) {
        // The strict comparison keeps the first collider found when two are equally far.
        if (const auto t = collider->Hit(ray); t && (!best || *t < best->distance)) {
            best = RayHit{const_cast<ColliderNode3D*>(collider), *t, ray.At(*t)};
        }
    }
    for (const auto& child : node.Children()) CollectHits(*child, ray, best);
}

}  // namespace

World3D::World3D() : root_(std::make_unique<Node3D>("World")) {
    Runtime::Current().Frames().EveryFrame(owner_, [this] {
        // The count is shared by all 3D nodes, so a Destroy in another tree also causes a sweep
        // here; an unchanged count saves the walk.
        if (Node3D::DestroyedCount() == sweptAt_) return;
        sweptAt_ = Node3D::DestroyedCount();
        root_->SweepDestroyed();
    });
}

World3D::~World3D() { Detach(); }

void World3D::Attach() {
    attached_ = true;
    UI::Stage::Instance().SetSceneSource([this](Render::Scene3D& scene) { BuildScene(scene); });
}

void World3D::Detach() {
    if (!attached_) return;
    attached_ = false;
    // The stage's callback holds this world's address, so it is cleared before the world dies,
    // unless the runtime or stage is already gone.
    if (Runtime::HasCurrent() && Runtime::Current().HasSingleton<UI::Stage>()) UI::Stage::Instance().SetSceneSource({});
}

void World3D::BuildScene(Render::Scene3D& scene) const {
    scene.enabled = enabled && camera_ != nullptr;
    if (!scene.enabled) return;
    scene.camera = camera_->ToRender();
    // ScreenPointToRay makes the same adjustment for the view size, which keeps picks in line with
    // the picture.
    scene.camera.fieldOfViewDegrees = Render::FieldOfViewForView(scene.camera.fieldOfViewDegrees, UI::Node::RootSize());
    if (light_ != nullptr) scene.light = light_->ToRender();
    scene.fog = fog;
    scene.sky = sky;
    scene.screenFilter = screenFilter;
    CollectMeshes(*root_, Mat4::Identity(), scene.meshes);
}

std::optional<RayHit> World3D::Raycast(const Ray& ray) const {
    std::optional<RayHit> best;
    CollectHits(*root_, ray, best);
    return best;
}

std::optional<RayHit> World3D::Pick(Vec2 designPoint) const {
    if (camera_ == nullptr || !enabled) return std::nullopt;
    return Raycast(camera_->ScreenPointToRay(designPoint, UI::Node::RootSize()));
}

}  // namespace Velmora::Spatial
