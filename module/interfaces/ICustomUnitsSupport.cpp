/*
 * Turns a custom unit key into a unit mark, a display text or a parsed number. Each call splits
 * the key into a discipline and a quantity and reads the unit fields afresh from the discipline's
 * settings record format through LoadUnitSettings. It then either looks up the mark or converts
 * the base value for display, cutting it to the stored precision where the quantity has one.
 * Nothing is cached between calls, so a change to the settings format shows at the next call.
 */
#include "module/interfaces/ICustomUnitsSupport.h"

#include "module/host/Units.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"

namespace RerureVidez::Objects {
namespace {

using Norvaskel::UnitQuantity;

// Number style code shared by FormatValue and ParseValue.
constexpr int16_t kPlainNumber = 0;

// The unit fields of a discipline's settings format; 0 or false where the
// format or a field is missing.
struct UnitSettings {
    int32_t Unit_Flow_Volume = 0;
    int32_t Unit_Flow_Time = 0;
    int32_t UnitPrecision_Flow = 0;
    int32_t Unit_Velocity_Length = 0;
    int32_t Unit_Velocity_Time = 0;
    int32_t UnitPrecision_Velocity = 0;
    int32_t Unit_Temperature = 0;
    int32_t UnitPrecision_Temperature = 0;
    int32_t Unit_Pressure = 0;
    int32_t Unit_PressureDrop_Length = 0;
    int32_t UnitPrecision_Pressure = 0;
};

// Ducting keeps no temperature unit of its own (always degrees Celsius) and
// electrical settings hold no units at all, so every index is 0 there.
bool LoadUnitSettings(int32_t discipline, UnitSettings& units) {
    // Only discipline codes 1 to 3 load; for any other, the callers return an empty mark or leave
    // the text unchanged.
    if (discipline < 1 || discipline > 3) return false;
    if (discipline == 3) return true;
    // Code 1 reads PipingSettings and code 2 reads DuctSettings; code 3 returned above with every
    // field at 0.
    const char* formatName = discipline == 1 ? "PipingSettings" : "DuctSettings";
    const RVFC::RVObjects::RVRecordFormatObj format{TXString(formatName)};
    // A missing format still counts as loaded, so marks and values then use every field at 0.
    if (!format) return true;
    units.Unit_Flow_Volume = format.GetFieldInt("Unit_Flow_Volume");
    units.Unit_Flow_Time = format.GetFieldInt("Unit_Flow_Time");
    units.UnitPrecision_Flow = format.GetFieldInt("UnitPrecision_Flow");
    units.Unit_Velocity_Length = format.GetFieldInt("Unit_Velocity_Length");
    units.Unit_Velocity_Time = format.GetFieldInt("Unit_Velocity_Time");
    units.UnitPrecision_Velocity = format.GetFieldInt("UnitPrecision_Velocity");
    // Ducting skips only the temperature unit; its temperature precision is still read.
    if (discipline == 1) units.Unit_Temperature = format.GetFieldInt("Unit_Temperature");
    units.UnitPrecision_Temperature = format.GetFieldInt("UnitPrecision_Temperature");
    units.Unit_Pressure = format.GetFieldInt("Unit_Pressure");
    units.Unit_PressureDrop_Length = format.GetFieldInt("Unit_PressureDrop_Length");
    units.UnitPrecision_Pressure = format.GetFieldInt("UnitPrecision_Pressure");
    return true;
}

// Apparent power, electric power, voltage and percent always use unit index 0; an unknown quantity
// code gives an empty mark.
TXString UnitMark(const UnitSettings& u, int32_t quantity) {
    using namespace Norvaskel;
    switch (static_cast<UnitQuantity>(quantity)) {
        case UnitQuantity::Flow: return GetFlowUnitMark(u.Unit_Flow_Volume, u.Unit_Flow_Time);
        case UnitQuantity::Temperature: return GetTemperatureUnitMark(u.Unit_Temperature);
        case UnitQuantity::Velocity: return GetVelocityUnitMark(u.Unit_Velocity_Length, u.Unit_Velocity_Time);
        case UnitQuantity::ApparentPower: return GetApparentPowerUnitMark(0);
        case UnitQuantity::ElectricPower: return GetElectricPowerUnitMark(0);
        case UnitQuantity::Voltage: return GetVoltageUnitMark(0);
        case UnitQuantity::Pressure: return GetPressureUnitMark(u.Unit_Pressure);
        case UnitQuantity::Percent: return GetPercentUnitMark(0);
        case UnitQuantity::PressurePerLength:
            return GetPressureGradientUnitMark(u.Unit_Pressure, u.Unit_PressureDrop_Length);
        default: return {};
    }
}

// The value in the display unit, uncut; `precision` is -1 for a quantity
// that has no precision setting.
double ToDisplay(const UnitSettings& u, int32_t quantity, double value, int32_t& precision) {
    using namespace Norvaskel;
    // Reset first so that every case that sets no precision, the default included, leaves -1 and
    // FormatValue skips the cut.
    precision = -1;
    switch (static_cast<UnitQuantity>(quantity)) {
        case UnitQuantity::Flow:
            precision = u.UnitPrecision_Flow;
            return ConvertFlowFromBase(value, u.Unit_Flow_Volume, u.Unit_Flow_Time, -1);
        case UnitQuantity::Temperature:
            precision = u.UnitPrecision_Temperature;
            return ConvertTemperatureFromBase(u.Unit_Temperature, value, -1);
        case UnitQuantity::Velocity:
            precision = u.UnitPrecision_Velocity;
            return ConvertVelocityFromBase(value, u.Unit_Velocity_Length, u.Unit_Velocity_Time, -1);
        case UnitQuantity::ApparentPower: return ConvertApparentPowerFromBase(0, value, -1);
        case UnitQuantity::Pressure:
            precision = u.UnitPrecision_Pressure;
            return ConvertPressureFromBase(u.Unit_Pressure, value, -1);
        case UnitQuantity::Percent: return ConvertPercentFromBase(0, value, -1);
        case UnitQuantity::PressurePerLength:
            // Pressure per length shares the pressure precision.
            precision = u.UnitPrecision_Pressure;
            return ConvertPressureGradientFromBase(value, u.Unit_Pressure, u.Unit_PressureDrop_Length, -1);
        default: return value;  // electric power, voltage and unknown codes stay as they are
    }
}

}  // namespace

TXString ICustomUnitsSupport::GetUnitMark(Norvaskel::CustomUnitKey key) {
    UnitSettings units;
    if (!LoadUnitSettings(Norvaskel::KeyDiscipline(key), units)) return {};
    return UnitMark(units, Norvaskel::KeyQuantity(key));
}

void ICustomUnitsSupport::FormatValue(Norvaskel::CustomUnitKey key, double value, TXString& text, bool addMark) {
    UnitSettings units;
    // On a failed load the text is left as it was, not cleared.
    if (!LoadUnitSettings(Norvaskel::KeyDiscipline(key), units)) return;
    int32_t precision = -1;
    double shown = ToDisplay(units, Norvaskel::KeyQuantity(key), value, precision);
    // Only quantities with a precision setting are cut; apparent power and percent reach
    // NumberToText as converted.
    if (precision != -1) shown = Norvaskel::TruncateToDecimals(shown, precision);
    text.Clear();
    gSDK->NumberToText(kPlainNumber, 0, 0, shown, text);
    // The mark follows one space, so "12" becomes "12 " plus the mark; for a quantity with no mark
    // the text ends in that bare space.
    if (addMark) text += " " + UnitMark(units, Norvaskel::KeyQuantity(key));
}

// Both reserved operations ignore their arguments and return 0.
double ICustomUnitsSupport::ReservedOperation1(Norvaskel::CustomUnitKey, double) { return 0.0; }
double ICustomUnitsSupport::ReservedOperation2(Norvaskel::CustomUnitKey, double) { return 0.0; }

// The key is ignored: the text is read as a plain number with no conversion back to base units,
// and value starts at 0, which is what comes back if TextToNumber leaves it unset.
double ICustomUnitsSupport::ParseValue(Norvaskel::CustomUnitKey, const TXString& text) {
    double value = 0;
    gSDK->TextToNumber(kPlainNumber, text, value);
    return value;
}

}  // namespace RerureVidez::Objects
