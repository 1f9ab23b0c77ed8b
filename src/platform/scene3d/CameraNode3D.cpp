#include "platform/scene3d/CameraNode3D.h"

#include <cmath>
#include <numbers>

namespace Velmora::Spatial {

float CameraNode3D::RollDegrees() const {
    // The renderer's view is Rz(roll) × LookAt(world up): find the roll that brings the camera's own
    // up vector onto the picture's up.
    const Vec3 f = Forward();
    const Vec3 s = f.Cross({0, 1, 0}).Normalized();
    if (s.Length() == 0) return 0;
    const Vec3 u = s.Cross(f);
    const Vec3 up = Up();
    const float angle = std::atan2(up.Dot(u), up.Dot(s)) * 180.0f / std::numbers::pi_v<float>;
    float roll = 90.0f - angle;
    if (roll > 180) roll -= 360;
    return roll;
}

Render::Camera CameraNode3D::ToRender() const {
    Render::Camera c;
    c.position = WorldPosition();
    c.target = c.position + Forward();
    c.fieldOfViewDegrees = fieldOfView;
    c.rollDegrees = RollDegrees();
    c.nearZ = nearZ;
    c.farZ = farZ;
    return c;
}

Ray CameraNode3D::ScreenPointToRay(Vec2 point, Vec2 viewSize) const {
    // Unproject through the same matrices the renderer draws with.
    Render::Camera c = ToRender();
    c.fieldOfViewDegrees = Render::FieldOfViewForView(c.fieldOfViewDegrees, viewSize);
    const Mat4 view = Mat4::RotationEuler({0, 0, c.rollDegrees}) * Mat4::LookAt(c.position, c.target, {0, 1, 0});
    const Mat4 projection = Mat4::Perspective(c.fieldOfViewDegrees, viewSize.x / viewSize.y, c.nearZ, c.farZ);
    const Mat4 inverse = Inverse(projection * view);
    const float x = point.x / viewSize.x * 2 - 1;
    const float y = 1 - point.y / viewSize.y * 2;
    const Vec3 nearPoint = inverse.TransformPoint({x, y, -1});
    const Vec3 farPoint = inverse.TransformPoint({x, y, 1});
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

}  // namespace Velmora::Spatial
