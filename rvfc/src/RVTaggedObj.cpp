/*
 * Binds tag geometry to a parametric object through parameter indices. There are three control
 * points, each an x parameter followed by its y, plus approach, shoulder and orientation
 * parameters. Point and orientation calls work only on a bound object: with m_object null, reads
 * give (0,0) or kNone and writes fail. DrawInClass draws leader lines from point 3 to 2 to 1
 * unless the tag floats, then draws the label if m_labelCallback is set.
 */
#include "rvfc/RVTaggedObj.h"

#include <cmath>
#include <utility>

#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {
namespace {

// Maps any angle into [0, 360): 370 gives 10, -90 gives 270 and 720 gives 0.
double Normalised(double degrees) {
    double value = std::fmod(degrees, 360.0);
    if (value < 0) value += 360.0;
    // fmod of a tiny negative value can round up to 360 itself.
    return value >= 360.0 ? 0.0 : value;
}

}  // namespace

bool RVTaggedObj::InitTag(RVHandle object, int32_t point1X, int32_t point2X, int32_t point3X, int32_t approachAngle,
                          int32_t shoulderAngle, int32_t orientation, bool normaliseAngles, bool labelCallback) {
    // Everything is checked before any state is stored, so a failed InitTag leaves the previous
    // binding in place.
    if (!object || gSDK->GetObjectTypeCode(object) != RVObjectType::kParametric) return false;
    RVParametricObj params(object);
    const int32_t count = params.GetParamCount();
    const auto valid = [count](int32_t index) { return index >= 0 && index < count; };
    // Each point needs both its own index and the next one, for x and y. With 10 parameters, an x
    // index of 9 fails.
    for (int32_t x : {point1X, point2X, point3X})
        if (!valid(x) || !valid(x + 1)) return false;
    for (int32_t index : {approachAngle, shoulderAngle, orientation})
        if (!valid(index)) return false;

    m_object = object;
    m_points[0] = point1X;
    m_points[1] = point2X;
    m_points[2] = point3X;
    m_orientation = orientation;
    m_labelCallback = labelCallback;
    m_approach = params.GetParamReal(approachAngle);
    m_shoulder = params.GetParamReal(shoulderAngle);
    // A normalised angle is the same angle: one the object keeps as it was
    // still places the tag alike.
    if (normaliseAngles) {
        // The object is written only when the value actually changes. m_approach and m_shoulder
        // take the normalised value even if that write fails.
        if (const double a = Normalised(m_approach); a != m_approach)
            IgnoreWriteFailure(params.SetParamReal(approachAngle, m_approach = a));
        if (const double s = Normalised(m_shoulder); s != m_shoulder)
            IgnoreWriteFailure(params.SetParamReal(shoulderAngle, m_shoulder = s));
    }
    return true;
}

// Yields -1 before a successful InitTag, or for n outside 1 to 3.
int32_t RVTaggedObj::PointIndex(int32_t n) const { return m_object && n >= 1 && n <= 3 ? m_points[n - 1] : -1; }

RVPoint2D RVTaggedObj::GetControlPoint(int32_t n) const {
    const int32_t index = PointIndex(n);
    if (index < 0) return {0, 0};
    const RVParametricObj params(m_object);
    return {params.GetParamReal(index), params.GetParamReal(index + 1)};
}

bool RVTaggedObj::SetControlPoint(int32_t n, const RVPoint2D& point) const {
    const int32_t index = PointIndex(n);
    if (index < 0) return false;
    RVParametricObj params(m_object);
    // x is written first. A failed x write skips y, while a failed y write leaves the new x in
    // place.
    return params.SetParamReal(index, point.x) && params.SetParamReal(index + 1, point.y);
}

RVTaggedObj::Orientation RVTaggedObj::ParseOrientation(const TXString& text) {
    if (text == "Left") return Orientation::kLeft;
    if (text == "Right") return Orientation::kRight;
    if (text == "Floating") return Orientation::kFloating;
    // Any other text, including empty text, gives kNone.
    return Orientation::kNone;
}

RVTaggedObj::Orientation RVTaggedObj::GetOrientation() const {
    if (!m_object) return Orientation::kNone;
    return ParseOrientation(RVParametricObj(m_object).GetParamText(m_orientation));
}

// A left tag puts its label at point 1; every other orientation, kNone included, puts it at point
// 2.
RVPoint2D RVTaggedObj::GetLabelPoint() const { return GetControlPoint(GetOrientation() == Orientation::kLeft ? 1 : 2); }

void RVTaggedObj::DrawInClass(int32_t classId) {
    const Orientation orientation = GetOrientation();
    if (orientation == Orientation::kNone) return;
    // A floating tag draws no leader lines but can still draw its label.
    if (orientation != Orientation::kFloating) {
        const RVPoint2D p1 = GetControlPoint(1);
        const RVPoint2D p2 = GetControlPoint(2);
        const RVPoint2D p3 = GetControlPoint(3);
        for (const auto& [from, to] : {std::pair{p3, p2}, std::pair{p2, p1}}) {
            const RVHandle line = gSDK->CreateLine2D(from, to);
            // A negative classId leaves each line in whatever class the host gives it.
            if (line && classId >= 0) gSDK->SetObjectClassId(line, classId);
        }
    }
    if (m_labelCallback) DrawTagLabel(GetLabelPoint());
}

}  // namespace RVFC::RVObjects
