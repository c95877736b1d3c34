#pragma once
// The manage-voids dialog: the document's voids in a list (status edited in
// the list, the selected void highlighted, comments, delete, exchange file),
// the mappings and void definitions (the mapping tab), and the current
// user's name and company with the void settings.
//
// The whole run is one undo step "Void Settings": deleting a void, a status
// change, the settings and comments change the document at once and are
// undone by Cancel; definitions, mappings, name and company are stored by OK
// only.
//
// A void row is tied to its void by its "#" cell; a definition row by its
// row value (the definition's position), so a selection finds the right
// definition whichever discipline containers are closed.
#include <cstdint>
#include <vector>

#include "RVColor.h"
#include "core/host/HostPreferenceGuard.h"
#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVListBrowserCtrl.h"
#include "rvfc/ui/RVTextControls.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/EntryDialog.h"
#include "ui/dialogs/RVUndoDialog.h"
#include "voids/VoidDefinitionRecord.h"
#include "voids/VoidProperties.h"
#include "voids/VoidRecords.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_ManageVoids : public EntryDialog<CMEPSettingsDialog_ManageVoids, RVUndoDialog> {
public:
    CMEPSettingsDialog_ManageVoids();

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    void OnDefaultButton() override;
    // The highlighted void stays highlighted no longer than the dialog.
    void OnClose() override;

    static void BuildEventHandlers(CDialogEventHandlerTable<CMEPSettingsDialog_ManageVoids>& table);

    enum Item : int32_t {
        kTabs = 3,
        kVoidsPane = 4,
        kVoidList = 6,
        kDefinitionTree = 7,
        kAddDefinition = 8,
        kEditDefinition = 9,
        kDuplicateDefinition = 10,
        kRemoveDefinition = 11,
        kDeleteVoid = 12,
        kVoidSettings = 13,
        kMappingGroup = 14,
        kVoidsGroup = 15,
        kComments = 16,
        kFocus = 20,
        kExport = 21,
        kImport = 22,
        kMappingPane = 23,
        kOwnerName = 25,
        kCompany = 27,
        kSettingsPane = 28,
        kCommentGroup = 29,
        kFiltersGroup = 30,
        kMappingList = 32,
        kRemoveMapping = 34,
        kAddMapping = 35,
    };
    // Columns of the void list and of the definition tree.
    enum VoidColumn : int32_t { kNumberColumn = 0, kStatusColumn = 2, kReferencedColumn = 3 };
    static constexpr int32_t kRoleColumn = 1;

    const std::vector<Norvaskel::VoidDefinitionRecord>& GetDefinitions() const { return m_definitions; }
    const std::vector<Norvaskel::VoidMappingRecord>& GetMappings() const { return m_mappings; }

protected:
    virtual void OnListEvent(int32_t itemId, RVListBrowserEventArgs& args);
    virtual void OnButton(int32_t itemId);
    virtual void OnMappingButton(int32_t itemId);

private:
    LayoutTable Layout();
    void SetUpVoidList();
    void SetUpMappingLists();

    void ReloadVoids();
    void FillVoidList();
    void FillMappingList(const TXString& name);
    void FillDefinitionTree();
    void RefreshSelectedComment();
    void ColourRow(int32_t row, int32_t status);
    // Position in the voids of the selected row's "#" cell; -1 for none.
    [[nodiscard]] int64_t GetSelectedVoidIndex() const;
    // Position in the definitions of the first selected tree row; -1 for
    // none or a discipline row.
    [[nodiscard]] int64_t GetSelectedDefinitionIndex() const;
    // The selected row: the selected one with the highest index; -1 for none.
    [[nodiscard]] static int32_t SelectedRow(const RVListBrowserCtrl& list);

    void OnVoidListEvent(int32_t kind, int32_t column);
    void OnTreeEvent(int32_t kind, int32_t row, int32_t column);
    void ChangeSelectedStatus(int32_t status);
    void DeleteSelectedVoid();
    void RunSettings();
    void AddMapping();
    void EditDefinition(int64_t index);
    void DuplicateDefinition(int64_t index);

    int64_t m_rejectedImage = -1;
    int64_t m_acceptedImage = -1;
    int64_t m_pendingImage = -1;
    int64_t m_notReferencedImage = -1;
    int64_t m_referencedImage = -1;

    RVTabCtrl m_tabs{kTabs};
    RVTabPaneCtrl m_voidsPane{kVoidsPane};
    RVTabPaneCtrl m_mappingPane{kMappingPane};
    RVGroupBoxCtrl m_voidsGroup{kVoidsGroup};
    RVListBrowserCtrl m_voidList{kVoidList};
    RVImageButtonCtrl m_comments{kComments};
    RVImageButtonCtrl m_deleteVoid{kDeleteVoid};
    RVGroupBoxCtrl m_mappingGroup{kMappingGroup};
    RVGroupBoxCtrl m_filtersGroup{kFiltersGroup};
    RVListBrowserCtrl m_mappingList{kMappingList};
    RVListBrowserCtrl m_definitionTree{kDefinitionTree};
    RVImageButtonCtrl m_addMapping{kAddMapping};
    RVImageButtonCtrl m_addDefinition{kAddDefinition};
    RVImageButtonCtrl m_editDefinition{kEditDefinition};
    RVImageButtonCtrl m_duplicateDefinition{kDuplicateDefinition};
    RVImageButtonCtrl m_removeDefinition{kRemoveDefinition};
    RVImageButtonCtrl m_removeMapping{kRemoveMapping};
    RVPushButtonCtrl m_voidSettings{kVoidSettings};
    RVCheckButtonCtrl m_focus{kFocus};
    RVImageButtonCtrl m_export{kExport};
    RVImageButtonCtrl m_import{kImport};
    RVTabPaneCtrl m_settingsPane{kSettingsPane};
    RVGroupBoxCtrl m_commentGroup{kCommentGroup};
    Captioned<RVEditTextCtrl> m_ownerName{kOwnerName};
    Captioned<RVEditTextCtrl> m_company{kCompany};

    std::vector<Norvaskel::VoidProperties> m_voids;
    std::vector<Norvaskel::VoidDefinitionRecord> m_definitions;
    std::vector<Norvaskel::VoidMappingRecord> m_mappings;
    Norvaskel::HostPreferenceGuard m_preferenceGuard;
    Norvaskel::VoidOwnerRecord m_currentOwner;
    std::vector<Norvaskel::VoidOwnerRecord> m_owners;

    int64_t m_useNoneChoice = -1;
    int64_t m_useHostChoice = -1;
    int64_t m_useColliderChoice = -1;
};

}  // namespace RVFC::RVUI
