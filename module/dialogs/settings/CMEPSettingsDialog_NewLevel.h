#pragma once
// Asks for the name and height of one reference level, new or edited. The
// level's index travels with it unchanged, so the caller updates the same
// level; the caller writes the result into the document.
#include <cstdint>

#include "rvfc/ui/RVHandlerTableDialog.h"
#include "rvfc/ui/RVTextControls.h"
#include "settings/CustomLevels.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_NewLevel : public RVHandlerTableDialog<CMEPSettingsDialog_NewLevel> {
public:
    explicit CMEPSettingsDialog_NewLevel(Norvaskel::CustomLevel level);

    // Valid after OK.
    Norvaskel::CustomLevel GetLevel() const { return m_level; }

    bool CreateDialogLayout() override;
    void OnDefineDataExchange() override {}
    // An empty name is refused; a name of blanks and any height, negative
    // included, are taken.
    void OnDefaultButton() override;

    enum Item : int32_t {
        kNameLabel = 3,
        kName = 4,
        kHeightLabel = 5,
        kHeight = 6,
    };

private:
    Norvaskel::CustomLevel m_level;

    RVStaticTextCtrl m_nameLabel{kNameLabel};
    RVEditTextCtrl m_name{kName};
    RVStaticTextCtrl m_heightLabel{kHeightLabel};
    RVEditRealCtrl m_height{kHeight};
};

}  // namespace RVFC::RVUI
