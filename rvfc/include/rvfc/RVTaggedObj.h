#pragma once
// A tag leader that a parametric object draws from its own parameters: three
// tag points, each an x parameter directly followed by its y parameter (in
// the object's coordinates, shown to the user as handles), an approach and a
// shoulder angle in degrees, and an orientation: "None", "Left", "Right" or
// "Floating".
//
// Point 3 is where the tag meets the object, point 2 the end of the leader
// and point 1 the end of the shoulder. The class step draws, into what the
// object is drawing, the leader from point 3 to point 2 and the shoulder
// from point 2 to point 1 ("Left" and "Right"), nothing more for "Floating",
// and nothing at all for "None" or any other text; for the three shown
// orientations it then calls DrawTagLabel with the point the label stands at
// (point 1 for "Left", else point 2).
#include <cstdint>

#include "RVGeometry.h"
#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace RVFC::RVObjects {

class RVTaggedObj {
public:
    enum class Orientation { kNone, kLeft, kRight, kFloating };

    RVTaggedObj() = default;
    virtual ~RVTaggedObj() = default;
    RVTaggedObj(const RVTaggedObj&) = delete;
    RVTaggedObj& operator=(const RVTaggedObj&) = delete;

    // Binds the tag to the object's parameters by index. With
    // `normaliseAngles` the two angles are brought into [0, 360) and written
    // back when they lie outside; with `labelCallback` the class step calls
    // DrawTagLabel. False, binding nothing, unless the object is parametric
    // and every index names one of its parameters (each point's y too).
    bool InitTag(RVHandle object, int32_t point1X, int32_t point2X, int32_t point3X, int32_t approachAngle,
                 int32_t shoulderAngle, int32_t orientation, bool normaliseAngles, bool labelCallback);
    // The class step: draws the tag's lines in the class (an id of the
    // document's classes; -1 leaves the lines in the class new objects get).
    void DrawInClass(int32_t classId);

    bool IsBound() const { return m_object != nullptr; }
    // Tag point n (1 to 3); the origin for any other n or an unbound tag.
    RVPoint2D GetControlPoint(int32_t n) const;
    // Writes tag point n into its two parameters; false for any other n or
    // an unbound tag.
    bool SetControlPoint(int32_t n, const RVPoint2D& point) const;
    Orientation GetOrientation() const;
    double GetApproachAngle() const { return m_approach; }
    double GetShoulderAngle() const { return m_shoulder; }
    // Where the label stands: point 1 for "Left", else point 2.
    RVPoint2D GetLabelPoint() const;

    // Reads an orientation text; any text that is none of the four is "None".
    static Orientation ParseOrientation(const TXString& text);

protected:
    // Called by the class step for a shown orientation; nothing here.
    virtual void DrawTagLabel(const RVPoint2D& /*at*/) {}

private:
    int32_t PointIndex(int32_t n) const;

    RVHandle m_object = nullptr;
    int32_t m_points[3] = {-1, -1, -1};
    int32_t m_orientation = -1;
    double m_approach = 0;
    double m_shoulder = 0;
    bool m_labelCallback = false;
};

}  // namespace RVFC::RVObjects
