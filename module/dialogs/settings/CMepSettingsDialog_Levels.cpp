// The reference levels of the electrical settings: list 81, its buttons and
// the preview 77. Levels are written into the document at once, inside the
// dialog's undo step, so Cancel takes them back.
#include "dialogs/settings/CMEPSettingsDialog_NewLevel.h"
#include "dialogs/settings/CMepSettingsDialog.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKListJustify.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

const CustomLevel* CMepSettingsDialog::SelectedLevel() const {
    const int32_t row = m_levelList.GetFirstSelectedRow();
    if (row < 0 || row >= m_levelList.GetRowCount() || static_cast<size_t>(row) >= m_levels.size()) return nullptr;
    return &m_levels[static_cast<size_t>(row)];
}

void CMepSettingsDialog::FillLevelList() {
    m_levelList.DeleteAllRows();
    m_levels = LoadCustomLevels();
    for (const CustomLevel& level : m_levels) {
        const int32_t row = m_levelList.AddRow(level.Name, level.Index);
        if (row < 0) continue;
        ListBrowserCell offset = m_levelList.GetCell(row, 1);
        offset.SetText(gSDK->LengthToText(level.Offset));
        offset.SetJustification(RVListJustify::kRight);
    }
    // The preview paints from its own copy, taken here and nowhere else.
    m_levelsPreview.Reload();
    m_levelsPreview.SetHighlightedLevel(-1);
    m_levelsPreview.Refresh();
}

void CMepSettingsDialog::SetUpLevelPreview() {
    RVSymbolPreview preview;
    preview.width = 400;
    preview.height = 200;
    gSDK->SetSymbolPreviewControl(GetHostDialogID(), kLevelsPreview, {}, preview);
}

void CMepSettingsDialog::OnLevelButton(int32_t itemId) {
    if (itemId == kNewLevel) {
        CMEPSettingsDialog_NewLevel dialog{CustomLevel()};
        if (dialog.RunDialog({}) != RVDialogEvent::kOK) return;
        CustomLevel level = dialog.GetLevel();
        AddCustomLevel(level);
        m_changedLevelIndexes.push_back(level.Index);
        FillLevelList();
        return;
    }
    const CustomLevel* selected = SelectedLevel();
    if (!selected) return;
    CustomLevel level = *selected;
    if (itemId == kEditLevel) {
        CMEPSettingsDialog_NewLevel dialog(level);
        if (dialog.RunDialog({}) != RVDialogEvent::kOK) return;
        level = dialog.GetLevel();
        level.Update();
    } else if (itemId == kRemoveLevel) {
        // Emptied, not deleted: the other levels keep their indexes.
        level.Clear();
    } else {
        return;
    }
    m_changedLevelIndexes.push_back(level.Index);
    FillLevelList();
}

void CMepSettingsDialog::OnLevelListEvent() {
    const CustomLevel* selected = SelectedLevel();
    m_levelsPreview.SetHighlightedLevel(selected ? selected->Index : -1);
    m_levelsPreview.Refresh();
}

}  // namespace RVFC::RVUI
