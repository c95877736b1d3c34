/*
 * Converts a stored field value from the internal base unit into the display unit of the
 * discipline its record format belongs to. Init must run first: it fills the three name lists that
 * DisciplineOf searches, and with empty lists every format maps to kNone and nothing is converted.
 * ConvertFieldValue checks the handle, the discipline and the field name in turn. Only when all
 * three pass does it read the discipline's settings and rewrite the value through FromBase;
 * otherwise it returns false with the value untouched.
 */
#include "entry/updates/IObjUpdateSupport_Units.h"

#include <algorithm>

#include "core/host/Units.h"
#include "core/kinds/Components.h"
#include "core/kinds/Electrical.h"
#include "core/kinds/Equipment.h"
#include "core/kinds/Placeholders.h"
#include "core/kinds/Symbols.h"
#include "rvfc/SDKLayer.h"
#include "settings/CustomUnitKey.h"
#include "settings/DuctSettings.h"
#include "settings/ElectricalSettings.h"
#include "settings/PipingSettings.h"

namespace RerureVidez::Extension {
namespace {

namespace Kinds = Norvaskel::Kinds;

using Norvaskel::UnitQuantity;

// Format names of each discipline, copied into the member lists by Init; DisciplineOf checks
// ducting, then piping, then electrical, so a name in two lists would take the first.
constexpr const char* kDuctingNames[] = {Kinds::DuctComponent::kName, Kinds::DuctPlaceholder::kName,
                                         Kinds::DuctFlexibleSegment::kName, Kinds::AirTerminal::kName};
constexpr const char* kPipingNames[] = {Kinds::PipeComponent::kName, Kinds::PipePlaceholder::kName,
                                        Kinds::PipeFlexibleSegment::kName, Kinds::Radiator::kName};
constexpr const char* kElectricalNames[] = {Kinds::CableCarrierComponent::kName, Kinds::CableCarrierPlaceholder::kName,
                                            Kinds::ElectricalFixture::kName,     Kinds::LightingFixture::kName,
                                            Kinds::ElectricalSwitch::kName,      Kinds::CircuitBreaker::kName,
                                            Kinds::CommunicationDevice::kName,   Kinds::DataDevice::kName,
                                            Kinds::FireAlarmDevice::kName,       Kinds::NurseCallDevice::kName,
                                            Kinds::SecurityDevice::kName,        Kinds::TelephoneDevice::kName,
                                            Kinds::OtherElectricalDevice::kName, Kinds::BranchPanel::kName,
                                            Kinds::SwitchBoard::kName,           Kinds::DataPanel::kName,
                                            Kinds::JunctionBox::kName,           Kinds::DataSwitch::kName,
                                            Kinds::ElectricalDevice::kName,      Kinds::ElectricalCircuit::kName};

// Pairs an exact field name with the quantity its value is converted as; several names can share
// one quantity, as the four flow fields do.
struct ConvertedField {
    const char* name;
    UnitQuantity quantity;
};
// Field names compare exactly.
constexpr ConvertedField kConvertedFields[] = {
    {"Flow", UnitQuantity::Flow},
    {"TotalFlow", UnitQuantity::Flow},
    {"__Flow", UnitQuantity::Flow},
    {"AdditionalFlow", UnitQuantity::Flow},
    {"Pressure", UnitQuantity::Pressure},
    {"PressureDrop", UnitQuantity::Pressure},
    {"Slope", UnitQuantity::Percent},
    {"PressureLoss", UnitQuantity::PressurePerLength},
    {"Temperature", UnitQuantity::Temperature},
    {"Velocity", UnitQuantity::Velocity},
};

// Only an empty list is filled, so entries already present are neither replaced nor doubled.
template <size_t N>
void Fill(std::vector<TXString>& names, const char* const (&from)[N]) {
    if (names.empty()) names.assign(std::begin(from), std::end(from));
}

// Case-insensitive search; an empty list never matches.
bool Lists(const std::vector<TXString>& names, const TXString& name) {
    return std::any_of(names.begin(), names.end(), [&](const TXString& entry) { return entry.EqualNoCase(name); });
}

// The value in the settings' display unit, uncut.
double FromBase(const Norvaskel::MEPSettings& s, UnitQuantity quantity, double value) {
    using namespace Norvaskel;
    // Percent uses unit index 0 instead of a settings field; the default case cannot be reached
    // through kConvertedFields, which lists only these six quantities, and returns the value
    // unchanged.
    switch (quantity) {
        case UnitQuantity::Flow:
            return ConvertFlowFromBase(value, s.Unit_Flow_Volume, s.Unit_Flow_Time, -1);
        case UnitQuantity::Pressure:
            return ConvertPressureFromBase(s.Unit_Pressure, value, -1);
        case UnitQuantity::Percent:
            return ConvertPercentFromBase(0, value, -1);
        case UnitQuantity::PressurePerLength:
            return ConvertPressureGradientFromBase(value, s.Unit_Pressure, s.Unit_PressureDrop_Length, -1);
        case UnitQuantity::Temperature:
            return ConvertTemperatureFromBase(s.Unit_Temperature, value, -1);
        case UnitQuantity::Velocity:
            return ConvertVelocityFromBase(value, s.Unit_Velocity_Length, s.Unit_Velocity_Time, -1);
        default:
            return value;
    }
}

}  // namespace

void IObjUpdateSupport_Units::Init(IObjUpdateSupportContext*) {
    Fill(m_ducting, kDuctingNames);
    Fill(m_piping, kPipingNames);
    Fill(m_electrical, kElectricalNames);
}

Norvaskel::Discipline IObjUpdateSupport_Units::DisciplineOf(const TXString& formatName) const {
    using Norvaskel::Discipline;
    if (Lists(m_ducting, formatName)) return Discipline::kDucting;
    if (Lists(m_piping, formatName)) return Discipline::kPiping;
    if (Lists(m_electrical, formatName)) return Discipline::kElectrical;
    return Discipline::kNone;
}

bool IObjUpdateSupport_Units::ConvertFieldValue(double& value, RVHandle format, const TXString& fieldName) {
    HostSDK* sdk = gSDK;
    // A null handle or any object that is not a record format is rejected before its name is read.
    if (!format || sdk->GetObjectTypeCode(format) != RVObjectType::kRecordFormat) return false;
    const Norvaskel::Discipline discipline = DisciplineOf(sdk->GetObjectName(format));
    if (discipline == Norvaskel::Discipline::kNone) return false;
    // Exact comparison means "flow" or "FLOW" finds no entry, so such a field stays in base units
    // and false is returned.
    const auto field = std::find_if(std::begin(kConvertedFields), std::end(kConvertedFields),
                                    [&](const ConvertedField& f) { return fieldName == f.name; });
    if (field == std::end(kConvertedFields)) return false;
    const Norvaskel::DuctSettings ducting;
    const Norvaskel::ElectricalSettings electrical;
    const Norvaskel::PipingSettings piping;
    // The reference binds to one of the three locals above, so it lives only within this call; the
    // electrical branch, after the kNone check, is taken only for kElectrical.
    const Norvaskel::MEPSettings& settings =
        discipline == Norvaskel::Discipline::kDucting  ? static_cast<const Norvaskel::MEPSettings&>(ducting)
        : discipline == Norvaskel::Discipline::kPiping ? static_cast<const Norvaskel::MEPSettings&>(piping)
                                                       : electrical;
    // For example, a "Pressure" field of a piping format is converted with the piping settings'
    // Unit_Pressure; the value is written only here, after every check passed.
    value = FromBase(settings, field->quantity, value);
    return true;
}

}  // namespace RerureVidez::Extension
