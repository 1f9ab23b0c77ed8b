/*
 * Plain value types whose defaults are usable as they stand: vectors and rectangles start at zero,
 * colours at opaque white, matrices at identity. Operators return new values and leave their
 * operands alone. Equality compares floats exactly, so results reached by different arithmetic may
 * differ. The matrix factories build transforms that are combined with operator* and then applied
 * to points or directions.
 */
#pragma once
// The small vector and matrix types the 2D layout and the 3D battle share.
#include <array>
#include <cmath>

namespace Velmora {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3, Vec3) = default;
    float Dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    // Order matters: x cross y gives +z, y cross x gives -z.
    Vec3 Cross(Vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    float Length() const { return std::sqrt(Dot(*this)); }
    Vec3 Normalized() const {
        const float l = Length();
        // A zero vector stays zero instead of dividing by zero, so callers can't count on unit
        // length.
        return l > 0 ? *this * (1.0f / l) : Vec3{};
    }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // Left and top edges are inside, right and bottom are not: with x = 0 and w = 10, 0 is in and
    // 10 is out, so a point on a shared edge belongs to one neighbour only.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    // Strict comparisons: rectangles that merely touch don't overlap.
    bool Overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    friend bool operator==(Rect, Rect) = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    // Takes 0xRRGGBB, so 0xff8000 gives about (1, 0.5, 0). Bits above the lowest 24 are ignored;
    // alpha comes separately.
    static constexpr Color Rgb(unsigned hex, float alpha = 1) {
        return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
                static_cast<float>(hex & 0xff) / 255.0f, alpha};
    }
    friend bool operator==(Color, Color) = default;
};

// Column-major 4×4 matrix, as OpenGL takes it.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 Identity() { return {}; }
    static Mat4 Translation(Vec3 t) {
        Mat4 r;
        // Elements 12 to 14 are the fourth column, which is added to points but not to directions.
        r.m[12] = t.x;
        r.m[13] = t.y;
        r.m[14] = t.z;
        return r;
    }
    static Mat4 Scale(Vec3 s) {
        Mat4 r;
        r.m[0] = s.x;
        r.m[5] = s.y;
        r.m[10] = s.z;
        return r;
    }
    // Rotation by Euler angles in degrees, applied Z, then X, then Y (yaw last).
    static Mat4 RotationEuler(Vec3 degrees);
    // The near and far distances are positive and must differ; aspect is width over height.
    static Mat4 Perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);
    static Mat4 LookAt(Vec3 eye, Vec3 target, Vec3 up);

    friend Mat4 operator*(const Mat4& a, const Mat4& b);
    Vec3 TransformPoint(Vec3 p) const;
    Vec3 TransformDirection(Vec3 d) const;
};

}  // namespace Velmora
