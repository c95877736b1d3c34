#pragma once
// Lets the user choose which void mappings a run of provision for voids
// processes: rows selected in the list, or all of them with "SelectAll". The
// chosen mappings keep the order they were offered in. It changes nothing in
// the document.
#include <vector>

#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVListBrowserCtrl.h"
#include "ui/dialogs/EntryDialog.h"
#include "voids/VoidRecords.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_SelectVoidMappings : public EntryDialog<CMEPSettingsDialog_SelectVoidMappings> {
public:
    static constexpr int32_t kList = 5;
    static constexpr int32_t kSelectAll = 6;

    explicit CMEPSettingsDialog_SelectVoidMappings(std::vector<Norvaskel::VoidMappingRecord> mappings);

    // The chosen mappings; empty until OK.
    std::vector<Norvaskel::VoidMappingRecord> GetSelectedMappings() const { return m_chosen; }

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    void OnDefaultButton() override;

private:
    std::vector<Norvaskel::VoidMappingRecord> m_offered;
    std::vector<Norvaskel::VoidMappingRecord> m_chosen;
    RVListBrowserCtrl m_list{kList};
    RVCheckButtonCtrl m_selectAll{kSelectAll};
};

}  // namespace RVFC::RVUI
