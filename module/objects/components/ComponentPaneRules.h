#pragma once
// Which widgets of the component pane are shown and which are enabled: one
// table of rules over what the pane knows of the component, walked once per
// update. A rule that does not apply leaves its widget as it is.
#include <cstdint>
#include <span>
#include <vector>

#include "core/records/ComponentCodes.h"

namespace Norvaskel {

// What decides the widgets' states, read from the component shown (or the
// object type's default record) before the rules are walked.
struct ComponentPaneFacts {
    bool Defaults = false;  // the type's default record, not a drawn component
    Norvaskel::Discipline Discipline = Norvaskel::Discipline::kNone;
    Norvaskel::ComponentType ComponentType = Norvaskel::ComponentType::kUnknown;
    bool Legs = false;              // a junction with legs the pane steps through
    bool LegHasOwnSection = false;  // the current leg has a section of its own
    bool LoftSurface = false;
    int32_t CarrierType = 0;  // cable carriers
    int32_t Shape = 0;
    int32_t EndShape = 0;     // transitions of ducts and cable carriers; otherwise unset
    int32_t Insulation = -1;  // the chosen insulation; -1 none
    int32_t Lining = -1;      // the chosen lining; -1 none
    bool InsulationThicknessByRange = false;
    bool LiningThicknessByRange = false;
    bool RoundElbow = false;
    int64_t Display = 0;  // the display mode as stored
};

enum class WidgetState { kShown, kEnabled };

using PaneCondition = bool (*)(const ComponentPaneFacts&);

// Where `applies` holds, the widget's state is set to `value`.
struct WidgetRule {
    const char* Widget;
    WidgetState State;
    PaneCondition Value;
    PaneCondition Applies;
};

// One state the walk sets.
struct WidgetSetting {
    const char* Widget;
    WidgetState State;
    bool Value;
};

// The pane's rules, in the order they are walked.
[[nodiscard]] std::span<const WidgetRule> ComponentPaneRules();
// The states the rules set for the facts, in table order.
[[nodiscard]] std::vector<WidgetSetting> ComponentWidgetSettings(const ComponentPaneFacts& facts);

}  // namespace Norvaskel
