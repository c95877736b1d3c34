#include "objects/components/CMenu_ManageInsulation.h"

#include <algorithm>
#include <vector>

#include "core/host/StandardAlerts.h"
#include "core/host/UndoScope.h"
#include "dialogs/settings/CMEPSettingsDialog_SelectInsulation.h"
#include "model/components/ComponentFactory.h"
#include "model/components/RVInsulationObj.h"
#include "model/components/RVMEPComponentObj.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKUndo.h"
#include "settings/IMEPMaterialSupport.h"
#include "settings/InsulationTypes.h"

namespace Norvaskel {
namespace {

using RVFC::RVObjects::RVInsulationContainerObject;

enum class Variant { kAddInsulation = 0, kAddLining, kRemoveInsulation, kRemoveLining };

// What the add variants write: the chosen type and thickness, and the
// by-range flag of the chosen layer.
struct Choice {
    InsulationRecord Insulation;
    LiningRecord Lining;
    double Thickness = 0;
    bool ByRange = false;
};

// The section of the first selected object and its by-range flag of the
// layer; false when it cannot be read.
bool ReadFirstObject(RVHandle object, Discipline discipline, ComponentType type, bool lining, SectionSize& section,
                     bool& byRange) {
    if (type == ComponentType::kPlaceholder) {
        const RVMEPPlaceholderObj placeholder(object, false);
        byRange = placeholder.IsThicknessByRange(lining);
        return placeholder.GetSection(section);
    }
    const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> materials(
        RerureVidez::Objects::IMEPMaterialSupport::kID);
    const auto list = materials ? materials->GetMaterials(ToCode(discipline)) : nullptr;
    const RVMEPComponentObj component(object, list ? *list : std::vector<MaterialRecord>{});
    byRange = component.IsThicknessByRange(lining);
    return component.GetSection(section, false);
}

// Asks for the type and thickness; false when the user cancelled.
bool AskForLayer(RVHandle first, Discipline discipline, ComponentType type, bool lining, Choice& choice) {
    (void)LoadLinings(Discipline::kDucting);
    (void)LoadLinings(Discipline::kPiping);
    (void)LoadInsulations(Discipline::kDucting);
    (void)LoadInsulations(Discipline::kPiping);
    SectionSize section;
    (void)ReadFirstObject(first, discipline, type, lining, section, choice.ByRange);
    const double size = lining ? std::max(section.Width.Inner, section.Height.Inner)
                               : std::max(section.Width.Outer, section.Height.Outer);
    CMEPSettingsDialog_SelectInsulation dialog(discipline, size, lining, choice.ByRange);
    if (dialog.RunDialog({}) != 1) return false;
    if (lining)
        choice.Lining = dialog.GetSelectedLining(choice.Thickness, choice.ByRange);
    else
        choice.Insulation = dialog.GetSelectedInsulation(choice.Thickness, choice.ByRange);
    return true;
}

// False when the object did not take a write.
bool Apply(RVInsulationContainerObject& object, Variant variant, const Choice& choice) {
    switch (variant) {
        case Variant::kAddInsulation:
            return object.SetInsulation(choice.Insulation, choice.Thickness) &&
                   object.SetThicknessByRange(choice.ByRange, false);
        case Variant::kAddLining:
            return object.SetLining(choice.Lining, choice.Thickness) &&
                   object.SetThicknessByRange(choice.ByRange, true);
        case Variant::kRemoveInsulation:
            return object.RemoveInsulation();
        case Variant::kRemoveLining:
            return object.RemoveLining();
    }
    return false;
}

}  // namespace

void ManageInsulation(int32_t item) {
    if (item < 1 || item > 4) return;
    const auto variant = static_cast<Variant>(item - 1);
    HostSDK* sdk = gSDK;
    const RVHandle first = sdk->GetFirstSelectedObject();
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    if (!first ||
        (!IdentifyMEPComponent(first, discipline, type) && !IdentifyMEPPlaceholder(first, discipline, type))) {
        ShowNoObjectsSelectedAlert();
        return;
    }
    std::vector<RVHandle> objects;
    CollectMEPComponentHandles(objects, discipline);
    const std::vector<RVHandle> placeholders = CollectMEPPlaceholderHandles(discipline, 3);
    objects.insert(objects.end(), placeholders.begin(), placeholders.end());
    if (objects.empty()) {
        ShowNoObjectsSelectedAlert();
        return;
    }
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Modify Insulation");
    Choice choice;
    const bool adding = variant == Variant::kAddInsulation || variant == Variant::kAddLining;
    // A cancelled choice leaves the document as it was, the type formats
    // made for the dialog included.
    if (adding && !AskForLayer(first, discipline, type, variant == Variant::kAddLining, choice)) {
        step.SetCommit(false);
        return;
    }
    for (const RVHandle object : objects) {
        if (!sdk->IsObjectSelected(object)) continue;
        (void)step.RecordBeforeModify(object);
        RVInsulationContainerObject container(object);
        // An object that refuses the layer takes the whole step back rather
        // than leave a selection half changed.
        if (!Apply(container, variant, choice)) {
            step.SetCommit(false);
            return;
        }
        container.ResetObject();
    }
}

}  // namespace Norvaskel
