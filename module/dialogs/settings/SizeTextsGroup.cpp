/*
 * Lays out and binds the five size texts that labels print. Each text is a caption and edit-field
 * pair whose item ids alternate upward from `firstId`. For example, with `firstId` 100 the
 * captions are 100, 102 … 108 and the fields are 101, 103 … 109. `AddLayout` appends rows for the
 * group box, captions and fields to the dialog's layout table. `Bind` ties each field's id to the
 * matching `TXString` in the settings. The caption keys, the fields and the settings texts are
 * matched only by position.
 */
#include "dialogs/settings/SizeTextsGroup.h"

#include "core/kinds/Annotation.h"
#include "ui/dialogs/DialogSizes.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

namespace {

// These keys must stay in the same order as the `texts` array in `Bind`, or a caption would name
// another field.
constexpr const char* kCaptionKeys[] = {"dialog_ST_RectDuctSizePrefix", "dialog_ST_RectDuctSizeSeparator",
                                        "dialog_ST_RectDuctSizeSuffix", "dialog_ST_RoundDuctSizePrefix",
                                        "dialog_ST_RoundDuctSizeSuffix"};

}  // namespace

SizeTextsGroup::SizeTextsGroup(int32_t groupId, int32_t firstId)
    : m_group(groupId),
      m_captions{RVStaticTextCtrl{firstId}, RVStaticTextCtrl{firstId + 2}, RVStaticTextCtrl{firstId + 4},
                 RVStaticTextCtrl{firstId + 6}, RVStaticTextCtrl{firstId + 8}},
      m_fields{RVEditTextCtrl{firstId + 1}, RVEditTextCtrl{firstId + 3}, RVEditTextCtrl{firstId + 5},
               RVEditTextCtrl{firstId + 7}, RVEditTextCtrl{firstId + 9}} {}

void SizeTextsGroup::AddLayout(LayoutTable& rows, RVTabPaneCtrl& pane) {
    using Norvaskel::DialogSizes::kCaptionWidth;
    using Norvaskel::DialogSizes::kFieldWidth;
    // The group box goes first in the pane and takes the label kind's name as its title.
    rows.push_back({.control = &m_group, .place = FirstIn(pane), .text = Norvaskel::Kinds::MEPLabel::kName});
    for (size_t i = 0; i < m_captions.size(); ++i) {
        // The first caption is placed first in the box, and each later caption goes below the one
        // before it.
        rows.push_back({.control = &m_captions[i],
                        .place = i == 0 ? FirstIn(m_group) : Below(m_captions[i - 1]),
                        .text = Norvaskel::DialogTexts::Settings(kCaptionKeys[i]),
                        .width = kCaptionWidth});
        // Each field sits to the right of its own caption and is one line high.
        rows.push_back({.control = &m_fields[i], .place = RightOf(m_captions[i]), .width = kFieldWidth, .height = 1});
    }
}

void SizeTextsGroup::Bind(RVControlsContainer& dialog, Norvaskel::MEPSettings& settings) const {
    TXString* const texts[] = {&settings.RectDuctSizePrefix, &settings.RectDuctSizeSeparator,
                               &settings.RectDuctSizeSuffix, &settings.RoundDuctSizePrefix,
                               &settings.RoundDuctSizeSuffix};
    // Each field's id is bound to the address of its settings text, which is chosen by the same
    // index as its caption key.
    for (size_t i = 0; i < m_fields.size(); ++i) dialog.AddTextBinding(m_fields[i].GetControlID(), texts[i]);
}

}  // namespace RVFC::RVUI
