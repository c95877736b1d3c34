/*
 * Implements the vector, matrix and quaternion helpers declared in Rotation.h. Dot, cross, length
 * and the quaternion-to-matrix rotation go through Eigen, converted each way by two small helpers.
 * Quaternion arithmetic, slerp and the matrix-to-quaternion step are written out by hand. Matrices
 * are indexed column first throughout.
 */
#include "core/geometry/Rotation.h"

#include <Eigen/Geometry>
#include <algorithm>
#include <cmath>

namespace Norvaskel {
namespace {

Eigen::Vector3d ToEigen(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromEigen(const Eigen::Vector3d& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace

double Vector3::Dot(const Vector3& a, const Vector3& b) { return ToEigen(a).dot(ToEigen(b)); }

Vector3 Vector3::Cross(const Vector3& a, const Vector3& b) { return FromEigen(ToEigen(a).cross(ToEigen(b))); }

double Vector3::Length(const Vector3& a) { return ToEigen(a).norm(); }

Vector3 Vector3::Normalize(const Vector3& a) {
    const double length = Length(a);
    // A denormal length would scale to infinity; such a vector has no direction.
    if (!(length > kMachineEpsilon)) return {};
    return a * (1.0 / length);
}

bool AreVectorsParallel(const Vector3& a, const Vector3& b, double tolerance) {
    // For unit vectors the cross length is the sine of the angle between them. A tolerance of 0.01
    // therefore accepts about 0.57 degrees either way, opposite vectors included.
    return Vector3::Length(Vector3::Cross(a, b)) < tolerance;
}

Matrix4::Matrix4(double diagonal) {
    // Only the diagonal is written; every other entry keeps the zero given by the member
    // initializer.
    for (int i = 0; i < 4; ++i) (*this)[i][i] = diagonal;
}

Matrix3 Matrix4::UpperLeft() const {
    Matrix3 result;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) result[c][r] = (*this)[c][r];
    return result;
}

double Quaternion::Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// The constructor takes w first, so this keeps w and negates x, y and z.
Quaternion Quaternion::Conjugate(const Quaternion& q) { return {q.w, -q.x, -q.y, -q.z}; }

Quaternion Quaternion::Scale(const Quaternion& q, double d) { return {q.w * d, q.x * d, q.y * d, q.z * d}; }

Quaternion Quaternion::DivideByNumber(const Quaternion& q, double d) { return {q.w / d, q.x / d, q.y / d, q.z / d}; }

Quaternion Quaternion::Add(const Quaternion& a, const Quaternion& b) {
    return {a.w + b.w, a.x + b.x, a.y + b.y, a.z + b.z};
}

Quaternion QuaternionSlerp(const Quaternion& a, const Quaternion& b, double t) {
    const double c = Quaternion::Dot(a, b);
    // Nearly equal quaternions use a straight blend, which avoids dividing by a sine near zero.
    // The result is not rescaled to length 1.
    if (c > 1 - kMachineEpsilon) {
        const Quaternion difference = Quaternion::Add(b, Quaternion::Scale(a, -1));
        return Quaternion::Add(a, Quaternion::Scale(difference, t));
    }
    // Rounding can carry the dot product of unit quaternions past -1.
    const double theta = std::acos(std::max(c, -1.0));
    const double sinTheta = std::sin(theta);
    // Opposite quaternions: sin(theta) rounds to about 1e-16 and every arc
    // between them is as short, so the formula would blow up between the ends.
    if (sinTheta < kMachineEpsilon) return t < 0.5 ? a : b;
    const Quaternion sum =
        Quaternion::Add(Quaternion::Scale(a, std::sin((1 - t) * theta)), Quaternion::Scale(b, std::sin(t * theta)));
    return Quaternion::DivideByNumber(sum, sinTheta);
}

Matrix3 MatrixFromQuaternion(const Quaternion& q) {
    // Eigen's constructor also takes w first. Each column of its matrix becomes one Vector3
    // column.
    const Eigen::Matrix3d rotation = Eigen::Quaterniond(q.w, q.x, q.y, q.z).toRotationMatrix();
    Matrix3 result;
    for (int c = 0; c < 3; ++c) result[c] = FromEigen(rotation.col(c));
    return result;
}

Quaternion QuaternionFromMatrix(const Matrix4& matrix) {
    // Eigen's own conversion breaks ties between components differently; the
    // sign of the result must follow the largest component as written here.
    const Matrix3 m = matrix.UpperLeft();
    const double fx = m[0][0] - m[1][1] - m[2][2];
    const double fy = m[1][1] - m[0][0] - m[2][2];
    const double fz = m[2][2] - m[0][0] - m[1][1];
    const double fw = m[0][0] + m[1][1] + m[2][2];
    // Starting with w and replacing it only on a strictly larger value makes w win ties, then x, y
    // and z in that order.
    int index = 3;
    double largest = fw;
    if (fx > largest) largest = fx, index = 0;
    if (fy > largest) largest = fy, index = 1;
    if (fz > largest) largest = fz, index = 2;
    // b is the magnitude of the chosen component. For the identity, fw is 3, so b = sqrt(4)/2 = 1
    // and k = 0.25; every other component works out to 0, giving w = 1.
    const double b = std::sqrt(largest + 1) * 0.5;
    const double k = 0.25 / b;
    switch (index) {
        case 0:
            return {(m[1][2] - m[2][1]) * k, b, (m[0][1] + m[1][0]) * k, (m[2][0] + m[0][2]) * k};
        case 1:
            return {(m[2][0] - m[0][2]) * k, (m[0][1] + m[1][0]) * k, b, (m[1][2] + m[2][1]) * k};
        case 2:
            return {(m[0][1] - m[1][0]) * k, (m[2][0] + m[0][2]) * k, (m[1][2] + m[2][1]) * k, b};
        default:
            return {b, (m[1][2] - m[2][1]) * k, (m[2][0] - m[0][2]) * k, (m[0][1] - m[1][0]) * k};
    }
}

Matrix4 LookAtMatrix(const Vector3& eye, const Vector3& target, const Vector3& up) {
    const Vector3 f = Vector3::Normalize(target - eye);
    const Vector3 upUnit = Vector3::Normalize(up);
    const Vector3 s = Vector3::Normalize(Vector3::Cross(f, upUnit));
    const Vector3 u = Vector3::Cross(s, f);
    // Columns 0 to 2 hold s, u and -f as the rows of the view rotation. Column 3 holds the
    // translation, with +f.eye because the third row is -f.
    Matrix4 result(1.0);
    for (int c = 0; c < 3; ++c) {
        result[c][0] = s[c];
        result[c][1] = u[c];
        result[c][2] = -f[c];
    }
    result[3][0] = -Vector3::Dot(s, eye);
    result[3][1] = -Vector3::Dot(u, eye);
    result[3][2] = Vector3::Dot(f, eye);
    return result;
}

}  // namespace Norvaskel
