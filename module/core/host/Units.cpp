/*
 * Unit names, marks and conversion factors for the module's quantities. Names and marks come from
 * host unit files or the module's localized tables, indexed by unit number, and are empty for any
 * index outside the table. Compound marks such as flow or density join two of these. Conversions
 * multiply by a per-unit factor towards the internal base (millimetres, cubic millimetres,
 * seconds, pascals) and divide on the way back. Every FromBase result is cut, not rounded, by
 * TruncateToDecimals.
 */
#include "core/host/Units.h"

#include <cmath>
#include <iterator>

#include "rvfc/HostStrings.h"

namespace Norvaskel {
namespace {

// Millimetres per inch; every length and volume unit based on inches is derived from it.
constexpr double kInch = 25.4;
// Computed once when the module loads.
const double kMetre = std::pow(10.0, 3);
const double kKilometre = std::pow(10.0, 6);
// Pascals per psi.
const double kPsi = 6.8948 * std::pow(10.0, 3);

// Indexed by length unit number; the order must match the cases of LengthUnitFactor, where index 6
// (millimetres) has factor 1.
const char* const kLengthFiles[] = {
    "Rerurevidez/Units/1-Length/129 Feet & Inches.txt", "Rerurevidez/Units/1-Length/130 Inches.txt",
    "Rerurevidez/Units/1-Length/131 Feet.txt",          "Rerurevidez/Units/1-Length/132 Yards.txt",
    "Rerurevidez/Units/1-Length/133 Miles.txt",         "Rerurevidez/Units/1-Length/134 Microns.txt",
    "Rerurevidez/Units/1-Length/135 Millimeters.txt",   "Rerurevidez/Units/1-Length/136 Centimeters.txt",
    "Rerurevidez/Units/1-Length/137 Meters.txt",        "Rerurevidez/Units/1-Length/138 Kilometers.txt",
};
// Litres (index 6) have no host file; their texts are the module's own.
const char* const kVolumeFiles[] = {
    "Rerurevidez/Units/3-Volume/129 Cubic Inches.txt",
    "Rerurevidez/Units/3-Volume/130 Cubic Feet.txt",
    "Rerurevidez/Units/3-Volume/131 Cubic Yards.txt",
    "Rerurevidez/Units/3-Volume/132 Gallons.txt",
    "Rerurevidez/Units/3-Volume/133 Cubic Millimeters.txt",
    "Rerurevidez/Units/3-Volume/134 Cubic Centimeters.txt",
    nullptr,
    "Rerurevidez/Units/3-Volume/135 Cubic Meters.txt",
};
constexpr int32_t kLitres = 6;
// Time texts come from the module's Time table, indexed like TimeUnitFactor: seconds, minutes,
// hours.
const char* const kTimeNames[] = {"Second", "Minute", "Hour"};
const char* const kTimeMarks[] = {"Second_UnitMark", "Minute_UnitMark", "Hour_UnitMark"};
const char* const kTemperatureMarks[] = {"Degrees_unitMark", "Fahrenheit_unitMark"};
const char* const kPressureMarks[] = {"Pa_unitMark", "Atm_unitMark", "Bar_unitMark", "Psi_unitMark"};

// Checks the index against the array's compile-time length, so a negative or too large unit never
// reads past the table.
template <size_t N>
bool InTable(const char* const (&)[N], int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < N;
}

TXString VolumeText(int32_t unit, const char* fileKey, const char* litreKey) {
    if (!InTable(kVolumeFiles, unit)) return {};
    // This check comes before the file lookup because the litre entry in the table is null.
    if (unit == kLitres) return TXString::LoadLocalized("Units", litreKey);
    return RVFC::LoadHostString(kVolumeFiles[unit], fileKey);
}

TXString SingleUnitMark(int32_t unit, const char* key) {
    return unit == 0 ? TXString::LoadLocalized("Units", key) : TXString();
}

TXString Join(TXString first, const char* separator, TXString second) {
    // Each part is trimmed before joining; an empty part leaves the separator on its own at that
    // end.
    return first.Trim() + separator + second.Trim();
}

// With toBase the factor is base units per unit; otherwise it is the reciprocal. For inches that
// is 25.4 to base and about 0.03937 back.
double Factor(double perUnit, bool toBase) { return toBase ? perUnit : 1 / perUnit; }

// Quantities with the single unit 0, which is the internal unit.
double SingleUnit(int32_t unit, double value) { return unit == 0 ? value : 0; }

}  // namespace

TXString GetLengthUnitName(int32_t unit) {
    // The name and the mark are the "name" and "unitMark" entries of the unit's host file.
    return InTable(kLengthFiles, unit) ? RVFC::LoadHostString(kLengthFiles[unit], "name") : TXString();
}

TXString GetLengthUnitMark(int32_t unit) {
    return InTable(kLengthFiles, unit) ? RVFC::LoadHostString(kLengthFiles[unit], "unitMark") : TXString();
}

TXString GetVolumeUnitName(int32_t unit) { return VolumeText(unit, "name", "Liters_name"); }
TXString GetVolumeUnitMark(int32_t unit) { return VolumeText(unit, "unitMark", "Liters_unitMark"); }

TXString GetTimeUnitName(int32_t unit) {
    return InTable(kTimeNames, unit) ? TXString::LoadLocalized("Time", kTimeNames[unit]) : TXString();
}

TXString GetTimeUnitMark(int32_t unit) {
    return InTable(kTimeMarks, unit) ? TXString::LoadLocalized("Time", kTimeMarks[unit]) : TXString();
}

TXString GetTemperatureUnitMark(int32_t unit) {
    return InTable(kTemperatureMarks, unit) ? TXString::LoadLocalized("Units", kTemperatureMarks[unit]) : TXString();
}

TXString GetPressureUnitMark(int32_t unit) {
    return InTable(kPressureMarks, unit) ? TXString::LoadLocalized("Units", kPressureMarks[unit]) : TXString();
}

TXString GetMassUnitMark(int32_t unit) { return SingleUnitMark(unit, "Kg_unitMark"); }
TXString GetApparentPowerUnitMark(int32_t unit) { return SingleUnitMark(unit, "VoltAmpere_unitMark"); }
TXString GetCurrentUnitMark(int32_t unit) { return SingleUnitMark(unit, "Ampere_unitMark"); }
TXString GetElectricPowerUnitMark(int32_t unit) { return SingleUnitMark(unit, "Watt_unitMark"); }
TXString GetVoltageUnitMark(int32_t unit) { return SingleUnitMark(unit, "Volt_unitMark"); }
TXString GetPercentUnitMark(int32_t unit) { return SingleUnitMark(unit, "Percent_unitMark"); }

TXString GetDecimalRoundingName(int32_t precision) {
    // Precisions 0 to 10 map to keys "1" to "11"; anything else gives an empty text.
    if (precision < 0 || precision > 10) return {};
    return RVFC::LoadHostString("Rerurevidez/Strings/Popups/402 Decimal Round (Units twice).rvstrings",
                                TXString::FromInteger(precision + 1).c_str());
}

TXString GetFlowUnitMark(int32_t volumeUnit, int32_t timeUnit) {
    return Join(GetVolumeUnitMark(volumeUnit), "/", GetTimeUnitMark(timeUnit));
}

TXString GetVelocityUnitMark(int32_t lengthUnit, int32_t timeUnit) {
    return Join(GetLengthUnitMark(lengthUnit), "/", GetTimeUnitMark(timeUnit));
}

TXString GetDensityUnitMark(int32_t massUnit, int32_t volumeUnit) {
    return Join(GetMassUnitMark(massUnit), "/", GetVolumeUnitMark(volumeUnit));
}

TXString GetViscosityUnitMark(int32_t pressureUnit, int32_t timeUnit) {
    // Viscosity joins its parts with a dot instead of a slash.
    return Join(GetPressureUnitMark(pressureUnit), ".", GetTimeUnitMark(timeUnit));
}

TXString GetPressureGradientUnitMark(int32_t pressureUnit, int32_t lengthUnit) {
    return Join(GetPressureUnitMark(pressureUnit), "/", GetLengthUnitMark(lengthUnit));
}

TXString GetTrimmedTemperatureUnitMark(int32_t unit) { return GetTemperatureUnitMark(unit).Trim(); }

double LengthUnitFactor(int32_t unit, bool toBase) {
    switch (unit) {
        case 0:
        // Feet & inches and feet share the foot factor: 12 × 25.4 = 304.8 mm.
        case 2:
            return Factor(12 * kInch, toBase);
        case 1:
            return Factor(kInch, toBase);
        case 3:
            return Factor(36 * kInch, toBase);
        case 4:
            // A mile is 63360 inches, which is 1609344 mm.
            return Factor(63360 * kInch, toBase);
        case 5:
            return Factor(0.001, toBase);
        case 6:
            return Factor(1, toBase);
        case 7:
            return Factor(10, toBase);
        case 8:
            return Factor(kMetre, toBase);
        case 9:
            return Factor(kKilometre, toBase);
        // An unknown unit gives 1, so the value passes through unchanged.
        default:
            return 1;
    }
}

double VolumeUnitFactor(int32_t unit, bool toBase) {
    const auto cube = [](double side) { return side * side * side; };
    switch (unit) {
        case 0:
            return Factor(cube(kInch), toBase);
        case 1:
            return Factor(cube(12 * kInch), toBase);
        case 2:
            return Factor(cube(36 * kInch), toBase);
        case 3:
            // Dividing by the reciprocal of 231 gives 231 × 16387.064 ≈ 3785411.8 mm³.
            return Factor(cube(kInch) / 0.004329004329004329, toBase);  // 231 cubic inches
        case 4:
            return Factor(1, toBase);
        case 5:
            return Factor(cube(10), toBase);
        case 6:
            // A litre is 10^6 mm³.
            return Factor(1000.0 * 1000.0, toBase);
        case 7:
            return Factor(cube(kMetre), toBase);
        default:
            return 1;
    }
}

double TimeUnitFactor(int32_t unit, bool toBase) {
    switch (unit) {
        case 0:
            return Factor(1, toBase);
        case 1:
            return Factor(60, toBase);
        case 2:
            return Factor(3600, toBase);
        default:
            return 1;
    }
}

double PressureUnitFactor(int32_t unit, bool toBase) {
    switch (unit) {
        case 0:
            return Factor(1, toBase);
        case 1:
            return Factor(101325, toBase);
        case 2:
            return Factor(100000, toBase);
        case 3:
            return Factor(kPsi, toBase);
        default:
            return 1;
    }
}

double ConvertFlowToBase(double value, int32_t volumeUnit, int32_t timeUnit) {
    // Both factors are taken towards base, so the time factor divides: 1 litre per minute becomes
    // 1000000 / 60 ≈ 16666.7 mm³/s.
    return value * (VolumeUnitFactor(volumeUnit, true) / TimeUnitFactor(timeUnit, true));
}

double ConvertFlowFromBase(double value, int32_t volumeUnit, int32_t timeUnit, int32_t decimals) {
    // The factors are reciprocals on the way back: 16666.7 mm³/s in litres per minute is 16666.7 ×
    // 1e-6 × 60 ≈ 1.0 before truncation.
    return TruncateToDecimals(value * (VolumeUnitFactor(volumeUnit, false) / TimeUnitFactor(timeUnit, false)),
                              decimals);
}

double ConvertVelocityToBase(double value, int32_t lengthUnit, int32_t timeUnit) {
    return value * (LengthUnitFactor(lengthUnit, true) / TimeUnitFactor(timeUnit, true));
}

double ConvertVelocityFromBase(double value, int32_t lengthUnit, int32_t timeUnit, int32_t decimals) {
    return TruncateToDecimals(value * (LengthUnitFactor(lengthUnit, false) / TimeUnitFactor(timeUnit, false)),
                              decimals);
}

double ConvertTemperatureToBase(int32_t unit, double value) {
    switch (unit) {
        case 0:
            return value;
        case 1:
            // Fahrenheit to Celsius: 212 gives 100. An unknown unit gives 0 here and in the
            // reverse conversion.
            return (value - 32) / 1.8;
        default:
            return 0;
    }
}

double ConvertTemperatureFromBase(int32_t unit, double value, int32_t decimals) {
    switch (unit) {
        case 0:
            return TruncateToDecimals(value, decimals);
        case 1:
            return TruncateToDecimals(value * 1.8 + 32, decimals);
        default:
            return TruncateToDecimals(0, decimals);
    }
}

double ConvertPressureToBase(int32_t unit, double value) { return value * PressureUnitFactor(unit, true); }

double ConvertPressureFromBase(int32_t unit, double value, int32_t decimals) {
    return TruncateToDecimals(value * PressureUnitFactor(unit, false), decimals);
}

double ConvertPressureGradientToBase(int32_t pressureUnit, int32_t lengthUnit, double value) {
    // Pressure is scaled to pascals and then divided by the length factor: 1 bar per metre gives
    // 100000 / 1000 = 100 Pa/mm.
    return (value * PressureUnitFactor(pressureUnit, true)) / LengthUnitFactor(lengthUnit, true);
}

double ConvertPressureGradientFromBase(double value, int32_t pressureUnit, int32_t lengthUnit, int32_t decimals) {
    return TruncateToDecimals((value * PressureUnitFactor(pressureUnit, false)) / LengthUnitFactor(lengthUnit, false),
                              decimals);
}

double ConvertElectricToBase(int32_t unit, double value) { return SingleUnit(unit, value); }
double ConvertElectricFromBase(int32_t unit, double value, int32_t decimals) {
    // Electric quantities have only unit 0, so any other unit gives 0 both to and from base.
    return TruncateToDecimals(SingleUnit(unit, value), decimals);
}

// Percent is kept as a fraction: 25 becomes 0.25, and any unit but 0 gives 0.
double ConvertPercentToBase(int32_t unit, double value) { return unit == 0 ? value / 100 : 0; }
double ConvertPercentFromBase(int32_t unit, double value, int32_t decimals) {
    return TruncateToDecimals(unit == 0 ? value * 100 : 0, decimals);
}

double TruncateToDecimals(double value, int32_t decimals) {
    // Negative decimals leave the value as it is; 0 decimals cut it to a whole number.
    if (decimals < 0) return value;
    double factor = 1;
    if (decimals >= 1) {
        factor = 10;
        // The loop stops growing the factor once it overflows to infinity, so a huge decimals
        // count ends early.
        for (int32_t i = 1; i < decimals && std::isfinite(factor); ++i) factor *= 10;
    }
    // Past the range of doubles a cut has nothing left to remove.
    const double scaled = value * factor;
    if (!std::isfinite(scaled)) return value;
    // floor cuts towards minus infinity: 1.239 with 2 decimals gives 123 / 100 = 1.23, while
    // -1.231 gives -124 / 100 = -1.24.
    return std::floor(scaled) / factor;
}

}  // namespace Norvaskel
