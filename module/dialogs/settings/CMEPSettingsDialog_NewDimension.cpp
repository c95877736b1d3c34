/*
 * Edits a size record through data bindings: OnDefineDataExchange ties each field to a member of
 * m_dimension, and UpdateData moves values between the fields and the record. An edit of outer,
 * inner or thickness recomputes the dependent size in the record and shows it again. On OK the
 * fields are read into the record, and FirstFailedCheck refuses the first bad entry with an alert.
 * Otherwise the dialog closes with the record ready for GetDimension.
 */
#include "dialogs/settings/CMEPSettingsDialog_NewDimension.h"

#include "rvfc/SDKLayer.h"
#include "sdk/SDKDialogs.h"
#include "settings/DataTables.h"
#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogSizes.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

using Norvaskel::DialogSizes::kFieldWidth;

// The first check the size fails, as the key of its alert; null when it passes.
const char* FirstFailedCheck(const DimensionRecord& size) {
    if (size.Nominal.IsEmpty()) return "dimensionDialog_Alert_NominalDiameter";
    // Written as "not above 0" so that a value that is no number fails too; a thickness of 0
    // passes.
    if (!(size.Outer > 0)) return "dimensionDialog_Alert_OuterDiameter";
    if (size.Thickness < 0) return "dimensionDialog_Alert_Thickness";
    // Both texts are fields of the catalogue's semicolon-separated file.
    if (!IsStorableTableText(size.Article) || !IsStorableTableText(size.Nominal))
        return "dimensionDialog_Alert_Separator";
    return nullptr;
}

}  // namespace

CMEPSettingsDialog_NewDimension::CMEPSettingsDialog_NewDimension() {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewDimension");
}

void CMEPSettingsDialog_NewDimension::BuildEventHandlers(
    CDialogEventHandlerTable<CMEPSettingsDialog_NewDimension>& table) {
    // Article, nominal and max length are not listed, so editing them recomputes nothing.
    for (const int32_t item : {kOuter, kInner, kThickness})
        CallOnControl<&CMEPSettingsDialog_NewDimension::OnSizeEdited>(table, item);
}

bool CMEPSettingsDialog_NewDimension::CreateDialogLayout() {
    if (!CreateOkCancelDialog(*this, DialogTexts::Settings("dimensiondialog_Title"), true, false)) return false;
    // One form line: the right-aligned caption on the left, the field with its width and help text
    // beside it.
    const auto line = [](RVRightStaticTextCtrl& label, const char* caption, LayoutRow field, const char* help) {
        field.width = kFieldWidth;
        field.help = DialogTexts::Settings(help);
        return FormLine{{.control = &label, .text = DialogTexts::Settings(caption), .width = kFieldWidth}, field};
    };
    const auto text = [](RVEditTextCtrl& field, const TXString& value) {
        return LayoutRow{.control = &field, .text = value, .height = 1};
    };
    const auto length = [](RVEditRealCtrl& field, double value) {
        return LayoutRow{.control = &field, .value = value};
    };
    // The initial values come from m_dimension, so SetDimension has to be called before the layout
    // is built for an edited size to show.
    const Norvaskel::DimensionRecord& d = m_dimension;
    LayoutTable rows;
    AddForm(rows, First(),
            {line(m_articleLabel, "dimensionDialog_ST_Article", text(m_article, d.Article),
                  "dimensionDialog_ET_Article_Help"),
             line(m_nominalLabel, "dimensionDialog_ST_NominalDiameter", text(m_nominal, d.Nominal),
                  "dimensionDialog_ET_NominalDiameter_Help"),
             line(m_outerLabel, "dimensionDialog_ST_OuterDiameter", length(m_outer, d.Outer),
                  "dimensionDialog_ER_OuterDiameter_Help"),
             line(m_innerLabel, "dimensionDialog_ST_InnerDiameter", length(m_inner, d.Inner),
                  "dimensionDialog_ER_InnerDiameter_Help"),
             line(m_thicknessLabel, "dimensionDialog_ST_Thickness", length(m_thickness, d.Thickness),
                  "dimensionDialog_ER_Thickness_Help"),
             line(m_maxLengthLabel, "dimensionDialog_ST_MaxLength", length(m_maxLength, d.MaxLength),
                  "dimensionDialog_ER_MaxLength_Help")});
    return BuildLayout(*this, rows);
}

void CMEPSettingsDialog_NewDimension::OnDefineDataExchange() {
    // The flag makes repeated calls add no second set of bindings.
    if (m_bound) return;
    m_bound = true;
    AddTextBinding(kArticle, &m_dimension.Article);
    AddTextBinding(kNominal, &m_dimension.Nominal);
    AddRealBinding(kOuter, &m_dimension.Outer, RVEditRealKind::kLength);
    AddRealBinding(kInner, &m_dimension.Inner, RVEditRealKind::kLength);
    AddRealBinding(kThickness, &m_dimension.Thickness, RVEditRealKind::kLength);
    AddRealBinding(kMaxLength, &m_dimension.MaxLength, RVEditRealKind::kLength);
}

void CMEPSettingsDialog_NewDimension::OnSizeEdited(int32_t item) {
    // The host's event data tells whether the value was committed; every
    // edit event of a size field is taken as one, so the other sizes never
    // show a stale value.
    if (item == kInner)
        m_dimension.Thickness = (m_dimension.Outer - m_dimension.Inner) / 2;
    else
        m_dimension.Inner = m_dimension.Outer - 2 * m_dimension.Thickness;
    // The recomputed record is pushed back into the fields, the opposite direction of the read in
    // OnDefaultButton.
    UpdateData(true);
}

void CMEPSettingsDialog_NewDimension::OnDefaultButton() {
    // Every field is read into m_dimension first, so the checks see what is typed.
    UpdateData(false);
    if (const char* failed = FirstFailedCheck(m_dimension)) {
        // Showing the alert and returning keep the dialog open with the entries as typed.
        gSDK->ShowInformationAlert(DialogTexts::Settings(failed), "", 0);
        return;
    }
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
