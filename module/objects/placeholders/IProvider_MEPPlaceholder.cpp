#include "objects/placeholders/IProvider_MEPPlaceholder.h"

#include "core/host/ObjectParameters.h"
#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "objects/components/PathDisciplines.h"
#include "rvfc/RVObjectIterator.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKUndo.h"
#include "ui/widgets/CShapePaneWidgetCustomPopup.h"
#include "ui/widgets/WidgetLookups.h"

namespace Norvaskel {
namespace {

using namespace RVFC::PluginSupport;
using Popup = CShapePaneWidgetCustomPopup;

using Kind = PaneLine::Kind;
using namespace PathDisciplines;

constexpr const char* G = "Global";
constexpr const char* kHostTabNames = "Rerurevidez/Strings/5051 Doc Prefs Tab Names.rvstrings";

constexpr PaneLine kLines[] = {
    {"DividerToolSettings", Kind::Divider, nullptr, 0, PDC, 0, G, "param_ToolSettings"},
    {"InheritConnectorSettings", Kind::Parameter, "InheritConnectorSettings", 1, PDC},
    {"ConstraintConnectorDirection", Kind::Parameter, "ConstraintConnectorDirection", 1, PDC},
    {"UID", Kind::Parameter, "UID", 0, PDC},
    {"ComponentType", Kind::Parameter, "ComponentType", 0, PDC},
    {"DividerDisplay", Kind::Divider, nullptr, 0, PDC, 0, kHostTabNames, "1"},
    {"Class", Kind::Parameter, "Class", 1, PDC},
    {"SchematicView", Kind::Parameter, "Display", 1, PDC},
    {"ShowDirection", Kind::Parameter, "ShowDirection", 2, PDC},
    {"ProfileRotation", Kind::Parameter, "ProfileRotation", 1, PDC},
    {"NumCompartments", Kind::Parameter, "NumCompartments", 1, C},
    {"CableTrayHasCover", Kind::Parameter, "CableTrayHasCover", 1, C},
    {"Attach Tag", Kind::Tag, nullptr, 1, PDC, 0, G, "param_AttachTag"},
    {"DividerConstraints", Kind::Divider, nullptr, 0, PDC, 0, G, "param_Constraints"},
    {"StartOffset", Kind::Parameter, "StartOffset", 1, PDC},
    {"EndOffset", Kind::Parameter, "EndOffset", 1, PDC},
    {"Slope", Kind::Unit, "Slope", 1, PDC, 10},
    {"TopElevation", Kind::Parameter, "TopElevation", 1, PDC},
    {"BottomElevation", Kind::Parameter, "BottomElevation", 1, PDC},
    {"DividerClassification", Kind::Divider, nullptr, 0, PDC, 0, G, "param_Classification"},
    {"Type", Kind::Parameter, "Type", 1, C},
    {"__Family", Kind::FreePopup, "Family", 1, PDC, Popup::kFamilies, G, "param_Family"},
    {"FamilyType", Kind::Popup, "FamilyType", 1, PDC, Popup::kFamilyTypes},
    {"ConnectionType", Kind::Parameter, "ConnectionType", 1, PDC},
    {"DividerMechanical", Kind::Divider, nullptr, 0, PD, 0, G, "param_Mechanical"},
    {"EquivalentDiameter", Kind::Parameter, "EquivalentDiameter", 1, PD},
    {"LossCoefficient", Kind::Parameter, "LossCoefficient", 1, PD},
    {"HydraulicDiameter", Kind::Parameter, "HydraulicDiameter", 1, PD},
    {"Section", Kind::Parameter, "Section", 1, PDC},
    {"Area", Kind::Parameter, "Area", 1, PDC},
    {"DividerMechanicalFlow", Kind::Divider, nullptr, 0, PD, 0, G, "param_Mechanical-Flow"},
    {"AdditionalFlow", Kind::Unit, "AdditionalFlow", 1, PD, 2},
    {"Flow", Kind::Unit, "Flow", 1, PD, 2},
    {"Velocity", Kind::Unit, "Velocity", 1, PD, 4},
    {"ReynoldsNumber", Kind::Parameter, "ReynoldsNumber", 1, PD},
    {"FlowState", Kind::Parameter, "FlowState", 1, PD},
    {"VelocityPressure", Kind::Unit, "VelocityPressure", 1, D, 8},
    {"RelativeRoughness", Kind::Parameter, "RelativeRoughness", 1, P},
    {"FrictionFactor", Kind::Parameter, "FrictionFactor", 1, PDC},
    {"FrictionLoss", Kind::Unit, "FrictionLoss", 1, PDC, 11},
    {"PressureDrop", Kind::Unit, "PressureDrop", 1, PDC, 8},
    {"DividerDimensions", Kind::Divider, nullptr, 0, PDC, 0, G, "param_Dimensions"},
    {"Material", Kind::Popup, "Material", 1, PDC, Popup::kMaterials},
    {"Roughness", Kind::Raw, nullptr, 2, PD, RVWidgetType::kText, G, "param_Roughness"},
    {"Shape", Kind::Parameter, "Shape", 1, PDC},
    {"Size", Kind::Parameter, "Size", 1, PDC},
    {"Width", Kind::Popup, "Width", 1, PDC, Popup::kSizes, nullptr, nullptr, true},
    {"OuterWidth", Kind::Raw, nullptr, 2, PD, RVWidgetType::kText, G, "param_OuterWidth"},
    {"InnerWidth", Kind::Raw, nullptr, 2, PD, RVWidgetType::kText, G, "param_InnerWidth"},
    {"LockWidth", Kind::CheckBox, "LockWidth", 2, PDC},
    {"Height", Kind::Popup, "Height", 1, DC, Popup::kSizes, nullptr, nullptr, false},
    {"OuterHeight", Kind::Raw, nullptr, 2, D, RVWidgetType::kText, G, "param_OuterHeight"},
    {"InnerHeight", Kind::Raw, nullptr, 2, D, RVWidgetType::kText, G, "param_InnerHeight"},
    {"LockHeight", Kind::CheckBox, "LockHeight", 2, DC},
    {"Length", Kind::Parameter, "Length", 1, PDC},
    {"DividerInsulation", Kind::Divider, nullptr, 0, PD, 0, G, "param_Insulation"},
    {"Insulation", Kind::FreePopup, nullptr, 1, PD, Popup::kInsulations, G, "param_Type"},
    {"InsulationThickness", Kind::Parameter, "InsulationThickness", 1, PD},
    {"InsulationThicknessByRange", Kind::Parameter, "InsulationThicknessByRange", 1, PD},
    {"DividerLining", Kind::Divider, nullptr, 0, PD, 0, G, "param_Lining"},
    {"Lining", Kind::FreePopup, nullptr, 1, PD, Popup::kLinings, G, "param_Type"},
    {"LiningRoughness", Kind::Raw, nullptr, 1, PD, RVWidgetType::kRealNumber, G, "param_Roughness"},
    {"LiningThickness", Kind::Parameter, "LiningThickness", 1, PD},
    {"LiningThicknessByRange", Kind::Parameter, "LiningThicknessByRange", 1, PD},
};

using Parameters = PathObjectParameters;

}  // namespace

bool IProvider_MEPPlaceholder::DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) {
    CWidgetsEditProvider editor(widgets, objectTypeCode, -1);
    const uint8_t bit = BitOf(m_discipline);
    for (const PaneLine& line : kLines) {
        if (!(line.disciplines & bit)) continue;
        m_widgets.AddWidget(editor, line.indent, line.name, MakeWidget(line, m_discipline));
    }
    return true;
}

void IProvider_MEPPlaceholder::AttachObject(RVHandle object, const ShapePaneAttachFlags&) { m_object = object; }

void IProvider_MEPPlaceholder::DetachObject() { m_object = nullptr; }

bool IProvider_MEPPlaceholder::FillPopup(IWidgetsProvider* widgets, const TXString& name, TXString& value) {
    Popup* popup = GetCustomPopupWidget(m_widgets, name);
    if (!popup) return false;
    popup->MarkForRefill();
    return !popup->FillChoices(widgets, value);
}

void IProvider_MEPPlaceholder::UpdateWidgets(IWidgetsProvider* widgets) {
    if (!m_object) return;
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
    TXString family = parameters.GetFieldText("Family");
    if (Popup* families = GetCustomPopupWidget(m_widgets, "__Family")) {
        if (!families->FillChoices(widgets, family)) {
            correct("Family", family, false, false);
            if (Popup* types = GetCustomPopupWidget(m_widgets, "FamilyType")) types->MarkForRefill();
        }
    }
    if (Popup* types = GetCustomPopupWidget(m_widgets, "FamilyType")) {
        types->SetFamilyIndex(static_cast<int32_t>(family.ToInteger()));
        TXString type = parameters.GetFieldText("FamilyType");
        if (!types->FillChoices(widgets, type)) correct("FamilyType", type, false, false);
    }

    TXString material = parameters.GetFieldText("Material");
    if (FillPopup(widgets, "Material", material)) correct("Material", material, true, false);
    for (const char* name : {"Width", "Height"}) {
        if (m_discipline == Discipline::kPiping && TXString(name) == TXString("Height")) continue;
        if (Popup* size = GetCustomPopupWidget(m_widgets, name)) size->SetMaterialName(material);
        TXString value = parameters.GetFieldText(name);
        if (FillPopup(widgets, name, value)) correct(name, value, true, false);
    }
    if (m_discipline != Discipline::kCableCarrier) {
        for (const char* name : {"Insulation", "Lining"}) {
            const TXString parameter = TXString(name) + "ID";
            TXString value = TXString::FromInteger(parameters.GetFieldInt(parameter));
            if (FillPopup(widgets, name, value)) correct(parameter, value, true, true);
        }
    }
    ApplyCorrections(corrections);

    m_widgets.UpdateWidgets(m_object, widgets);
    UpdateStates(widgets);
    UpdateWidthCaptions(widgets, Parameters(m_object).GetFieldInt("Shape"));
}

void IProvider_MEPPlaceholder::ApplyCorrections(const std::vector<Correction>& corrections) {
    if (corrections.empty()) return;
    // Into the host's open step, or one of the pane's own: showing an object
    // never changes it past what undo gives back.
    const UndoScope step =
        gSDK->IsUndoEventOpen() ? UndoScope() : UndoScope::Begin(RVUndoEvent::kCommand, "MEP Placeholder Properties");
    step.RecordBeforeModify(m_object);
    const auto parameters = Parameters(m_object);
    bool regenerate = false;
    for (const Correction& correction : corrections) {
        if (correction.asInteger)
            parameters.SetFieldInt(correction.parameter, static_cast<int32_t>(correction.value.ToInteger()));
        else
            parameters.SetFieldText(correction.parameter, correction.value);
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

    for (const char* name : {"DividerToolSettings", "InheritConnectorSettings", "ConstraintConnectorDirection"})
        show(name, defaults);
    for (const char* name : {"UID", "ComponentType", "StartOffset", "EndOffset", "Slope", "TopElevation",
                             "BottomElevation", "Section", "Area"}) {
        show(name, !defaults);
        readOnly(name);
    }
    show("DividerConstraints", !defaults);
    show("Length", !defaults);
    const int32_t shape = parameters.GetFieldInt("Shape");
    if (m_discipline == Discipline::kCableCarrier) {
        const int32_t type = parameters.GetFieldInt("Type");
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
        const bool insulated = parameters.GetFieldInt("InsulationID") != -1;
        show("InsulationThickness", insulated);
        widget("InsulationThickness").SetEnabled(!parameters.GetFieldBool("InsulationThicknessByRange"));
        show("InsulationThicknessByRange", insulated);
        const bool lined = parameters.GetFieldInt("LiningID") != -1;
        show("LiningThickness", lined);
        widget("LiningThickness").SetEnabled(!parameters.GetFieldBool("LiningThicknessByRange"));
        show("LiningThicknessByRange", lined);
        show("LiningRoughness", lined);
        readOnly("LiningRoughness");
        for (const char* name : {"Roughness", "OuterWidth", "InnerWidth"}) readOnly(name);
    }
    readOnly("Size");
    if (m_discipline == Discipline::kPiping) {
        show("Shape", false);
        readOnly("Shape");
    }
    for (const char* name : {"Height", "OuterHeight", "InnerHeight", "LockHeight"}) show(name, shape != 0);
    readOnly("OuterHeight");
    readOnly("InnerHeight");
    show("ShowDirection", parameters.GetFieldInt("Display") != 1);
}

void IProvider_MEPPlaceholder::OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) {
    accepted = true;
    m_widgets.OnWidgetEvent(m_object, event, recalculate);
    if (!m_object) return;
    if (m_widgets.IsWidget(event.widgetID, "Width")) {
        if (!IsDefaultRecord()) WriteWidthAlongWalk(event);
        return;
    }
    if (m_widgets.IsWidget(event.widgetID, "__Family")) (void)ChangeFamily(event, recalculate);
}

// Only placeholders of this pane's kind take the width: the walk may pass
// other objects of the selection, whose "Width" means something else.
void IProvider_MEPPlaceholder::WriteWidthAlongWalk(const WidgetEventMessage& event) {
    if (!event.access) return;
    const TXString width = event.access->GetText(event.value);
    RVFC::RVObjects::RVObjectIterator walk(m_object);
    for (RVHandle object = m_object; object;) {
        Discipline discipline = Discipline::kNone;
        ComponentType type = ComponentType::kUnknown;
        if (IsParametricObject(object) && IdentifyMEPPlaceholder(object, discipline, type) &&
            discipline == m_discipline)
            Parameters(object).SetFieldText("Width", width);
        object = NextInWalk(walk, event);
    }
}

bool IProvider_MEPPlaceholder::OnWidgetChange(const WidgetChangeMessage& change) {
    if (ExchangeCoveringsAndReadouts(change, change.object)) return true;
    return m_widgets.OnWidgetChange(change);
}

}  // namespace Norvaskel
