/*
 * Decides what a settings dialog's OK must refresh by comparing the settings as they were when it
 * opened with the settings as saved. Each rule gathers the fields one kind of drawing reads into a
 * `std::tie` tuple of references, built the same way for both objects. Comparing the two tuples
 * with `!=` checks every element, so one differing field is enough to make the rule true. Names
 * that are compared without regard to case are kept out of the tuples and checked one by one with
 * `EqualNoCase`.
 */
#include "dialogs/settings/SettingsRefreshRules.h"

#include <tuple>

namespace Norvaskel {

// All three must agree. A symbol whose name matches but which now rotates, where before it did
// not, counts as changed.
bool SameSymbol(const MEPSettingsSymbol& a, const MEPSettingsSymbol& b) {
    return a.Name.EqualNoCase(b.Name) && a.Rotates == b.Rotates && a.Scales == b.Scales;
}

bool SymbolsChanged(const MEPSettings& before, const MEPSettings& after) {
    // Stops at the first of the six symbols that differs.
    return !SameSymbol(before.Symbol_Rise, after.Symbol_Rise) || !SameSymbol(before.Symbol_Down, after.Symbol_Down) ||
           !SameSymbol(before.Symbol_EllUp, after.Symbol_EllUp) ||
           !SameSymbol(before.Symbol_EllDown, after.Symbol_EllDown) ||
           !SameSymbol(before.Symbol_TeeUp, after.Symbol_TeeUp) ||
           !SameSymbol(before.Symbol_TeeDown, after.Symbol_TeeDown);
}

bool ComponentDrawingChanged(const MEPSettings& before, const MEPSettings& after) {
    // The tuple holds references into `s`, not copies, so it is only valid while `s` is alive. It
    // is compared at once, which is within that time.
    const auto drawn = [](const MEPSettings& s) {
        return std::tie(s.Performance_ExtrudeContent, s.ShowFittingLines, s.FittingLines_BySize, s.FittingLines_Length);
    };
    // The symbols are checked apart because their names need the case-blind comparison.
    return drawn(before) != drawn(after) || SymbolsChanged(before, after);
}

bool LabelTextsChanged(const MEPSettings& before, const MEPSettings& after) {
    const auto printed = [](const MEPSettings& s) {
        // The size texts are tuple elements, so they are compared with the string type's own `==`,
        // not with `EqualNoCase` as symbol and tick-mark names are.
        return std::tie(s.RectDuctSizePrefix, s.RectDuctSizeSeparator, s.RectDuctSizeSuffix, s.RoundDuctSizePrefix,
                        s.RoundDuctSizeSuffix, s.RoundPipeSizePrefix, s.RoundPipeSizeSuffix, s.ShowDiameterSymbol,
                        s.Unit_Flow_Volume, s.Unit_Flow_Time, s.UnitPrecision_Flow, s.ShowUnitMark_Flow,
                        s.Unit_Velocity_Length, s.Unit_Velocity_Time, s.UnitPrecision_Velocity, s.ShowUnitMark_Velocity,
                        s.Unit_Temperature, s.UnitPrecision_Temperature, s.ShowUnitMark_Temperature, s.Unit_Pressure,
                        s.Unit_PressureDrop_Length, s.UnitPrecision_Pressure, s.ShowUnitMark_Pressure);
    };
    return printed(before) != printed(after);
}

bool TickMarksChanged(const MEPSettings& before, const MEPSettings& after) {
    const auto drawn = [](const MEPSettings& s) {
        return std::tie(s.ShowTickmarks, s.SlantedLineAcrossTickMarks, s.TickMark_Spacing);
    };
    // The order and the three wire symbol names are compared without regard to case. A change in
    // case alone therefore does not redraw circuits.
    return drawn(before) != drawn(after) || !before.TickMarkOrder.EqualNoCase(after.TickMarkOrder) ||
           !before.TickMark_HotWire.EqualNoCase(after.TickMark_HotWire) ||
           !before.TickMark_NeutralWire.EqualNoCase(after.TickMark_NeutralWire) ||
           !before.TickMark_GroundWire.EqualNoCase(after.TickMark_GroundWire);
}

}  // namespace Norvaskel
