/*
 * Builds the one reading of discipline settings and material lists that segment labels use, and
 * lets a reset of every label share it. The constructor fetches one material list per discipline
 * in kListed order, and For and Material look things up by discipline. The first scope opened
 * while none is open makes and owns a reading and publishes it through a file-level pointer.
 * Nested scopes publish and own nothing, so only the outermost one clears the pointer.
 */
#include "annotation/labels/MEPLabelSettings.h"

#include "core/host/InstanceReset.h"
#include "core/kinds/Annotation.h"
#include "rvfc/RVCOMPtr.h"
#include "settings/IMEPMaterialSupport.h"

namespace Norvaskel {
namespace {

// Material reads slot ToCode(discipline) - 1, so each entry's position here must be its code minus
// one.
constexpr Discipline kListed[] = {Discipline::kPiping, Discipline::kDucting, Discipline::kCableCarrier};

// Set and cleared only by MEPLabelSettingsScope.
const MEPLabelSettings* gCurrent = nullptr;

}  // namespace

MEPLabelSettings::MEPLabelSettings() {
    const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> support(
        RerureVidez::Objects::IMEPMaterialSupport::kID);
    // Without the material support every list slot stays null.
    if (!support) return;
    for (size_t i = 0; i < std::size(kListed); ++i) m_materials[i] = support->GetMaterials(ToCode(kListed[i]));
}

const MEPSettings* MEPLabelSettings::For(Discipline discipline) const {
    switch (discipline) {
        case Discipline::kPiping:
            return &m_piping;
        case Discipline::kDucting:
            return &m_ducting;
        case Discipline::kCableCarrier:
            return &m_electrical;
        default:
            return nullptr;
    }
}

MaterialRecord MEPLabelSettings::Material(Discipline discipline, const TXString& name) const {
    const int32_t code = ToCode(discipline);
    // Codes outside 1..3 have no list slot and give an empty record.
    if (code < 1 || code > 3) return {};
    const MaterialRecord* found = FindMaterialByName(m_materials[code - 1].get(), name);
    return found ? *found : MaterialRecord();
}

MEPLabelSettingsScope::MEPLabelSettingsScope() {
    // A nested scope leaves m_settings null, so its destructor leaves the outer reading published.
    if (gCurrent) return;
    m_settings = std::make_unique<MEPLabelSettings>();
    gCurrent = m_settings.get();
}

MEPLabelSettingsScope::~MEPLabelSettingsScope() {
    if (m_settings) gCurrent = nullptr;
}

const MEPLabelSettings* MEPLabelSettingsScope::Current() { return gCurrent; }

void ResetAllMEPLabels() {
    // Opened before the reset so that every label recalculated by it reads this one settings
    // object instead of building its own.
    const MEPLabelSettingsScope shared;
    ResetAllInstances(Kinds::MEPLabel::kName, true);
}

}  // namespace Norvaskel
