#pragma once
// Defines or edits one void definition type: its name, its discipline and
// the objects it selects (walls, or parametric objects of one type,
// optionally only those whose field holds a value). It works on a copy and
// writes nothing to the document; the caller takes the definition after OK.
//
// Pull-downs 5 (object) and 7 (field) show "Custom" at index 0, a separator
// at 1 and their choices from 2 on; "Custom" reads the edit field beside
// them. An object served by a void-type provider takes the provider's
// discipline, and the discipline buttons are locked meanwhile.
#include <cstdint>
#include <vector>

#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVPullDownMenuCtrl.h"
#include "rvfc/ui/RVTextControls.h"
#include "ui/NamedGuid.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/EntryDialog.h"
#include "voids/VoidDefinitionRecord.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_ManageVoidDefinition : public EntryDialog<CMEPSettingsDialog_ManageVoidDefinition> {
public:
    // A value and the text a pull-down shows for it.
    struct ChoiceEntry {
        TXString name;
        TXString display;
    };

    CMEPSettingsDialog_ManageVoidDefinition(Norvaskel::VoidDefinitionRecord definition,
                                            std::vector<Norvaskel::VoidDefinitionRecord> allDefinitions);

    // The edited definition; meaningful after a run that answered 1.
    Norvaskel::VoidDefinitionRecord GetDefinition() const { return m_definition; }

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    void OnDefaultButton() override;

    static void BuildEventHandlers(CDialogEventHandlerTable<CMEPSettingsDialog_ManageVoidDefinition>& table);

    enum Item : int32_t {
        kObjectChoice = 5,
        kFilterGroup = 6,
        kFieldChoice = 7,
        kCustomField = 8,
        kRecordGroup = 9,
        kCustomObject = 10,
        kRecordName = 11,
        kValue = 13,
        kIfcEntity = 14,
        kFieldLabel = 15,
        kCustomFieldLabel = 16,
        kArchitectural = 17,
        kStructural = 18,
        kMechanical = 19,
        kPlumbing = 20,
        kElectrical = 21,
        kOther = 22,
        kDisciplineGroup = 23,
        kName = 25,
        kByObject = 26,
        kByScript = 27,
        kScriptName = 29,
    };
    // The first choice of pull-downs 5 and 7 stands at this index.
    static constexpr int32_t kFirstChoice = 2;

    // The discipline button of a void discipline code (Other for any code
    // without its own), and back; 0 for an item that is none of them.
    static int32_t ButtonOfDiscipline(int32_t discipline);
    static int32_t DisciplineOfButton(int32_t item);

protected:
    virtual void OnObjectChosen(int32_t itemId);

private:
    LayoutTable Layout();
    void FillChoices(int32_t itemId);
    void FillObjectChoices();
    void FillFieldChoices();
    void FillIfcEntities();
    // The object or field as chosen: the edit field's text for "Custom",
    // else the chosen entry's name; `noneIsEmpty` reads no choice as empty.
    [[nodiscard]] TXString ChosenObject(bool noneIsEmpty) const;
    [[nodiscard]] TXString ChosenField(bool noneIsEmpty) const;
    [[nodiscard]] bool IsIfcTypeFilter() const;
    void CheckDiscipline(int32_t discipline);

    Norvaskel::VoidDefinitionRecord m_definition;
    std::vector<Norvaskel::VoidDefinitionRecord> m_otherDefinitions;
    std::vector<ChoiceEntry> m_objectChoices;
    std::vector<ChoiceEntry> m_fieldChoices;
    std::vector<Norvaskel::NamedGuid> m_voidTypeObjects;

    Captioned<RVEditTextCtrl> m_name{kName};
    RVGroupBoxCtrl m_disciplineGroup{kDisciplineGroup};
    RVRadioButtonCtrl m_architectural{kArchitectural};
    RVRadioButtonCtrl m_structural{kStructural};
    RVRadioButtonCtrl m_mechanical{kMechanical};
    RVRadioButtonCtrl m_other{kOther};
    RVRadioButtonCtrl m_plumbing{kPlumbing};
    RVRadioButtonCtrl m_electrical{kElectrical};
    RVRadioGroupBoxCtrl m_byObject{kByObject};
    RVPullDownMenuCtrl m_objectChoice{kObjectChoice};
    RVEditTextCtrl m_customObject{kCustomObject};
    RVCheckGroupBoxCtrl m_filterGroup{kFilterGroup};
    RVStaticTextCtrl m_fieldLabel{kFieldLabel};
    RVPullDownMenuCtrl m_fieldChoice{kFieldChoice};
    RVStaticTextCtrl m_customFieldLabel{kCustomFieldLabel};
    RVEditTextCtrl m_customField{kCustomField};
    Captioned<RVEditTextCtrl> m_value{kValue};
    RVPullDownMenuCtrl m_ifcEntity{kIfcEntity};
    RVRadioGroupBoxCtrl m_byScript{kByScript};
    Captioned<RVEditTextCtrl> m_scriptName{kScriptName};
    RVCheckGroupBoxCtrl m_recordGroup{kRecordGroup};
    RVEditTextCtrl m_recordName{kRecordName};
};

}  // namespace RVFC::RVUI
