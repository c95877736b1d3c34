#include "voids/dialogs/CMEPSettingsDialog_ManageVoidSettings.h"

#include "rvfc/SDKLayer.h"
#include "sdk/SDKDialogs.h"
#include "sdk/SDKUndo.h"
#include "ui/dialogs/DialogTexts.h"
#include "voids/VoidSettingsChecks.h"
#include "voids/VoidStorage.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

constexpr int16_t kLabelWidth = 30;
constexpr int16_t kHeaderWidth = 20;
constexpr int16_t kEditWidth = 15;

TXString Text(const char* key) { return TXString::LoadLocalized("ProvisionForVoids", key); }

// The caption of a setting nothing acts on yet.
TXString NotYetUsed(const char* key) { return Text(key) + " " + Text("Setting_NotYetUsed"); }

}  // namespace

CMEPSettingsDialog_ManageVoidSettings::CMEPSettingsDialog_ManageVoidSettings(RVHandle target)
    : RVUndoDialog(RVUndoEvent::kCommand, "Void Settings"), m_target(target) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "VoidSettings");
    m_settings = LoadVoidSettings(m_target);
    m_undoScope.RecordBeforeModify(GetVoidSettingsStore());
}

bool CMEPSettingsDialog_ManageVoidSettings::CreateDialogLayout() {
    if (!CreateDialog(Text("menu_title"), DialogTexts::Ok(), DialogTexts::Cancel(), false, false, false)) return false;
    SetDefaultButtonHelpText(DialogTexts::OkHelp());
    SetCancelButtonHelpText(DialogTexts::CancelHelp());

    const char* headers[] = {"Discipline_Mechanical", "Discipline_Plumbing", "Discipline_Electrical",
                             "Discipline_Other"};
    const char* rows[] = {"AroundRectangular", "AboveRectangular", "AroundCircular"};
    const std::array<double, 4>* values[] = {&m_settings.aroundRectangular, &m_settings.aboveRectangular,
                                             &m_settings.aroundCircular};
    if (!m_offsets.Create(this, Text("Offsets"), true) || !m_corner.Create(this, "              ", kLabelWidth))
        return false;
    for (size_t c = 0; c < 4; ++c)
        if (!m_headers[c].Create(this, Text(headers[c]), kHeaderWidth)) return false;
    for (size_t r = 0; r < 3; ++r) {
        if (!m_rowLabels[r].Create(this, Text(rows[r]), kLabelWidth)) return false;
        for (size_t c = 0; c < 4; ++c)
            if (!m_clearances[r][c].Create(this, (*values[r])[c], kEditWidth, RVEditRealKind::kLength)) return false;
    }
    if (!m_limits.Create(this, Text("Limits"), true)) return false;
    const TXString limitCaptions[] = {NotYetUsed("MinDistanceBetween"), NotYetUsed("CircMinDiam"),
                                      NotYetUsed("CircMaxDiam"), Text("RoundingStep")};
    const double limits[] = {m_settings.minDistanceBetween, m_settings.circMinDiam, m_settings.circMaxDiam,
                             m_settings.roundingStep};
    for (size_t i = 0; i < 4; ++i)
        if (!m_limitLabels[i].Create(this, limitCaptions[i], kLabelWidth) ||
            !m_limitEdits[i].Create(this, limits[i], kEditWidth, RVEditRealKind::kLength))
            return false;
    if (!m_lockOnAccepting.Create(this, NotYetUsed("LockOnAccepting"))) return false;

    PlaceFirst(m_offsets);
    m_offsets.PlaceFirst(m_corner);
    PlaceRight(m_corner, m_headers[0], 0, 0);
    for (size_t c = 1; c < 4; ++c) PlaceRight(m_headers[c - 1], m_headers[c], 0, 0);
    PlaceBelow(m_corner, m_rowLabels[0], 0, 0);
    for (size_t r = 1; r < 3; ++r) PlaceBelow(m_rowLabels[r - 1], m_rowLabels[r], 0, 0);
    for (size_t c = 0; c < 4; ++c) {
        PlaceBelow(m_headers[c], m_clearances[0][c], 0, 0);
        for (size_t r = 1; r < 3; ++r) PlaceBelow(m_clearances[r - 1][c], m_clearances[r][c], 0, 0);
    }
    PlaceBelow(m_offsets, m_limits, 0, 0);
    m_limits.PlaceFirst(m_limitLabels[0]);
    for (size_t i = 1; i < 4; ++i) PlaceBelow(m_limitLabels[i - 1], m_limitLabels[i], 0, 0);
    for (size_t i = 0; i < 4; ++i) PlaceRight(m_limitLabels[i], m_limitEdits[i], 0, 0);
    // The check box the layout leaves out is shown under the limits.
    PlaceBelow(m_limits, m_lockOnAccepting, 0, 0);
    return true;
}

void CMEPSettingsDialog_ManageVoidSettings::OnSetup() {
    RVDialog::OnSetup();
    m_lockOnAccepting.SetState(m_settings.lockOnAccepting);
}

void CMEPSettingsDialog_ManageVoidSettings::OnDefaultButton() {
    VoidSettingsRecord edited = m_settings;
    std::array<double, 4>* rows[] = {&edited.aroundRectangular, &edited.aboveRectangular, &edited.aroundCircular};
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 4; ++c) (*rows[r])[c] = m_clearances[r][c].GetValue(RVEditRealKind::kLength);
    edited.minDistanceBetween = m_limitEdits[0].GetValue(RVEditRealKind::kLength);
    edited.circMinDiam = m_limitEdits[1].GetValue(RVEditRealKind::kLength);
    edited.circMaxDiam = m_limitEdits[2].GetValue(RVEditRealKind::kLength);
    edited.roundingStep = m_limitEdits[3].GetValue(RVEditRealKind::kLength);
    edited.lockOnAccepting = m_lockOnAccepting.GetState();
    if (const char* problem = FirstVoidSettingsProblem(edited)) {
        gSDK->ShowInformationAlert(Text(problem), "", 0);
        return;
    }
    m_settings = edited;
    SaveVoidSettings(m_settings, m_target);
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
