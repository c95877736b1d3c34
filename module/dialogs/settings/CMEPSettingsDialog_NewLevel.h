#pragma once
// Asks for the name and height of one reference level, new or edited. The
// level's index travels with it unchanged, so the caller updates the same
// level; the caller writes the result into the document.
#include <cstdint>

#include "rvfc/ui/RVTextControls.h"
#include "settings/CustomLevels.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/EntryDialog.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_NewLevel : public EntryDialog<CMEPSettingsDialog_NewLevel> {
public:
    explicit CMEPSettingsDialog_NewLevel(Norvaskel::CustomLevel level);

    // Valid after OK.
    Norvaskel::CustomLevel GetLevel() const { return m_level; }

    bool CreateDialogLayout() override;
    // An empty name is refused; a name of blanks and any height, negative
    // included, are taken.
    void OnDefaultButton() override;

    enum Item : int32_t {
        kName = 4,
        kHeight = 6,
    };

private:
    Norvaskel::CustomLevel m_level;

    Captioned<RVEditTextCtrl> m_name{kName};
    Captioned<RVEditRealCtrl> m_height{kHeight};
};

}  // namespace RVFC::RVUI
