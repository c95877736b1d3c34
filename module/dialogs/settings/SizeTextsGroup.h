#pragma once
// The texts labels print around a rectangular size (prefix, separator,
// suffix) and a round one (prefix, suffix): a group of captions and fields on
// the general tab that the ducting and electrical settings dialogs share,
// bound to the settings' fields of those names.
#include <array>
#include <cstdint>

#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVTextControls.h"
#include "settings/MEPSettings.h"
#include "ui/dialogs/DialogLayout.h"

namespace RVFC::RVUI {

class SizeTextsGroup {
public:
    // The group's item id, and the first of the ten its captions and fields
    // take in turn (caption, field, caption, ...).
    SizeTextsGroup(int32_t groupId, int32_t firstId);

    // The group first in `pane`, its captions one below the other.
    void AddLayout(LayoutTable& rows, RVTabPaneCtrl& pane);
    void Bind(RVControlsContainer& dialog, Norvaskel::MEPSettings& settings) const;

    RVGroupBoxCtrl& Group() { return m_group; }
    RVStaticTextCtrl& LastCaption() { return m_captions.back(); }

private:
    RVGroupBoxCtrl m_group;
    std::array<RVStaticTextCtrl, 5> m_captions;
    std::array<RVEditTextCtrl, 5> m_fields;
};

}  // namespace RVFC::RVUI
