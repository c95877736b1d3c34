/*
 * Holds the component pane's widget rules as one constexpr table of predicate pairs and walks that
 * table for a given set of facts. Each rule names a widget, whether it sets visibility or
 * enablement, a Value predicate and an Applies predicate. ComponentWidgetSettings emits a setting
 * only for the rules whose Applies holds, in table order. Rules that do not apply emit nothing, so
 * their widgets keep whatever state they had. One widget may carry both a shown rule and an
 * enabled rule, for example "Slope" is shown on drawn components and read-only everywhere.
 */
#include "objects/components/ComponentPaneRules.h"

#include "core/records/ComponentCodes.h"

namespace Norvaskel {
namespace {

using F = ComponentPaneFacts;

// ---- Conditions.
constexpr bool Always(const F& /*f*/) { return true; }
// As a Value, Never hides or disables the widget wherever the rule applies.
constexpr bool Never(const F& /*f*/) { return false; }
constexpr bool IsDefaults(const F& f) { return f.Defaults; }
// IsDefaults and IsDrawn are exact opposites, so every widget gated on one of them is either shown
// or hidden, never left as it is.
constexpr bool IsDrawn(const F& f) { return !f.Defaults; }
constexpr bool IsPiping(const F& f) { return f.Discipline == Discipline::kPiping; }
constexpr bool NotPiping(const F& f) { return !IsPiping(f); }
constexpr bool IsDucting(const F& f) { return f.Discipline == Discipline::kDucting; }
constexpr bool IsCable(const F& f) { return f.Discipline == Discipline::kCableCarrier; }
constexpr bool NotCable(const F& f) { return !IsCable(f); }
constexpr bool IsTransition(const F& f) { return f.ComponentType == ComponentType::kTransition; }
constexpr bool IsElbow(const F& f) { return f.ComponentType == ComponentType::kElbow; }
constexpr bool HasLegs(const F& f) { return f.Legs; }
constexpr bool LegHasOwnSection(const F& f) { return f.LegHasOwnSection; }
// Both conditions are needed: a flexible component without LoftSurface, or a lofted non-flexible
// one, hides the loft widgets.
constexpr bool Lofted(const F& f) { return f.LoftSurface && f.ComponentType == ComponentType::kFlexible; }
// CarrierType is a raw int32_t and is compared against the CableCarrierType codes.
constexpr bool IsTrunking(const F& f) { return f.CarrierType == CableCarrierType::kTrunking; }
constexpr bool IsTray(const F& f) { return f.CarrierType == CableCarrierType::kTray; }
constexpr bool DrawnTransition(const F& f) { return IsDrawn(f) && IsTransition(f); }
// Only -1 counts as none, so any other ID, including 0, shows the insulation widgets.
constexpr bool HasInsulation(const F& f) { return f.Insulation != -1; }
constexpr bool HasLining(const F& f) { return f.Lining != -1; }
// A thickness is typed in exactly when it is not taken by range, so the enable flag is the inverse
// of the stored flag.
constexpr bool InsulationTypedIn(const F& f) { return !f.InsulationThicknessByRange; }
constexpr bool LiningTypedIn(const F& f) { return !f.LiningThicknessByRange; }
constexpr bool TransitionNotPiping(const F& f) { return IsTransition(f) && NotPiping(f); }
constexpr bool NotRound(const F& f) { return f.Shape != SectionShape::kRound; }
// A transition's height follows its two ends, not a lock.
constexpr bool HeightLockable(const F& f) { return NotRound(f) && !IsTransition(f); }
// This condition also requires a transition, so EndHeight is hidden on every other component type
// whatever EndShape holds.
constexpr bool EndNotRound(const F& f) { return IsTransition(f) && f.EndShape != SectionShape::kRound; }
// Only elbows that are not round show the segment count.
constexpr bool SegmentedElbow(const F& f) { return IsElbow(f) && !f.RoundElbow; }
// Display is stored as int64_t and compared with the DisplayMode code. Any mode other than model
// shows the direction toggle.
constexpr bool ShowsDirection(const F& f) { return f.Display != DisplayMode::kModel; }
constexpr bool DefaultsOrTransition(const F& f) { return IsDefaults(f) || IsTransition(f); }
constexpr bool HasRadius(const F& f) {
    // Radius is shown on the defaults, on elbows and on junctions, and hidden on every other drawn
    // type.
    return IsDefaults(f) || IsElbow(f) || f.ComponentType == ComponentType::kJunction;
}

// Applies defaults to Always, so a rule written with two arguments sets its widget for every
// component.
constexpr WidgetRule Shown(const char* widget, PaneCondition value, PaneCondition applies = Always) {
    return {widget, WidgetState::kShown, value, applies};
}
constexpr WidgetRule Enabled(const char* widget, PaneCondition value, PaneCondition applies = Always) {
    return {widget, WidgetState::kEnabled, value, applies};
}
// Computed values and the section's read-outs: the user never types them.
constexpr WidgetRule ReadOnly(const char* widget, PaneCondition applies = Always) {
    // A read-only rule disables the widget wherever its condition holds and leaves the widget's
    // shown state to the other rules.
    return Enabled(widget, Never, applies);
}

// Walked top to bottom. For example, take a drawn duct transition with a non-round Shape and
// EndShape. Height, EndHeight and EndWidth are shown. LockHeight is hidden because HeightLockable
// excludes transitions. The mechanical rules apply because NotCable holds, and VelocityPressure is
// shown because IsDucting holds. For a cable carrier, every rule whose Applies is NotCable is
// skipped, so those widgets keep their state.
constexpr WidgetRule kRules[] = {
    // The tool's settings only on the defaults; the legs of a junction.
    Shown("DividerToolSettings", IsDefaults),
    Shown("InheritConnectorSettings", IsDefaults),
    Shown("ConstraintConnectorDirection", IsDefaults),
    Shown("ToggleLegs", HasLegs),
    Shown("Leg_DimensionType", HasLegs),
    Shown("Leg_Length", HasLegs),
    Shown("Leg_Shape", LegHasOwnSection),
    Shown("Leg_Width", LegHasOwnSection),
    Shown("Leg_Height", LegHasOwnSection),
    // Display.
    Shown("LoftRule", Lofted, NotCable),
    Shown("SegmentDistance", Lofted, NotCable),
    Shown("SegmentDepth", Lofted, NotCable),
    Shown("NumCompartments", IsTrunking, IsCable),
    Shown("CableTrayHasCover", IsTray, IsCable),
    // Constraints: what a drawn component has.
    Shown("ControlPoint01Y", DrawnTransition),
    Shown("ControlPoint01Z", DrawnTransition),
    Shown("UID", IsDrawn),
    ReadOnly("UID"),
    Shown("ComponentType", IsDrawn),
    ReadOnly("ComponentType"),
    Shown("StartOffset", IsDrawn),
    ReadOnly("StartOffset"),
    Shown("EndOffset", IsDrawn),
    ReadOnly("EndOffset"),
    Shown("Slope", IsDrawn),
    ReadOnly("Slope"),
    Shown("TopElevation", IsDrawn),
    ReadOnly("TopElevation"),
    Shown("BottomElevation", IsDrawn),
    ReadOnly("BottomElevation"),
    Shown("DividerConstraints", IsDrawn),
    // Mechanical results: computed, on drawn ducts and pipes.
    ReadOnly("Section"),
    Shown("Section", IsDrawn),
    ReadOnly("Area"),
    Shown("Area", IsDrawn),
    ReadOnly("EquivalentDiameter", NotCable),
    Shown("EquivalentDiameter", IsDrawn, NotCable),
    ReadOnly("LossCoefficient", NotCable),
    Shown("LossCoefficient", IsDrawn, NotCable),
    ReadOnly("HydraulicDiameter", NotCable),
    Shown("HydraulicDiameter", IsDrawn, NotCable),
    ReadOnly("Velocity", NotCable),
    Shown("Velocity", IsDrawn, NotCable),
    ReadOnly("FrictionFactor", NotCable),
    Shown("FrictionFactor", IsDrawn, NotCable),
    ReadOnly("FrictionLoss", NotCable),
    Shown("FrictionLoss", IsDrawn, NotCable),
    ReadOnly("PressureDrop", NotCable),
    Shown("PressureDrop", IsDrawn, NotCable),
    ReadOnly("ReynoldsNumber", NotCable),
    Shown("ReynoldsNumber", IsDrawn, NotCable),
    ReadOnly("FlowState", NotCable),
    Shown("FlowState", IsDrawn, NotCable),
    ReadOnly("Flow", NotCable),
    Shown("DividerMechanical", IsDrawn, NotCable),
    ReadOnly("VelocityPressure", IsDucting),
    Shown("VelocityPressure", IsDrawn, IsDucting),
    ReadOnly("RelativeRoughness", IsPiping),
    Shown("RelativeRoughness", IsDrawn, IsPiping),
    // Dimensions.
    ReadOnly("Size"),
    Shown("EndSize", IsTransition),
    ReadOnly("EndSize"),
    // An elbow's angle and length follow from its path and radius.
    ReadOnly("Angle", IsElbow),
    ReadOnly("Length", IsElbow),
    Shown("Length", IsDrawn),
    ReadOnly("LiningRoughness", NotCable),
    Shown("LiningRoughness", HasLining, NotCable),
    Shown("InsulationThickness", HasInsulation, NotCable),
    Shown("InsulationThicknessByRange", HasInsulation, NotCable),
    Shown("LiningThickness", HasLining, NotCable),
    Shown("LiningThicknessByRange", HasLining, NotCable),
    // A thickness by range is looked up, not typed in.
    Enabled("InsulationThickness", InsulationTypedIn, NotCable),
    Enabled("LiningThickness", LiningTypedIn, NotCable),
    Shown("DividerEndDimensions", IsTransition),
    ReadOnly("Roughness", NotCable),
    // Pipes are round.
    Shown("Shape", Never, IsPiping),
    ReadOnly("Shape", IsPiping),
    Shown("EndShape", TransitionNotPiping),
    Shown("EndWidth", IsTransition),
    ReadOnly("OuterWidth", NotCable),
    ReadOnly("InnerWidth", NotCable),
    Shown("Height", NotRound, NotPiping),
    ReadOnly("OuterHeight", IsDucting),
    Shown("OuterHeight", NotRound, IsDucting),
    ReadOnly("InnerHeight", IsDucting),
    Shown("InnerHeight", NotRound, IsDucting),
    Shown("LockHeight", HeightLockable, NotPiping),
    Shown("EndHeight", EndNotRound, NotPiping),
    // Elbows, direction marks and the fittings' defaults.
    Shown("RoundElbow", IsElbow),
    Shown("numElbowSegments", SegmentedElbow),
    Shown("ShowDirection", ShowsDirection),
    Shown("Angle", IsElbow),
    Shown("DividerTransitionComponent", IsDefaults),
    Shown("DividerElbowComponent", IsDefaults),
    Shown("TaperAngle", DefaultsOrTransition),
    Shown("Radius", HasRadius),
};

}  // namespace

// The span views the static table, so it stays valid for the program's life.
std::span<const WidgetRule> ComponentPaneRules() { return kRules; }

// Returns one setting per applying rule. The list is never empty, because the rules with Always as
// Applies always contribute.
std::vector<WidgetSetting> ComponentWidgetSettings(const ComponentPaneFacts& facts) {
    std::vector<WidgetSetting> settings;
    for (const WidgetRule& rule : kRules)
        if (rule.Applies(facts)) settings.push_back({rule.Widget, rule.State, rule.Value(facts)});
    return settings;
}

}  // namespace Norvaskel
