/*
 * Lists the active document's layers, optionally only those of one type, with a tick column preset
 * from m_tickedLayers, and on OK rebuilds that vector from the list. The host walks the layers and
 * calls AddLayerRow for each, with the dialog passed through the context pointer.
 */
#include "ui/dialogs/CSelectLayersDialog.h"

#include <algorithm>

#include "rvfc/HostStrings.h"
#include "rvfc/RVLayerObj.h"
#include "rvfc/SDKLayer.h"
#include "ui/dialogs/DialogTexts.h"
#include "ui/dialogs/ListColumns.h"
#include "ui/dialogs/ListDialogLayout.h"

namespace RVFC::RVUI {

using namespace Norvaskel;
using RVFC::RVObjects::RVLayerObj;

CSelectLayersDialog::CSelectLayersDialog(int32_t layerTypeFilter) : m_layerTypeFilter(layerTypeFilter) {
    SetSavedSettingsCategory(DialogTexts::SettingsCategory("/SelectLayers"));
}

bool CSelectLayersDialog::CreateDialogLayout() {
    const TXString title = LoadHostString("Rerurevidez/Strings/4073 Visibilities Dialog.rvstrings", "3");
    return CreateListDialogLayout(*this, m_list, title, 30, 15);
}

void CSelectLayersDialog::OnSetup() {
    RVDialog::OnSetup();
    if (RVListBrowserCtrl* list = GetListBrowserByID(kList)) {
        list->SetOption(934, 0);
        list->SetOption(1093, 1);
        list->SetOption(939, 1);
        list->SetOption(1091, 1);
        list->SetOption(1075, 0);
        list->SetOption(1266, 1);
        AddShownColumn(*list);
        list->AddColumn(DialogTexts::Global("param_Name"), "LBCOL2", 150);
    }
    // Runs even when the list is missing; each AddLayerRow call then returns without adding a row.
    gSDK->ForEachLayer(&CSelectLayersDialog::AddLayerRow, this);
}

void CSelectLayersDialog::AddLayerRow(RVHandle layer, void* context) {
    auto* dialog = static_cast<CSelectLayersDialog*>(context);
    RVListBrowserCtrl* list = dialog ? dialog->GetListBrowserByID(kList) : nullptr;
    if (!list) return;
    const RVLayerObj layerObj(layer);
    if (dialog->m_layerTypeFilter != kAllLayers && dialog->m_layerTypeFilter != layerObj.GetLayerType()) return;

    // A layer is ticked when its internal index appears anywhere in m_tickedLayers; the order
    // there does not matter.
    const auto& ticked = dialog->m_tickedLayers;
    AddShownRow(*list, layerObj.GetName(),
                std::find(ticked.begin(), ticked.end(), layerObj.GetInternalIndex()) != ticked.end());
}

void CSelectLayersDialog::OnDefaultButton() {
    // Rebuilt from the list's row names, not from the indices passed in, so a preset layer that
    // the filter kept out of the list drops out of the result; without the list the result is
    // empty.
    m_tickedLayers.clear();
    if (RVListBrowserCtrl* list = GetListBrowserByID(kList)) {
        for (const TXString& name : ShownRowNames(*list)) {
            // A row whose name no longer names a layer gives nothing, never index 0.
            const RVLayerObj layer(name);
            if (layer) m_tickedLayers.push_back(layer.GetInternalIndex());
        }
    }
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
