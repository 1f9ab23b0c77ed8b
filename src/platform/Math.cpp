/*
 * Builds and applies transforms for column vectors: row r of column c is m[c * 4 + r], so in a * b
 * the transform b acts first. Projections map the visible depth range to OpenGL's -1 to 1, with
 * the camera looking down negative z, which is the view space LookAt produces.
 */
#include "platform/Math.h"

#include <numbers>

namespace Velmora {

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a.m[k * 4 + row] * b.m[c * 4 + k];
            r.m[c * 4 + row] = s;
        }
    }
    return r;
}

Mat4 Mat4::RotationEuler(Vec3 degrees) {
    const float k = std::numbers::pi_v<float> / 180.0f;
    const float cx = std::cos(degrees.x * k), sx = std::sin(degrees.x * k);
    const float cy = std::cos(degrees.y * k), sy = std::sin(degrees.y * k);
    const float cz = std::cos(degrees.z * k), sz = std::sin(degrees.z * k);
    Mat4 rx, ry, rz;
    // Every four numbers are one column, so the literals read as transposed. With a yaw of 90
    // degrees, the third column of ry is (1, 0, 0): +z turns to +x.
    rx.m = {1, 0, 0, 0, 0, cx, sx, 0, 0, -sx, cx, 0, 0, 0, 0, 1};
    ry.m = {cy, 0, -sy, 0, 0, 1, 0, 0, sy, 0, cy, 0, 0, 0, 0, 1};
    rz.m = {cz, sz, 0, 0, -sz, cz, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    return ry * rx * rz;
}

Mat4 Mat4::Perspective(float fovYDegrees, float aspect, float nearZ, float farZ) {
    // Dividing by 360 converts to radians and halves the angle at once: 90 degrees gives tan 45° =
    // 1, so f = 1.
    const float f = 1.0f / std::tan(fovYDegrees * std::numbers::pi_v<float> / 360.0f);
    Mat4 r;
    // The -1 puts -z into w, so the later division shrinks distant points.
    r.m = {f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (farZ + nearZ) / (nearZ - farZ), -1, 0, 0,
           2 * farZ * nearZ / (nearZ - farZ), 0};
    return r;
}

Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float nearZ, float farZ) {
    Mat4 r;
    r.m = {2 / (right - left), 0, 0, 0, 0, 2 / (top - bottom), 0, 0, 0, 0, -2 / (farZ - nearZ), 0,
           -(right + left) / (right - left), -(top + bottom) / (top - bottom), -(farZ + nearZ) / (farZ - nearZ), 1};
    return r;
}

Mat4 Mat4::LookAt(Vec3 eye, Vec3 target, Vec3 up) {
    // The up vector must not be parallel to the view direction, or the cross product is zero and
    // the side and up axes collapse.
    const Vec3 f = (target - eye).Normalized();
    const Vec3 s = f.Cross(up).Normalized();
    const Vec3 u = s.Cross(f);
    Mat4 r;
    r.m = {s.x, u.x, -f.x, 0, s.y, u.y, -f.y, 0, s.z, u.z, -f.z, 0, -s.Dot(eye), -u.Dot(eye), f.Dot(eye), 1};
    return r;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    const Vec3 r{m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                 m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    // Only projections make w differ from 1; at w = 0 there is no finite point, so the undivided
    // sum is returned.
    return w != 0 && w != 1 ? r * (1.0f / w) : r;
}

Vec3 Mat4::TransformDirection(Vec3 d) const {
    return {m[0] * d.x + m[4] * d.y + m[8] * d.z, m[1] * d.x + m[5] * d.y + m[9] * d.z,
            m[2] * d.x + m[6] * d.y + m[10] * d.z};
}

}  // namespace Velmora
