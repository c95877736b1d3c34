#pragma once
// Asks for the name and roughness of one material of a discipline's
// catalogue, new or edited; its sizes travel with it unchanged. The caller
// puts the result into its material list.
//
// The name becomes the name of the material's file, so a name no file of the
// catalogue folder can carry, or one another material of the list already
// has (with any case: one file would hold both), is refused here rather than
// lost when the catalogue is saved.
#include <cstdint>
#include <vector>

#include "rvfc/ui/RVTextControls.h"
#include "settings/MaterialRecord.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/EntryDialog.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_NewMaterial : public EntryDialog<CMEPSettingsDialog_NewMaterial> {
public:
    // `namesInUse`: the names of the list's other materials.
    explicit CMEPSettingsDialog_NewMaterial(Norvaskel::MaterialRecord material, std::vector<TXString> namesInUse = {});

    // Valid after OK.
    Norvaskel::MaterialRecord GetMaterial() const { return m_material; }

    bool CreateDialogLayout() override;
    void OnDefaultButton() override;

    enum Item : int32_t {
        kName = 4,
        kRoughness = 6,
    };

private:
    Norvaskel::MaterialRecord m_material;
    std::vector<TXString> m_namesInUse;

    Captioned<RVEditTextCtrl> m_name{kName};
    Captioned<RVEditRealCtrl> m_roughness{kRoughness};
};

}  // namespace RVFC::RVUI
