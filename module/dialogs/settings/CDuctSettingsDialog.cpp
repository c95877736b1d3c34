/*
 * Extends the shared settings frame with ducting settings. The constructor points the frame's
 * m_settings at m_ductSettings, so the base class and this class edit one object. The layout,
 * setup, data exchange and OK each run the base step first and then add the size texts, the
 * reporting options, the air properties and the units tab. At OK, the units tab writes into
 * m_ductSettings before the base OK runs.
 */
#include "dialogs/settings/CDuctSettingsDialog.h"

#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/DialogSizes.h"
#include "ui/dialogs/DialogTexts.h"

using namespace RVFC::RVUI;
using Norvaskel::Discipline;

namespace {

using Norvaskel::DialogSizes::kCaptionWidth;
using Norvaskel::DialogSizes::kFieldWidth;

using Norvaskel::DialogTexts::Settings;

}  // namespace

// Base-class code that goes through m_settings reaches this dialog's own m_ductSettings.
CDuctSettingsDialog::CDuctSettingsDialog() : RVHandlerTableDialog(Discipline::kDucting) {
    SetSavedSettingsCategory(Norvaskel::DialogTexts::SettingsCategory("/DuctSettings"));
    m_settings = &m_ductSettings;
}

void CDuctSettingsDialog::BuildEventHandlers(CDialogEventHandlerTable<CDuctSettingsDialog>& table) {
    BindFrameItems(table, false);
    // Changes to these pull-downs reach the override, which runs the frame's handler and then the
    // units tab's handler.
    for (const int32_t unit : {155, 157, 161, 163, 173})
        CallOnControl<&CDuctSettingsDialog::OnPullDownChanged>(table, unit);
}

bool CDuctSettingsDialog::CreateDialogLayout() {
    // The base layout runs first because the rows below are placed against its controls, such as
    // m_calculationMethodList.
    if (!CMepSettingsDialog::CreateDialogLayout()) return false;
    const auto caption = [](RVStaticTextCtrl& control, const char* key) {
        return LayoutRow{.control = &control, .text = Settings(key), .width = kCaptionWidth};
    };
    const auto number = [](RVEditRealCtrl& control, const char* help) {
        return LayoutRow{
            .control = &control, .width = kFieldWidth, .help = Settings(help), .editKind = RVEditRealKind::kNumber};
    };
    LayoutTable rows{
        {.control = &m_reportingGroup, .place = Below(m_sizeTexts.Group()), .text = Settings("dialog_GB_Reporting")},
        {.control = &m_diameterSymbol,
         .place = Below(m_sizeTexts.LastCaption()),
         .text = Settings("dialog_CB_ShowDiameterSymbol")},
    };
    m_sizeTexts.AddLayout(rows, m_generalPane);
    AddForm(rows, FirstIn(m_reportingGroup),
            {{caption(m_maxRatio.caption, "dialog_ST_MaxDimensionRatio"),
              number(m_maxRatio, "dialog_ER_MaxDimensionRatio_Help")}});
    // The air's properties stay under the calculation methods as the window grows.
    const auto air = [](LayoutRow row) {
        row.edges = kBottomLeft;
        return row;
    };
    AddForm(rows, Below(m_calculationMethodList),
            {{air(caption(m_airDensity.caption, "dialog_ST_AirDensity")),
              air(number(m_airDensity, "dialog_ST_AirDensity_Help"))},
             {air(caption(m_airViscosity.caption, "dialog_ST_AirViscosity")),
              air(number(m_airViscosity, "dialog_ST_AirViscosity_Help"))}});
    // The units tab is created only after the rest of the layout is built, and it is then placed
    // in the frame's units pane.
    if (!BuildLayout(*this, rows) || !m_units.Create(this)) return false;
    PlaceRight(m_sizeTexts.Group(), m_fittingLinesGroup, 0, 0);
    m_units.Place(*this, m_unitsPane);
    return true;
}

void CDuctSettingsDialog::OnSetup() {
    CMepSettingsDialog::OnSetup();
    // The units tab is filled from the settings before UpdateData(true) shows the bound values,
    // and its previews are shown last.
    m_units.Fill(m_ductSettings);
    m_verifyLayout.Show(false);
    UpdateData(true);
    m_units.ShowPreviews();
}

void CDuctSettingsDialog::OnDefineDataExchange() {
    CMepSettingsDialog::OnDefineDataExchange();
    AddCheckBinding(kDiameterSymbol, &m_ductSettings.ShowDiameterSymbol);
    AddRealBinding(kAirDensity, &m_ductSettings.AirDensity, RVEditRealKind::kNumber);
    AddRealBinding(kAirViscosity, &m_ductSettings.AirViscosity, RVEditRealKind::kNumber);
    AddRealBinding(kMaxRatio, &m_ductSettings.MaxDimensionRatio, RVEditRealKind::kNumber);
    m_sizeTexts.Bind(*this, m_ductSettings);
}

void CDuctSettingsDialog::OnPullDownChanged(int32_t itemId, RVDialogEventArgs& args) {
    CMepSettingsDialog::OnPullDownChanged(itemId, args);
    m_units.OnPullDownChanged(itemId);
}

void CDuctSettingsDialog::OnDefaultButton() {
    // The bound fields are current: the platform moves them after every event.
    UpdateData(false);
    // The units are written before the base OK runs, so the base sees the final m_ductSettings.
    m_units.Write(m_ductSettings);
    CMepSettingsDialog::OnDefaultButton();
}
