#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/geometry/Rotation.h"

using namespace Norvaskel;

namespace {

constexpr double kTol = 1e-12;

void ExpectNear(const Vector3& got, const Vector3& expected, const std::string& what = {}) {
    EXPECT_NEAR(got.x, expected.x, kTol) << what;
    EXPECT_NEAR(got.y, expected.y, kTol) << what;
    EXPECT_NEAR(got.z, expected.z, kTol) << what;
}

void ExpectNear(const Quaternion& got, const Quaternion& expected, const std::string& what = {}) {
    EXPECT_NEAR(got.x, expected.x, kTol) << what;
    EXPECT_NEAR(got.y, expected.y, kTol) << what;
    EXPECT_NEAR(got.z, expected.z, kTol) << what;
    EXPECT_NEAR(got.w, expected.w, kTol) << what;
}

// The rotation by `degrees` about the unit axis.
Quaternion AboutAxis(const Vector3& axis, double degrees) {
    const double half = degrees * std::numbers::pi / 360.0;
    return {std::cos(half), axis.x * std::sin(half), axis.y * std::sin(half), axis.z * std::sin(half)};
}

Matrix4 WithUpperLeft(const Matrix3& rotation) {
    Matrix4 m(1.0);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) m[c][r] = rotation[c][r];
    return m;
}

Vector3 Apply(const Matrix3& m, const Vector3& v) { return m[0] * v.x + m[1] * v.y + m[2] * v.z; }

TEST(VectorTest, ProductsLengthAndParallelTest) {
    EXPECT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12);
    EXPECT_EQ(Vector3::Cross({1, 0, 0}, {0, 1, 0}), (Vector3{0, 0, 1}));
    EXPECT_EQ(Vector3::Length({3, 4, 12}), 13);
    ExpectNear(Vector3::Normalize({0, 3, 4}), {0, 0.6, 0.8});
    EXPECT_TRUE(AreVectorsParallel({0, -1, 0}, {0.1, -0.99, 0}, 0.2));
    EXPECT_FALSE(AreVectorsParallel({0, -1, 0}, {1, 0, 0}, 0.2));
}

TEST(VectorTest, NormalisingAVectorWithoutLengthGivesTheZeroVectorNotNaN) {
    EXPECT_EQ(Vector3::Normalize({0, 0, 0}), (Vector3{0, 0, 0}));
    EXPECT_EQ(Vector3::Normalize({4e-320, 0, 0}), (Vector3{0, 0, 0}));
    const Matrix4 m = LookAtMatrix({1, 1, 1}, {1, 1, 1}, {0, 0, 1});
    for (const auto& column : m.m)
        for (double value : column) EXPECT_FALSE(std::isnan(value));
}

TEST(MatrixTest, NumberTimesIdentityAndUpperLeft) {
    const Matrix4 m(2.5);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_EQ(m[c][r], c == r ? 2.5 : 0);
    EXPECT_EQ(Matrix4(1.0).UpperLeft(), Matrix3());
}

TEST(QuaternionTest, MatrixConversionsOfTheIdentityAndTheHalfTurn) {
    ExpectNear(QuaternionFromMatrix(Matrix4(1.0)), Quaternion(1, 0, 0, 0));
    Matrix4 halfTurn(1.0);
    halfTurn[0][0] = -1;
    halfTurn[1][1] = -1;
    const Quaternion q = QuaternionFromMatrix(halfTurn);
    ExpectNear(q, Quaternion(0, 0, 0, 1));
    EXPECT_EQ(MatrixFromQuaternion(Quaternion()), Matrix3());
}

TEST(QuaternionTest, MatrixRoundTripKeepsTheRotationWithItsLargestComponentPositive) {
    const Vector3 tilted = Vector3::Normalize({1, -2, 0.5});
    for (const Quaternion& q : {AboutAxis({1, 0, 0}, 30), AboutAxis({0, 1, 0}, 170), AboutAxis({0, 0, 1}, -120),
                                AboutAxis(tilted, 250), AboutAxis(tilted, 90)}) {
        const Quaternion back = QuaternionFromMatrix(WithUpperLeft(MatrixFromQuaternion(q)));
        // q and -q are the same rotation; the conversion picks the sign.
        const double sign = Quaternion::Dot(q, back) < 0 ? -1 : 1;
        ExpectNear(back, Quaternion::Scale(q, sign));
        const double largest = std::max({std::abs(back.x), std::abs(back.y), std::abs(back.z), std::abs(back.w)});
        EXPECT_TRUE(back.x == largest || back.y == largest || back.z == largest || back.w == largest);
    }
}

TEST(QuaternionTest, MatrixColumnsAreTheImagesOfTheAxes) {
    const Matrix3 m = MatrixFromQuaternion(AboutAxis({0, 0, 1}, 90));
    ExpectNear(m[0], {0, 1, 0});
    ExpectNear(m[1], {-1, 0, 0});
    ExpectNear(m[2], {0, 0, 1});
}

TEST(QuaternionTest, ComponentOperations) {
    const Quaternion a(4, 1, 2, 3);
    EXPECT_EQ(Quaternion::Conjugate(a), Quaternion(4, -1, -2, -3));
    EXPECT_EQ(Quaternion::Scale(a, 2), Quaternion(8, 2, 4, 6));
    EXPECT_EQ(Quaternion::DivideByNumber(a, 2), Quaternion(2, 0.5, 1, 1.5));
    EXPECT_EQ(Quaternion::Add(a, a), Quaternion(8, 2, 4, 6));
    EXPECT_EQ(Quaternion::Dot(a, a), 30);
    Quaternion b = a;
    b.Identity();
    EXPECT_EQ(b, Quaternion(1, 0, 0, 0));
}

TEST(SlerpTest, EndsAndMiddleOfTheArc) {
    const Quaternion a = AboutAxis({0, 0, 1}, 10);
    const Quaternion b = AboutAxis({0, 0, 1}, 110);
    ExpectNear(QuaternionSlerp(a, b, 0), a);
    ExpectNear(QuaternionSlerp(a, b, 1), b);
    ExpectNear(QuaternionSlerp(a, b, 0.5), AboutAxis({0, 0, 1}, 60));
    EXPECT_EQ(QuaternionSlerp(a, a, 0.3), a) << "equal quaternions take the linear blend";
}

TEST(SlerpTest, TakesTheLongArcWhenTheSecondQuaternionIsNegated) {
    const Quaternion a = AboutAxis({0, 0, 1}, 0);
    const Quaternion b = Quaternion::Scale(AboutAxis({0, 0, 1}, 90), -1);
    // Without a sign flip the way to -b turns the other way round: half way is
    // -135 degrees, not 45.
    ExpectNear(QuaternionSlerp(a, b, 0.5), AboutAxis({0, 0, 1}, -135));
}

TEST(SlerpTest, OppositeQuaternionsGiveTheirEndsNotNaN) {
    const Quaternion a = AboutAxis({1, 0, 0}, 40);
    const Quaternion b = Quaternion::Scale(a, -1);
    ExpectNear(QuaternionSlerp(a, b, 0), a);
    ExpectNear(QuaternionSlerp(a, b, 1), b);
    const Quaternion middle = QuaternionSlerp(a, b, 0.5);
    EXPECT_FALSE(std::isnan(middle.w) || std::isinf(middle.w));
}

TEST(LookAtTest, RowsOfTheViewAlongNegativeZ) {
    const Matrix4 m = LookAtMatrix({0, 0, 0}, {0, 0, -1}, {0, -1, 0});
    const double rows[3][3] = {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(m[c][r], rows[r][c], kTol) << r << "," << c;
    EXPECT_EQ(m[3], (std::array<double, 4>{0, 0, 0, 1}));
}

TEST(LookAtTest, MapsPointsIntoTheViewFrame) {
    const Vector3 eye{10, 20, 30};
    const Matrix4 m = LookAtMatrix(eye, {10, 120, 30}, {0, 0, 1});
    const auto map = [&](const Vector3& p) {
        Vector3 out;
        for (int r = 0; r < 3; ++r) out[r] = m[0][r] * p.x + m[1][r] * p.y + m[2][r] * p.z + m[3][r];
        return out;
    };
    ExpectNear(map(eye), {0, 0, 0});
    ExpectNear(map({10, 25, 30}), {0, 0, -5}, "ahead lies on -z");
    ExpectNear(map({10, 20, 32}), {0, 2, 0}, "up stays up");
    ExpectNear(map({13, 20, 30}), {3, 0, 0}, "s = f x up points right");
}

TEST(LookAtTest, LoftStepsTurnAnOutlineToThePathDirection) {
    const Vector3 up{0, 0, 1};
    for (const Vector3& tangent : {Vector3{1, 0, 0}, Vector3::Normalize({1, 1, 0.5}), Vector3{0, -1, 0}}) {
        const Quaternion a = QuaternionFromMatrix(LookAtMatrix({}, {0, 0, -1}, up));
        Quaternion c = QuaternionFromMatrix(LookAtMatrix({}, tangent, up));
        if (Quaternion::Dot(a, c) < 0) c = Quaternion::Scale(c, -1);
        const Matrix3 axes = MatrixFromQuaternion(Quaternion::Conjugate(QuaternionSlerp(a, c, 1)));
        const Vector3 s = Vector3::Normalize(Vector3::Cross(tangent, up));
        ExpectNear(Apply(axes, {1, 0, 0}), s, "outline x goes to s");
        ExpectNear(Apply(axes, {0, 1, 0}), Vector3::Cross(s, tangent), "outline y goes to u");
        ExpectNear(Apply(axes, {0, 0, 1}), -tangent, "outline normal goes to -m");
    }
}

}  // namespace
