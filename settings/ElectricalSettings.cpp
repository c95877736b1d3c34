#include "settings/ElectricalSettings.h"

#include "settings/SettingsFormat.h"

namespace Norvaskel {
namespace {

using M = MEPSettings;
using S = MEPSettingsSymbol;
using P = PhaseLabels;

// In the order Verify appends them.
constexpr SettingsField kFields[] = {
    SameField("RectDuctSizePrefix", "", &BindSetting<&M::RectDuctSizePrefix>),
    SameField("RectDuctSizeSeparator", "x", &BindSetting<&M::RectDuctSizeSeparator>),
    SameField("RectDuctSizeSuffix", "", &BindSetting<&M::RectDuctSizeSuffix>),
    SameField("RoundDuctSizePrefix", "", &BindSetting<&M::RoundDuctSizePrefix>),
    SameField("RoundDuctSizeSuffix", "", &BindSetting<&M::RoundDuctSizeSuffix>),
    SameField("Performance_ExtrudeContent", true, &BindSetting<&M::Performance_ExtrudeContent>),
    SameField("Performance_IFCSupport", true, &BindSetting<&M::Performance_IFCSupport>),
    SameField("Segmentise", false, &BindSetting<&M::Segmentise>),
    SameField("AttachedRecord", "", &BindSetting<&M::AttachedRecord>),
    SameField("PerformanceMode", false, &BindSetting<&M::PerformanceMode>),
    SameField("AngleSetting", 0, &BindSetting<&M::AngleSetting>),
    SameField("CustomAngles", "", &BindSetting<&M::CustomAngles>),
    SameField("AngleIncrement", 1.0, &BindSetting<&M::AngleIncrement>),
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
    SameField("PhaseLabel_L1", "L1", &BindPhaseLabel<&P::PhaseLabel_L1>),
    SameField("PhaseLabel_L2", "L2", &BindPhaseLabel<&P::PhaseLabel_L2>),
    SameField("PhaseLabel_L3", "L3", &BindPhaseLabel<&P::PhaseLabel_L3>),
    SameField("CircuitRange", 1, &BindSetting<&M::CircuitRange>),
    SameField("TickMark_HotWire", "", &BindSetting<&M::TickMark_HotWire>),
    SameField("TickMark_NeutralWire", "", &BindSetting<&M::TickMark_NeutralWire>),
    SameField("TickMark_GroundWire", "", &BindSetting<&M::TickMark_GroundWire>),
    SameField("SlantedLineAcrossTickMarks", true, &BindSetting<&M::SlantedLineAcrossTickMarks>),
    SameField("TickMarkOrder", "123", &BindSetting<&M::TickMarkOrder>),
    SameField("ShowTickmarks", true, &BindSetting<&M::ShowTickmarks>),
    SameField("TickMark_Spacing", 10.0, &BindSetting<&M::TickMark_Spacing>),
    SameField("ShowFittingLines", true, &BindSetting<&M::ShowFittingLines>),
    SameField("FittingLines_BySize", true, &BindSetting<&M::FittingLines_BySize>),
    SameField("FittingLines_Length", 25.0, &BindSetting<&M::FittingLines_Length>),
    SameField("DoResponsiveDragging", true, &BindSetting<&M::DoResponsiveDragging>),
};
static_assert(std::size(kFields) == 46);

constexpr SettingsFormatDescription kFormat{
    "ElectricalSettings",
    kFields,
    {"Could not create the electrical settings format.", "Could not update the electrical settings format.",
     "Could not verify the electrical settings format.", "Could not reload the electrical settings format."},
    false,
};

}  // namespace

ElectricalSettings::ElectricalSettings() { ElectricalSettings::Load(); }

void ElectricalSettings::Save() { SaveSettings(kFormat, *this); }
void ElectricalSettings::Verify(int32_t profile) { VerifySettings(kFormat, *this, profile); }
void ElectricalSettings::Load() { LoadSettings(kFormat, *this); }
RVHandle ElectricalSettings::GetOrCreateFormat() { return GetOrCreateSettingsFormat(kFormat, *this); }

}  // namespace Norvaskel
