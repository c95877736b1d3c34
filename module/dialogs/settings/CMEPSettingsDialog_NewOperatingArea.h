/*
 * The dialog derives from RVDialog directly and its OnDefineDataExchange is empty, so values move
 * between m_area and the controls only through the explicit code in OnSetup and OnDefaultButton.
 * Each Item number is the id given to one control member. The four radio buttons sit in the type
 * group and choose the shape. The name, class, radius, angle, direction and active controls sit in
 * the values group below it.
 */
#pragma once
// Edits one operating area: its shape, name, class, radius, opening angle,
// direction and whether it is drawn. It edits a copy; the caller takes the
// result after OK.
#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVDialog.h"
#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVPullDownMenuCtrl.h"
#include "rvfc/ui/RVTextControls.h"
#include "settings/OperatingAreas.h"
#include "ui/dialogs/DialogLayout.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_NewOperatingArea : public RVDialog {
public:
    explicit CMEPSettingsDialog_NewOperatingArea(Norvaskel::OperatingArea area);

    // Valid after OK; before that it returns the area as given, because OnDefaultButton writes
    // nothing until the name check has passed.
    Norvaskel::OperatingArea GetOperatingArea() const { return m_area; }

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnDefineDataExchange() override {}
    void OnUpdateUI() override;
    void OnDefaultButton() override;

    enum Item : int32_t {
        kTypeGroup = 3,
        kNone = 4,
        kCircle = 5,
        kSector = 6,
        kDiamond = 7,
        kValuesGroup = 8,
        kName = 10,
        kClassLabel = 11,
        kClass = 12,
        kRadius = 14,
        kAngle = 16,
        kDirection = 18,
        kActive = 19,
    };

private:
    [[nodiscard]] int32_t SelectedShape() const;

    Norvaskel::OperatingArea m_area;

    RVGroupBoxCtrl m_typeGroup{kTypeGroup};
    RVRadioButtonCtrl m_none{kNone};
    RVRadioButtonCtrl m_circle{kCircle};
    RVRadioButtonCtrl m_sector{kSector};
    RVRadioButtonCtrl m_diamond{kDiamond};
    RVGroupBoxCtrl m_valuesGroup{kValuesGroup};
    Captioned<RVEditTextCtrl> m_name{kName};
    RVStaticTextCtrl m_classLabel{kClassLabel};
    RVChooseClassPopupCtrl m_class{kClass};
    Captioned<RVEditRealCtrl> m_radius{kRadius};
    Captioned<RVEditRealCtrl> m_angle{kAngle};
    Captioned<RVEditRealCtrl> m_direction{kDirection};
    RVCheckButtonCtrl m_active{kActive};
};

}  // namespace RVFC::RVUI
