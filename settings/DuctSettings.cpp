#include "settings/DuctSettings.h"

#include "settings/SettingsFormat.h"

namespace Norvaskel {
namespace {

using M = MEPSettings;
using S = MEPSettingsSymbol;
using enum SettingsFieldRole;

// In the order Verify appends them. "MaxFlexWidth", "DuctFlowPrefix" and
// "DuctFlowSuffix" are kept for older readers and stored by no member.
constexpr SettingsField kFields[] = {
    SameField("AirDensity", 1.2026, &BindSetting<&M::AirDensity>),
    SameField("AirViscosity", 2e-5, &BindSetting<&M::AirViscosity>),
    SameField("RectDuctSizePrefix", "", &BindSetting<&M::RectDuctSizePrefix>),
    SameField("RectDuctSizeSeparator", "x", &BindSetting<&M::RectDuctSizeSeparator>),
    SameField("RectDuctSizeSuffix", "", &BindSetting<&M::RectDuctSizeSuffix>),
    SameField("RoundDuctSizePrefix", "", &BindSetting<&M::RoundDuctSizePrefix>),
    SameField("RoundDuctSizeSuffix", "", &BindSetting<&M::RoundDuctSizeSuffix>),
    SameField("MaxFlexWidth", 0.0, nullptr),
    SameField("Performance_ExtrudeContent", true, &BindSetting<&M::Performance_ExtrudeContent>),
    SameField("Performance_IFCSupport", true, &BindSetting<&M::Performance_IFCSupport>),
    SameField("Segmentise", false, &BindSetting<&M::Segmentise>),
    SameField("MaxDimensionRatio", 2.99, &BindSetting<&M::MaxDimensionRatio>),
    SameField("ShowDiameterSymbol", true, &BindSetting<&M::ShowDiameterSymbol>),
    SameField("AttachedRecord", "", &BindSetting<&M::AttachedRecord>),
    SameField("DuctFlowPrefix", "", nullptr),
    SameField("DuctFlowSuffix", "", nullptr),
    SameField("PerformanceMode", false, &BindSetting<&M::PerformanceMode>),
    ProfileField("Unit_Flow_Volume", 7, 1, &BindSetting<&M::Unit_Flow_Volume>, UnitBlock),
    ProfileField("Unit_Flow_Time", 2, 1, &BindSetting<&M::Unit_Flow_Time>, UnitBlock),
    ProfileField("Unit_Velocity_Length", 8, 2, &BindSetting<&M::Unit_Velocity_Length>, UnitBlock),
    ProfileField("Unit_Velocity_Time", 0, 1, &BindSetting<&M::Unit_Velocity_Time>, UnitBlock),
    // Stored like the other units, so imperial documents show duct
    // temperatures in degrees Fahrenheit.
    ProfileField("Unit_Temperature", 0, 1, &BindSetting<&M::Unit_Temperature>, UnitBlock),
    ProfileField("Unit_Pressure", 0, 3, &BindSetting<&M::Unit_Pressure>),
    ProfileField("Unit_PressureDrop_Length", 8, 2, &BindSetting<&M::Unit_PressureDrop_Length>),
    SameField("Symbol_Rise", "", &BindSymbol<&M::Symbol_Rise, &S::Name>),
    SameField("Symbol_Rise_Rotates", false, &BindSymbol<&M::Symbol_Rise, &S::Rotates>),
    SameField("Symbol_Rise_Scales", false, &BindSymbol<&M::Symbol_Rise, &S::Scales>),
    SameField("Symbol_Down", "", &BindSymbol<&M::Symbol_Down, &S::Name>),
    SameField("Symbol_Down_Rotates", false, &BindSymbol<&M::Symbol_Down, &S::Rotates>),
    SameField("Symbol_Down_Scales", false, &BindSymbol<&M::Symbol_Down, &S::Scales>),
    SameField("Symbol_TeeUp", "", &BindSymbol<&M::Symbol_TeeUp, &S::Name>),
    SameField("Symbol_TeeUp_Rotates", false, &BindSymbol<&M::Symbol_TeeUp, &S::Rotates>),
    SameField("Symbol_TeeUp_Scales", false, &BindSymbol<&M::Symbol_TeeUp, &S::Scales>),
    SameField("Symbol_TeeDown", "", &BindSymbol<&M::Symbol_TeeDown, &S::Name>),
    SameField("Symbol_TeeDown_Rotates", false, &BindSymbol<&M::Symbol_TeeDown, &S::Rotates>),
    SameField("Symbol_TeeDown_Scales", false, &BindSymbol<&M::Symbol_TeeDown, &S::Scales>),
    SameField("Symbol_EllUp", "", &BindSymbol<&M::Symbol_EllUp, &S::Name>),
    SameField("Symbol_EllUp_Rotates", true, &BindSymbol<&M::Symbol_EllUp, &S::Rotates>),
    SameField("Symbol_EllUp_Scales", false, &BindSymbol<&M::Symbol_EllUp, &S::Scales>),
    SameField("Symbol_EllDown", "", &BindSymbol<&M::Symbol_EllDown, &S::Name>),
    SameField("Symbol_EllDown_Rotates", true, &BindSymbol<&M::Symbol_EllDown, &S::Rotates>),
    SameField("Symbol_EllDown_Scales", false, &BindSymbol<&M::Symbol_EllDown, &S::Scales>),
    SameField("AngleSetting", 0, &BindSetting<&M::AngleSetting>),
    SameField("CustomAngles", "", &BindSetting<&M::CustomAngles>),
    SameField("AngleIncrement", 1.0, &BindSetting<&M::AngleIncrement>),
    SameField("ShowFittingLines", true, &BindSetting<&M::ShowFittingLines>),
    SameField("FittingLines_BySize", true, &BindSetting<&M::FittingLines_BySize>),
    SameField("FittingLines_Length", 25.0, &BindSetting<&M::FittingLines_Length>),
    SameField("ShowUnitMark_Flow", true, &BindSetting<&M::ShowUnitMark_Flow>),
    SameField("ShowUnitMark_Velocity", true, &BindSetting<&M::ShowUnitMark_Velocity>),
    SameField("ShowUnitMark_Temperature", true, &BindSetting<&M::ShowUnitMark_Temperature>),
    SameField("ShowUnitMark_Pressure", true, &BindSetting<&M::ShowUnitMark_Pressure>),
    SameField("UnitPrecision_Flow", 0, &BindSetting<&M::UnitPrecision_Flow>),
    SameField("UnitPrecision_Velocity", 0, &BindSetting<&M::UnitPrecision_Velocity>),
    SameField("UnitPrecision_Temperature", 0, &BindSetting<&M::UnitPrecision_Temperature>),
    SameField("UnitPrecision_Pressure", 0, &BindSetting<&M::UnitPrecision_Pressure>),
    SameField("DoResponsiveDragging", true, &BindSetting<&M::DoResponsiveDragging>),
};
static_assert(std::size(kFields) == 57);

constexpr SettingsFormatDescription kFormat{
    "DuctSettings",
    kFields,
    {"Could not create the Ducting settings format.", "Could not update the Ducting settings format.",
     "Could not verify the Ducting settings format.", "Could not reload the ducting settings format."},
    true,
};

}  // namespace

DuctSettings::DuctSettings() { DuctSettings::Load(); }

void DuctSettings::Save() { SaveSettings(kFormat, *this); }
void DuctSettings::Verify(int32_t profile) { VerifySettings(kFormat, *this, profile); }
void DuctSettings::Load() { LoadSettings(kFormat, *this); }
RVHandle DuctSettings::GetOrCreateFormat() { return GetOrCreateSettingsFormat(kFormat, *this); }

}  // namespace Norvaskel
