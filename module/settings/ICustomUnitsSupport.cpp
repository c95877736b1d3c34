/*
 * Answers the host's unit questions for a key that carries a discipline code and a quantity code.
 * Each call builds that discipline's settings object afresh, so a change to the settings shows at
 * once. GetUnitMark maps the quantity to a mark built from the settings' unit indices. FormatValue
 * converts the internal value to the display unit, cuts it to the quantity's precision, writes it
 * as plain text and can add the mark. ParseValue reads the text back as a plain number without any
 * conversion.
 */
#include "settings/ICustomUnitsSupport.h"

#include <memory>

#include "core/host/Units.h"
#include "core/records/ComponentCodes.h"
#include "rvfc/SDKLayer.h"
#include "settings/DuctSettings.h"
#include "settings/ElectricalSettings.h"
#include "settings/PipingSettings.h"

namespace RerureVidez::Objects {
namespace {

using Norvaskel::UnitQuantity;

using UnitSettings = Norvaskel::MEPSettings;

// The discipline's settings as the document holds them; null for a code
// other than 1 to 3. Electrical settings hold no units, so every unit index
// and precision is 0 there.
std::unique_ptr<UnitSettings> LoadUnitSettings(int32_t discipline) {
    // A code that DisciplineFromCode does not map becomes kNone and gives null.
    switch (Norvaskel::DisciplineFromCode(discipline).value_or(Norvaskel::Discipline::kNone)) {
        case Norvaskel::Discipline::kPiping:
            return std::make_unique<Norvaskel::PipingSettings>();
        case Norvaskel::Discipline::kDucting:
            return std::make_unique<Norvaskel::DuctSettings>();
        case Norvaskel::Discipline::kElectrical:
            return std::make_unique<Norvaskel::ElectricalSettings>();
        default:
            return nullptr;
    }
}

TXString UnitMark(const UnitSettings& u, int32_t quantity) {
    using namespace Norvaskel;
    switch (static_cast<UnitQuantity>(quantity)) {
        case UnitQuantity::Flow:
            return GetFlowUnitMark(u.Unit_Flow_Volume, u.Unit_Flow_Time);
        case UnitQuantity::Temperature:
            return GetTemperatureUnitMark(u.Unit_Temperature);
        case UnitQuantity::Velocity:
            return GetVelocityUnitMark(u.Unit_Velocity_Length, u.Unit_Velocity_Time);
        case UnitQuantity::ApparentPower:
            // Electrical quantities ignore the settings and always use unit 0.
            return GetApparentPowerUnitMark(0);
        case UnitQuantity::ElectricPower:
            return GetElectricPowerUnitMark(0);
        case UnitQuantity::Voltage:
            return GetVoltageUnitMark(0);
        case UnitQuantity::Pressure:
            return GetPressureUnitMark(u.Unit_Pressure);
        case UnitQuantity::Percent:
            return GetPercentUnitMark(0);
        case UnitQuantity::PressurePerLength:
            // The pressure gradient combines the pressure unit with the pressure-drop length unit.
            return GetPressureGradientUnitMark(u.Unit_Pressure, u.Unit_PressureDrop_Length);
        default:
            return {};
    }
}

// The value in the display unit, uncut; `precision` is -1 for a quantity
// that has no precision setting.
double ToDisplay(const UnitSettings& u, int32_t quantity, double value, int32_t& precision) {
    using namespace Norvaskel;
    // Reset first, so that quantities with no precision setting report -1 and are not cut.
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
        case UnitQuantity::ApparentPower:
            // Apparent power and percent are converted from unit 0 and are never cut.
            return ConvertElectricFromBase(0, value, -1);
        case UnitQuantity::Pressure:
            precision = u.UnitPrecision_Pressure;
            return ConvertPressureFromBase(u.Unit_Pressure, value, -1);
        case UnitQuantity::Percent:
            return ConvertPercentFromBase(0, value, -1);
        case UnitQuantity::PressurePerLength:
            // The pressure gradient shares the pressure precision.
            precision = u.UnitPrecision_Pressure;
            return ConvertPressureGradientFromBase(value, u.Unit_Pressure, u.Unit_PressureDrop_Length, -1);
        default:
            // Electric power and voltage do have marks in UnitMark, but their values are shown
            // unconverted.
            return value;  // electric power, voltage and unknown codes stay as they are
    }
}

}  // namespace

TXString ICustomUnitsSupport::GetUnitMark(Norvaskel::CustomUnitKey key) {
    const auto units = LoadUnitSettings(Norvaskel::KeyDiscipline(key));
    return units ? UnitMark(*units, Norvaskel::KeyQuantity(key)) : TXString();
}

void ICustomUnitsSupport::FormatValue(Norvaskel::CustomUnitKey key, double value, TXString& text, bool addMark) {
    const auto units = LoadUnitSettings(Norvaskel::KeyDiscipline(key));
    if (!units) return;
    int32_t precision = -1;
    double shown = ToDisplay(*units, Norvaskel::KeyQuantity(key), value, precision);
    // The value is cut, not rounded. For example, with precision 2, 1.239 shows as 1.23.
    if (precision != -1) shown = Norvaskel::TruncateToDecimals(shown, precision);
    // text is cleared only after the settings were built, so an unknown discipline leaves it as it
    // was.
    text.Clear();
    gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0, shown, text);
    // The blank is added even when the mark is empty, as for an unknown quantity.
    if (addMark) text += " " + UnitMark(*units, Norvaskel::KeyQuantity(key));
}

double ICustomUnitsSupport::ReservedOperation1(Norvaskel::CustomUnitKey, double) { return 0.0; }
double ICustomUnitsSupport::ReservedOperation2(Norvaskel::CustomUnitKey, double) { return 0.0; }

// value starts at 0, which is what is given when the text holds no number. The key is ignored, so
// no unit is applied.
double ICustomUnitsSupport::ParseValue(Norvaskel::CustomUnitKey, const TXString& text) {
    double value = 0;
    gSDK->TextToNumber(RVNumberFormat::kPlain, text, value);
    return value;
}

}  // namespace RerureVidez::Objects
