/*
 * Lets the user pick a from-connector and a to-connector for a new association. The constructor
 * works out each candidate's kind once, in candidate order, so m_kinds[i] belongs to
 * m_fromCandidates[i]. OnSetup fills both pull-downs, and each later change of From rebuilds only
 * To, from the targets that AssociationTargets gives for the kinds and existing pairs. Pull-down
 * position 0 is "-", so CandidateAt turns positions into list indexes. OnDefaultButton stores the
 * chosen pair before closing.
 */
#include "dialogs/settings/CMEPSettingsDialog_NewAssociation.h"

#include <utility>

#include "model/connectors/RVMEPConnectorObj.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogSizes.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {
using Norvaskel::DialogSizes::kFieldWidth;
}  // namespace

CMEPSettingsDialog_NewAssociation::CMEPSettingsDialog_NewAssociation(std::vector<RVHandle> connectors,
                                                                     std::vector<AssociationPair> existing)
    : m_fromCandidates(std::move(connectors)), m_existing(std::move(existing)) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewConnectorAssociation");
    // One kind is pushed per candidate, in order, so m_kinds stays index-aligned with
    // m_fromCandidates; the discipline variable is not used after the call.
    for (const RVHandle connector : m_fromCandidates) {
        Discipline discipline = Discipline::kNone;
        m_kinds.push_back(GetConnectorKind(connector, discipline));
    }
}

bool CMEPSettingsDialog_NewAssociation::CreateDialogLayout() {
    if (!CreateOkCancelDialog(*this, "Association", true, false)) return false;
    // Each caption above its pull-down, the two side by side.
    LayoutTable rows;
    AddSideBySide(rows, First(),
                  {{.control = &m_from.caption, .text = "From", .width = kFieldWidth},
                   {.control = &m_to.caption, .text = "To", .width = kFieldWidth}});
    rows.push_back(Sized(&m_from, Below(m_from.caption), kFieldWidth));
    rows.push_back(Sized(&m_to, Below(m_to.caption), kFieldWidth));
    return BuildLayout(*this, rows);
}

void CMEPSettingsDialog_NewAssociation::BuildEventHandlers(
    CDialogEventHandlerTable<CMEPSettingsDialog_NewAssociation>& table) {
    // Only a change of From is handled: passing false rebuilds To alone, so the From items and
    // selection stay as they are while To starts over.
    table[kFrom].controlHandler = [](CMEPSettingsDialog_NewAssociation* dialog, int32_t, RVDialogEventArgs&) {
        dialog->FillConnectorChoices(false);
    };
}

void CMEPSettingsDialog_NewAssociation::OnSetup() {
    EntryDialog::OnSetup();
    FillConnectorChoices(true);
}

// With 3 candidates, position 1 gives index 0 and position 3 gives 2; position 0 ("-"), 4 or a
// negative position gives -1.
int32_t CMEPSettingsDialog_NewAssociation::CandidateAt(int32_t position, size_t count) {
    return position >= 1 && static_cast<size_t>(position) <= count ? position - 1 : -1;
}

void CMEPSettingsDialog_NewAssociation::FillConnectorChoices(bool withFrom) {
    // The To list and m_toCandidates are rebuilt together, so To position p (p >= 1) names
    // m_toCandidates[p - 1].
    m_toCandidates.clear();
    m_to.DeleteAllItems();
    m_to.AddItem("-");
    if (withFrom) {
        m_from.DeleteAllItems();
        // The "-" entry at position 0 puts candidate i at position i + 1, which CandidateAt relies
        // on.
        m_from.AddItem("-");
        for (const RVHandle connector : m_fromCandidates)
            m_from.AddItem(FormatConnectorLabel(RVMEPConnectorObj(connector).GetData()));
    }
    const int32_t from = CandidateAt(m_from.GetSelectedIndex(), m_fromCandidates.size());
    // The targets are indexes into m_fromCandidates, so To offers connectors from the same list as
    // From.
    for (const size_t target : AssociationTargets(m_fromCandidates, m_kinds, from, m_existing)) {
        m_toCandidates.push_back(m_fromCandidates[target]);
        m_to.AddItem(FormatConnectorLabel(RVMEPConnectorObj(m_fromCandidates[target]).GetData()));
    }
    // To falls back to "-" after every rebuild, so OK stays disabled until a To is picked again.
    m_to.SelectIndex(0);
}

void CMEPSettingsDialog_NewAssociation::OnUpdateUI() {
    EntryDialog::OnUpdateUI();
    const int32_t from = CandidateAt(m_from.GetSelectedIndex(), m_fromCandidates.size());
    const int32_t to = CandidateAt(m_to.GetSelectedIndex(), m_toCandidates.size());
    m_from.Enable(!m_fromCandidates.empty());
    // To stays disabled while From is "-" or there is no target; OK needs both sides.
    m_to.Enable(!m_toCandidates.empty() && from >= 0);
    EnableDefaultButton(from >= 0 && to >= 0);
}

void CMEPSettingsDialog_NewAssociation::OnDefaultButton() {
    // A position outside the lists chooses nothing, whatever the pull-down says.
    const int32_t from = CandidateAt(m_from.GetSelectedIndex(), m_fromCandidates.size());
    const int32_t to = CandidateAt(m_to.GetSelectedIndex(), m_toCandidates.size());
    // Reset first, so a side that names nothing stays null instead of keeping an earlier choice.
    m_chosen = {};
    if (from >= 0) m_chosen.from = m_fromCandidates[static_cast<size_t>(from)];
    if (to >= 0) m_chosen.to = m_toCandidates[static_cast<size_t>(to)];
    EntryDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
