/*
 * Edits a copy of one void definition. OnSetup fills three pull-downs: objects (record formats
 * other than the void kind, plus "Wall"), the chosen object's fields, and IFC entity names.
 * Choosing an object refills the fields. OnUpdateUI shows the custom edit fields only for
 * "Custom", swaps the value field for the IFC entity pull-down when the object is IFCEntity and
 * the field is ifctypestring, and, for an object served by a void-type provider, takes the
 * provider's discipline and locks the discipline buttons. OnDefaultButton writes the controls back
 * and refuses a name another definition already uses.
 */
#include "voids/dialogs/CMEPSettingsDialog_ManageVoidDefinition.h"

#include <algorithm>
#include <utility>

#include "core/host/IfcData.h"
#include "core/host/RecordOperations.h"
#include "core/kinds/Voids.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"
#include "voids/INRSK_VoidTypeDefinition.h"
#include "voids/VoidRecords.h"
#include "voids/VoidTypeProviders.h"
#include "voids/dialogs/VoidMappingRules.h"

namespace RVFC::RVUI {

using namespace Norvaskel;
using Dialog = CMEPSettingsDialog_ManageVoidDefinition;

namespace {

// This "Wall" entry is not a record format; it is the only choice that makes the definition select
// walls.
constexpr const char* kWallName = "Wall";
// Together with the next name, this switches the value entry from free text to the IFC entity
// pull-down.
constexpr const char* kIfcEntityObject = "IFCEntity";
constexpr const char* kIfcTypeField = "ifctypestring";

TXString Voids(const char* key) { return TXString::LoadLocalized("ProvisionForVoids", key); }
using Norvaskel::DialogTexts::Global;

// Case-insensitive order on the shown text. The stable_sort callers keep equal texts in their
// listed order.
bool CompareChoiceDisplayNoCase(const Dialog::ChoiceEntry& a, const Dialog::ChoiceEntry& b) {
    return a.display.LessNoCase(b.display);
}

// The name of the entry a pull-down shows at `index`; empty for "Custom",
// the separator and no choice.
TXString EntryAt(const std::vector<Dialog::ChoiceEntry>& entries, int32_t index) {
    // Index 0 is "Custom" and 1 the separator, so for example index 4 gives entries[2]. Anything
    // past the end also gives an empty name.
    if (index < Dialog::kFirstChoice) return {};
    const auto at = static_cast<size_t>(index - Dialog::kFirstChoice);
    return at < entries.size() ? entries[at].name : TXString();
}

// "Custom", the separator, then the entries; the one named `stored` chosen.
void ShowChoices(RVPullDownMenuCtrl& menu, const std::vector<Dialog::ChoiceEntry>& entries, const TXString& stored) {
    menu.DeleteAllItems();
    menu.AddItem(Global("param_Custom"));
    for (const Dialog::ChoiceEntry& entry : entries) menu.AddItem(entry.display);
    menu.AddItem("-", 1);
    // Names are matched without case. When none matches, this function selects nothing.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].name.EqualNoCase(stored)) {
            menu.SelectIndex(static_cast<int32_t>(i) + Dialog::kFirstChoice);
            return;
        }
    }
}

}  // namespace

// Any code without its own button, kVoidOther included, maps to the Other button.
int32_t CMEPSettingsDialog_ManageVoidDefinition::ButtonOfDiscipline(int32_t discipline) {
    switch (discipline) {
        case kVoidPlumbing:
            return kPlumbing;
        case kVoidMechanical:
            return kMechanical;
        case kVoidElectrical:
            return kElectrical;
        case kVoidArchitectural:
            return kArchitectural;
        case kVoidStructural:
            return kStructural;
        default:
            return kOther;
    }
}

// Tries each of the five disciplines in turn. Any other item, including the Other button, gives
// kVoidOther.
int32_t CMEPSettingsDialog_ManageVoidDefinition::DisciplineOfButton(int32_t item) {
    for (const int32_t discipline :
         {kVoidPlumbing, kVoidMechanical, kVoidElectrical, kVoidArchitectural, kVoidStructural})
        if (ButtonOfDiscipline(discipline) == item) return discipline;
    return kVoidOther;
}

CMEPSettingsDialog_ManageVoidDefinition::CMEPSettingsDialog_ManageVoidDefinition(
    VoidDefinitionRecord definition, std::vector<VoidDefinitionRecord> allDefinitions)
    : m_definition(std::move(definition)), m_otherDefinitions(std::move(allDefinitions)) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "ManageVoidDefinitionTypes");
    // OnUpdateUI uses these, listed once here, to find a provider for the chosen object.
    ListVoidTypeObjects(m_voidTypeObjects);
}

void CMEPSettingsDialog_ManageVoidDefinition::BuildEventHandlers(CDialogEventHandlerTable<Dialog>& table) {
    // Only the object pull-down has a handler, because choosing an object changes which fields can
    // be listed.
    CallOnControl<&Dialog::OnObjectChosen>(table, kObjectChoice);
}

bool CMEPSettingsDialog_ManageVoidDefinition::CreateDialogLayout() {
    if (!CreateOkCancelDialog(*this, Voids("DefineFilter"), true, false)) return false;
    return BuildLayout(*this, Layout());
}

LayoutTable CMEPSettingsDialog_ManageVoidDefinition::Layout() {
    const VoidDefinitionRecord& d = m_definition;
    const auto caption = [](RVStaticTextCtrl& control, const TXString& text) {
        return LayoutRow{.control = &control, .text = text, .width = 30};
    };
    const auto text = [](RVEditTextCtrl& control, const TXString& value, int16_t width = 30) {
        return LayoutRow{.control = &control, .text = value, .width = width, .height = 1};
    };
    const auto pullDown = [](RVPullDownMenuCtrl& control) { return LayoutRow{.control = &control, .width = 30}; };
    const auto radio = [](RVRadioButtonCtrl& control, LayoutPlace place, const char* key) {
        return LayoutRow{.control = &control, .place = place, .text = Voids(key)};
    };
    LayoutTable rows;
    AddForm(rows, First(), {{caption(m_name.caption, Global("param_Description")), text(m_name, d.name)}});
    rows.insert(rows.end(),
                {
                    // The discipline: three in a row, plumbing and electrical under mechanical.
                    {.control = &m_disciplineGroup, .place = Below(m_name.caption), .text = Global("param_Discipline")},
                    radio(m_architectural, FirstIn(m_disciplineGroup), "Discipline_Architectural"),
                    radio(m_structural, RightOf(m_architectural), "Discipline_Structural"),
                    radio(m_mechanical, RightOf(m_structural), "Discipline_Mechanical"),
                    radio(m_other, RightOf(m_mechanical), "Discipline_Other"),
                    radio(m_plumbing, Below(m_mechanical), "Discipline_Plumbing"),
                    radio(m_electrical, Below(m_plumbing), "Discipline_Electrical"),

                    // By object: its kind and the parameter filter.
                    {.control = &m_byObject, .place = Below(m_disciplineGroup), .text = "By Object"},
                });
    AddForm(rows, FirstIn(m_byObject), {{pullDown(m_objectChoice), text(m_customObject, d.objectName)}});
    rows.push_back({.control = &m_filterGroup, .place = Below(m_objectChoice), .text = Voids("FilterByParam")});
    AddForm(rows, FirstIn(m_filterGroup),
            {{caption(m_fieldLabel, Voids("Field")), pullDown(m_fieldChoice)},
             {caption(m_customFieldLabel, {}), text(m_customField, d.fieldName)},
             {caption(m_value.caption, Voids("Value")), text(m_value, d.value)}});
    // The IFC entity pull-down sits where the value field is; OnUpdateUI shows only one of the
    // two.
    rows.push_back(pullDown(m_ifcEntity));
    rows.back().place = Below(m_value);

    // By script.
    rows.push_back({.control = &m_byScript, .place = Below(m_byObject), .text = "By Script"});
    AddForm(rows, FirstIn(m_byScript),
            {{caption(m_scriptName.caption, Global("param_Name")), text(m_scriptName, d.scriptName)}});
    // The custom record is kept with the definition but not offered.
    AddPart(rows, {{.control = &m_recordGroup, .text = "By custom record"}, text(m_recordName, d.recordName, 20)},
            false);
    return rows;
}

void CMEPSettingsDialog_ManageVoidDefinition::OnSetup() {
    RVDialog::OnSetup();
    // Objects are filled first because FillFieldChoices reads the object pull-down's selection.
    FillChoices(kObjectChoice);
    FillChoices(kFieldChoice);
    FillChoices(kIfcEntity);
    CheckDiscipline(m_definition.discipline);
    // A stored byScript of 0 checks By Object and 1 checks By Script; any other value leaves both
    // unchecked.
    m_byObject.SetState(m_definition.byScript == 0);
    m_byScript.SetState(m_definition.byScript == 1);
}

void CMEPSettingsDialog_ManageVoidDefinition::CheckDiscipline(int32_t discipline) {
    const int32_t chosen = ButtonOfDiscipline(discipline);
    for (RVRadioButtonCtrl* button :
         {&m_architectural, &m_structural, &m_mechanical, &m_other, &m_plumbing, &m_electrical})
        button->SetState(button->GetControlID() == chosen);
}

void CMEPSettingsDialog_ManageVoidDefinition::FillChoices(int32_t itemId) {
    switch (itemId) {
        case kObjectChoice:
            FillObjectChoices();
            break;
        case kFieldChoice:
            FillFieldChoices();
            break;
        case kIfcEntity:
            FillIfcEntities();
            break;
        default:
            break;
    }
}

void CMEPSettingsDialog_ManageVoidDefinition::FillObjectChoices() {
    m_objectChoices.clear();
    for (const auto& [name, display] : ListRecordFormats(false, true, true))
        if (!name.EqualNoCase(Kinds::Void::kName)) m_objectChoices.push_back({name, display});
    m_objectChoices.push_back({kWallName, Voids("Object_Wall")});
    std::stable_sort(m_objectChoices.begin(), m_objectChoices.end(), CompareChoiceDisplayNoCase);
    ShowChoices(m_objectChoice, m_objectChoices, m_definition.objectName);
}

void CMEPSettingsDialog_ManageVoidDefinition::FillFieldChoices() {
    m_fieldChoices.clear();
    const int32_t index = m_objectChoice.GetSelectedIndex();
    TXString object;
    // For a listed object, its fields are offered only when the name finds an object that is a
    // record format; otherwise the list stays empty.
    if (index >= kFirstChoice) {
        object = EntryAt(m_objectChoices, index);
        const RVHandle found = gSDK->FindObjectByName(object);
        if (found && gSDK->GetObjectTypeCode(found) == RVObjectType::kRecordFormat) {
            const RVObjects::RVRecordFormatObj format(found);
            for (int32_t field = 0; field < format.GetFieldCount(); ++field) {
                const TXString name = format.GetFieldName(field);
                // Hidden parameters ("__Version") are never offered.
                if (name.str().find("__") != std::string::npos) continue;
                m_fieldChoices.push_back({name, name});
            }
        }
    } else if (index == 0) {
        object = m_customObject.GetText();
    }
    // For the IFC entity object, the list becomes just the type field, whatever the format
    // offered.
    if (object.EqualNoCase(kIfcEntityObject)) m_fieldChoices = {{kIfcTypeField, kIfcTypeField}};
    std::stable_sort(m_fieldChoices.begin(), m_fieldChoices.end(), CompareChoiceDisplayNoCase);
    ShowChoices(m_fieldChoice, m_fieldChoices, m_definition.fieldName);
}

void CMEPSettingsDialog_ManageVoidDefinition::FillIfcEntities() {
    m_ifcEntity.DeleteAllItems();
    for (const TXString& entity : ListIfcEntityNames()) m_ifcEntity.AddItem(entity);
    // An exact match is tried first, then a case-insensitive scan. The scan does not stop, so the
    // last matching item ends up selected.
    if (!m_ifcEntity.SelectItem(m_definition.value)) {
        for (int32_t i = 0; i < m_ifcEntity.GetItemCount(); ++i)
            if (m_ifcEntity.GetItemText(i).EqualNoCase(m_definition.value)) m_ifcEntity.SelectIndex(i);
    }
}

void CMEPSettingsDialog_ManageVoidDefinition::OnObjectChosen(int32_t itemId) {
    if (itemId == kObjectChoice) FillChoices(kFieldChoice);
}

TXString CMEPSettingsDialog_ManageVoidDefinition::ChosenObject(bool noneIsEmpty) const {
    const int32_t index = m_objectChoice.GetSelectedIndex();
    // Index 0 always reads the custom text. With no choice (-1) the custom text is read too,
    // unless noneIsEmpty is set, in which case EntryAt gives an empty name. The separator (1) also
    // gives an empty name.
    if (index == 0 || (index < 0 && !noneIsEmpty)) return m_customObject.GetText();
    return EntryAt(m_objectChoices, index);
}

TXString CMEPSettingsDialog_ManageVoidDefinition::ChosenField(bool noneIsEmpty) const {
    const int32_t index = m_fieldChoice.GetSelectedIndex();
    if (index == 0 || (index < 0 && !noneIsEmpty)) return m_customField.GetText();
    return EntryAt(m_fieldChoices, index);
}

bool CMEPSettingsDialog_ManageVoidDefinition::IsIfcTypeFilter() const {
    // No choice counts as empty here, so leftover custom text alone never turns the IFC filter on.
    return ChosenObject(true).EqualNoCase(kIfcEntityObject) && ChosenField(true).EqualNoCase(kIfcTypeField);
}

void CMEPSettingsDialog_ManageVoidDefinition::OnUpdateUI() {
    // Each custom edit field is enabled and shown only while its pull-down stands on "Custom".
    const bool customObject = m_objectChoice.GetSelectedIndex() == 0;
    m_customObject.Enable(customObject);
    m_customObject.Show(customObject);
    const bool customField = m_fieldChoice.GetSelectedIndex() == 0;
    m_customField.Enable(customField);
    m_customField.Show(customField);
    const bool ifc = IsIfcTypeFilter();
    m_ifcEntity.Show(ifc);
    m_value.Show(!ifc);

    // Here no choice falls back to the custom text, so a typed object name can also match a
    // provider.
    const TXString object = ChosenObject(false);
    const auto type = std::find_if(m_voidTypeObjects.begin(), m_voidTypeObjects.end(),
                                   [&](const NamedGuid& t) { return t.name.EqualNoCase(object); });
    bool locked = false;
    if (type != m_voidTypeObjects.end()) {
        const RVCOMPtr<RerureVidez::Extension::INRSK_VoidTypeDefinition> provider(type->guid);
        // When no provider can be obtained from the guid, the discipline buttons stay free.
        if (provider) {
            const int32_t discipline = provider->GetDisciplineByName(object);
            // Only codes from kVoidPlumbing to kVoidStructural are applied, but the buttons lock
            // as soon as a provider exists.
            if (discipline >= kVoidPlumbing && discipline <= kVoidStructural) CheckDiscipline(discipline);
            locked = true;
        }
    }
    for (RVRadioButtonCtrl* button :
         {&m_architectural, &m_structural, &m_mechanical, &m_other, &m_plumbing, &m_electrical})
        button->Enable(!locked);
    RVDialog::OnUpdateUI();
}

// Every field except the name is written to the copy before the duplicate check. After the alert
// the dialog stays open, holding those values and the old name.
void CMEPSettingsDialog_ManageVoidDefinition::OnDefaultButton() {
    VoidDefinitionRecord& d = m_definition;
    d.scriptName = m_scriptName.GetText();
    const TXString newName = m_name.GetText();
    // While the IFC filter is active, the value comes from the entity pull-down instead of the
    // text field.
    d.value = IsIfcTypeFilter() ? m_ifcEntity.GetSelectedText() : m_value.GetText();
    d.objectName = ChosenObject(false);
    d.fieldName = ChosenField(false);
    // Only the offered "Wall" (its name as written) selects walls.
    d.objectType = d.objectName == TXString(kWallName) ? RVObjectType::kWall : RVObjectType::kParametric;
    // Starts as Other; if several buttons were checked, the last in this order wins.
    d.discipline = kVoidOther;
    for (const RVRadioButtonCtrl* button :
         {&m_architectural, &m_structural, &m_mechanical, &m_other, &m_plumbing, &m_electrical})
        if (button->GetState()) d.discipline = static_cast<int16_t>(DisciplineOfButton(button->GetControlID()));
    // Any state other than By Object checked stores By Script.
    d.byScript = m_byObject.GetState() ? 0 : 1;
    if (IsDuplicateDefinitionName(d.name, newName, m_otherDefinitions)) {
        gSDK->ShowInformationAlert(Voids("DuplicateEntry"), {}, 0, {}, {}, {});
        return;
    }
    // The new name is taken only after the duplicate check passes, and only then does the dialog
    // close with OK.
    d.name = newName;
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
