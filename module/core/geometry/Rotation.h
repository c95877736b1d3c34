#pragma once
// Value types and pure functions that turn section outlines to a path
// direction: vectors, 3 x 3 and 4 x 4 matrices stored by columns, rotation
// quaternions, their conversions and spherical interpolation, and a
// right-handed look-at matrix. Nothing here allocates or touches the host.
//
// Eigen does the vector and matrix work inside Rotation.cpp; the conversions
// between quaternions and matrices follow their own rules.
#include <array>
#include <cstddef>

namespace Norvaskel {

// The double-precision machine epsilon.
inline constexpr double kMachineEpsilon = 2.220446049250313e-16;

struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;

    // Component 0 x, 1 y, 2 z.
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    friend Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    friend Vector3 operator*(const Vector3& a, double d) { return {a.x * d, a.y * d, a.z * d}; }
    friend bool operator==(const Vector3&, const Vector3&) = default;

    static double Dot(const Vector3& a, const Vector3& b);
    static Vector3 Cross(const Vector3& a, const Vector3& b);
    static double Length(const Vector3& a);
    // The vector scaled to length 1. The zero vector (and one too short to
    // scale) stays the zero vector rather than turning into NaN.
    static Vector3 Normalize(const Vector3& a);
};

// True when the cross product of a and b is shorter than the tolerance;
// meant for unit vectors.
bool AreVectorsParallel(const Vector3& a, const Vector3& b, double tolerance);

// Three columns; m[c][r] is row r of column c.
struct Matrix3 {
    std::array<Vector3, 3> m{Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}};

    Vector3& operator[](int c) { return m[static_cast<std::size_t>(c)]; }
    const Vector3& operator[](int c) const { return m[static_cast<std::size_t>(c)]; }
    friend bool operator==(const Matrix3&, const Matrix3&) = default;
};

// Four columns of four; m[c][r] is row r of column c.
struct Matrix4 {
    std::array<std::array<double, 4>, 4> m{};

    Matrix4() = default;
    // The number on the diagonal, 0 elsewhere.
    explicit Matrix4(double diagonal);

    std::array<double, 4>& operator[](int c) { return m[static_cast<std::size_t>(c)]; }
    const std::array<double, 4>& operator[](int c) const { return m[static_cast<std::size_t>(c)]; }
    // The first three columns cut to three rows.
    Matrix3 UpperLeft() const;
    friend bool operator==(const Matrix4&, const Matrix4&) = default;
};

// Stored x, y, z, w; constructed from w, x, y, z.
struct Quaternion {
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 1;

    Quaternion() = default;
    Quaternion(double w_, double x_, double y_, double z_) : x(x_), y(y_), z(z_), w(w_) {}

    void Identity() { *this = Quaternion(); }
    friend bool operator==(const Quaternion&, const Quaternion&) = default;

    static double Dot(const Quaternion& a, const Quaternion& b);
    static Quaternion Conjugate(const Quaternion& q);
    static Quaternion Scale(const Quaternion& q, double d);
    static Quaternion DivideByNumber(const Quaternion& q, double d);
    static Quaternion Add(const Quaternion& a, const Quaternion& b);
};

// From a at t = 0 to b at t = 1 along the arc between them; nearly equal
// quaternions are blended linearly. b is not flipped towards the shorter
// arc: callers test the sign themselves.
Quaternion QuaternionSlerp(const Quaternion& a, const Quaternion& b, double t);
// The rotation of a unit quaternion; column c is the image of axis c.
Matrix3 MatrixFromQuaternion(const Quaternion& q);
// The rotation of the upper-left 3 x 3 as a quaternion whose largest
// component is positive.
Quaternion QuaternionFromMatrix(const Matrix4& matrix);
// The right-handed view from `eye` towards `target`: maps p to
// (s.(p - eye), u.(p - eye), -f.(p - eye)), f the view direction, s = f x up
// and u = s x f.
Matrix4 LookAtMatrix(const Vector3& eye, const Vector3& target, const Vector3& up);

}  // namespace Norvaskel
