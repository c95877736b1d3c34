#include "voids/dialogs/CMEPSettingsDialog_ManageVoidDefinition.h"

#include <algorithm>
#include <utility>

#include "core/host/IfcData.h"
#include "core/host/RecordOperations.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "ui/dialogs/DialogTexts.h"
#include "voids/INRSK_VoidTypeDefinition.h"
#include "voids/VoidRecords.h"
#include "voids/VoidTypeProviders.h"
#include "voids/dialogs/VoidMappingRules.h"

namespace RVFC::RVUI {

using namespace Norvaskel;
using Dialog = CMEPSettingsDialog_ManageVoidDefinition;

namespace {

constexpr const char* kVoidObjectName = "NK_Void";
constexpr const char* kWallName = "Wall";
constexpr const char* kIfcEntityObject = "IFCEntity";
constexpr const char* kIfcTypeField = "ifctypestring";

TXString Voids(const char* key) { return TXString::LoadLocalized("ProvisionForVoids", key); }
TXString Global(const char* key) { return TXString::LoadLocalized("Global", key); }

bool CompareChoiceDisplayNoCase(const Dialog::ChoiceEntry& a, const Dialog::ChoiceEntry& b) {
    return a.display.LessNoCase(b.display);
}

// The name of the entry a pull-down shows at `index`; empty for "Custom",
// the separator and no choice.
TXString EntryAt(const std::vector<Dialog::ChoiceEntry>& entries, int32_t index) {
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
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].name.EqualNoCase(stored)) {
            menu.SelectIndex(static_cast<int32_t>(i) + Dialog::kFirstChoice);
            return;
        }
    }
}

}  // namespace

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
    ListVoidTypeObjects(m_voidTypeObjects);
}

void CMEPSettingsDialog_ManageVoidDefinition::BuildEventHandlers(CDialogEventHandlerTable<Dialog>& table) {
    table[kObjectChoice].controlHandler = [](Dialog* dialog, int32_t itemId, RVDialogEventArgs&) {
        dialog->OnObjectChosen(itemId);
    };
}

bool CMEPSettingsDialog_ManageVoidDefinition::CreateDialogLayout() {
    if (!CreateDialog(Voids("DefineFilter"), DialogTexts::Ok(), DialogTexts::Cancel(), true, false, false))
        return false;
    SetDefaultButtonHelpText(DialogTexts::OkHelp());
    SetCancelButtonHelpText(DialogTexts::CancelHelp());
    if (!CreateControls()) return false;
    PlaceControls();
    return true;
}

bool CMEPSettingsDialog_ManageVoidDefinition::CreateControls() {
    const VoidDefinitionRecord& d = m_definition;
    return m_nameLabel.Create(this, Global("param_Description"), 30) && m_name.Create(this, d.name, 30, 1) &&
           m_byObject.Create(this, "By Object", true) && m_byScript.Create(this, "By Script", true) &&
           m_scriptLabel.Create(this, Global("param_Name"), 30) && m_scriptName.Create(this, d.scriptName, 30, 1) &&
           m_objectChoice.Create(this, 30) && m_fieldChoice.Create(this, 30) &&
           m_customObject.Create(this, d.objectName, 30, 1) &&
           m_filterGroup.Create(this, Voids("FilterByParam"), true) && m_customField.Create(this, d.fieldName, 30, 1) &&
           m_recordGroup.Create(this, "By custom record", true) && m_recordName.Create(this, d.recordName, 20, 1) &&
           m_fieldLabel.Create(this, Voids("Field"), 30) && m_customFieldLabel.Create(this, {}, 30) &&
           m_valueLabel.Create(this, Voids("Value"), 30) && m_value.Create(this, d.value, 30, 1) &&
           m_ifcEntity.Create(this, 30) && m_architectural.Create(this, Voids("Discipline_Architectural")) &&
           m_structural.Create(this, Voids("Discipline_Structural")) &&
           m_mechanical.Create(this, Voids("Discipline_Mechanical")) &&
           m_plumbing.Create(this, Voids("Discipline_Plumbing")) &&
           m_electrical.Create(this, Voids("Discipline_Electrical")) &&
           m_other.Create(this, Voids("Discipline_Other")) &&
           m_disciplineGroup.Create(this, Global("param_Discipline"), true);
}

void CMEPSettingsDialog_ManageVoidDefinition::PlaceControls() {
    PlaceFirst(m_nameLabel);
    PlaceRight(m_nameLabel, m_name, 0, 0);
    PlaceBelow(m_nameLabel, m_disciplineGroup, 0, 0);
    m_disciplineGroup.PlaceFirst(m_architectural);
    PlaceRight(m_architectural, m_structural, 0, 0);
    PlaceRight(m_structural, m_mechanical, 0, 0);
    PlaceRight(m_mechanical, m_other, 0, 0);
    PlaceBelow(m_mechanical, m_plumbing, 0, 0);
    PlaceBelow(m_plumbing, m_electrical, 0, 0);
    PlaceBelow(m_disciplineGroup, m_byObject, 0, 0);
    m_byObject.PlaceFirst(m_objectChoice);
    PlaceRight(m_objectChoice, m_customObject, 0, 0);
    PlaceBelow(m_objectChoice, m_filterGroup, 0, 0);
    m_filterGroup.PlaceFirst(m_fieldLabel);
    PlaceRight(m_fieldLabel, m_fieldChoice, 0, 0);
    PlaceBelow(m_fieldLabel, m_customFieldLabel, 0, 0);
    PlaceRight(m_customFieldLabel, m_customField, 0, 0);
    PlaceBelow(m_customFieldLabel, m_valueLabel, 0, 0);
    PlaceRight(m_valueLabel, m_value, 0, 0);
    PlaceBelow(m_value, m_ifcEntity, 0, 0);
    PlaceBelow(m_byObject, m_byScript, 0, 0);
    m_byScript.PlaceFirst(m_scriptLabel);
    PlaceRight(m_scriptLabel, m_scriptName, 0, 0);
}

void CMEPSettingsDialog_ManageVoidDefinition::OnSetup() {
    RVDialog::OnSetup();
    FillChoices(kObjectChoice);
    FillChoices(kFieldChoice);
    FillChoices(kIfcEntity);
    CheckDiscipline(m_definition.discipline);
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
        if (!name.EqualNoCase(kVoidObjectName)) m_objectChoices.push_back({name, display});
    m_objectChoices.push_back({kWallName, Voids("Object_Wall")});
    std::stable_sort(m_objectChoices.begin(), m_objectChoices.end(), CompareChoiceDisplayNoCase);
    ShowChoices(m_objectChoice, m_objectChoices, m_definition.objectName);
}

void CMEPSettingsDialog_ManageVoidDefinition::FillFieldChoices() {
    m_fieldChoices.clear();
    const int32_t index = m_objectChoice.GetSelectedIndex();
    TXString object;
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
    if (object.EqualNoCase(kIfcEntityObject)) m_fieldChoices = {{kIfcTypeField, kIfcTypeField}};
    std::stable_sort(m_fieldChoices.begin(), m_fieldChoices.end(), CompareChoiceDisplayNoCase);
    ShowChoices(m_fieldChoice, m_fieldChoices, m_definition.fieldName);
}

void CMEPSettingsDialog_ManageVoidDefinition::FillIfcEntities() {
    m_ifcEntity.DeleteAllItems();
    for (const TXString& entity : ListIfcEntityNames()) m_ifcEntity.AddItem(entity);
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
    if (index == 0 || (index < 0 && !noneIsEmpty)) return m_customObject.GetText();
    return EntryAt(m_objectChoices, index);
}

TXString CMEPSettingsDialog_ManageVoidDefinition::ChosenField(bool noneIsEmpty) const {
    const int32_t index = m_fieldChoice.GetSelectedIndex();
    if (index == 0 || (index < 0 && !noneIsEmpty)) return m_customField.GetText();
    return EntryAt(m_fieldChoices, index);
}

bool CMEPSettingsDialog_ManageVoidDefinition::IsIfcTypeFilter() const {
    return ChosenObject(true).EqualNoCase(kIfcEntityObject) && ChosenField(true).EqualNoCase(kIfcTypeField);
}

void CMEPSettingsDialog_ManageVoidDefinition::OnUpdateUI() {
    const bool customObject = m_objectChoice.GetSelectedIndex() == 0;
    m_customObject.Enable(customObject);
    m_customObject.Show(customObject);
    const bool customField = m_fieldChoice.GetSelectedIndex() == 0;
    m_customField.Enable(customField);
    m_customField.Show(customField);
    const bool ifc = IsIfcTypeFilter();
    m_ifcEntity.Show(ifc);
    m_value.Show(!ifc);

    const TXString object = ChosenObject(false);
    const auto type = std::find_if(m_voidTypeObjects.begin(), m_voidTypeObjects.end(),
                                   [&](const NamedGuid& t) { return t.name.EqualNoCase(object); });
    bool locked = false;
    if (type != m_voidTypeObjects.end()) {
        const RVCOMPtr<RerureVidez::Extension::INRSK_VoidTypeDefinition> provider(type->guid);
        if (provider) {
            const int32_t discipline = provider->GetDisciplineByName(object);
            if (discipline >= kVoidPlumbing && discipline <= kVoidStructural) CheckDiscipline(discipline);
            locked = true;
        }
    }
    for (RVRadioButtonCtrl* button :
         {&m_architectural, &m_structural, &m_mechanical, &m_other, &m_plumbing, &m_electrical})
        button->Enable(!locked);
    RVDialog::OnUpdateUI();
}

void CMEPSettingsDialog_ManageVoidDefinition::OnDefaultButton() {
    VoidDefinitionRecord& d = m_definition;
    d.scriptName = m_scriptName.GetText();
    const TXString newName = m_name.GetText();
    d.value = IsIfcTypeFilter() ? m_ifcEntity.GetSelectedText() : m_value.GetText();
    d.objectName = ChosenObject(false);
    d.fieldName = ChosenField(false);
    // Only the offered "Wall" (its name as written) selects walls.
    d.objectType = d.objectName == TXString(kWallName) ? RVObjectType::kWall : RVObjectType::kParametric;
    d.discipline = kVoidOther;
    for (const RVRadioButtonCtrl* button :
         {&m_architectural, &m_structural, &m_mechanical, &m_other, &m_plumbing, &m_electrical})
        if (button->GetState()) d.discipline = static_cast<int16_t>(DisciplineOfButton(button->GetControlID()));
    d.byScript = m_byObject.GetState() ? 0 : 1;
    if (IsDuplicateDefinitionName(d.name, newName, m_otherDefinitions)) {
        gSDK->ShowInformationAlert(Voids("DuplicateEntry"), {}, 0, {}, {}, {});
        return;
    }
    d.name = newName;
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
