/*
 * Provides the shared base of the path-object panes. It adds widgets from pane-line tables,
 * filtered by the pane's discipline bit and indented by component type. It also handles the
 * exchanges for insulation, lining and catalogue readouts that every path pane has, relabels
 * widths by section shape, changes the family and steps the selection walk. The derived MEP pane
 * relies on the m_widgets, m_discipline, m_componentType and m_materials members set up here.
 */
#include "objects/components/IProvider_PathObject.h"

#include "annotation/tags/CShapePaneWidgetAttachTag.h"
#include "core/host/NameTables.h"
#include "core/host/ObjectParameters.h"
#include "core/records/SharedParams.h"
#include "objects/PaneParameters.h"
#include "objects/components/PathDisciplines.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKNumbers.h"
#include "settings/FamilyTypes.h"
#include "settings/InsulationTypes.h"
#include "settings/MaterialRecord.h"
#include "ui/dialogs/DialogTexts.h"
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
using Kind = PaneLine::Kind;

using DialogTexts::Global;

// Lines without a key get an empty caption.
TXString CaptionOf(const PaneLine& line) {
    return line.key ? TXString::LoadLocalized(line.table, line.key) : TXString();
}

// The size popups also receive the line's widths flag. The kinds not listed here yield no widget.
std::unique_ptr<CAbstractShapePaneWidgetBase> MakeWidget(const PaneLine& line, Discipline discipline) {
    const TXString parameter = line.parameter ? TXString(line.parameter) : TXString();
    switch (line.kind) {
        case Kind::Divider:
            return std::make_unique<CShapePaneWidgetRaw>(RVWidgetType::kSeparator, CaptionOf(line));
        case Kind::Raw:
            return std::make_unique<CShapePaneWidgetRaw>(line.code, CaptionOf(line));
        case Kind::Parameter:
            return std::make_unique<CShapePaneWidgetParam>(parameter);
        case Kind::CheckBox:
            return std::make_unique<CShapePaneWidgetParam>(RVWidgetType::kCheckBox, parameter, TXString());
        case Kind::Unit:
            return std::make_unique<CShapePaneWidgetUnit>(line.code, parameter, TXString(), discipline);
        case Kind::Tag:
            return std::make_unique<CShapePaneWidgetAttachTag>(CaptionOf(line));
        case Kind::Popup:
        case Kind::FreePopup: {
            const bool free = line.kind == Kind::FreePopup;
            if (line.code == Popup::kSizes)
                return std::make_unique<Popup>(parameter, CaptionOf(line), line.code, discipline, line.widths, free);
            return std::make_unique<Popup>(parameter, CaptionOf(line), discipline, line.code, free);
        }
    }
    return nullptr;
}

}  // namespace

// m_materials may be empty, and every user checks it before asking for materials.
IProvider_PathObject::IProvider_PathObject() : m_materials(RerureVidez::Objects::IMEPMaterialSupport::kID) {}

// On a transition the start-indent markers become 2 and 3, elsewhere 1 and 2, and any other indent
// is used as written. The start-dimensions divider is added only on transitions.
void IProvider_PathObject::AddLines(CWidgetsEditProvider& editor, std::span<const PaneLine> lines) {
    const uint8_t bit = PathDisciplines::BitOf(m_discipline);
    const bool transition = m_componentType == ComponentType::kTransition;
    const int16_t start = transition ? 2 : 1;
    for (const PaneLine& line : lines) {
        if (!(line.disciplines & bit)) continue;
        if (TXString(line.name) == TXString("DividerStartDimensions") && !transition) continue;
        const int16_t indent = line.indent == PaneLine::kStartIndent       ? start
                               : line.indent == PaneLine::kStartLockIndent ? static_cast<int16_t>(start + 1)
                                                                           : line.indent;
        m_widgets.AddWidget(editor, indent, line.name, MakeWidget(line, m_discipline));
    }
}

// The defaults record is the record-format object, not a placed component.
bool IProvider_PathObject::IsDefaultRecord() const {
    return m_object && gSDK->GetObjectTypeCode(m_object) == RVObjectType::kRecordFormat;
}

// After an insulation or lining edit the widget is reset from the object only when the write
// fails, so it shows what the object holds. LiningRoughness shows 0 without a valid lining, and a
// non-parametric object uses id -1. Readouts take their sizes from sizesOf. False means the widget
// is none of these and the caller should go on.
bool IProvider_PathObject::ExchangeCoveringsAndReadouts(const WidgetChangeMessage& change, RVHandle sizesOf) {
    for (const char* name : {"Insulation", "Lining"}) {
        if (!m_widgets.IsWidget(change.widgetID, name)) continue;
        const TXString parameter = TXString(name) + "ID";
        PaneParameters parameters(change.object);
        if (!change.access) return true;
        // A value the object refuses leaves the widget showing what it holds.
        if (change.objectToWidget ||
            !parameters.SetFieldInt(parameter, static_cast<int32_t>(change.access->GetText(change.value).ToInteger())))
            change.access->SetText(change.value, TXString::FromInteger(parameters.GetFieldInt(parameter)));
        return true;
    }
    if (m_widgets.IsWidget(change.widgetID, "LiningRoughness")) {
        if (!change.objectToWidget || !change.access) return true;
        const int32_t id =
            IsParametricObject(change.object) ? PaneParameters(change.object).Get(SharedParam::kLiningID) : -1;
        const LiningRecord lining = FindLining(m_discipline, id);
        TXString text;
        gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0, lining.IsValid() ? lining.Roughness : 0.0, text);
        change.access->SetText(change.value, text);
        return true;
    }
    for (const char* name : {"OuterWidth", "InnerWidth", "Roughness", "InnerHeight", "OuterHeight"}) {
        if (!m_widgets.IsWidget(change.widgetID, name)) continue;
        (void)ShowCatalogueValue(change, name, sizesOf);
        return true;
    }
    return false;
}

// The material is looked up by name in the discipline's catalogue; without a match nothing is
// shown. True is returned in every case.
bool IProvider_PathObject::ShowCatalogueValue(const WidgetChangeMessage& change, const TXString& name,
                                              RVHandle sizesOf) {
    if (!change.objectToWidget || !change.access || !m_materials) return true;
    const PaneParameters parameters(sizesOf);
    const TXString widthText = parameters.Get(SharedParam::kWidthText);
    const TXString heightText = parameters.GetOptional(SharedParam::kHeightText);
    const auto materials = m_materials->GetMaterials(ToCode(m_discipline));
    const MaterialRecord* material = FindMaterialByName(materials.get(), parameters.Get(SharedParam::kMaterial));
    if (material) ShowCatalogueReadout(change, name, *material, widthText, heightText);
    return true;
}

// Cable carriers get only the nominal-size caption. Round sections call the outer and inner sizes
// diameters.
void IProvider_PathObject::UpdateWidthCaptions(IWidgetsProvider* widgets, int32_t shape) {
    m_widgets.GetHostWidget(widgets, "Width").SetCaption(GetNominalSizeLabel(shape));
    if (m_discipline == Discipline::kCableCarrier) return;
    const bool round = shape == SectionShape::kRound;
    m_widgets.GetHostWidget(widgets, "OuterWidth")
        .SetCaption(Global(round ? "param_OuterDiameter" : "param_OuterWidth"));
    m_widgets.GetHostWidget(widgets, "InnerWidth")
        .SetCaption(Global(round ? "param_InnerDiameter" : "param_InnerWidth"));
}

// True when the chosen family differs case-insensitively from the stored one. The first type of
// the new family is written, recalculation is asked for only if that write succeeds, and the type
// popup is marked to refill.
bool IProvider_PathObject::ChangeFamily(const WidgetEventMessage& event, bool& recalculate) {
    if (!event.access) return false;
    PaneParameters parameters(m_object);
    const TXString chosen = event.access->GetText(event.value);
    if (parameters.Get(SharedParam::kFamily).EqualNoCase(chosen)) return false;
    const auto types = GetFamilyTypesOfFamily(m_discipline, static_cast<int32_t>(chosen.ToInteger()));
    if (!types.empty() && parameters.Set(SharedParam::kFamilyType, TXString::FromInteger(types.front().Id)))
        recalculate = true;
    if (Popup* popup = GetCustomPopupWidget(m_widgets, "FamilyType")) popup->MarkForRefill();
    return true;
}

// walkNext wins over walkPrevious, and an event with neither ends the walk after the first object.
RVHandle IProvider_PathObject::NextInWalk(RVFC::RVObjects::RVObjectIterator& walk, const WidgetEventMessage& event) {
    if (event.walkNext) return walk.Next();
    if (event.walkPrevious) return walk.Previous();
    return nullptr;
}

}  // namespace Norvaskel
