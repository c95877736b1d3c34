/*
 * Builds and keeps up the placeholders' shape pane. DefineWidgets lays out the joined pane lines.
 * UpdateWidgets fills each popup from the object's stored values and collects any stored choice a
 * popup no longer offers. It writes those back in one undo step, then refreshes the widgets, their
 * visibility and enabled state, and the width captions. Widget events go to the shared widget set
 * first. A width change is then written to each placeholder of the pane's discipline met in the
 * selection walk, and a family change is passed to ChangeFamily.
 */
#include "objects/placeholders/IProvider_MEPPlaceholder.h"

#include "core/host/ObjectParameters.h"
#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "objects/PaneParameters.h"
#include "objects/components/PathDisciplines.h"
#include "objects/components/PathPaneLines.h"
#include "rvfc/RVObjectIterator.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKUndo.h"
#include "ui/widgets/CShapePaneWidgetCustomPopup.h"
#include "ui/widgets/WidgetLookups.h"

namespace Norvaskel {
namespace {

using namespace RVFC::PluginSupport;
// The pane-line groups with their vocabulary (Kind, Popup, the disciplines).
using namespace PathPaneLines;

constexpr PaneLine kFamily[] = {
    {"__Family", Kind::FreePopup, "Family", 1, PDC, Popup::kFamilies, G, "param_Family"},
};
constexpr PaneLine kConnectionType[] = {
    {"ConnectionType", Kind::Parameter, "ConnectionType", 1, PDC},
};
// Cable carriers show the losses too.
constexpr PaneLine kLosses[] = {
    {"FrictionFactor", Kind::Parameter, "FrictionFactor", 1, PDC},
    {"FrictionLoss", Kind::Unit, "FrictionLoss", 1, PDC, 11},
    {"PressureDrop", Kind::Unit, "PressureDrop", 1, PDC, 8},
};

constexpr auto kLines = JoinLines(kHead, kCarrierAndOffsets, kElevations, kClassification, kFamily, kFamilyType,
                                  kConnectionType, kMechanical, kLosses, kSection, kLength, kCoverings);

using Parameters = PaneParameters;

}  // namespace

// The lines do not depend on the discipline; which ones show for each discipline is set later, in
// UpdateStates.
bool IProvider_MEPPlaceholder::DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) {
    CWidgetsEditProvider editor(widgets, objectTypeCode, -1);
    AddLines(editor, kLines);
    return true;
}

// Returns true when the stored value is not among the choices, so it needs correcting; the value
// then left in `value` is what gets written. Returns false when there is no such popup.
bool IProvider_MEPPlaceholder::FillPopup(IWidgetsProvider* widgets, const TXString& name, TXString& value) {
    Popup* popup = GetCustomPopupWidget(m_widgets, name);
    if (!popup) return false;
    popup->MarkForRefill();
    return !popup->FillChoices(widgets, value);
}

void IProvider_MEPPlaceholder::UpdateWidgets(IWidgetsProvider* widgets) {
    if (!m_object) return;
    // The default record hides Attach Tag, along with the other fields UpdateStates keeps for
    // placed objects.
    const bool defaults = IsDefaultRecord();
    const auto parameters = Parameters(m_object);
    m_widgets.GetHostWidget(widgets, "Attach Tag").SetVisible(!defaults);

    // Stored choices no longer offered, with what replaces them; written
    // together once every popup is filled.
    std::vector<Correction> corrections;
    const auto correct = [&](const TXString& parameter, const TXString& value, bool regenerates, bool asInteger) {
        corrections.push_back({parameter, value, regenerates, asInteger});
    };
    // Family and family type; neither correction regenerates.
    if (Popup* types = GetCustomPopupWidget(m_widgets, "FamilyType")) types->MarkForRefill();
    TXString family = parameters.Get(SharedParam::kFamily);
    if (Popup* families = GetCustomPopupWidget(m_widgets, "__Family")) {
        if (!families->FillChoices(widgets, family)) {
            correct("Family", family, false, false);
            if (Popup* types = GetCustomPopupWidget(m_widgets, "FamilyType")) types->MarkForRefill();
        }
    }
    if (Popup* types = GetCustomPopupWidget(m_widgets, "FamilyType")) {
        // `family` holds the corrected value if the family popup changed it, so the types listed
        // belong to the family that will be written.
        types->SetFamilyIndex(static_cast<int32_t>(family.ToInteger()));
        TXString type = parameters.Get(SharedParam::kFamilyType);
        if (!types->FillChoices(widgets, type)) correct("FamilyType", type, false, false);
    }

    TXString material = parameters.Get(SharedParam::kMaterial);
    if (FillPopup(widgets, "Material", material)) correct("Material", material, true, false);
    for (const char* name : {"Width", "Height"}) {
        // Piping has no Height popup. Each size popup is told the material, possibly corrected
        // just above, before it fills.
        if (m_discipline == Discipline::kPiping && TXString(name) == TXString("Height")) continue;
        if (Popup* size = GetCustomPopupWidget(m_widgets, name)) size->SetMaterialName(material);
        TXString value = parameters.GetFieldText(name);
        if (FillPopup(widgets, name, value)) correct(name, value, true, false);
    }
    // Cable carriers have no insulation or lining. For the others the stored IDs are integers: an
    // ID of 3 fills the popup as "3", and its correction is written back as an integer.
    if (m_discipline != Discipline::kCableCarrier) {
        for (const char* name : {"Insulation", "Lining"}) {
            const TXString parameter = TXString(name) + "ID";
            TXString value = TXString::FromInteger(parameters.GetFieldInt(parameter));
            if (FillPopup(widgets, name, value)) correct(parameter, value, true, true);
        }
    }
    // The corrections are written before the widgets read the object, so the pane shows the
    // corrected values.
    ApplyCorrections(corrections);

    m_widgets.UpdateWidgets(m_object, widgets);
    UpdateStates(widgets);
    // The shape is read from a fresh parameter view, after the corrections were written.
    UpdateWidthCaptions(widgets, static_cast<int32_t>(Parameters(m_object).Get(SharedParam::kShape).ToInteger()));
}

void IProvider_MEPPlaceholder::ApplyCorrections(const std::vector<Correction>& corrections) {
    // With nothing to write, no undo step is opened.
    if (corrections.empty()) return;
    // Into the host's open step, or one of the pane's own: showing an object
    // never changes it past what undo gives back.
    const UndoScope step =
        gSDK->IsUndoEventOpen() ? UndoScope() : UndoScope::Begin(RVUndoEvent::kCommand, "MEP Placeholder Properties");
    step.RecordBeforeModify(m_object);
    auto parameters = Parameters(m_object);
    bool regenerate = false;
    // A correction the object refuses is found again the next time it is shown.
    for (const Correction& correction : corrections) {
        // Covering IDs are written as integers and everything else as text.
        if (correction.asInteger)
            RVFC::IgnoreWriteFailure(
                parameters.SetFieldInt(correction.parameter, static_cast<int32_t>(correction.value.ToInteger())));
        else
            RVFC::IgnoreWriteFailure(parameters.SetFieldText(correction.parameter, correction.value));
        // If any one correction regenerates, the object is rebuilt once, after all of them are
        // written.
        regenerate = regenerate || correction.regenerates;
    }
    // The rebuild the sizes and materials ask for belongs to the same step.
    if (regenerate && IsParametricObject(m_object)) gSDK->RegenerateObject(m_object);
}

void IProvider_MEPPlaceholder::UpdateStates(IWidgetsProvider* widgets) {
    const bool defaults = IsDefaultRecord();
    const auto parameters = Parameters(m_object);
    const auto widget = [&](const char* name) { return m_widgets.GetHostWidget(widgets, name); };
    const auto show = [&](const char* name, bool visible) { widget(name).SetVisible(visible); };
    const auto readOnly = [&](const char* name) { widget(name).SetEnabled(false); };

    // Tool settings show only for the default record. Readouts show only for placed objects and
    // are never editable.
    for (const char* name : {"DividerToolSettings", "InheritConnectorSettings", "ConstraintConnectorDirection"})
        show(name, defaults);
    for (const char* name : {"UID", "ComponentType", "StartOffset", "EndOffset", "Slope", "TopElevation",
                             "BottomElevation", "Section", "Area"}) {
        show(name, !defaults);
        readOnly(name);
    }
    show("DividerConstraints", !defaults);
    show("Length", !defaults);
    const auto shape = parameters.Get(SharedParam::kShape).ToInteger();
    if (m_discipline == Discipline::kCableCarrier) {
        const auto type = parameters.Get(SharedParam::kType).ToInteger();
        // Type 2 shows the compartment count and type 0 shows the cover option; other types show
        // neither.
        show("NumCompartments", type == 2);
        show("CableTrayHasCover", type == 0);
    } else {
        for (const char* name :
             {"EquivalentDiameter", "LossCoefficient", "HydraulicDiameter", "Velocity", "FrictionFactor",
              "FrictionLoss", "PressureDrop", "VelocityPressure", "RelativeRoughness", "ReynoldsNumber", "FlowState"}) {
            show(name, !defaults);
            readOnly(name);
        }
        show("DividerMechanical", !defaults);
        readOnly("Flow");
        // An insulation or lining ID of -1 hides its thickness fields. The thickness stays
        // disabled while it is taken by range.
        const bool insulated = parameters.Get(SharedParam::kInsulationID) != -1;
        show("InsulationThickness", insulated);
        widget("InsulationThickness").SetEnabled(!parameters.Get(SharedParam::kInsulationThicknessByRange));
        show("InsulationThicknessByRange", insulated);
        const bool lined = parameters.Get(SharedParam::kLiningID) != -1;
        show("LiningThickness", lined);
        widget("LiningThickness").SetEnabled(!parameters.Get(SharedParam::kLiningThicknessByRange));
        show("LiningThicknessByRange", lined);
        show("LiningRoughness", lined);
        readOnly("LiningRoughness");
        for (const char* name : {"Roughness", "OuterWidth", "InnerWidth"}) readOnly(name);
    }
    readOnly("Size");
    // Piping hides the shape and makes it read-only.
    if (m_discipline == Discipline::kPiping) {
        show("Shape", false);
        readOnly("Shape");
    }
    // Shape 0 hides every height field; any other shape shows them.
    for (const char* name : {"Height", "OuterHeight", "InnerHeight", "LockHeight"}) show(name, shape != 0);
    readOnly("OuterHeight");
    readOnly("InnerHeight");
    // Display 1 hides ShowDirection.
    show("ShowDirection", parameters.Get(SharedParam::kDisplay).ToInteger() != 1);
}

void IProvider_MEPPlaceholder::OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) {
    // Every widget event is reported as accepted. The shared widget set handles it first and may
    // ask for a recalculation.
    accepted = true;
    m_widgets.OnWidgetEvent(m_object, event, recalculate);
    if (!m_object) return;
    if (m_widgets.IsWidget(event.widgetID, "Width")) {
        // For the default record only the shared handling runs; a placed object also passes the
        // width along the walk.
        if (!IsDefaultRecord()) WriteWidthAlongWalk(event);
        return;
    }
    if (m_widgets.IsWidget(event.widgetID, "__Family")) (void)ChangeFamily(event, recalculate);
}

// Only placeholders of this pane's kind take the width: the walk may pass
// other objects of the selection, whose "Width" means something else.
void IProvider_MEPPlaceholder::WriteWidthAlongWalk(const WidgetEventMessage& event) {
    // Without access there is no text to read, so nothing is written.
    if (!event.access) return;
    const TXString width = event.access->GetText(event.value);
    // The walk starts at the pane's object, and NextInWalk supplies each next object until it
    // returns null.
    RVFC::RVObjects::RVObjectIterator walk(m_object);
    for (RVHandle object = m_object; object;) {
        Discipline discipline = Discipline::kNone;
        ComponentType type = ComponentType::kUnknown;
        // Non-parametric objects and placeholders of another discipline are skipped, but the walk
        // carries on past them.
        if (IsParametricObject(object) && IdentifyMEPPlaceholder(object, discipline, type) &&
            discipline == m_discipline)
            // One that refuses keeps its own width, which the pane shows.
            RVFC::IgnoreWriteFailure(Parameters(object).Set(SharedParam::kWidthText, width));
        object = NextInWalk(walk, event);
    }
}

bool IProvider_MEPPlaceholder::OnWidgetChange(const WidgetChangeMessage& change) {
    // A covering or readout exchange ends the handling; otherwise the shared widget set decides.
    if (ExchangeCoveringsAndReadouts(change, change.object)) return true;
    return m_widgets.OnWidgetChange(change);
}

}  // namespace Norvaskel
