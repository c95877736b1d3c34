#pragma once
// What every segment label reads besides its own object: the three
// disciplines' settings and material lists. A label recalculated on its own
// reads them afresh; while a MEPLabelSettingsScope is open (a reset of every
// label) all labels share the one reading the scope made.
#include <memory>
#include <vector>

#include "TXString.h"
#include "core/records/ComponentCodes.h"
#include "settings/DuctSettings.h"
#include "settings/ElectricalSettings.h"
#include "settings/MaterialRecord.h"
#include "settings/PipingSettings.h"

namespace Norvaskel {

class MEPLabelSettings {
public:
    // Reads the settings from the document and takes the material lists of
    // the module's material support.
    MEPLabelSettings();

    // The discipline's settings; null for no discipline.
    const MEPSettings* For(Discipline discipline) const;
    // The discipline's material of that name (the first one for an empty
    // name, compared without case); an empty record when there is none.
    MaterialRecord Material(Discipline discipline, const TXString& name) const;

private:
    using MaterialList = std::vector<MaterialRecord>;

    PipingSettings m_piping;
    DuctSettings m_ducting;
    ElectricalSettings m_electrical;
    std::shared_ptr<const MaterialList> m_materials[3];
};

// Shares one reading of the settings among the labels recalculated while it
// is open. Scopes nest; the outermost one's reading serves.
class MEPLabelSettingsScope {
public:
    MEPLabelSettingsScope();
    ~MEPLabelSettingsScope();
    MEPLabelSettingsScope(const MEPLabelSettingsScope&) = delete;
    MEPLabelSettingsScope& operator=(const MEPLabelSettingsScope&) = delete;

    // The shared reading; null while no scope is open.
    static const MEPLabelSettings* Current();

private:
    std::unique_ptr<MEPLabelSettings> m_settings;
};

// Recalculates every segment label of the document behind the host's
// progress display, each recorded with the host's current undo event; the
// settings are read once for all of them.
void ResetAllMEPLabels();

}  // namespace Norvaskel
