#pragma once
// Edits one set of void settings, the document's or one void's own, in one
// undo step "Void Settings": the clearances per discipline column
// (mechanical, plumbing, electrical, other), the limits and the rounding
// step. OK refuses, with an alert and the dialog left open, a negative
// length or a minimum circular diameter above the maximum. The limits and
// "lock on accepting" are stored but nothing acts on them yet, and their
// captions say so.
#include <array>

#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVHandlerTableDialog.h"
#include "rvfc/ui/RVTextControls.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/RVUndoDialog.h"
#include "voids/VoidRecords.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_ManageVoidSettings : public RVUndoDialog {
public:
    static constexpr int32_t kAroundRectangular = 12;  // to 15, one per column
    static constexpr int32_t kAboveRectangular = 17;   // to 20
    static constexpr int32_t kAroundCircular = 22;     // to 25
    static constexpr int32_t kMinDistanceBetween = 33;
    static constexpr int32_t kCircMinDiam = 35;
    static constexpr int32_t kCircMaxDiam = 37;
    static constexpr int32_t kRoundingStep = 39;
    static constexpr int32_t kOffsetsGroup = 40;
    static constexpr int32_t kLimitsGroup = 41;
    static constexpr int32_t kLockOnAccepting = 42;

    // The void's own settings, the document's for null.
    explicit CMEPSettingsDialog_ManageVoidSettings(RVHandle target);

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnDefineDataExchange() override {}
    void OnDefaultButton() override;

private:
    LayoutTable Layout();

    RVHandle m_target;
    Norvaskel::VoidSettingsRecord m_settings;

    RVGroupBoxCtrl m_offsets{kOffsetsGroup};
    RVStaticTextCtrl m_corner{26};
    std::array<RVStaticTextCtrl, 4> m_headers{RVStaticTextCtrl{27}, RVStaticTextCtrl{28}, RVStaticTextCtrl{29},
                                              RVStaticTextCtrl{30}};
    std::array<RVStaticTextCtrl, 3> m_rowLabels{RVStaticTextCtrl{11}, RVStaticTextCtrl{16}, RVStaticTextCtrl{21}};
    // By row (around rectangular, above rectangular, around circular), then column.
    std::array<std::array<RVEditRealCtrl, 4>, 3> m_clearances{
        std::array<RVEditRealCtrl, 4>{RVEditRealCtrl{12}, RVEditRealCtrl{13}, RVEditRealCtrl{14}, RVEditRealCtrl{15}},
        std::array<RVEditRealCtrl, 4>{RVEditRealCtrl{17}, RVEditRealCtrl{18}, RVEditRealCtrl{19}, RVEditRealCtrl{20}},
        std::array<RVEditRealCtrl, 4>{RVEditRealCtrl{22}, RVEditRealCtrl{23}, RVEditRealCtrl{24}, RVEditRealCtrl{25}}};
    RVGroupBoxCtrl m_limits{kLimitsGroup};
    std::array<RVStaticTextCtrl, 4> m_limitLabels{RVStaticTextCtrl{32}, RVStaticTextCtrl{34}, RVStaticTextCtrl{36},
                                                  RVStaticTextCtrl{38}};
    std::array<RVEditRealCtrl, 4> m_limitEdits{RVEditRealCtrl{kMinDistanceBetween}, RVEditRealCtrl{kCircMinDiam},
                                               RVEditRealCtrl{kCircMaxDiam}, RVEditRealCtrl{kRoundingStep}};
    RVCheckButtonCtrl m_lockOnAccepting{kLockOnAccepting};
};

}  // namespace RVFC::RVUI
