#include "settings/PipingSettings.h"

#include "settings/SettingsFormat.h"

namespace Norvaskel {
namespace {

using M = MEPSettings;
using S = MEPSettingsSymbol;
using enum SettingsFieldRole;

// In the order Verify appends them.
constexpr SettingsField kFields[] = {
    SameField("RoundPipeSizePrefix", "", &BindSetting<&M::RoundPipeSizePrefix>),
    SameField("RoundPipeSizeSuffix", "", &BindSetting<&M::RoundPipeSizeSuffix>),
    SameField("Performance_ExtrudeContent", true, &BindSetting<&M::Performance_ExtrudeContent>),
    SameField("Performance_IFCSupport", true, &BindSetting<&M::Performance_IFCSupport>),
    SameField("ShowDiameterSymbol", true, &BindSetting<&M::ShowDiameterSymbol>),
    SameField("Segmentise", false, &BindSetting<&M::Segmentise>),
    SameField("AttachedRecord", "", &BindSetting<&M::AttachedRecord>),
    SameField("PerformanceMode", false, &BindSetting<&M::PerformanceMode>),
    ProfileField("Unit_Flow_Volume", 6, 1, &BindSetting<&M::Unit_Flow_Volume>, UnitBlock),
    ProfileField("Unit_Flow_Time", 0, 1, &BindSetting<&M::Unit_Flow_Time>, UnitBlock),
    ProfileField("Unit_Velocity_Length", 8, 2, &BindSetting<&M::Unit_Velocity_Length>, UnitBlock),
    ProfileField("Unit_Velocity_Time", 0, 1, &BindSetting<&M::Unit_Velocity_Time>, UnitBlock),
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
    SameField("DoResponsiveDragging", false, &BindSetting<&M::DoResponsiveDragging>, DefaultFromMember),
};
static_assert(std::size(kFields) == 48);

constexpr SettingsFormatDescription kFormat{
    "PipingSettings",
    kFields,
    {"Could not create the Piping settings format.", "Could not update the Piping settings format.",
     "Could not verify the Piping settings format.", "Could not reload the Piping settings format."},
    false,
};

}  // namespace

PipingSettings::PipingSettings() { PipingSettings::Load(); }

void PipingSettings::Save() { SaveSettings(kFormat, *this); }
void PipingSettings::Verify(int32_t profile) { VerifySettings(kFormat, *this, profile); }
void PipingSettings::Load() { LoadSettings(kFormat, *this); }
RVHandle PipingSettings::GetOrCreateFormat() { return GetOrCreateSettingsFormat(kFormat, *this); }

}  // namespace Norvaskel
