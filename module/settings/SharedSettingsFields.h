#pragma once
// The blocks of fields that several discipline settings formats hold in the
// same order with the same defaults, each written once and joined into each
// format's table.
#include <array>

#include "settings/FieldTable.h"
#include "settings/MEPSettings.h"

namespace Norvaskel::SharedSettingsFields {

using M = MEPSettings;
using S = MEPSettingsSymbol;
using enum FieldRole;

// How duct sizes are written (ducting and electrical).
inline constexpr std::array kDuctSizes = {
    Field<&M::RectDuctSizePrefix>("RectDuctSizePrefix", ""),
    Field<&M::RectDuctSizeSeparator>("RectDuctSizeSeparator", "x"),
    Field<&M::RectDuctSizeSuffix>("RectDuctSizeSuffix", ""),
    Field<&M::RoundDuctSizePrefix>("RoundDuctSizePrefix", ""),
    Field<&M::RoundDuctSizeSuffix>("RoundDuctSizeSuffix", ""),
};

// The units of ducting and piping, which differ only in the metric flow
// unit. The first five are the unit block of older formats.
constexpr std::array<FieldRow<MEPSettings>, 7> Units(int32_t metricFlowVolume, int32_t metricFlowTime) {
    return {{
        ProfileField<&M::Unit_Flow_Volume>("Unit_Flow_Volume", metricFlowVolume, 1, UnitBlock),
        ProfileField<&M::Unit_Flow_Time>("Unit_Flow_Time", metricFlowTime, 1, UnitBlock),
        ProfileField<&M::Unit_Velocity_Length>("Unit_Velocity_Length", 8, 2, UnitBlock),
        ProfileField<&M::Unit_Velocity_Time>("Unit_Velocity_Time", 0, 1, UnitBlock),
        // Stored like the other units, so imperial documents show duct
        // temperatures in degrees Fahrenheit.
        ProfileField<&M::Unit_Temperature>("Unit_Temperature", 0, 1, UnitBlock),
        ProfileField<&M::Unit_Pressure>("Unit_Pressure", 0, 3),
        ProfileField<&M::Unit_PressureDrop_Length>("Unit_PressureDrop_Length", 8, 2),
    }};
}

// Whether shown values carry their unit mark, and their decimals (ducting
// and piping).
inline constexpr std::array kUnitDisplay = {
    Field<&M::ShowUnitMark_Flow>("ShowUnitMark_Flow", true),
    Field<&M::ShowUnitMark_Velocity>("ShowUnitMark_Velocity", true),
    Field<&M::ShowUnitMark_Temperature>("ShowUnitMark_Temperature", true),
    Field<&M::ShowUnitMark_Pressure>("ShowUnitMark_Pressure", true),
    Field<&M::UnitPrecision_Flow>("UnitPrecision_Flow", 0),
    Field<&M::UnitPrecision_Velocity>("UnitPrecision_Velocity", 0),
    Field<&M::UnitPrecision_Temperature>("UnitPrecision_Temperature", 0),
    Field<&M::UnitPrecision_Pressure>("UnitPrecision_Pressure", 0),
};

// The rise, drop, tee and elbow symbols (all three disciplines).
inline constexpr std::array kSymbols = {
    Field<&M::Symbol_Rise, &S::Name>("Symbol_Rise", ""),
    Field<&M::Symbol_Rise, &S::Rotates>("Symbol_Rise_Rotates", false),
    Field<&M::Symbol_Rise, &S::Scales>("Symbol_Rise_Scales", false),
    Field<&M::Symbol_Down, &S::Name>("Symbol_Down", ""),
    Field<&M::Symbol_Down, &S::Rotates>("Symbol_Down_Rotates", false),
    Field<&M::Symbol_Down, &S::Scales>("Symbol_Down_Scales", false),
    Field<&M::Symbol_TeeUp, &S::Name>("Symbol_TeeUp", ""),
    Field<&M::Symbol_TeeUp, &S::Rotates>("Symbol_TeeUp_Rotates", false),
    Field<&M::Symbol_TeeUp, &S::Scales>("Symbol_TeeUp_Scales", false),
    Field<&M::Symbol_TeeDown, &S::Name>("Symbol_TeeDown", ""),
    Field<&M::Symbol_TeeDown, &S::Rotates>("Symbol_TeeDown_Rotates", false),
    Field<&M::Symbol_TeeDown, &S::Scales>("Symbol_TeeDown_Scales", false),
    Field<&M::Symbol_EllUp, &S::Name>("Symbol_EllUp", ""),
    Field<&M::Symbol_EllUp, &S::Rotates>("Symbol_EllUp_Rotates", true),
    Field<&M::Symbol_EllUp, &S::Scales>("Symbol_EllUp_Scales", false),
    Field<&M::Symbol_EllDown, &S::Name>("Symbol_EllDown", ""),
    Field<&M::Symbol_EllDown, &S::Rotates>("Symbol_EllDown_Rotates", true),
    Field<&M::Symbol_EllDown, &S::Scales>("Symbol_EllDown_Scales", false),
};

// The drawing tools' angle constraints (all three disciplines).
inline constexpr std::array kAngles = {
    Field<&M::AngleSetting>("AngleSetting", 0),
    Field<&M::CustomAngles>("CustomAngles", ""),
    Field<&M::AngleIncrement>("AngleIncrement", 1.0),
};

// The lines drawn across fittings (all three disciplines).
inline constexpr std::array kFittingLines = {
    Field<&M::ShowFittingLines>("ShowFittingLines", true),
    Field<&M::FittingLines_BySize>("FittingLines_BySize", true),
    Field<&M::FittingLines_Length>("FittingLines_Length", 25.0),
};

}  // namespace Norvaskel::SharedSettingsFields
