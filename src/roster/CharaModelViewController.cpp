#include "roster/CharaModelViewController.h"

#include <cmath>

#include "content/ResourceLoader.h"
#include "master/MasterDataManager.h"
#include "platform/Runtime.h"
#include "platform/scene3d/CameraNode3D.h"
#include "platform/scene3d/LightNode3D.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/Stage.h"
#include "presentation/art/BattleCharaFigure.h"

namespace Velmora {

namespace {

constexpr float kPi = 3.14159265f;

Vec3 AimAt(float degrees) {
    const float r = degrees * kPi / 180.0f;
    return {std::cos(r) * CharaModelViewController::kAimRadius, 0, std::sin(r) * CharaModelViewController::kAimRadius};
}

}  // namespace

CharaModelViewController::CharaModelViewController(std::string name) : UI::Node(std::move(name)) {
    SetRaycastTarget(true);
    auto& root = world_.Root();
    auto& camera = root.Add<Spatial::CameraNode3D>("ModelCamera");
    // The camera sees the whole screen, but the figure shows only through the detail screen's window
    // in its upper half: the camera looks below the figure, so that the figure stands in that window.
    camera.fieldOfView = 32;
    camera.SetLocalPosition({0, 0.6f, 7.3f});
    camera.LookAt({0, -0.15f, 0});
    world_.SetCamera(&camera);
    // A portrait's light: from in front, a little to the left and above, soft and even, so her face
    // reads as her portrait does (the skin at its own colour, the eyes and mouth as dark as drawn)
    // and her outfit shows its colours. A time-of-day sky would bring its own sun, high overhead, and
    // leave her face half in shade; this sky keeps the scene's own light.
    auto& light = root.Add<Spatial::LightNode3D>("ModelLight");
    light.SetLocalEuler({25, 155, 0});
    light.intensity = 0.58f;
    light.ambient = Color{0.45f, 0.47f, 0.52f, 1};
    world_.SetLight(&light);
    world_.sky = Render::Sky::Legacy;
    stand_ = &root.Add<Spatial::Node3D>("Stand");
    aim_ = AimAt(targetAngle_);

    auto& stage = UI::Stage::Instance();
    previousSource_ = stage.SceneSource();
    stage.SetSceneSource([this, alive = Token()](Render::Scene3D& scene) {
        if (alive.expired()) {
            scene.enabled = false;
            return;
        }
        world_.enabled = figure_ != nullptr && VisibleInHierarchy();
        world_.BuildScene(scene);
    });
    Runtime::Current().Frames().EveryFrame(*this, [this] { Frame(); });
}

CharaModelViewController::~CharaModelViewController() {
    // The battle's field comes back the moment the detail screen goes.
    if (Runtime::HasCurrent() && Runtime::Current().HasSingleton<UI::Stage>()) {
        UI::Stage::Instance().SetSceneSource(previousSource_);
    }
}

void CharaModelViewController::SetChara(int battleCharaId) {
    for (const auto& child : stand_->Children()) child->Destroy();
    figure_ = nullptr;
    const int load = ++charaLoads_;
    const auto* row = Master::MasterDataManager::Instance().GetBattleCharaMasterById(battleCharaId);
    if (row == nullptr) return;
    ResourceLoader::LoadBattleCharaController(row->ResourceName(),
                                              [this, alive = Token(), load](const BattleCharaTemplate& chara) {
                                                  if (alive.expired() || load != charaLoads_ || !chara.Instantiate)
                                                      return;
                                                  auto figure = chara.Instantiate();
                                                  figure_ = figure.get();
                                                  stand_->AddChild(std::move(figure));
                                                  targetAngle_ = kStartAngle;
                                                  aim_ = AimAt(targetAngle_);
                                                  Frame();
                                              });
}

void CharaModelViewController::OnDrag(const UI::PointerData& data) {
    if (UI::PointerInput::Instance().TouchCount() != 1) return;
    // Dragging right turns the figure's front to the right.
    targetAngle_ -= data.delta.x * kDegreesPerUnit;
}

void CharaModelViewController::Frame() {
    const Vec3 target = AimAt(targetAngle_);
    aim_ = aim_ + (target - aim_) * kAimEase;
    if (figure_ == nullptr) return;
    figure_->SetLocalEuler({0, std::atan2(aim_.x, aim_.z) * 180.0f / kPi, 0});
    figure_->Model().Apply(Runtime::Current().Frames().GameTime());
}

float CharaModelViewController::FigureYaw() const { return figure_ != nullptr ? figure_->LocalEuler().y : 0; }

}  // namespace Velmora
