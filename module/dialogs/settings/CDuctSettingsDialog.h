#pragma once
// The ducting settings dialog: the common settings frame for ducting, plus
// the size texts labels print around a duct size, the diameter symbol, the
// largest width-to-height ratio, the air's density and viscosity, and the
// units tab of flow, velocity and pressure drop. It edits the frame's duct
// settings and remembers its window under "Norvaskel/DuctSettings".
#include "dialogs/settings/CMepSettingsDialog.h"
#include "dialogs/settings/SettingsUnitsTab.h"
#include "dialogs/settings/SizeTextsGroup.h"
#include "rvfc/ui/RVHandlerTableDialog.h"
#include "ui/dialogs/DialogLayout.h"

class CDuctSettingsDialog
    : public RVFC::RVUI::RVHandlerTableDialog<CDuctSettingsDialog, RVFC::RVUI::CMepSettingsDialog> {
public:
    enum Item : int32_t {
        kDiameterSymbol = 125,
        kAirDensityCaption = 128,
        kAirDensity = 129,
        kAirViscosity = 131,
        kRectPrefixCaption = 132,
        kRectPrefix = 133,
        kRectSeparatorCaption = 134,
        kRectSeparator = 135,
        kRectSuffixCaption = 136,
        kRectSuffix = 137,
        kRoundPrefixCaption = 138,
        kRoundPrefix = 139,
        kRoundSuffixCaption = 140,
        kRoundSuffix = 141,
        kMaxRatio = 146,
        kLabelGroup = 147,
        kReportingGroup = 152,
    };

    CDuctSettingsDialog();

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnDefineDataExchange() override;
    void OnDefaultButton() override;
    void OnPullDownChanged(int32_t itemId, RVFC::RVUI::RVDialogEventArgs& args) override;

    static void BuildEventHandlers(RVFC::RVUI::CDialogEventHandlerTable<CDuctSettingsDialog>& table);

private:
    // Its captions and fields take the ids from kRectPrefixCaption to kRoundSuffix.
    static_assert(kRoundSuffix == kRectPrefixCaption + 9);
    RVFC::RVUI::SizeTextsGroup m_sizeTexts{kLabelGroup, kRectPrefixCaption};
    RVFC::RVUI::RVGroupBoxCtrl m_reportingGroup{kReportingGroup};
    RVFC::RVUI::RVCheckButtonCtrl m_diameterSymbol{kDiameterSymbol};
    RVFC::RVUI::Captioned<RVFC::RVUI::RVEditRealCtrl> m_airDensity{kAirDensity};
    RVFC::RVUI::Captioned<RVFC::RVUI::RVEditRealCtrl> m_airViscosity{kAirViscosity};
    RVFC::RVUI::Captioned<RVFC::RVUI::RVEditRealCtrl> m_maxRatio{kMaxRatio};
    RVFC::RVUI::SettingsUnitsTab m_units{RVFC::RVUI::kDuctUnitsTabIds};
};
