#pragma once
// Lets the user tick layers of the active document in a two-column list (a
// tick column and the layer name). The ticked layers go in and come out as
// internal indices; the list follows the host's layer order.
#include <vector>

#include "rvfc/ui/RVListBrowserCtrl.h"
#include "ui/dialogs/EntryDialog.h"

namespace RVFC::RVUI {

class CSelectLayersDialog : public EntryDialog<CSelectLayersDialog> {
public:
    // Filter kAllLayers lists every layer; any other value only the layers of
    // that type.
    explicit CSelectLayersDialog(int32_t layerTypeFilter);

    void SetSelectedLayers(const std::vector<int32_t>& layers) { m_tickedLayers = layers; }
    std::vector<int32_t> GetSelectedLayers() const { return m_tickedLayers; }

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnDefaultButton() override;

    static constexpr int32_t kAllLayers = 4;
    static constexpr int32_t kList = 3;
    // Index values of the tick column's choices.
    static constexpr int32_t kTicked = 0;
    static constexpr int32_t kNotTicked = 1;

private:
    static void AddLayerRow(RVHandle layer, void* context);

    RVListBrowserCtrl m_list{kList};
    std::vector<int32_t> m_tickedLayers;
    int32_t m_layerTypeFilter;
};

}  // namespace RVFC::RVUI
