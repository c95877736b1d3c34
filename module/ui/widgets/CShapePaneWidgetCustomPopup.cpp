/*
 * Shows a popup in an object-info pane whose choices, each a stored value and a shown text, are
 * built from the module's settings according to the choice kind. CreateWidget declares it as a
 * parameter widget or, when it has a caption and plainPopup is set, as a plain widget of the host
 * type. FillChoices rebuilds the list through BuildChoices only while m_refill is set, as after
 * SetMaterialName. It then loads the list into the host popup and reports whether the current
 * value is among the choices. OnWidgetChange copies the text between the widget and the object's
 * parameter.
 */
#include "ui/widgets/CShapePaneWidgetCustomPopup.h"

#include "core/geometry/GeometryHelpers.h"
#include "core/records/ComponentCodes.h"
#include "rvfc/RVCOMPtr.h"
#include "settings/CustomLevels.h"
#include "settings/ElectricalTables.h"
#include "settings/Families.h"
#include "settings/FamilyTypes.h"
#include "settings/IMEPMaterialSupport.h"
#include "settings/InsulationTypes.h"
#include "settings/MaterialRecord.h"
#include "ui/widgets/WidgetParameters.h"

namespace RVFC::PluginSupport {

using Norvaskel::Discipline;
namespace {

using RerureVidez::Objects::IMEPMaterialSupport;

TXString Global(const char* key) { return TXString::LoadLocalized("Global", key); }
// Stored values are the rows' integer keys written as text, so a key of 7 is stored as "7".
TXString Number(int64_t value) { return TXString::FromInteger(value); }

// Only these three disciplines look up materials; with any other discipline, the material and size
// kinds build nothing.
bool IsDiscipline(Discipline discipline) {
    return discipline == Norvaskel::Discipline::kPiping || discipline == Norvaskel::Discipline::kDucting ||
           discipline == Norvaskel::Discipline::kElectrical;
}

template <class Rows, class Key>
void AppendRows(CShapePaneWidgetCustomPopup::ChoiceList& choices, const Rows& rows, Key key) {
    // Appends one pair per row, the key as text and the row's Name, in row order after whatever
    // the choices already hold.
    for (const auto& row : rows) choices.emplace_back(Number(key(row)), row.Name);
}

}  // namespace

CShapePaneWidgetCustomPopup::CShapePaneWidgetCustomPopup(TXString parameter, TXString caption, Discipline discipline,
                                                         int32_t choiceKind, bool plainPopup)
    : m_plainPopup(plainPopup),
      m_parameter(std::move(parameter)),
      m_caption(std::move(caption)),
      m_discipline(discipline),
      m_choiceKind(choiceKind) {}

// Without a discipline, the popup takes the electrical one.
CShapePaneWidgetCustomPopup::CShapePaneWidgetCustomPopup(TXString parameter, TXString caption, int32_t choiceKind,
                                                         bool plainPopup)
    : CShapePaneWidgetCustomPopup(std::move(parameter), std::move(caption), Norvaskel::Discipline::kElectrical,
                                  choiceKind, plainPopup) {}

CShapePaneWidgetCustomPopup::CShapePaneWidgetCustomPopup(TXString parameter, TXString caption, int32_t choiceKind,
                                                         Discipline discipline, bool widthSizes, bool plainPopup)
    : CShapePaneWidgetCustomPopup(std::move(parameter), std::move(caption), discipline, choiceKind, plainPopup) {
    // Sets which flag filters the sizes: UseAsWidth when widthSizes is set, otherwise UseAsHeight.
    m_widthSizes = widthSizes;
}

void CShapePaneWidgetCustomPopup::SetMaterialName(const TXString& name) {
    m_materialName = name;
    // A new material changes the size choices, so the next FillChoices rebuilds them.
    m_refill = true;
}

// Only records the family, which the family-types kind reads at its next rebuild; it does not set
// m_refill.
void CShapePaneWidgetCustomPopup::SetFamilyIndex(int32_t family) { m_family = family; }

CWidgetsEditProvider::CWidget CShapePaneWidgetCustomPopup::CreateWidget(CWidgetsEditProvider& editor,
                                                                        int16_t indentLevel) {
    // Whether the widget has a caption is decided here; with no caption, it is declared from the
    // parameter alone.
    m_hasCaption = !m_caption.IsEmpty();
    CWidgetsEditProvider::CWidget widget;
    if (!m_hasCaption)
        widget = editor.AddParamWidget(GetWidgetID(), m_parameter);
    else if (m_plainPopup)
        widget = editor.AddWidget(GetWidgetID(), m_hostWidgetType, m_caption);
    else
        widget = editor.AddParamWidget(GetWidgetID(), m_parameter, m_caption);
    widget.SetIndentLevel(indentLevel);
    return widget;
}

bool CShapePaneWidgetCustomPopup::BuildChoices(ChoiceList& choices) const {
    using namespace Norvaskel;
    // Every kind starts from an empty list. The result says whether the list may replace the
    // stored choices, not whether any choices were found.
    choices.clear();
    switch (m_choiceKind) {
        case kFamilies:
            choices = ListFamilyChoices(m_discipline);
            return true;
        case kFamilyTypes:
            AppendRows(choices, GetFamilyTypesOfFamily(m_discipline, m_family), [](const auto& t) { return t.Id; });
            // A family without types still gets the single choice "-1", so this kind never leaves
            // the popup empty.
            if (choices.empty()) choices.emplace_back("-1", Global("FamilyType_Undefined"));
            return true;
        case kLoadClassifications:
            AppendRows(choices, LoadLoadClassifications(), [](const auto& row) { return row.Index; });
            return true;
        case kDistributionSystems:
            AppendRows(choices, LoadDistributionSystems(), [](const auto& row) { return row.Index; });
            return true;
        case kReferenceLevels:
            // Kinds that allow no choice put "-1" first, ahead of the loaded rows.
            choices.emplace_back("-1", Global("choice_None"));
            AppendRows(choices, LoadCustomLevels(), [](const auto& level) { return level.Index; });
            return true;
        case kLegShapes:
            choices = {{"-1", Global("choice_None")},
                       {"0", Global("choice_Round")},
                       {"1", Global("param_Rectangular")},
                       {"2", Global("choice_Oval")}};
            return true;
        case kInsulations:
            choices.emplace_back("-1", Global("choice_None"));
            AppendRows(choices, LoadInsulations(m_discipline), [](const auto& type) { return type.ID; });
            return true;
        case kLinings:
            choices.emplace_back("-1", Global("choice_None"));
            AppendRows(choices, LoadLinings(m_discipline), [](const auto& type) { return type.ID; });
            return true;
        case kMaterials:
        case kSizes: {
            // Returning false here makes FillChoices keep the choices it already holds.
            if (!IsDiscipline(m_discipline)) return false;
            const RVCOMPtr<IMEPMaterialSupport> support(IMEPMaterialSupport::kID);
            const auto materials = support ? support->GetMaterials(ToCode(m_discipline)) : nullptr;
            if (!materials) return false;
            if (m_choiceKind == kMaterials) {
                for (const MaterialRecord& material : *materials) choices.emplace_back(material.Name, material.Name);
                return true;
            }
            // Sizes need a material; until one is set, the previous list is kept.
            if (m_materialName.IsEmpty()) return false;
            const MaterialRecord* material = FindMaterialByName(materials.get(), m_materialName);
            // An unknown material gives an empty list, which still replaces the previous one.
            if (!material) return true;
            for (const DimensionRecord& size : material->Dimensions)
                if (size.UseInLists && (m_widthSizes ? size.UseAsWidth : size.UseAsHeight))
                    choices.emplace_back(size.Nominal, size.Nominal);
            return true;
        }
        default:
            // An unknown kind gives an empty list that replaces the stored one.
            return true;
    }
}

bool CShapePaneWidgetCustomPopup::FillChoices(IWidgetsProvider* widgets, TXString& value) {
    // Returning true here means the value stands as it is.
    if (m_hostWidgetType != RVWidgetType::kPopup || !m_refill) return true;
    // The flag is cleared before the rebuild, so a failed build or a missing host record is not
    // retried until m_refill is set again.
    m_refill = false;
    ChoiceList rebuilt;
    if (BuildChoices(rebuilt)) m_choices = std::move(rebuilt);

    IWidgetRecord* record = widgets ? widgets->GetWidgetByID(GetWidgetID()) : nullptr;
    IWidgetData* data = record ? record->GetData() : nullptr;
    IWidgetDataPopup* popup = data ? data->AsPopup() : nullptr;
    if (!popup) return false;
    popup->ClearChoices();
    // An empty list leaves the popup cleared and the value untouched, and this counts as found.
    if (m_choices.empty()) return true;

    bool found = false;
    for (const auto& [stored, shown] : m_choices) {
        // Stored values are compared without regard to case, and every choice is still added after
        // a match.
        found = found || stored.EqualNoCase(value);
        popup->AddChoice(stored, shown);
    }
    // A value not in the list is replaced by the first stored value. For example, "12" checked
    // against "-1" and "3" becomes "-1", and false is returned.
    if (!found) value = m_choices.front().first;
    return found;
}

bool CShapePaneWidgetCustomPopup::OnWidgetChange(const WidgetChangeMessage& change) {
    // Only changes to this widget that come with an accessor are handled.
    if (change.widgetID != GetWidgetID() || !change.access) return false;
    // From object to widget, the parameter is only read; in the other direction, the widget's text
    // is written to the parameter first.
    WidgetParameters parameters(change);
    // A value the object refuses leaves the widget showing what it holds.
    if (change.objectToWidget || !parameters.SetFieldText(m_parameter, change.access->GetText(change.value)))
        change.access->SetText(change.value, parameters.GetFieldText(m_parameter));
    // Returns false even for its own widget, so the container goes on offering the change to the
    // widgets after it.
    return false;
}

}  // namespace RVFC::PluginSupport
