/*
 * Checks RVTransformMatrix: how RotateAboutPoint turns vectors, how it moves an existing offset
 * about a centre, and that InverseTransformPoint undoes TransformPoint, including for a flat
 * matrix and after composing with the identity.
 */
#include <gtest/gtest.h>

#include "RVGeometry.h"

namespace {

// Compares each axis within 1e-9 and prints the label beside any coordinate that differs.
void ExpectNear(const RVPoint3D& got, const RVPoint3D& expected, const std::string& what = {}) {
    EXPECT_NEAR(got.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(got.y, expected.y, 1e-9) << what;
    EXPECT_NEAR(got.z, expected.z, 1e-9) << what;
}

TEST(TransformMatrixTest, TiltAndPlanAngleTurnAnOutlineNormalToTheDirection) {
    RVTransformMatrix m;
    // Each case starts from a fresh matrix (m = {}), so the turns do not pile up. Only the third
    // argument differs between the first two cases.
    m.RotateAboutPoint(0, 90, 0, {});
    ExpectNear(m.TransformPoint({0, 0, 1}), {1, 0, 0}, "tilt 90 lays the normal along +x");
    m = {};
    m.RotateAboutPoint(0, 90, 90, {});
    ExpectNear(m.TransformPoint({0, 0, 1}), {0, 1, 0}, "then the plan angle turns it to +y");
    m = {};
    m.RotateAboutPoint(90, 0, 0, {});
    ExpectNear(m.TransformPoint({0, 1, 0}), {0, 0, 1});
}

TEST(TransformMatrixTest, RotationAboutAPointKeepsThePointAndComesAfterThePlacement) {
    RVTransformMatrix m;
    m.SetOffset({10, 0, 0});
    // The offset (10,0) lies at (0,-5) from the centre, and a 90° turn makes that (5,0), so the
    // new offset is (15,5). Point (1,0) is placed at (11,0), which is (1,-5) from the centre,
    // turns to (5,1) and lands at (15,6).
    m.RotateAboutPoint(0, 0, 90, {10, 5, 0});
    ExpectNear(m.GetOffset(), {15, 5, 0}, "the old origin (10, 0) turns about (10, 5)");
    ExpectNear(m.TransformPoint({0, 5, 0}), {10, 5, 0}, "the point itself stays");
    ExpectNear(m.TransformPoint({1, 0, 0}), {15, 6, 0});
}

TEST(TransformMatrixTest, InverseUndoesTheMapping) {
    RVTransformMatrix m;
    // Rows with a scale and a shear, determinant 6, so the mapping can be inverted for every
    // sample point.
    m.row1 = {0, 2, 0};
    m.row2 = {-1, 0, 0};
    m.row3 = {0, 0.5, 3};
    m.SetOffset({100, -20, 7});
    for (const RVPoint3D& p : {RVPoint3D{0, 0, 0}, RVPoint3D{1, 2, 3}, RVPoint3D{-40, 8, 0.25}})
        ExpectNear(m.InverseTransformPoint(m.TransformPoint(p)), p);
    RVTransformMatrix flat;
    // With row3 zeroed the determinant is 0, and the inverse only takes the offset away: (5,5,5) −
    // (1,1,1) = (4,4,4).
    flat.row3 = {0, 0, 0};
    flat.SetOffset({1, 1, 1});
    ExpectNear(flat.InverseTransformPoint({5, 5, 5}), {4, 4, 4}, "a flat matrix only moves back");
    // Composing with an identity matrix leaves the mapping unchanged.
    ExpectNear(m.After(RVTransformMatrix{}).TransformPoint({1, 2, 3}), m.TransformPoint({1, 2, 3}));
}

}  // namespace
