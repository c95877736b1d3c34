#include "objects/placeholders/IProvider_MEPPlaceholder.h"

#include <memory>

#include "annotation/tags/CShapePaneWidgetAttachTag.h"
#include "core/geometry/GeometryHelpers.h"
#include "core/host/NameTables.h"
#include "core/host/ObjectParameters.h"
#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "objects/components/PathDisciplines.h"
#include "rvfc/RVFieldListObj.h"
#include "rvfc/RVObjectIterator.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKNumbers.h"
#include "sdk/SDKUndo.h"
#include "settings/FamilyTypes.h"
#include "settings/InsulationTypes.h"
#include "settings/MaterialRecord.h"
#include "ui/widgets/CShapePaneWidgetCustomPopup.h"
#include "ui/widgets/CShapePaneWidgetParam.h"
#include "ui/widgets/CShapePaneWidgetRaw.h"
#include "ui/widgets/CShapePaneWidgetUnit.h"
#include "ui/widgets/CatalogueReadout.h"
#include "ui/widgets/WidgetLookups.h"

namespace Norvaskel {
namespace {

using namespace RVFC::PluginSupport;
using Popup = CShapePaneWidgetCustomPopup;

enum class Kind { Divider, ReadOut, Parameter, CheckBox, Unit, Popup, Tag };
using namespace PathDisciplines;

// One line of the pane. `parameter` is the bound parameter, or the caption
// key of table "Global" for dividers, read-outs, tags and captioned popups;
// `code` is the read-out's widget type, the unit's quantity or the popup's
// choice kind.
struct WidgetLine {
    const char* name;
    Kind kind;
    const char* parameter;
    int16_t indent;
    uint8_t disciplines;
    int32_t code = 0;
    const char* caption = nullptr;  // a captioned popup's key
    bool widths = true;             // size popups: widths or heights
};

constexpr WidgetLine kLines[] = {
    {"DividerToolSettings", Kind::Divider, "param_ToolSettings", 0, PDC},
    {"InheritConnectorSettings", Kind::Parameter, "InheritConnectorSettings", 1, PDC},
    {"ConstraintConnectorDirection", Kind::Parameter, "ConstraintConnectorDirection", 1, PDC},
    {"UID", Kind::Parameter, "UID", 0, PDC},
    {"ComponentType", Kind::Parameter, "ComponentType", 0, PDC},
    {"DividerDisplay", Kind::Divider, nullptr, 0, PDC},
    {"Class", Kind::Parameter, "Class", 1, PDC},
    {"SchematicView", Kind::Parameter, "Display", 1, PDC},
    {"ShowDirection", Kind::Parameter, "ShowDirection", 2, PDC},
    {"ProfileRotation", Kind::Parameter, "ProfileRotation", 1, PDC},
    {"NumCompartments", Kind::Parameter, "NumCompartments", 1, C},
    {"CableTrayHasCover", Kind::Parameter, "CableTrayHasCover", 1, C},
    {"Attach Tag", Kind::Tag, "param_AttachTag", 1, PDC},
    {"DividerConstraints", Kind::Divider, "param_Constraints", 0, PDC},
    {"StartOffset", Kind::Parameter, "StartOffset", 1, PDC},
    {"EndOffset", Kind::Parameter, "EndOffset", 1, PDC},
    {"Slope", Kind::Unit, "Slope", 1, PDC, 10},
    {"TopElevation", Kind::Parameter, "TopElevation", 1, PDC},
    {"BottomElevation", Kind::Parameter, "BottomElevation", 1, PDC},
    {"DividerClassification", Kind::Divider, "param_Classification", 0, PDC},
    {"Type", Kind::Parameter, "Type", 1, C},
    {"__Family", Kind::Popup, "Family", 1, PDC, Popup::kFamilies, "param_Family"},
    {"FamilyType", Kind::Popup, "FamilyType", 1, PDC, Popup::kFamilyTypes},
    {"ConnectionType", Kind::Parameter, "ConnectionType", 1, PDC},
    {"DividerMechanical", Kind::Divider, "param_Mechanical", 0, PD},
    {"EquivalentDiameter", Kind::Parameter, "EquivalentDiameter", 1, PD},
    {"LossCoefficient", Kind::Parameter, "LossCoefficient", 1, PD},
    {"HydraulicDiameter", Kind::Parameter, "HydraulicDiameter", 1, PD},
    {"Section", Kind::Parameter, "Section", 1, PDC},
    {"Area", Kind::Parameter, "Area", 1, PDC},
    {"DividerMechanicalFlow", Kind::Divider, "param_Mechanical-Flow", 0, PD},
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
    {"DividerDimensions", Kind::Divider, "param_Dimensions", 0, PDC},
    {"Material", Kind::Popup, "Material", 1, PDC, Popup::kMaterials},
    {"Roughness", Kind::ReadOut, "param_Roughness", 2, PD, RVWidgetType::kText},
    {"Shape", Kind::Parameter, "Shape", 1, PDC},
    {"Size", Kind::Parameter, "Size", 1, PDC},
    {"Width", Kind::Popup, "Width", 1, PDC, Popup::kSizes, nullptr, true},
    {"OuterWidth", Kind::ReadOut, "param_OuterWidth", 2, PD, RVWidgetType::kText},
    {"InnerWidth", Kind::ReadOut, "param_InnerWidth", 2, PD, RVWidgetType::kText},
    {"LockWidth", Kind::CheckBox, "LockWidth", 2, PDC},
    {"Height", Kind::Popup, "Height", 1, DC, Popup::kSizes, nullptr, false},
    {"OuterHeight", Kind::ReadOut, "param_OuterHeight", 2, D, RVWidgetType::kText},
    {"InnerHeight", Kind::ReadOut, "param_InnerHeight", 2, D, RVWidgetType::kText},
    {"LockHeight", Kind::CheckBox, "LockHeight", 2, DC},
    {"Length", Kind::Parameter, "Length", 1, PDC},
    {"DividerInsulation", Kind::Divider, "param_Insulation", 0, PD},
    {"Insulation", Kind::Popup, nullptr, 1, PD, Popup::kInsulations, "param_Type"},
    {"InsulationThickness", Kind::Parameter, "InsulationThickness", 1, PD},
    {"InsulationThicknessByRange", Kind::Parameter, "InsulationThicknessByRange", 1, PD},
    {"DividerLining", Kind::Divider, "param_Lining", 0, PD},
    {"Lining", Kind::Popup, nullptr, 1, PD, Popup::kLinings, "param_Type"},
    {"LiningRoughness", Kind::ReadOut, "param_Roughness", 1, PD, RVWidgetType::kRealNumber},
    {"LiningThickness", Kind::Parameter, "LiningThickness", 1, PD},
    {"LiningThicknessByRange", Kind::Parameter, "LiningThicknessByRange", 1, PD},
};

TXString Global(const char* key) { return TXString::LoadLocalized("Global", key); }

std::unique_ptr<CAbstractShapePaneWidgetBase> MakeWidget(const WidgetLine& line, Discipline discipline) {
    switch (line.kind) {
        case Kind::Divider:
            return std::make_unique<CShapePaneWidgetRaw>(
                RVWidgetType::kSeparator,
                line.parameter
                    ? Global(line.parameter)
                    : TXString::LoadLocalized("Rerurevidez/Strings/5051 Doc Prefs Tab Names.rvstrings", "1"));
        case Kind::ReadOut:
            return std::make_unique<CShapePaneWidgetRaw>(line.code, Global(line.parameter));
        case Kind::Parameter:
            return std::make_unique<CShapePaneWidgetParam>(line.parameter);
        case Kind::CheckBox:
            return std::make_unique<CShapePaneWidgetParam>(RVWidgetType::kCheckBox, line.parameter, TXString());
        case Kind::Unit:
            return std::make_unique<CShapePaneWidgetUnit>(line.code, line.parameter, TXString(), discipline);
        case Kind::Tag:
            return std::make_unique<CShapePaneWidgetAttachTag>(Global(line.parameter));
        case Kind::Popup: {
            const TXString caption = line.caption ? Global(line.caption) : TXString();
            const TXString parameter = line.parameter ? TXString(line.parameter) : TXString();
            if (line.code == Popup::kSizes)
                return std::make_unique<Popup>(parameter, caption, line.code, discipline, line.widths, false);
            return std::make_unique<Popup>(parameter, caption, discipline, line.code, line.caption != nullptr);
        }
    }
    return nullptr;
}

// The parameters of a placed placeholder or of the type's default record.
RVHandle ParameterSource(RVHandle object) {
    HostSDK* sdk = gSDK;
    if (!object) return nullptr;
    if (const RVHandle record = sdk->GetParametricRecord(object)) return record;
    return sdk->GetObjectTypeCode(object) == RVObjectType::kRecordFormat ? object : nullptr;
}

class Parameters final : public RVFC::RVObjects::RVFieldListObj {
public:
    explicit Parameters(RVHandle object) : RVFieldListObj(ParameterSource(object)) {}
};

}  // namespace

IProvider_MEPPlaceholder::IProvider_MEPPlaceholder() : m_materials(RerureVidez::Objects::IMEPMaterialSupport::kID) {}

bool IProvider_MEPPlaceholder::DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) {
    CWidgetsEditProvider editor(widgets, objectTypeCode, -1);
    const uint8_t bit = BitOf(m_discipline);
    for (const WidgetLine& line : kLines) {
        if (!(line.disciplines & bit)) continue;
        m_widgets.AddWidget(editor, line.indent, line.name, MakeWidget(line, m_discipline));
    }
    return true;
}

void IProvider_MEPPlaceholder::AttachObject(RVHandle object, const ShapePaneAttachFlags&) { m_object = object; }

void IProvider_MEPPlaceholder::DetachObject() { m_object = nullptr; }

bool IProvider_MEPPlaceholder::IsDefaultRecord() const {
    return m_object && gSDK->GetObjectTypeCode(m_object) == RVObjectType::kRecordFormat;
}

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
    UpdateCaptions(widgets);
}

void IProvider_MEPPlaceholder::ApplyCorrections(const std::vector<Correction>& corrections) {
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
        if (correction.asInteger)
            RVFC::IgnoreWriteFailure(
                parameters.SetFieldInt(correction.parameter, static_cast<int32_t>(correction.value.ToInteger())));
        else
            RVFC::IgnoreWriteFailure(parameters.SetFieldText(correction.parameter, correction.value));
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

void IProvider_MEPPlaceholder::UpdateCaptions(IWidgetsProvider* widgets) {
    const int32_t shape = Parameters(m_object).GetFieldInt("Shape");
    m_widgets.GetHostWidget(widgets, "Width").SetCaption(GetNominalSizeLabel(shape));
    if (m_discipline == Discipline::kCableCarrier) return;
    const bool round = shape == 0;
    m_widgets.GetHostWidget(widgets, "OuterWidth")
        .SetCaption(Global(round ? "param_OuterDiameter" : "param_OuterWidth"));
    m_widgets.GetHostWidget(widgets, "InnerWidth")
        .SetCaption(Global(round ? "param_InnerDiameter" : "param_InnerWidth"));
}

void IProvider_MEPPlaceholder::OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) {
    accepted = true;
    m_widgets.OnWidgetEvent(m_object, event, recalculate);
    if (!m_object) return;
    if (m_widgets.IsWidget(event.widgetID, "Width")) {
        if (!IsDefaultRecord()) WriteWidthAlongWalk(event);
        return;
    }
    if (!m_widgets.IsWidget(event.widgetID, "__Family") || !event.access) return;
    auto parameters = Parameters(m_object);
    const TXString chosen = event.access->GetText(event.value);
    if (parameters.GetFieldText("Family").EqualNoCase(chosen)) return;
    const auto types = GetFamilyTypesOfFamily(m_discipline, static_cast<int32_t>(chosen.ToInteger()));
    if (!types.empty() && parameters.SetFieldText("FamilyType", TXString::FromInteger(types.front().Id)))
        recalculate = true;
    if (Popup* popup = GetCustomPopupWidget(m_widgets, "FamilyType")) popup->MarkForRefill();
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
            // One that refuses keeps its own width, which the pane shows.
            RVFC::IgnoreWriteFailure(Parameters(object).SetFieldText("Width", width));
        if (event.walkNext)
            object = walk.Next();
        else if (event.walkPrevious)
            object = walk.Previous();
        else
            object = nullptr;
    }
}

bool IProvider_MEPPlaceholder::OnWidgetChange(const WidgetChangeMessage& change) {
    for (const char* name : {"Insulation", "Lining"}) {
        if (!m_widgets.IsWidget(change.widgetID, name)) continue;
        const TXString parameter = TXString(name) + "ID";
        auto parameters = Parameters(change.object);
        if (!change.access) return true;
        // A value the object refuses leaves the widget showing what it holds.
        if (change.objectToWidget ||
            !parameters.SetFieldInt(parameter, static_cast<int32_t>(change.access->GetText(change.value).ToInteger())))
            change.access->SetText(change.value, TXString::FromInteger(parameters.GetFieldInt(parameter)));
        return true;
    }
    if (m_widgets.IsWidget(change.widgetID, "LiningRoughness")) {
        if (!change.objectToWidget || !change.access) return true;
        const int32_t id = IsParametricObject(change.object) ? Parameters(change.object).GetFieldInt("LiningID") : -1;
        const LiningRecord lining = FindLining(m_discipline, id);
        TXString text;
        gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0, lining.IsValid() ? lining.Roughness : 0.0, text);
        change.access->SetText(change.value, text);
        return true;
    }
    for (const char* name : {"OuterWidth", "InnerWidth", "OuterHeight", "InnerHeight", "Roughness"})
        if (m_widgets.IsWidget(change.widgetID, name)) return ShowCatalogueValue(change, name);
    return m_widgets.OnWidgetChange(change);
}

bool IProvider_MEPPlaceholder::ShowCatalogueValue(const WidgetChangeMessage& change, const TXString& name) {
    if (!change.objectToWidget || !change.access || !m_materials) return true;
    const auto parameters = Parameters(change.object);
    const TXString widthText = parameters.GetFieldText("Width");
    const TXString heightText = parameters.GetFieldText("Height");
    const auto materials = m_materials->GetMaterials(ToCode(m_discipline));
    const MaterialRecord* material = FindMaterialByName(materials.get(), parameters.GetFieldText("Material"));
    if (material) ShowCatalogueReadout(change, name, *material, widthText, heightText);
    return true;
}

}  // namespace Norvaskel
