#pragma once
// The detail screen's turning figure of a battle character: its own small 3D scene (figure, light,
// camera, sky) shown in place of the battle while the detail screen is open. A one-finger horizontal
// drag over the view turns the figure 0.25° per unit; the figure faces an aim point on a circle of
// radius 3 around it that eases 30 % of the way to its target each frame.
#include <functional>
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/Owner.h"
#include "platform/RenderFrame.h"
#include "platform/scene3d/World3D.h"
#include "platform/ui/Node.h"

namespace Velmora {

namespace Art {
class BattleCharaFigure;
}

class CharaModelViewController : public UI::Node {
public:
    static constexpr float kDegreesPerUnit = 0.25f;
    static constexpr float kAimRadius = 3;
    static constexpr float kAimEase = 0.3f;
    static constexpr float kStartAngle = 90;

    explicit CharaModelViewController(std::string name);
    ~CharaModelViewController() override;

    // The figure of a battle character, built from its template once that has loaded (a frame later);
    // 0 shows none (a support character has only its picture).
    void SetChara(int battleCharaId);
    float TargetAngle() const { return targetAngle_; }
    // The figure's turn about the vertical axis, in degrees.
    float FigureYaw() const;

    bool HandlesDrag() const override { return true; }
    void OnDrag(const UI::PointerData& data) override;

private:
    void Frame();

    Spatial::World3D world_;
    Spatial::Node3D* stand_ = nullptr;
    Art::BattleCharaFigure* figure_ = nullptr;
    int charaLoads_ = 0;  // only the latest character asked for is shown
    float targetAngle_ = kStartAngle;
    Vec3 aim_;
    std::function<void(Render::Scene3D&)> previousSource_;
};

}  // namespace Velmora
