#pragma once
// What a settings dialog's OK must refresh, told from the settings as they
// were when it opened and as they are saved: components are regenerated
// exactly when a value they draw from changed, labels when a value they
// print changed, circuits when a tick-mark setting changed. Plain rules over
// values.
#include "settings/MEPSettings.h"

namespace Norvaskel {

// A plain copy of a settings object's values, kept to compare with; it is
// never stored.
class SettingsValues final : public MEPSettings {
public:
    SettingsValues() = default;
    explicit SettingsValues(const MEPSettings& settings) : MEPSettings(settings) {}
    bool Save() override { return false; }
};

// Two symbols are one when their names match without regard to case (the
// host finds definitions so) and they turn and scale alike.
bool SameSymbol(const MEPSettingsSymbol& a, const MEPSettingsSymbol& b);
// One of the rise, drop, elbow and tee symbols differs.
bool SymbolsChanged(const MEPSettings& before, const MEPSettings& after);
// Components draw their extrusion, their symbols and their fitting lines from
// the settings.
bool ComponentDrawingChanged(const MEPSettings& before, const MEPSettings& after);
// Labels print sizes with the size texts and the diameter symbol, and flows,
// velocities, temperatures and pressure drops in their units, precisions and
// unit marks.
bool LabelTextsChanged(const MEPSettings& before, const MEPSettings& after);
// Circuits draw their wires' tick marks: shown or not, slanted line, spacing,
// order (other than in case) or a hot, neutral or ground tick-mark symbol
// name (other than in case) differs.
bool TickMarksChanged(const MEPSettings& before, const MEPSettings& after);

}  // namespace Norvaskel
