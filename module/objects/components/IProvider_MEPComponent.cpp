/*
 * Runs the Object Info pane of pipe, duct and cable-carrier components. DefineWidgets builds the
 * widgets from one joined table of pane lines. UpdateWidgets refreshes them in this order: it
 * fills the popups, notes stored values they no longer offer, writes the corrections, pushes
 * object values to the widgets, and then sets visibility, enablement and captions. OnWidgetEvent
 * turns typed radius, length and taper angle into geometric edits, and it also handles
 * junction-leg stepping, the width written along the selection and family changes. OnWidgetChange
 * moves leg values, transition end offsets and covering readouts in both directions. The legs read
 * at attach, the wrapped leg index, the per-popup list keys and the change-mark counters carry
 * state between these calls.
 */
#include "objects/components/IProvider_MEPComponent.h"

#include <memory>
#include <set>

#include "core/geometry/GeometryHelpers.h"
#include "core/host/NameTables.h"
#include "core/host/ObjectParameters.h"
#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentFactory.h"
#include "model/components/ComponentParams.h"
#include "model/components/RVMEPElbowObj.h"
#include "model/components/RVMEPJunctionObj.h"
#include "model/components/RVMEPSegmentGroupObj.h"
#include "model/components/RVMEPTransitionObj.h"
#include "objects/PaneParameters.h"
#include "objects/components/ComponentPaneRules.h"
#include "objects/components/PathDisciplines.h"
#include "objects/components/PathPaneLines.h"
#include "rvfc/RVFieldListObj.h"
#include "rvfc/RVObjectIterator.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKNumbers.h"
#include "sdk/SDKUndo.h"
#include "settings/MaterialRecord.h"
#include "ui/dialogs/CRealDialog.h"
#include "ui/dialogs/DialogTexts.h"
#include "ui/widgets/CShapePaneWidgetCustomPopup.h"
#include "ui/widgets/WidgetLookups.h"

namespace Norvaskel {
namespace {

using namespace RVFC::PluginSupport;
// The pane-line groups with their vocabulary (Kind, Popup, the disciplines).
using namespace PathPaneLines;

// Localized-string table for the captions of lines that name M instead of G.
constexpr const char* M = "MEPSettings";

// The fifth column is a discipline mask: AddLines adds a line only for a pane whose discipline bit
// it contains, and the fourth column is the indent level.
constexpr PaneLine kLoft[] = {
    {"LoftSurface", Kind::Parameter, "LoftSurface", 1, PD},
    {"LoftRule", Kind::Parameter, "LoftRule", 2, PD},
    {"SegmentDistance", Kind::Parameter, "SegmentDistance", 2, PD},
    {"SegmentDepth", Kind::Parameter, "SegmentDepth", 2, PD},
};
// A transition's end against its start.
constexpr PaneLine kEndShift[] = {
    {"ControlPoint01Y", Kind::Raw, nullptr, 1, PDC, RVWidgetType::kRealNumber, G, "param_ShiftOnWidth"},
    {"ControlPoint01Z", Kind::Raw, nullptr, 1, PDC, RVWidgetType::kRealNumber, G, "param_ShiftOnHeight"},
};
// The segment count sits one level under the check box it belongs to.
constexpr PaneLine kElbow[] = {
    {"RoundElbow", Kind::CheckBox, "RoundElbow", 1, PDC},
    {"numElbowSegments", Kind::Parameter, "numElbowSegments", 2, PDC},
};
constexpr PaneLine kFamily[] = {
    {"__Family", Kind::Popup, "Family", 1, PDC, Popup::kFamilies, G, "param_Family"},
};
// On Unit lines the trailing number is handed to CShapePaneWidgetUnit as its code.
constexpr PaneLine kLosses[] = {
    {"FrictionFactor", Kind::Parameter, "FrictionFactor", 1, PD},
    {"FrictionLoss", Kind::Unit, "FrictionLoss", 1, PD, 11},
    {"PressureDrop", Kind::Unit, "PressureDrop", 1, PD, 8},
};
// On the size popups the last column is true for widths and false for heights; MakeWidget passes
// it to the popup as its widths argument.
constexpr PaneLine kEndSectionAndLegs[] = {
    {"DividerEndDimensions", Kind::Divider, nullptr, 1, PDC, 0, G, "widget_EndDim"},
    {"EndShape", Kind::Parameter, "EndShape", 2, PDC},
    {"EndSize", Kind::Parameter, "EndSize", 2, PDC},
    {"EndWidth", Kind::Popup, "EndWidth", 2, PDC, Popup::kSizes, nullptr, nullptr, true},
    {"EndHeight", Kind::Popup, "EndHeight", 2, DC, Popup::kSizes, nullptr, nullptr, false},
    // The host's stepper: previous and next actions.
    {"ToggleLegs", Kind::Raw, nullptr, 1, PDC, RVWidgetType::kDisclosure, M, "Legs"},
    {"Leg_DimensionType", Kind::Raw, nullptr, 2, PDC, RVWidgetType::kPopup, G, "param_Dimensions"},
    {"Leg_Shape", Kind::FreePopup, nullptr, 2, PDC, Popup::kLegShapes, G, "param_Shape"},
    {"Leg_Width", Kind::FreePopup, nullptr, 2, PDC, Popup::kSizes, G, "param_NominalWidth", true},
    {"Leg_Height", Kind::FreePopup, nullptr, 2, PDC, Popup::kSizes, G, "param_Height", false},
    {"Leg_Length", Kind::Raw, nullptr, 2, PDC, RVWidgetType::kRealNumber, G, "param_Length"},
};
// The indent of Radius and TaperAngle is set again at every update by UpdateCaptions.
constexpr PaneLine kFittingShape[] = {
    {"Angle", Kind::Parameter, "Angle", 1, PDC},
    {"DividerTransitionComponent", Kind::Divider, nullptr, 1, PDC, 0, M, "TransitionComponent"},
    {"TaperAngle", Kind::Parameter, "TaperAngle", 1, PDC},
    {"DividerElbowComponent", Kind::Divider, nullptr, 1, PDC, 0, M, "ElbowComponent"},
    {"Radius", Kind::Parameter, "Radius", 1, PDC},
};

// The order of the groups here is the order of the lines in the pane; AddLines then drops the
// lines of other disciplines.
constexpr auto kLines =
    JoinLines(kHead, kLoft, kCarrierAndOffsets, kEndShift, kElevations, kElbow, kClassification, kFamily, kFamilyType,
              kMechanical, kLosses, kSection, kEndSectionAndLegs, kLength, kFittingShape, kCoverings);

using DialogTexts::Global;

using Parameters = PaneParameters;

// A number typed into the pane; false when the text is none.
bool ReadNumber(const WidgetEventMessage& event, double& value) {
    // An event without text access has nothing to read.
    if (!event.access) return false;
    return gSDK->TextToNumber(RVNumberFormat::kPlain, event.access->GetText(event.value), value);
}

// Uses the same plain format ReadNumber and ExchangeLegValue parse, so leg lengths and end offsets
// go back and forth through the widget text.
TXString NumberText(double value) {
    TXString text;
    gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0, value, text);
    return text;
}

}  // namespace

// CurrentLegIndex wraps the stored counter modulo the leg count, so the initial ~0 still picks a
// leg: with 3 legs 2^64−1 is divisible by 3 and gives leg 0, and with 2 legs it gives leg 1.
const JunctionLeg* IProvider_MEPComponent::CurrentLeg() const {
    return m_legs.empty() ? nullptr : &m_legs[CurrentLegIndex()];
}

// After the tables are added, the leg dimension-type popup is given three fixed choices, "0", "1"
// and "2". These are the values ExchangeLegValue stores in HasOwnSection, and UpdateStates treats
// any nonzero value as a leg with its own section.
bool IProvider_MEPComponent::DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) {
    CWidgetsEditProvider editor(widgets, objectTypeCode, -1);
    AddLines(editor, kLines);
    if (IWidgetRecord* record = m_widgets.GetHostWidget(widgets, "Leg_DimensionType").GetRecord()) {
        IWidgetData* data = record->GetData();
        if (IWidgetDataPopup* popup = data ? data->AsPopup() : nullptr) {
            popup->ClearChoices();
            popup->AddChoice("0", Global("param_Inherit"));
            popup->AddChoice("1", Global("param_Connection"));
            popup->AddChoice("2", Global("param_Custom"));
        }
    }
    return true;
}

// The legs are cleared before any early return, so a non-junction or non-parametric object never
// shows the legs of the object attached before it; a failed ReadLegs leaves the list empty or
// partly filled.
void IProvider_MEPComponent::AttachObject(RVHandle object, const ShapePaneAttachFlags& flags) {
    IProvider_PathObject::AttachObject(object, flags);
    m_legs.clear();
    if (!flags[1] || !Norvaskel::IsParametricObject(object)) return;
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    if (!IdentifyMEPComponent(object, discipline, type) || type != ComponentType::kJunction) return;
    (void)RVFC::RVObjects::RVMEPJunctionObj(object).ReadLegs(m_legs);
}

// Starts the next junction at leg 0. The legs themselves are cleared by the next AttachObject.
void IProvider_MEPComponent::DetachObject() {
    IProvider_PathObject::DetachObject();
    m_currentLeg = 0;
}

bool IProvider_MEPComponent::IsParametricObject() const { return Norvaskel::IsParametricObject(m_object); }

// The discipline's material catalogue, or null without the material-support interface; its address
// is also part of the popup list key.
const std::vector<MaterialRecord>* IProvider_MEPComponent::Materials() const {
    if (!m_materials) return nullptr;
    return m_materials->GetMaterials(ToCode(m_discipline)).get();
}

// A popup's list key is stored per widget name. When the key differs, or the popup has no choices,
// the popup is refilled and decides the value itself. Otherwise the value is matched
// case-insensitively against the kept choices. Example: with choices "200" and "300" and a stored
// "250", the value becomes "200" and false is returned, so the caller records a repair. A missing
// widget returns true, so nothing is repaired.
bool IProvider_MEPComponent::FillPopup(IWidgetsProvider* widgets, const TXString& name, TXString& value,
                                       const TXString& listKey) {
    Popup* popup = GetCustomPopupWidget(m_widgets, name);
    if (!popup) return true;
    TXString& key = m_popupKeys[name];
    if (key != listKey || popup->GetChoices().empty()) {
        key = listKey;
        popup->MarkForRefill();
        return popup->FillChoices(widgets, value);
    }
    // The host still shows the choices of the last filling.
    const auto& choices = popup->GetChoices();
    // This branch is reached only with a non-empty choice list, because an empty list takes the
    // refill branch above.
    for (const auto& choice : choices)
        if (choice.first.EqualNoCase(value)) return true;
    value = choices.front().first;
    return false;
}

// Called once per update after every popup is filled, so all corrections of one refresh share one
// undo step; the list is cleared so the next update collects afresh.
void IProvider_MEPComponent::ApplyRepairs() {
    if (m_repairs.empty()) return;
    // Into the host's open step, or one of the pane's own.
    const UndoScope step =
        gSDK->IsUndoEventOpen() ? UndoScope() : UndoScope::Begin(RVUndoEvent::kCommand, "MEP Component Properties");
    if (IsParametricObject()) step.RecordBeforeModify(m_object);
    Parameters parameters(m_object);
    // A repair the object refuses is found again the next time it is shown.
    for (const Repair& repair : m_repairs) {
        // Covering IDs from FillCoveringPopups are stored as integers; every other correction is
        // stored as text.
        if (repair.asInteger)
            RVFC::IgnoreWriteFailure(
                parameters.SetFieldInt(repair.parameter, static_cast<int32_t>(repair.value.ToInteger())));
        else
            RVFC::IgnoreWriteFailure(parameters.SetFieldText(repair.parameter, repair.value));
    }
    m_repairs.clear();
}

// m_componentType is read first because the size popups, the leg popups and UpdateStates all
// branch on it. The change mark is taken last, after the repairs are written, so that
// PopupListState does not count the pane's own writes as a document change.
void IProvider_MEPComponent::UpdateWidgets(IWidgetsProvider* widgets) {
    if (!m_object) return;
    const bool defaults = IsDefaultRecord();
    const Parameters parameters(m_object);
    // The defaults record has no tag to attach.
    m_widgets.GetHostWidget(widgets, "Attach Tag").SetVisible(!defaults);
    m_componentType =
        StoredComponentType(static_cast<int32_t>(parameters.Get(SharedParam::kComponentType).ToInteger()));
    const ComponentType type = m_componentType;

    // The family popups extend this key with the family, and the size and leg popups extend it
    // with the material. A new material or family therefore refills only the popups that depend on
    // it.
    const TXString state = PopupListState();
    FillFamilyPopups(widgets, parameters, state);
    TXString material = parameters.Get(SharedParam::kMaterial);
    if (!FillPopup(widgets, "Material", material, state)) m_repairs.push_back({"Material", material, false});
    int32_t insulation = -1;
    int32_t lining = -1;
    // Cable carriers have no coverings, so insulation and lining stay -1 for UpdateStates.
    if (m_discipline != Discipline::kCableCarrier) FillCoveringPopups(widgets, parameters, state, insulation, lining);
    FillSizePopups(widgets, parameters, material, state + "/" + material);
    // ShowLegPopups dereferences the current leg, so it runs only on a junction with legs, never
    // on the defaults record.
    if (!defaults && type == ComponentType::kJunction && !m_legs.empty())
        ShowLegPopups(widgets, material, state + "/" + material);
    ApplyRepairs();

    m_widgets.UpdateWidgets(m_object, widgets);
    const int32_t shape = static_cast<int32_t>(parameters.Get(SharedParam::kShape).ToInteger());
    // End shape exists only on transitions outside piping; for every other case it is kUnset.
    const int32_t endShape = m_discipline != Discipline::kPiping && type == ComponentType::kTransition
                                 ? static_cast<int32_t>(parameters.Get(SharedParam::kEndShape).ToInteger())
                                 : SectionShape::kUnset;
    UpdateStates(widgets, shape, endShape, insulation, lining);
    UpdateCaptions(widgets, shape, endShape);
    m_markAfterUpdate = gSDK->GetDocumentChangeMark();
}

TXString IProvider_MEPComponent::PopupListState() {
    // A popup is refilled when the document or the catalogue changed since
    // its last filling, or when it lists for another family or material.
    // The mark is compared with the one the last update left, so that what
    // reading the settings touched does not count as a change.
    const uint64_t mark = gSDK->GetDocumentChangeMark();
    // Counting changes, rather than using the mark itself, gives every popup a new key after any
    // change that happened outside the pane.
    if (mark != m_markAfterUpdate) ++m_documentState;
    const std::vector<MaterialRecord>* materials = Materials();
    // Example: a count of 4 and a catalogue at address P give "4/P". A different catalogue object
    // gives a different address, and so a new key, even when the document did not change.
    return TXString::FromInteger(static_cast<int64_t>(m_documentState)) + "/" +
           TXString::FromInteger(static_cast<int64_t>(reinterpret_cast<uintptr_t>(materials)));
}

void IProvider_MEPComponent::FillFamilyPopups(IWidgetsProvider* widgets,
                                              const RVFC::RVObjects::RVFieldListObj& parameters,
                                              const TXString& state) {
    // The family popup keeps the choices of its first filling.
    TXString family = parameters.Get(SharedParam::kFamily);
    // FillChoices is called directly, without FillPopup's list-key check, so this popup is not
    // refilled when the document state changes.
    if (Popup* families = GetCustomPopupWidget(m_widgets, "__Family")) {
        if (!families->FillChoices(widgets, family)) m_repairs.push_back({"Family", family, false});
    }
    Popup* types = GetCustomPopupWidget(m_widgets, "FamilyType");
    if (!types) return;
    const auto index = static_cast<int32_t>(family.ToInteger());
    // The type popup is told the family first, so that a refill lists only that family's types;
    // the family is also appended to the key, so a new family forces the refill.
    types->SetFamilyIndex(index);
    TXString value = parameters.Get(SharedParam::kFamilyType);
    if (!FillPopup(widgets, "FamilyType", value, state + "/" + family))
        m_repairs.push_back({"FamilyType", value, false});
}

void IProvider_MEPComponent::FillCoveringPopups(IWidgetsProvider* widgets,
                                                const RVFC::RVObjects::RVFieldListObj& parameters,
                                                const TXString& state, int32_t& insulation, int32_t& lining) {
    // Parameter names are "InsulationID" and "LiningID". The out value is the value after any
    // correction, so UpdateStates sees what will be stored.
    for (const char* name : {"Insulation", "Lining"}) {
        const TXString parameter = TXString(name) + "ID";
        TXString value = TXString::FromInteger(parameters.GetFieldInt(parameter));
        if (!FillPopup(widgets, name, value, state)) m_repairs.push_back({parameter, value, true});
        (TXString(name) == TXString("Insulation") ? insulation : lining) = static_cast<int32_t>(value.ToInteger());
    }
}

// Width is always listed; EndWidth only on transitions; Height and EndHeight only outside piping.
// Example: a duct transition gets all four, and a pipe elbow gets Width alone.
void IProvider_MEPComponent::FillSizePopups(IWidgetsProvider* widgets,
                                            const RVFC::RVObjects::RVFieldListObj& parameters, const TXString& material,
                                            const TXString& listKey) {
    std::vector<const char*> sizes = {"Width"};
    const bool transition = m_componentType == ComponentType::kTransition;
    if (transition) sizes.push_back("EndWidth");
    if (m_discipline != Discipline::kPiping) {
        sizes.push_back("Height");
        if (transition) sizes.push_back("EndHeight");
    }
    for (const char* name : sizes) {
        Popup* popup = GetCustomPopupWidget(m_widgets, name);
        if (!popup) continue;
        // This must run before FillPopup, which overwrites the stored key; the material is set
        // only when a refill is coming.
        if (m_popupKeys[name] != listKey) popup->SetMaterialName(material);
        TXString value = parameters.GetFieldText(name);
        if (!FillPopup(widgets, name, value, listKey)) m_repairs.push_back({name, value, false});
    }
}

// Precondition: the junction has legs, because CurrentLeg is dereferenced without a check.
void IProvider_MEPComponent::ShowLegPopups(IWidgetsProvider* widgets, const TXString& material,
                                           const TXString& listKey) {
    // The current leg is only shown: a value not listed stays as it is.
    const JunctionLeg& leg = *CurrentLeg();
    for (const auto& [name, text] : {std::pair<const char*, TXString>{"Leg_Width", leg.Width},
                                     std::pair<const char*, TXString>{"Leg_Height", leg.Height}}) {
        Popup* popup = GetCustomPopupWidget(m_widgets, name);
        if (!popup) continue;
        if (m_popupKeys[name] != listKey) popup->SetMaterialName(material);
        // A copy is checked, and the result is ignored, so a leg value not in the list is neither
        // replaced nor recorded as a repair.
        TXString shown = text;
        (void)FillPopup(widgets, name, shown, listKey);
    }
    if (Popup* shape = GetCustomPopupWidget(m_widgets, "Leg_Shape")) {
        TXString shown = TXString::FromInteger(leg.Shape);
        (void)shape->FillChoices(widgets, shown);
    }
}

// The pane's facts are gathered here, and ComponentWidgetSettings turns them into a list of show
// and enable settings.
void IProvider_MEPComponent::UpdateStates(IWidgetsProvider* widgets, int32_t shape, int32_t endShape,
                                          int32_t insulation, int32_t lining) {
    const Parameters parameters(m_object);
    ComponentPaneFacts facts;
    facts.Defaults = IsDefaultRecord();
    facts.Discipline = m_discipline;
    facts.ComponentType = m_componentType;
    facts.Legs = !facts.Defaults && m_componentType == ComponentType::kJunction && !m_legs.empty();
    // CurrentLeg is consulted only when Legs holds, which requires a non-empty leg list.
    facts.LegHasOwnSection = facts.Legs && CurrentLeg()->HasOwnSection != 0;
    facts.Shape = shape;
    facts.EndShape = endShape;
    facts.Insulation = insulation;
    facts.Lining = lining;
    // Each discipline's format has only its own fields.
    if (m_discipline == Discipline::kCableCarrier) {
        facts.CarrierType = static_cast<int32_t>(parameters.Get(SharedParam::kType).ToInteger());
    } else {
        facts.LoftSurface = parameters.Get(ComponentParam::kLoftSurface);
        facts.InsulationThicknessByRange = parameters.Get(SharedParam::kInsulationThicknessByRange);
        facts.LiningThicknessByRange = parameters.Get(SharedParam::kLiningThicknessByRange);
    }
    facts.RoundElbow = parameters.Get(ComponentParam::kRoundElbow);
    facts.Display = parameters.Get(SharedParam::kDisplay).ToInteger();
    // Each setting drives either visibility or enablement of its widget, chosen by its state.
    for (const WidgetSetting& setting : ComponentWidgetSettings(facts)) {
        auto widget = m_widgets.GetHostWidget(widgets, setting.Widget);
        if (setting.State == WidgetState::kShown)
            widget.SetVisible(setting.Value);
        else
            widget.SetEnabled(setting.Value);
    }
}

// EndWidth is relabelled by the end shape, which is the case where UpdateWidgets read one. Radius
// and TaperAngle sit one level deeper on the defaults record.
void IProvider_MEPComponent::UpdateCaptions(IWidgetsProvider* widgets, int32_t shape, int32_t endShape) {
    UpdateWidthCaptions(widgets, shape);
    if (m_discipline != Discipline::kPiping && m_componentType == ComponentType::kTransition)
        m_widgets.GetHostWidget(widgets, "EndWidth").SetCaption(GetNominalSizeLabel(endShape));
    const int16_t indent = IsDefaultRecord() ? 2 : 1;
    m_widgets.GetHostWidget(widgets, "Radius").SetIndentLevel(indent);
    m_widgets.GetHostWidget(widgets, "TaperAngle").SetIndentLevel(indent);
}

// Generic handling runs first for every widget, and accepted is true unless StepLegs clears it.
// The typed edits need a parametric object and a material catalogue, and they apply only to the
// component types listed; for any other type the number is read and nothing is written. The
// setters' results are ignored.
void IProvider_MEPComponent::OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) {
    accepted = true;
    m_widgets.OnWidgetEvent(m_object, event, recalculate);
    if (!m_object) return;
    const std::vector<MaterialRecord>* materials = Materials();
    const bool editable = IsParametricObject() && materials;
    const ComponentType type = m_componentType;
    double value = 0;
    const RVFC::RVUI::DialogNumberQuestion question;
    if (m_widgets.IsWidget(event.widgetID, "Radius")) {
        if (!editable || !ReadNumber(event, value)) return;
        if (type == ComponentType::kElbow)
            (void)RVFC::RVObjects::RVMEPElbowObj(m_object, *materials).SetRadius(value, question);
        else if (type == ComponentType::kJunction)
            (void)RVFC::RVObjects::RVMEPJunctionObj(m_object, *materials).SetRadius(value, question);
    } else if (m_widgets.IsWidget(event.widgetID, "Length")) {
        if (!editable || !ReadNumber(event, value)) return;
        if (type == ComponentType::kSegmentGroup)
            RVFC::RVObjects::RVMEPSegmentGroupObj(m_object, *materials).SetLength(value, question);
        else if (type == ComponentType::kTransition)
            (void)RVFC::RVObjects::RVMEPTransitionObj(m_object, *materials).SetLength(value, question);
    } else if (m_widgets.IsWidget(event.widgetID, "TaperAngle")) {
        if (!editable || !ReadNumber(event, value)) return;
        (void)RVFC::RVObjects::RVMEPTransitionObj(m_object, *materials).SetTaperAngle(value, question);
    } else if (m_widgets.IsWidget(event.widgetID, "ToggleLegs")) {
        StepLegs(event, recalculate, accepted);
    } else if (m_widgets.IsWidget(event.widgetID, "Width")) {
        // The defaults record is not part of a selection walk, so a width typed there is left to
        // the generic handling above.
        if (!IsDefaultRecord()) WriteWidthAlongWalk(event);
    } else if (m_widgets.IsWidget(event.widgetID, "__Family")) {
        // Forgetting the FamilyType key makes the next update refill that popup for the new
        // family.
        if (ChangeFamily(event, recalculate)) m_popupKeys.erase("FamilyType");
    }
}

// Both flags are cleared for every stepper action. kShowCurrent redraws the pointer without
// moving, next and previous move it, and close, cancel and done hide the pointer and uncheck the
// disclosure without redrawing.
void IProvider_MEPComponent::StepLegs(const WidgetEventMessage& event, bool& recalculate, bool& accepted) {
    recalculate = false;
    accepted = false;
    if (m_legs.empty()) return;
    switch (event.stepperAction) {
        case RVStepperAction::kShowCurrent:
            break;
        case RVStepperAction::kNext:
            // Not wrapped here. With 3 legs, a counter at 2 becomes 3, and CurrentLegIndex reads
            // that as leg 0.
            ++m_currentLeg;
            break;
        case RVStepperAction::kPrevious:
            // The index is taken modulo the count: step back from the leg shown.
            m_currentLeg = CurrentLegIndex() == 0 ? m_legs.size() - 1 : CurrentLegIndex() - 1;
            break;
        case RVStepperAction::kClose:
        case RVStepperAction::kCancel:
        case RVStepperAction::kDone:
            if (event.access) {
                event.access->EndPointer(event.value);
                event.access->SetBoolean(event.value, false);
            }
            return;
        default:
            return;
    }
    ShowCurrentLeg(event);
}

// The centre is the mean of the path vertices, transformed by the object's matrix. The pointer
// goes out from it along the leg direction, by the leg length or, when that is not positive, by
// the junction radius. Example: centre (0,0,0), direction (1,0,0), length 0 and radius 150 put the
// pointer at (150,0,0) with offset (150,0,0).
void IProvider_MEPComponent::ShowCurrentLeg(const WidgetEventMessage& event) {
    if (!event.access || !m_object || m_legs.empty() || !IsParametricObject()) return;
    const RVFC::RVObjects::RVMEPJunctionObj junction(m_object);
    RVPolygon3D path;
    junction.GetPath3D(path, false);
    if (path.vertices.empty()) return;
    RVPoint3D centre;
    for (const RVPoint3D& v : path.vertices) centre = {centre.x + v.x, centre.y + v.y, centre.z + v.z};
    const auto count = static_cast<double>(path.vertices.size());
    centre = junction.GetMatrix().TransformPoint({centre.x / count, centre.y / count, centre.z / count});
    const JunctionLeg& leg = *CurrentLeg();
    const double length = leg.Length > 0 ? leg.Length : junction.GetRadius();
    const RVVector3D offset{leg.Direction.x * length, leg.Direction.y * length, leg.Direction.z * length};
    event.access->ShowPointer(event.value, {centre.x + offset.x, centre.y + offset.y, centre.z + offset.z}, offset);
}

// Only components of this pane's discipline take the width: the walk may
// pass other objects of the selection, whose "Width" means something else.
// The walk stops after the shown object when the event names no direction,
// and every written object is recorded in one undo step.
void IProvider_MEPComponent::WriteWidthAlongWalk(const WidgetEventMessage& event) {
    if (!event.access) return;
    const TXString width = event.access->GetText(event.value);
    HostSDK* sdk = gSDK;
    const UndoScope step =
        sdk->IsUndoEventOpen() ? UndoScope() : UndoScope::Begin(RVUndoEvent::kCommand, "MEP Component Properties");
    RVFC::RVObjects::RVObjectIterator walk(m_object);
    std::set<RVHandle> seen;
    // The walk starts at the shown object and ends on null or on the first object met again, so a
    // walk that loops back cannot write forever.
    for (RVHandle object = m_object; object && seen.insert(object).second;) {
        Discipline discipline = Discipline::kNone;
        ComponentType type = ComponentType::kUnknown;
        if (Norvaskel::IsParametricObject(object) && IdentifyMEPComponent(object, discipline, type) &&
            discipline == m_discipline) {
            Parameters parameters(object);
            // Only objects whose width text differs are recorded, so objects that are already
            // right add nothing to the undo step.
            if (parameters.Get(SharedParam::kWidthText) != width) {
                step.RecordBeforeModify(object);
                // The shown object is recalculated by the host after the event.
                if (parameters.Set(SharedParam::kWidthText, width) && object != m_object) sdk->ResetObject(object);
            }
        }
        object = NextInWalk(walk, event);
    }
}

// Leg and end-offset widgets are dispatched before the shared and generic handlers, so those
// handlers never see them. Coverings and catalogue readouts come next, and the generic exchange
// gets the rest.
bool IProvider_MEPComponent::OnWidgetChange(const WidgetChangeMessage& change) {
    for (const char* name : {"Leg_DimensionType", "Leg_Length", "Leg_Shape", "Leg_Width", "Leg_Height"})
        if (m_widgets.IsWidget(change.widgetID, name)) return ExchangeLegValue(change);
    for (const char* name : {"ControlPoint01Y", "ControlPoint01Z"})
        if (m_widgets.IsWidget(change.widgetID, name)) return ExchangeEndOffset(change);
    if (ExchangeCoveringsAndReadouts(change, m_object)) return true;
    return m_widgets.OnWidgetChange(change);
}

// When the object is shown, the values come from m_legs. When the widget is edited, the text goes
// into the current leg, and the final else is Leg_Length, the only other name dispatched here. A
// length that does not parse changes nothing. On a non-parametric object only m_legs changes;
// otherwise the whole leg list is written back and the junction is reset.
bool IProvider_MEPComponent::ExchangeLegValue(const WidgetChangeMessage& change) {
    if (m_legs.empty() || !change.access) return true;
    JunctionLeg& leg = m_legs[CurrentLegIndex()];
    const bool dimensionType = m_widgets.IsWidget(change.widgetID, "Leg_DimensionType");
    const bool shape = m_widgets.IsWidget(change.widgetID, "Leg_Shape");
    const bool width = m_widgets.IsWidget(change.widgetID, "Leg_Width");
    const bool height = m_widgets.IsWidget(change.widgetID, "Leg_Height");
    if (change.objectToWidget) {
        TXString text;
        if (dimensionType)
            text = TXString::FromInteger(leg.HasOwnSection);
        else if (shape)
            text = TXString::FromInteger(leg.Shape);
        else if (width)
            text = leg.Width;
        else if (height)
            text = leg.Height;
        else
            text = NumberText(leg.Length);
        change.access->SetText(change.value, text);
        return true;
    }
    const TXString text = change.access->GetText(change.value);
    if (dimensionType) {
        leg.HasOwnSection = static_cast<int32_t>(text.ToInteger());
    } else if (shape) {
        leg.Shape = static_cast<int32_t>(text.ToInteger());
    } else if (width) {
        leg.Width = text;
    } else if (height) {
        leg.Height = text;
    } else {
        double length = 0;
        if (!gSDK->TextToNumber(RVNumberFormat::kPlain, text, length)) return true;
        leg.Length = length;
    }
    if (!IsParametricObject()) return true;
    // Written into the host's undo step of the edit, or one of the pane's own.
    const UndoScope step =
        gSDK->IsUndoEventOpen() ? UndoScope() : UndoScope::Begin(RVUndoEvent::kCommand, "Modify junction leg");
    RVFC::RVObjects::RVMEPJunctionObj junction(m_object);
    junction.WriteLegs(m_legs);
    junction.ResetObject();
    return true;
}

// ControlPoint01Y edits the end point's Y, and ControlPoint01Z its Z. Text that does not parse
// leaves the transition as it is.
bool IProvider_MEPComponent::ExchangeEndOffset(const WidgetChangeMessage& change) {
    if (!Norvaskel::IsParametricObject(change.object) || !change.access) return true;
    const bool across = m_widgets.IsWidget(change.widgetID, "ControlPoint01Y");
    RVFC::RVObjects::RVMEPTransitionObj transition(change.object);
    RVPoint3D end = transition.GetEndPoint();
    if (change.objectToWidget) {
        change.access->SetText(change.value, NumberText(across ? end.y : end.z));
        return true;
    }
    double value = 0;
    if (!gSDK->TextToNumber(RVNumberFormat::kPlain, change.access->GetText(change.value), value)) return true;
    (across ? end.y : end.z) = value;
    // A default-constructed scope, the form the other edits use when the host's step is already
    // open.
    const UndoScope step;
    step.RecordBeforeModify(change.object);
    transition.SetEndPoint(end);
    transition.ResetObject();
    return true;
}

}  // namespace Norvaskel
