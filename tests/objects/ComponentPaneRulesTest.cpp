#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/records/ComponentCodes.h"
#include "objects/components/ComponentPaneRules.h"

using namespace Norvaskel;

namespace {

constexpr auto kShown = WidgetState::kShown;
constexpr auto kEnabled = WidgetState::kEnabled;

// What the walk sets the widget's state to; none when it leaves it.
std::optional<bool> StateOf(const std::vector<WidgetSetting>& settings, const std::string& widget, WidgetState state) {
    for (const WidgetSetting& setting : settings)
        if (setting.Widget == widget && setting.State == state) return setting.Value;
    return std::nullopt;
}

ComponentPaneFacts Drawn(Discipline discipline, ComponentType type) {
    ComponentPaneFacts facts;
    facts.Discipline = discipline;
    facts.ComponentType = type;
    facts.Shape = SectionShape::kRectangular;
    facts.EndShape = SectionShape::kUnset;
    facts.Display = DisplayMode::kBoth;
    return facts;
}

struct Expected {
    const char* widget;
    WidgetState state;
    std::optional<bool> value;  // none: left as it is
};

struct PaneCase {
    const char* what;
    ComponentPaneFacts facts;
    std::vector<Expected> expected;
};

std::vector<PaneCase> Cases() {
    std::vector<PaneCase> cases;
    ComponentPaneFacts defaults = Drawn(Discipline::kDucting, ComponentType::kSegmentGroup);
    defaults.Defaults = true;
    cases.push_back({"the type's defaults show the tool's settings and the fittings' values, not the drawn ones",
                     defaults,
                     {{"DividerToolSettings", kShown, true},
                      {"InheritConnectorSettings", kShown, true},
                      {"UID", kShown, false},
                      {"UID", kEnabled, false},
                      {"Length", kShown, false},
                      {"Flow", kEnabled, false},
                      {"DividerMechanical", kShown, false},
                      {"ToggleLegs", kShown, false},
                      {"TaperAngle", kShown, true},
                      {"Radius", kShown, true},
                      {"DividerElbowComponent", kShown, true}}});

    ComponentPaneFacts transition = Drawn(Discipline::kDucting, ComponentType::kTransition);
    transition.Shape = SectionShape::kRound;
    transition.EndShape = SectionShape::kRound;
    cases.push_back({"a round duct transition shows its end and no heights",
                     transition,
                     {{"DividerToolSettings", kShown, false},
                      {"EndSize", kShown, true},
                      {"EndSize", kEnabled, false},
                      {"ControlPoint01Y", kShown, true},
                      {"EndShape", kShown, true},
                      {"EndWidth", kShown, true},
                      {"Height", kShown, false},
                      {"OuterHeight", kShown, false},
                      {"LockHeight", kShown, false},
                      {"EndHeight", kShown, false},
                      {"TaperAngle", kShown, true},
                      {"Radius", kShown, false},
                      {"VelocityPressure", kShown, true},
                      {"VelocityPressure", kEnabled, false},
                      {"RelativeRoughness", kShown, std::nullopt}}});
    transition.EndShape = SectionShape::kRectangular;
    cases.push_back(
        {"a transition with a rectangular end shows the end height", transition, {{"EndHeight", kShown, true}}});

    cases.push_back({"a pipe hides its shape and heights are not its business",
                     Drawn(Discipline::kPiping, ComponentType::kSegmentGroup),
                     {{"Shape", kShown, false},
                      {"Shape", kEnabled, false},
                      {"Height", kShown, std::nullopt},
                      {"LockHeight", kShown, std::nullopt},
                      {"EndShape", kShown, false},
                      {"RelativeRoughness", kShown, true},
                      {"RelativeRoughness", kEnabled, false},
                      {"VelocityPressure", kShown, std::nullopt},
                      {"OuterHeight", kShown, std::nullopt}}});

    ComponentPaneFacts tray = Drawn(Discipline::kCableCarrier, ComponentType::kSegmentGroup);
    tray.CarrierType = CableCarrierType::kTray;
    cases.push_back({"a cable tray shows its cover and no flow, loft or insulation",
                     tray,
                     {{"CableTrayHasCover", kShown, true},
                      {"NumCompartments", kShown, false},
                      {"LoftRule", kShown, std::nullopt},
                      {"Flow", kEnabled, std::nullopt},
                      {"InsulationThickness", kShown, std::nullopt},
                      {"Roughness", kEnabled, std::nullopt},
                      {"Section", kShown, true},
                      {"Section", kEnabled, false},
                      {"Height", kShown, true},
                      {"LockHeight", kShown, true}}});
    ComponentPaneFacts trunking = tray;
    trunking.CarrierType = CableCarrierType::kTrunking;
    cases.push_back({"trunking shows its compartments",
                     trunking,
                     {{"CableTrayHasCover", kShown, false}, {"NumCompartments", kShown, true}}});

    ComponentPaneFacts elbow = Drawn(Discipline::kDucting, ComponentType::kElbow);
    elbow.RoundElbow = true;
    cases.push_back({"an elbow shows its angle and length as read-outs and no segments when round",
                     elbow,
                     {{"Angle", kShown, true},
                      {"Angle", kEnabled, false},
                      {"Length", kShown, true},
                      {"Length", kEnabled, false},
                      {"RoundElbow", kShown, true},
                      {"numElbowSegments", kShown, false},
                      {"Radius", kShown, true},
                      {"TaperAngle", kShown, false}}});
    elbow.RoundElbow = false;
    cases.push_back({"a segmented elbow shows its segments", elbow, {{"numElbowSegments", kShown, true}}});
    cases.push_back(
        {"a straight run leaves the angle and length editable",
         Drawn(Discipline::kDucting, ComponentType::kSegmentGroup),
         {{"Angle", kShown, false}, {"Angle", kEnabled, std::nullopt}, {"Length", kEnabled, std::nullopt}}});

    ComponentPaneFacts insulated = Drawn(Discipline::kDucting, ComponentType::kSegmentGroup);
    insulated.Insulation = 3;
    insulated.InsulationThicknessByRange = true;
    cases.push_back({"an insulation by range shows its thickness read-only; no lining hides the lining's",
                     insulated,
                     {{"InsulationThickness", kShown, true},
                      {"InsulationThickness", kEnabled, false},
                      {"InsulationThicknessByRange", kShown, true},
                      {"LiningThickness", kShown, false},
                      {"LiningThickness", kEnabled, true},
                      {"LiningRoughness", kShown, false}}});

    ComponentPaneFacts junction = Drawn(Discipline::kDucting, ComponentType::kJunction);
    junction.Legs = true;
    junction.LegHasOwnSection = true;
    cases.push_back({"a junction steps through its legs and shows a leg's own section",
                     junction,
                     {{"ToggleLegs", kShown, true},
                      {"Leg_Length", kShown, true},
                      {"Leg_Shape", kShown, true},
                      {"Leg_Width", kShown, true},
                      {"Radius", kShown, true}}});
    junction.LegHasOwnSection = false;
    cases.push_back({"a leg inheriting its section hides it",
                     junction,
                     {{"ToggleLegs", kShown, true}, {"Leg_Width", kShown, false}}});

    ComponentPaneFacts flexible = Drawn(Discipline::kDucting, ComponentType::kFlexible);
    flexible.LoftSurface = true;
    flexible.Display = DisplayMode::kModel;
    cases.push_back({"a lofted flexible shows its loft settings; the model view no direction marks",
                     flexible,
                     {{"LoftRule", kShown, true}, {"SegmentDepth", kShown, true}, {"ShowDirection", kShown, false}}});
    ComponentPaneFacts lofted = Drawn(Discipline::kDucting, ComponentType::kSegmentGroup);
    lofted.LoftSurface = true;
    cases.push_back(
        {"only a flexible is lofted", lofted, {{"LoftRule", kShown, false}, {"ShowDirection", kShown, true}}});
    return cases;
}

TEST(ComponentPaneRulesTest, EachWidgetIsShownAndEnabledAsTheComponentsKindAndValuesAsk) {
    for (const PaneCase& c : Cases()) {
        const std::vector<WidgetSetting> settings = ComponentWidgetSettings(c.facts);
        for (const Expected& e : c.expected)
            EXPECT_EQ(StateOf(settings, e.widget, e.state), e.value)
                << c.what << ": " << e.widget << (e.state == kShown ? " shown" : " enabled");
    }
}

TEST(ComponentPaneRulesTest, NoWidgetStateIsSetTwiceSoTheOrderOfTheRulesDoesNotMatter) {
    for (Discipline discipline : {Discipline::kPiping, Discipline::kDucting, Discipline::kCableCarrier})
        for (int32_t code = ToCode(ComponentType::kUnknown); code <= ToCode(ComponentType::kJunction); ++code)
            for (bool defaults : {false, true}) {
                const ComponentType type = StoredComponentType(code);
                ComponentPaneFacts facts = Drawn(discipline, type);
                facts.Defaults = defaults;
                facts.Legs = !defaults && type == ComponentType::kJunction;
                facts.LegHasOwnSection = facts.Legs;
                facts.Insulation = 1;
                facts.Lining = 1;
                facts.LoftSurface = true;
                std::set<std::pair<std::string, WidgetState>> seen;
                for (const WidgetSetting& setting : ComponentWidgetSettings(facts))
                    EXPECT_TRUE(seen.emplace(setting.Widget, setting.State).second)
                        << setting.Widget << " discipline " << ToCode(discipline) << " type " << code;
            }
}

}  // namespace
