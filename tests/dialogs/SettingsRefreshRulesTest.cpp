#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "dialogs/settings/SettingsRefreshRules.h"

using namespace Norvaskel;

namespace settings_refresh_rules_tests {

SettingsValues Baseline() {
    SettingsValues s;
    s.Performance_ExtrudeContent = true;
    s.ShowFittingLines = true;
    s.FittingLines_BySize = true;
    s.FittingLines_Length = 25;
    s.Symbol_Rise = {"Rise", false, false, MEPSettingsSymbol::kRise};
    s.RectDuctSizeSeparator = "x";
    s.Unit_Flow_Volume = 7;
    s.Unit_Flow_Time = 2;
    s.TickMark_HotWire = "Hot";
    s.TickMarkOrder = "hng";
    return s;
}

struct ChangeCase {
    const char* name;
    std::function<void(MEPSettings&)> change;
    bool components;
    bool labels;
    bool tickMarks;
};

}  // namespace settings_refresh_rules_tests

using namespace settings_refresh_rules_tests;

TEST(SettingsRefreshRulesTest, EachChangeRefreshesExactlyWhatDrawsFromIt) {
    const std::vector<ChangeCase> cases{
        {"nothing", [](MEPSettings&) {}, false, false, false},
        {"extrusion", [](MEPSettings& s) { s.Performance_ExtrudeContent = false; }, true, false, false},
        {"fitting lines shown", [](MEPSettings& s) { s.ShowFittingLines = false; }, true, false, false},
        {"fitting lines by length", [](MEPSettings& s) { s.FittingLines_BySize = false; }, true, false, false},
        {"fitting line length", [](MEPSettings& s) { s.FittingLines_Length = 30; }, true, false, false},
        {"rise symbol", [](MEPSettings& s) { s.Symbol_Rise.Name = "Other"; }, true, false, false},
        {"rise symbol's case only", [](MEPSettings& s) { s.Symbol_Rise.Name = "RISE"; }, false, false, false},
        {"rise symbol turns", [](MEPSettings& s) { s.Symbol_Rise.Rotates = true; }, true, false, false},
        {"tee down symbol scales", [](MEPSettings& s) { s.Symbol_TeeDown.Scales = true; }, true, false, false},
        {"segmentise, read by no drawing", [](MEPSettings& s) { s.Segmentise = true; }, false, false, false},
        {"air density", [](MEPSettings& s) { s.AirDensity = -1; }, false, false, false},
        {"separator emptied", [](MEPSettings& s) { s.RectDuctSizeSeparator = ""; }, false, true, false},
        {"diameter symbol", [](MEPSettings& s) { s.ShowDiameterSymbol = true; }, false, true, false},
        {"flow time", [](MEPSettings& s) { s.Unit_Flow_Time = 1; }, false, true, false},
        {"pressure-drop length", [](MEPSettings& s) { s.Unit_PressureDrop_Length = 2; }, false, true, false},
        {"velocity precision", [](MEPSettings& s) { s.UnitPrecision_Velocity = 3; }, false, true, false},
        {"pressure unit mark", [](MEPSettings& s) { s.ShowUnitMark_Pressure = true; }, false, true, false},
        {"hot-wire tick mark", [](MEPSettings& s) { s.TickMark_HotWire = "Hot 2"; }, false, false, true},
        {"hot-wire tick mark's case only", [](MEPSettings& s) { s.TickMark_HotWire = "HOT"; }, false, false, false},
        {"ground tick mark set", [](MEPSettings& s) { s.TickMark_GroundWire = "Ground"; }, false, false, true},
        {"tick marks shown", [](MEPSettings& s) { s.ShowTickmarks = !s.ShowTickmarks; }, false, false, true},
        {"slanted line", [](MEPSettings& s) { s.SlantedLineAcrossTickMarks = true; }, false, false, true},
        {"tick-mark spacing", [](MEPSettings& s) { s.TickMark_Spacing += 1; }, false, false, true},
        {"tick-mark order", [](MEPSettings& s) { s.TickMarkOrder = "321"; }, false, false, true},
        {"tick-mark order's case only", [](MEPSettings& s) { s.TickMarkOrder = "HNG"; }, false, false, false},
    };
    const SettingsValues before = Baseline();
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsValues after = before;
        c.change(after);
        EXPECT_EQ(ComponentDrawingChanged(before, after), c.components);
        EXPECT_EQ(LabelTextsChanged(before, after), c.labels);
        EXPECT_EQ(TickMarksChanged(before, after), c.tickMarks);
    }
}

TEST(SettingsRefreshRulesTest, SymbolsAreOneWhenNameMatchesWithoutCaseAndFlagsAgree) {
    const MEPSettingsSymbol rise{"Rise", true, false, MEPSettingsSymbol::kRise};
    EXPECT_TRUE(SameSymbol(rise, {"rISE", true, false, MEPSettingsSymbol::kNotSet}));
    EXPECT_FALSE(SameSymbol(rise, {"Rise ", true, false, MEPSettingsSymbol::kRise}));
    EXPECT_FALSE(SameSymbol(rise, {"Rise", false, false, MEPSettingsSymbol::kRise}));
    EXPECT_FALSE(SameSymbol(rise, {"Rise", true, true, MEPSettingsSymbol::kRise}));
}
