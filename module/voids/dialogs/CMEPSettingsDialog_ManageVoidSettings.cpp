/*
 * Builds and runs the dialog that edits one VoidSettingsRecord. The constructor loads the record
 * for the target and records the settings store for undo. Layout turns the record into labelled
 * controls that carry their starting values. OnDefaultButton reads the controls back, checks the
 * result and saves it. OnDefineDataExchange is empty, so the controls are read only when OK is
 * pressed.
 */
#include "voids/dialogs/CMEPSettingsDialog_ManageVoidSettings.h"

#include "rvfc/SDKLayer.h"
#include "sdk/SDKDialogs.h"
#include "sdk/SDKUndo.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"
#include "voids/VoidSettingsChecks.h"
#include "voids/VoidStorage.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

constexpr int16_t kLabelWidth = 30;
constexpr int16_t kHeaderWidth = 20;
constexpr int16_t kEditWidth = 15;

// Looks up a localized string by key in the "ProvisionForVoids" table; every caption and alert in
// this dialog goes through it.
TXString Text(const char* key) { return TXString::LoadLocalized("ProvisionForVoids", key); }

// The caption of a setting nothing acts on yet.
TXString NotYetUsed(const char* key) { return Text(key) + " " + Text("Setting_NotYetUsed"); }

}  // namespace

CMEPSettingsDialog_ManageVoidSettings::CMEPSettingsDialog_ManageVoidSettings(RVHandle target)
    : RVUndoDialog(RVUndoEvent::kCommand, "Void Settings"), m_target(target) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "VoidSettings");
    m_settings = LoadVoidSettings(m_target);
    // The store is recorded before anything can change, so the undo step can restore it.
    m_undoScope.RecordBeforeModify(GetVoidSettingsStore());
}

bool CMEPSettingsDialog_ManageVoidSettings::CreateDialogLayout() {
    if (!CreateOkCancelDialog(*this, Text("menu_title"), false, false)) return false;

    return BuildLayout(*this, Layout());
}

LayoutTable CMEPSettingsDialog_ManageVoidSettings::Layout() {
    // These three arrays run in parallel with m_rowLabels and m_clearances: row r takes its
    // caption from rowKeys[r] and its values from values[r]. Column c takes its header from
    // headers[c].
    const char* headers[] = {"Discipline_Mechanical", "Discipline_Plumbing", "Discipline_Electrical",
                             "Discipline_Other"};
    const char* rowKeys[] = {"AroundRectangular", "AboveRectangular", "AroundCircular"};
    const std::array<double, 4>* values[] = {&m_settings.aroundRectangular, &m_settings.aboveRectangular,
                                             &m_settings.aroundCircular};
    // Builds an edit row of width kEditWidth that starts with the stored value.
    const auto length = [](RVEditRealCtrl& control, LayoutPlace place, double value) {
        return LayoutRow{.control = &control, .place = place, .width = kEditWidth, .value = value};
    };
    // The offsets: a grid of a clearance per row and discipline column.
    LayoutTable rows{
        {.control = &m_offsets, .place = First(), .text = Text("Offsets")},
        {.control = &m_corner, .place = FirstIn(m_offsets), .text = "              ", .width = kLabelWidth},
    };
    for (size_t c = 0; c < 4; ++c)
        rows.push_back({.control = &m_headers[c],
                        .place = RightOf(c == 0 ? static_cast<RVControl&>(m_corner) : m_headers[c - 1]),
                        .text = Text(headers[c]),
                        .width = kHeaderWidth});
    for (size_t r = 0; r < 3; ++r) {
        rows.push_back({.control = &m_rowLabels[r],
                        .place = Below(r == 0 ? static_cast<RVControl&>(m_corner) : m_rowLabels[r - 1]),
                        .text = Text(rowKeys[r]),
                        .width = kLabelWidth});
        for (size_t c = 0; c < 4; ++c)
            rows.push_back(length(m_clearances[r][c],
                                  Below(r == 0 ? static_cast<RVControl&>(m_headers[c]) : m_clearances[r - 1][c]),
                                  (*values[r])[c]));
    }

    rows.push_back({.control = &m_limits, .place = Below(m_offsets), .text = Text("Limits")});
    // Captions and values follow the order of m_limitEdits: minimum distance, circular minimum
    // diameter, circular maximum diameter, rounding step. OnDefaultButton reads them back by the
    // same indexes.
    const TXString limitCaptions[] = {NotYetUsed("MinDistanceBetween"), NotYetUsed("CircMinDiam"),
                                      NotYetUsed("CircMaxDiam"), Text("RoundingStep")};
    const double limits[] = {m_settings.minDistanceBetween, m_settings.circMinDiam, m_settings.circMaxDiam,
                             m_settings.roundingStep};
    for (size_t i = 0; i < 4; ++i) {
        rows.push_back({.control = &m_limitLabels[i],
                        .place = i == 0 ? FirstIn(m_limits) : Below(m_limitLabels[i - 1]),
                        .text = limitCaptions[i],
                        .width = kLabelWidth});
        rows.push_back(length(m_limitEdits[i], RightOf(m_limitLabels[i]), limits[i]));
    }
    // The check box the layout leaves out is shown under the limits.
    rows.push_back({.control = &m_lockOnAccepting, .place = Below(m_limits), .text = NotYetUsed("LockOnAccepting")});
    return rows;
}

void CMEPSettingsDialog_ManageVoidSettings::OnSetup() {
    RVDialog::OnSetup();
    // Layout rows carry starting values only for the edits, so the check box state is set here,
    // after the base setup.
    m_lockOnAccepting.SetState(m_settings.lockOnAccepting);
}

void CMEPSettingsDialog_ManageVoidSettings::OnDefaultButton() {
    // The edits go into a copy, so a refused entry leaves m_settings unchanged and the dialog
    // stays open.
    VoidSettingsRecord edited = m_settings;
    std::array<double, 4>* rows[] = {&edited.aroundRectangular, &edited.aboveRectangular, &edited.aroundCircular};
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 4; ++c) (*rows[r])[c] = m_clearances[r][c].GetValue(RVEditRealKind::kLength);
    edited.minDistanceBetween = m_limitEdits[0].GetValue(RVEditRealKind::kLength);
    edited.circMinDiam = m_limitEdits[1].GetValue(RVEditRealKind::kLength);
    edited.circMaxDiam = m_limitEdits[2].GetValue(RVEditRealKind::kLength);
    edited.roundingStep = m_limitEdits[3].GetValue(RVEditRealKind::kLength);
    edited.lockOnAccepting = m_lockOnAccepting.GetState();
    // A non-null result is a localization key for the first problem, and only that message is
    // shown.
    if (const char* problem = FirstVoidSettingsProblem(edited)) {
        gSDK->ShowInformationAlert(Text(problem), "", 0);
        return;
    }
    m_settings = edited;
    // Saved for m_target before the base handler runs.
    SaveVoidSettings(m_settings, m_target);
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
