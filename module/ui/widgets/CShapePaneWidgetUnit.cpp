#include "ui/widgets/CShapePaneWidgetUnit.h"

#include <cmath>
#include <limits>

#include "core/host/Units.h"
#include "core/records/ComponentCodes.h"
#include "rvfc/SDKLayer.h"
#include "settings/CustomUnitKey.h"
#include "settings/DuctSettings.h"
#include "settings/ElectricalSettings.h"
#include "settings/PipingSettings.h"
#include "ui/widgets/WidgetParameters.h"

namespace RVFC::PluginSupport {

using Norvaskel::Discipline;
namespace {

using namespace Norvaskel;

std::unique_ptr<const MEPSettings> LoadSettings(Discipline discipline) {
    switch (discipline) {
        case Discipline::kPiping:
            return std::make_unique<const PipingSettings>();
        case Discipline::kDucting:
            return std::make_unique<const DuctSettings>();
        case Discipline::kElectrical:
            return std::make_unique<const ElectricalSettings>();
        default:
            return nullptr;
    }
}

// Electric quantities have one display unit, the internal one, and always
// show their mark; the others follow the settings.
TXString MarkOf(const MEPSettings& s, int32_t kind) {
    switch (static_cast<UnitQuantity>(kind)) {
        case UnitQuantity::Flow:
            return s.ShowUnitMark_Flow ? GetFlowUnitMark(s.Unit_Flow_Volume, s.Unit_Flow_Time) : TXString();
        case UnitQuantity::Velocity:
            return s.ShowUnitMark_Velocity ? GetVelocityUnitMark(s.Unit_Velocity_Length, s.Unit_Velocity_Time)
                                           : TXString();
        case UnitQuantity::ApparentPower:
            return GetApparentPowerUnitMark(0);
        case UnitQuantity::ElectricPower:
            return GetElectricPowerUnitMark(0);
        case UnitQuantity::Voltage:
            return GetVoltageUnitMark(0);
        case UnitQuantity::Pressure:
            return s.ShowUnitMark_Pressure ? GetPressureUnitMark(s.Unit_Pressure) : TXString();
        case UnitQuantity::Percent:
            return GetPercentUnitMark(0);
        case UnitQuantity::PressurePerLength:
            return s.ShowUnitMark_Pressure ? GetPressureGradientUnitMark(s.Unit_Pressure, s.Unit_PressureDrop_Length)
                                           : TXString();
        default:
            return {};
    }
}

double FromBase(const MEPSettings& s, int32_t kind, double value) {
    switch (static_cast<UnitQuantity>(kind)) {
        case UnitQuantity::Flow:
            return ConvertFlowFromBase(value, s.Unit_Flow_Volume, s.Unit_Flow_Time, s.UnitPrecision_Flow);
        case UnitQuantity::Velocity:
            return ConvertVelocityFromBase(value, s.Unit_Velocity_Length, s.Unit_Velocity_Time,
                                           s.UnitPrecision_Velocity);
        case UnitQuantity::ApparentPower:
        case UnitQuantity::ElectricPower:
        case UnitQuantity::Voltage:
            return ConvertElectricFromBase(0, value, -1);
        case UnitQuantity::Pressure:
            return ConvertPressureFromBase(s.Unit_Pressure, value, s.UnitPrecision_Pressure);
        case UnitQuantity::Percent:
            return ConvertPercentFromBase(0, value, -1);
        case UnitQuantity::PressurePerLength:
            return ConvertPressureGradientFromBase(value, s.Unit_Pressure, s.Unit_PressureDrop_Length,
                                                   s.UnitPrecision_Pressure);
        default:
            return value;
    }
}

double ToBase(const MEPSettings& s, int32_t kind, double value) {
    switch (static_cast<UnitQuantity>(kind)) {
        case UnitQuantity::Flow:
            return ConvertFlowToBase(value, s.Unit_Flow_Volume, s.Unit_Flow_Time);
        case UnitQuantity::Velocity:
            return ConvertVelocityToBase(value, s.Unit_Velocity_Length, s.Unit_Velocity_Time);
        case UnitQuantity::ApparentPower:
        case UnitQuantity::ElectricPower:
        case UnitQuantity::Voltage:
            return ConvertElectricToBase(0, value);
        case UnitQuantity::Pressure:
            return ConvertPressureToBase(s.Unit_Pressure, value);
        case UnitQuantity::Percent:
            return ConvertPercentToBase(0, value);
        case UnitQuantity::PressurePerLength:
            return ConvertPressureGradientToBase(s.Unit_Pressure, s.Unit_PressureDrop_Length, value);
        default:
            return value;
    }
}

// Towards zero; a number beyond the integer range takes the nearest end.
int32_t CutToInteger(double value) {
    if (std::isnan(value)) return 0;
    const double cut = std::trunc(value);
    if (cut <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (cut >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(cut);
}

}  // namespace

CShapePaneWidgetUnit::CShapePaneWidgetUnit(int32_t unitKind, TXString parameter, TXString caption,
                                           Discipline discipline)
    : m_unitKind(unitKind),
      m_parameter(std::move(parameter)),
      m_caption(std::move(caption)),
      m_settings(LoadSettings(discipline)) {}

CWidgetsEditProvider::CWidget CShapePaneWidgetUnit::CreateWidget(CWidgetsEditProvider& editor, int16_t indentLevel) {
    const CWidgetsEditProvider::CWidget widget = m_caption.IsEmpty()
                                                     ? editor.AddParamWidget(GetWidgetID(), m_parameter)
                                                     : editor.AddWidget(GetWidgetID(), m_hostWidgetType, m_caption);
    widget.SetIndentLevel(indentLevel);
    return widget;
}

bool CShapePaneWidgetUnit::OnWidgetEvent(RVHandle, const WidgetEventMessage&, bool&) { return true; }

double CShapePaneWidgetUnit::ToShown(double stored, TXString& mark) const {
    mark.Clear();
    if (!m_settings) return stored;
    mark = MarkOf(*m_settings, m_unitKind);
    return FromBase(*m_settings, m_unitKind, stored);
}

double CShapePaneWidgetUnit::ToStored(double shown) const {
    return m_settings ? ToBase(*m_settings, m_unitKind, shown) : shown;
}

bool CShapePaneWidgetUnit::OnWidgetChange(const WidgetChangeMessage& change) {
    HostSDK* sdk = gSDK;
    if (change.widgetID != GetWidgetID() || !change.access) return false;
    WidgetParameters parameters(change);
    const int16_t type = parameters.GetFieldType(m_parameter);
    if (change.objectToWidget) {
        const double stored = type == RVFieldType::kInteger ? parameters.GetFieldInt(m_parameter)
                              : type == RVFieldType::kReal  ? parameters.GetFieldReal(m_parameter)
                                                            : parameters.GetFieldText(m_parameter).ToReal();
        TXString mark;
        const double shown = ToShown(stored, mark);
        TXString text;
        sdk->NumberToText(RVNumberFormat::kPlain, 0, 0, shown, text);
        // The blank stays when no mark follows.
        change.access->SetText(change.value, text + " " + mark);
        return true;
    }
    const TXString typed = change.access->GetText(change.value);
    const size_t blank = typed.str().find(' ');
    double number = 0;
    sdk->TextToNumber(RVNumberFormat::kPlain, TXString(typed.str().substr(0, blank)), number);
    const double stored = ToStored(number);
    const bool written = type == RVFieldType::kInteger ? parameters.SetFieldInt(m_parameter, CutToInteger(stored))
                         : type == RVFieldType::kReal  ? parameters.SetFieldReal(m_parameter, stored)
                                                       : parameters.SetFieldText(m_parameter, typed);
    if (written) return true;
    // The object refused the value: the widget shows what it still holds.
    WidgetChangeMessage back = change;
    back.objectToWidget = true;
    return OnWidgetChange(back);
}

}  // namespace RVFC::PluginSupport
