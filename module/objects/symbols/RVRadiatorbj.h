#pragma once
// The wrapper of one radiator for the length of a host event: it reads the
// radiator's values when made, and its Regenerate draws the body with its
// fins and its 3D extrusion, the thermostat, the tag and the label symbol
// with its "Radiator_Label" record, keeps the link to the Space that holds
// the radiator and numbers it.
//
// One regeneration draws everything where it belongs: the number is given
// and the tag is moved with the body before anything is drawn, so the
// radiator never asks to be regenerated from inside its own regeneration.
#include <cstdint>

#include "RVGeometry.h"
#include "core/records/RadiatorData.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVTaggedObj.h"

namespace RVFC::RVObjects {

class RVRadiatorbj : public RVParametricObj {
public:
    static constexpr double kDefaultLength = 1000.0;
    static constexpr double kDefaultWidth = 100.0;
    // The fins stand this far apart and this far in from the long sides.
    static constexpr double kFinSpacing = 25.0;
    static constexpr double kFinInset = 15.0;
    // The thermostat stands this far below the top or above the bottom.
    static constexpr double kThermostatInset = 100.0;

    explicit RVRadiatorbj(RVHandle object);

    // False when the power balance it works out could not be written.
    [[nodiscard]] bool Regenerate();

    const Norvaskel::RadiatorData& GetData() const { return m_data; }
    const TXString& GetLabelFormatName() const { return m_labelFormat; }
    // The shift of the body's centre from the control point along x.
    double GetOffset() const { return m_offset; }
    // The middle of the body's edge at Y + W, where the tag meets the body.
    RVPoint2D GetTagAnchor() const;

private:
    void UpdateSpaceLink();
    bool IsInSpace(RVHandle space, const RVPoint3D& point) const;
    void EnsureNumber();
    void DrawBody(int32_t shape, double radius);
    void DrawPlaceholder() const;
    void DrawModel(const TXString& className) const;
    void DrawThermostat() const;
    // The point the label stands at.
    RVPoint2D DrawTag(const TXString& className);
    void DrawLabel(const RVPoint2D& at) const;
    double CentreX() const { return m_data.offsetX + m_offset; }

    Norvaskel::RadiatorData m_data;
    TXString m_labelFormat = "Radiator_Label";
    RVHandle m_body = nullptr;
    double m_offset = 0;
    int32_t m_relativePosition = 1;
};

}  // namespace RVFC::RVObjects

namespace Norvaskel {

// The radiator's tag: three point parameters, its two angles and its
// orientation bound to the tag base, its lines drawn in the tag class when
// set up; the label-drawing callback does nothing.
class MyTag : public RVFC::RVObjects::RVTaggedObj {
public:
    // False when the object lacks one of the parameters.
    bool SetUp(RVHandle object, int32_t point1X, int32_t point2X, int32_t point3X, int32_t approachAngle,
               int32_t shoulderAngle, int32_t orientation);
    void Draw(const TXString& tagClass);
};

// The body's x offset from the control point: 0 puts the body's right end
// there, 2 its left end, anything else its centre; a zero length counts as
// the default length.
double RadiatorBodyOffset(int32_t relativePosition, double length);
// The x of the fins relative to the body's centre: 0, then each step of the
// spacing either side while it stays strictly within half the length.
std::vector<double> RadiatorFinPositions(double length);
// "L" "x" "W" "x" "H", each a whole number.
TXString RadiatorDimensionsText(double length, double width, double height);

}  // namespace Norvaskel
