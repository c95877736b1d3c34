#pragma once
// Worksheets show some fields of the module's objects (flows, pressures,
// velocities, temperatures) in the units of the discipline settings while the
// objects store them in internal units. The module's object-update supports
// know the conversion; these helpers ask them, outside any host notification.
#include <map>
#include <utility>

#include "TXString.h"

namespace Norvaskel {

// How one field's stored value becomes the value a worksheet shows:
// shown = offset + scale * stored. The supports convert by a factor for most
// quantities, but a temperature in degrees Fahrenheit also moves the zero, so
// the conversion is taken as a straight line through two asked points.
struct FieldUnitConversion {
    double scale = 1.0;
    double offset = 0.0;

    bool IsIdentity() const { return scale == 1.0 && offset == 0.0; }
    double ToShown(double stored) const { return offset + scale * stored; }
    double ToStored(double shown) const { return (shown - offset) / scale; }
};

// The conversion of field `fieldName` of record format `formatName`: the
// first update support that converts the field decides; identity when the
// names are empty, the format does not exist, or no support converts it.
FieldUnitConversion LookUpFieldUnitConversion(const TXString& formatName, const TXString& fieldName);

// `value` converted between stored and shown units: `toStored` false gives
// the shown value of a stored one (for comparing), true the stored value of a
// shown one (for writing back).
double GetFieldUnitFactor(double value, const TXString& formatName, const TXString& fieldName, bool toStored);

// The conversions of one import, each field asked once however many cells it
// has.
class FieldUnitConversions {
public:
    const FieldUnitConversion& Get(const TXString& formatName, const TXString& fieldName);

private:
    std::map<std::pair<std::string, std::string>, FieldUnitConversion> m_known;
};

}  // namespace Norvaskel
