// The materials pull-down and the dimension lists of the settings dialog.
// Materials are addressed by their position in the pull-down and sizes by
// their row, which is their position in the chosen material's list: two
// entries that share a text are still two.
#include "dialogs/settings/CMEPSettingsDialog_NewDimension.h"
#include "dialogs/settings/CMEPSettingsDialog_NewMaterial.h"
#include "dialogs/settings/CMepSettingsDialog.h"
#include "dialogs/settings/MaterialListRules.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKDialogs.h"
#include "sdk/SDKListJustify.h"
#include "settings/MaterialFolder.h"
#include "ui/dialogs/CstrDialog.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

// Columns of the two dimension lists after the nominal size.
constexpr int32_t kFirstValueColumn = 1;
constexpr int32_t kValueColumns = 4;

bool* UsageFlag(DimensionRecord& size, int32_t column) {
    switch (column) {
        case 1:
            return &size.UseAsWidth;
        case 2:
            return &size.UseAsHeight;
        case 3:
            return &size.UseInLists;
        case 4:
            return &size.UseForSizing;
        default:
            return nullptr;
    }
}

// The one selected row of a list; -1 for none or several.
int32_t SingleSelectedRow(const RVListBrowserCtrl& list) {
    return list.GetSelectedCount() == 1 ? list.GetFirstSelectedRow() : -1;
}

}  // namespace

void CMepSettingsDialog::FillMaterialChoices(const TXString& name) {
    m_materialChoices.DeleteAllItems();
    for (const MaterialRecord& material : m_materials)
        m_materialChoices.AddItem(
            material.Name == TXString(kPlaceholderMaterialName) ? DialogTexts::Global("choice_None") : material.Name);
    if (name.IsEmpty()) return;
    for (size_t i = 0; i < m_materials.size(); ++i)
        if (m_materials[i].Name.EqualNoCase(name)) {
            m_materialChoices.SelectIndex(static_cast<int32_t>(i));
            return;
        }
}

void CMepSettingsDialog::FillDimensionLists() {
    m_generalDimensions.DeleteAllRows();
    m_segmentDimensions.DeleteAllRows();
    const int32_t at = m_materialChoices.GetSelectedIndex();
    if (at < 0 || static_cast<size_t>(at) >= m_materials.size()) return;
    const MaterialRecord& material = m_materials[static_cast<size_t>(at)];
    for (const DimensionRecord& size : material.Dimensions) {
        const int32_t general = m_generalDimensions.AddRow(size.Nominal, 0);
        const bool flags[kValueColumns] = {size.UseAsWidth, size.UseAsHeight, size.UseInLists, size.UseForSizing};
        for (int32_t i = 0; i < kValueColumns; ++i)
            m_generalDimensions.GetCell(general, kFirstValueColumn + i)
                .SetIndexValue(flags[i] ? m_dimensionOnImage : m_dimensionOffImage);
        m_generalDimensions.GetCell(general, 0).SetJustification(RVListJustify::kRight);
        const int32_t segment = m_segmentDimensions.AddRow(size.Nominal, 0);
        m_segmentDimensions.GetCell(segment, 0).SetJustification(RVListJustify::kRight);
        const double lengths[kValueColumns] = {size.Outer, size.Inner, size.Thickness, size.MaxLength};
        for (int32_t i = 0; i < kValueColumns; ++i) {
            ListBrowserCell cell = m_segmentDimensions.GetCell(segment, kFirstValueColumn + i);
            cell.SetText(gSDK->LengthToText(lengths[i]));
            cell.SetJustification(RVListJustify::kRight);
        }
    }
    m_roughness.SetValue(material.Roughness, RVEditRealKind::kLength);
}

void CMepSettingsDialog::OnMaterialButton(int32_t itemId) {
    m_materialsChanged = true;
    const int32_t at = m_materialChoices.GetSelectedIndex();
    int32_t chosen = -1;  // the position to show afterwards
    if (itemId == kNewMaterial) {
        CMEPSettingsDialog_NewMaterial dialog(MaterialRecord{}, OtherMaterialNames(m_materials, -1));
        if (dialog.RunDialog({}) != 1) return;
        m_materials.push_back(dialog.GetMaterial());
        chosen = static_cast<int32_t>(m_materials.size()) - 1;
    } else if (MaterialRecord* material = CatalogueMaterialAt(m_materials, at); !material) {
        return;
    } else if (itemId == kEditMaterial) {
        CMEPSettingsDialog_NewMaterial dialog(*material, OtherMaterialNames(m_materials, at));
        if (dialog.RunDialog({}) != 1) return;
        *material = dialog.GetMaterial();
        chosen = at;
    } else if (itemId == kDuplicateMaterial) {
        // The first proposal is the material's own name, so the user is
        // always asked; a name that cannot name a file of its own is asked
        // for again.
        TXString name = material->Name;
        while (IsMaterialNameTaken(m_materials, name, -1) || !IsStorableMaterialName(name)) {
            CstrDialog ask(DialogTexts::Settings("dialog_NewMaterialTitle"), name);
            if (ask.RunDialog({}) != 1) return;
            name = ask.GetText();
        }
        MaterialRecord copy = *material;
        copy.Name = name;
        m_materials.push_back(copy);
        chosen = static_cast<int32_t>(m_materials.size()) - 1;
    } else if (itemId == kDeleteMaterial) {
        m_materials.erase(m_materials.begin() + at);
    }
    FillMaterialChoices({});
    if (chosen >= 0) m_materialChoices.SelectIndex(chosen);
    FillDimensionLists();
}

void CMepSettingsDialog::OnDimensionButton(int32_t itemId) {
    m_materialsChanged = true;
    MaterialRecord* material = CatalogueMaterialAt(m_materials, m_materialChoices.GetSelectedIndex());
    if (!material) return;
    std::vector<DimensionRecord>& sizes = material->Dimensions;
    const RVListBrowserCtrl& list =
        m_componentTabs.GetSelectedPaneIndex() == 1 ? m_segmentDimensions : m_generalDimensions;
    const int32_t row = SingleSelectedRow(list);
    const bool haveRow = row >= 0 && static_cast<size_t>(row) < sizes.size();
    if (itemId == kNewDimension) {
        CMEPSettingsDialog_NewDimension dialog;
        if (dialog.RunDialog({}) != 1) return;
        InsertDimensionByOuterSize(sizes, dialog.GetDimension());
    } else if (itemId == kEditDimension && haveRow) {
        CMEPSettingsDialog_NewDimension dialog;
        dialog.SetDimension(sizes[static_cast<size_t>(row)]);
        if (dialog.RunDialog({}) != 1) return;
        // An edit takes the size out and puts it back in its sorted place.
        sizes.erase(sizes.begin() + row);
        InsertDimensionByOuterSize(sizes, dialog.GetDimension());
    } else if (itemId == kDeleteDimension && haveRow) {
        sizes.erase(sizes.begin() + row);
    } else {
        return;
    }
    FillDimensionLists();
}

void CMepSettingsDialog::OnDimensionListEvent(RVListBrowserEventArgs& args) {
    int32_t kind = 0, row = -1, column = -1;
    // A double click comes after the click that moved the cell's image; both
    // take the state the cells show.
    if (!args.GetEventInfo(kind, row, column) ||
        (kind != RVListEvent::kCellClicked && kind != RVListEvent::kDoubleClick))
        return;
    MaterialRecord* material = CatalogueMaterialAt(m_materials, m_materialChoices.GetSelectedIndex());
    if (!material) return;
    std::vector<uint64_t> rows;
    m_generalDimensions.GetSelectedRows(rows);
    // The host has moved the clicked cell to its other image; every selected
    // row takes the state its own cell shows.
    for (const uint64_t selected : rows) {
        if (selected >= material->Dimensions.size()) continue;
        bool* flag = UsageFlag(material->Dimensions[selected], column);
        if (!flag) return;
        *flag =
            m_generalDimensions.GetCell(static_cast<int32_t>(selected), column).GetIndexValue() == m_dimensionOnImage;
        m_materialsChanged = true;
    }
}

}  // namespace RVFC::RVUI
