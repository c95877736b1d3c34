#include "dialogs/settings/CMEPSettingsDialog_NewDimension.h"

#include "rvfc/SDKLayer.h"
#include "sdk/SDKDialogs.h"
#include "settings/DataTables.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

constexpr int16_t kFieldWidth = 25;

TXString Text(const char* key) { return TXString::LoadLocalized("MEPSettings", key); }

// The first check the size fails, as the key of its alert; null when it passes.
const char* FirstFailedCheck(const DimensionRecord& size) {
    if (size.Nominal.IsEmpty()) return "dimensionDialog_Alert_NominalDiameter";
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
    for (const int32_t item : {kOuter, kInner, kThickness})
        table[item].controlHandler = [](CMEPSettingsDialog_NewDimension* dialog, int32_t itemId, RVDialogEventArgs&) {
            dialog->OnSizeEdited(itemId);
        };
}

bool CMEPSettingsDialog_NewDimension::CreateDialogLayout() {
    if (!CreateDialog(Text("dimensiondialog_Title"), DialogTexts::Ok(), DialogTexts::Cancel(), true, false, false))
        return false;
    SetDefaultButtonHelpText(DialogTexts::OkHelp());
    SetCancelButtonHelpText(DialogTexts::CancelHelp());
    struct Row {
        RVRightStaticTextCtrl& label;
        const char* caption;
        RVControl& field;
        const char* help;
    };
    const Row rows[] = {
        {m_articleLabel, "dimensionDialog_ST_Article", m_article, "dimensionDialog_ET_Article_Help"},
        {m_nominalLabel, "dimensionDialog_ST_NominalDiameter", m_nominal, "dimensionDialog_ET_NominalDiameter_Help"},
        {m_outerLabel, "dimensionDialog_ST_OuterDiameter", m_outer, "dimensionDialog_ER_OuterDiameter_Help"},
        {m_innerLabel, "dimensionDialog_ST_InnerDiameter", m_inner, "dimensionDialog_ER_InnerDiameter_Help"},
        {m_thicknessLabel, "dimensionDialog_ST_Thickness", m_thickness, "dimensionDialog_ER_Thickness_Help"},
        {m_maxLengthLabel, "dimensionDialog_ST_MaxLength", m_maxLength, "dimensionDialog_ER_MaxLength_Help"},
    };
    const bool made = m_articleLabel.Create(this, Text(rows[0].caption), kFieldWidth) &&
                      m_article.Create(this, m_dimension.Article, kFieldWidth, 1) &&
                      m_nominalLabel.Create(this, Text(rows[1].caption), kFieldWidth) &&
                      m_nominal.Create(this, m_dimension.Nominal, kFieldWidth, 1) &&
                      m_outerLabel.Create(this, Text(rows[2].caption), kFieldWidth) &&
                      m_outer.Create(this, m_dimension.Outer, kFieldWidth, RVEditRealKind::kLength) &&
                      m_innerLabel.Create(this, Text(rows[3].caption), kFieldWidth) &&
                      m_inner.Create(this, m_dimension.Inner, kFieldWidth, RVEditRealKind::kLength) &&
                      m_thicknessLabel.Create(this, Text(rows[4].caption), kFieldWidth) &&
                      m_thickness.Create(this, m_dimension.Thickness, kFieldWidth, RVEditRealKind::kLength) &&
                      m_maxLengthLabel.Create(this, Text(rows[5].caption), kFieldWidth) &&
                      m_maxLength.Create(this, m_dimension.MaxLength, kFieldWidth, RVEditRealKind::kLength);
    if (!made) return false;
    const Row* previous = nullptr;
    for (const Row& row : rows) {
        if (previous)
            PlaceBelow(previous->label, row.label, 0, 0);
        else
            PlaceFirst(row.label);
        PlaceRight(row.label, row.field, 0, 0);
        row.field.SetHelpText(Text(row.help));
        previous = &row;
    }
    return true;
}

void CMEPSettingsDialog_NewDimension::OnDefineDataExchange() {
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
    UpdateData(true);
}

void CMEPSettingsDialog_NewDimension::OnDefaultButton() {
    UpdateData(false);
    if (const char* failed = FirstFailedCheck(m_dimension)) {
        gSDK->ShowInformationAlert(Text(failed), "", 0);
        return;
    }
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
