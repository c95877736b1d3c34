#include "dialogs/settings/CDuctSettingsDialog.h"

#include "ui/dialogs/DialogTexts.h"

using namespace RVFC::RVUI;
using Norvaskel::Discipline;

namespace {

constexpr int16_t kCaptionWidth = 30;
constexpr int16_t kFieldWidth = 25;

TXString Settings(const char* key) { return TXString::LoadLocalized("MEPSettings", key); }

}  // namespace

CDuctSettingsDialog::CDuctSettingsDialog() : RVHandlerTableDialog(Discipline::kDucting) {
    SetSavedSettingsCategory(Norvaskel::DialogTexts::SettingsCategory("/DuctSettings"));
    m_settings = &m_ductSettings;
}

void CDuctSettingsDialog::BuildEventHandlers(CDialogEventHandlerTable<CDuctSettingsDialog>& table) {
    BindFrameItems(table, false);
    for (const int32_t unit : {155, 157, 161, 163, 173})
        table[unit].controlHandler = [](CDuctSettingsDialog* dialog, int32_t itemId, RVDialogEventArgs& args) {
            dialog->OnPullDownChanged(itemId, args);
        };
}

bool CDuctSettingsDialog::CreateDialogLayout() {
    if (!CMepSettingsDialog::CreateDialogLayout()) return false;
    const auto captioned = [&](RVStaticTextCtrl& caption, const char* key, auto& field, auto&&... create) {
        return caption.Create(this, Settings(key), kCaptionWidth) && field.Create(this, create...);
    };
    const bool made = m_labelGroup.Create(this, "NK_MEPLabel", true) &&
                      m_reportingGroup.Create(this, Settings("dialog_GB_Reporting"), true) &&
                      m_diameterSymbol.Create(this, Settings("dialog_CB_ShowDiameterSymbol")) &&
                      captioned(m_airDensityCaption, "dialog_ST_AirDensity", m_airDensity, 0.0, kFieldWidth,
                                RVEditRealKind::kNumber) &&
                      m_airDensity.SetHelpText(Settings("dialog_ST_AirDensity_Help")) &&
                      captioned(m_airViscosityCaption, "dialog_ST_AirViscosity", m_airViscosity, 0.0, kFieldWidth,
                                RVEditRealKind::kNumber) &&
                      m_airViscosity.SetHelpText(Settings("dialog_ST_AirViscosity_Help")) &&
                      captioned(m_rectPrefixCaption, "dialog_ST_RectDuctSizePrefix", m_rectPrefix, TXString(),
                                kFieldWidth, int16_t{1}) &&
                      captioned(m_rectSeparatorCaption, "dialog_ST_RectDuctSizeSeparator", m_rectSeparator, TXString(),
                                kFieldWidth, int16_t{1}) &&
                      captioned(m_rectSuffixCaption, "dialog_ST_RectDuctSizeSuffix", m_rectSuffix, TXString(),
                                kFieldWidth, int16_t{1}) &&
                      captioned(m_roundPrefixCaption, "dialog_ST_RoundDuctSizePrefix", m_roundPrefix, TXString(),
                                kFieldWidth, int16_t{1}) &&
                      captioned(m_roundSuffixCaption, "dialog_ST_RoundDuctSizeSuffix", m_roundSuffix, TXString(),
                                kFieldWidth, int16_t{1}) &&
                      captioned(m_maxRatioCaption, "dialog_ST_MaxDimensionRatio", m_maxRatio, 0.0, kFieldWidth,
                                RVEditRealKind::kNumber) &&
                      m_maxRatio.SetHelpText(Settings("dialog_ER_MaxDimensionRatio_Help")) && m_units.Create(this);
    if (!made) return false;

    m_generalPane.PlaceFirst(m_labelGroup);
    PlaceRight(m_labelGroup, m_fittingLinesGroup, 0, 0);
    PlaceBelow(m_labelGroup, m_reportingGroup, 0, 0);
    m_labelGroup.PlaceFirst(m_rectPrefixCaption);
    PlaceRight(m_rectPrefixCaption, m_rectPrefix, 0, 0);
    const std::pair<RVStaticTextCtrl*, RVEditTextCtrl*> sizeTexts[] = {{&m_rectSeparatorCaption, &m_rectSeparator},
                                                                       {&m_rectSuffixCaption, &m_rectSuffix},
                                                                       {&m_roundPrefixCaption, &m_roundPrefix},
                                                                       {&m_roundSuffixCaption, &m_roundSuffix}};
    RVStaticTextCtrl* above = &m_rectPrefixCaption;
    for (const auto& [caption, field] : sizeTexts) {
        PlaceBelow(*above, *caption, 0, 0);
        PlaceRight(*caption, *field, 0, 0);
        above = caption;
    }
    PlaceBelow(m_roundSuffixCaption, m_diameterSymbol, 0, 0);
    m_reportingGroup.PlaceFirst(m_maxRatioCaption);
    PlaceRight(m_maxRatioCaption, m_maxRatio, 0, 0);
    PlaceBelow(m_calculationMethodList, m_airDensityCaption, 0, 0);
    PlaceRight(m_airDensityCaption, m_airDensity, 0, 0);
    PlaceBelow(m_airDensityCaption, m_airViscosityCaption, 0, 0);
    PlaceRight(m_airViscosityCaption, m_airViscosity, 0, 0);
    m_units.Place(*this, m_unitsPane);
    for (RVControl* air : std::initializer_list<RVControl*>{&m_airDensityCaption, &m_airDensity, &m_airViscosityCaption,
                                                            &m_airViscosity})
        air->SetEdgeBinding(true, false, false, true);
    return true;
}

void CDuctSettingsDialog::OnSetup() {
    CMepSettingsDialog::OnSetup();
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
    AddTextBinding(kRectPrefix, &m_ductSettings.RectDuctSizePrefix);
    AddTextBinding(kRectSeparator, &m_ductSettings.RectDuctSizeSeparator);
    AddTextBinding(kRectSuffix, &m_ductSettings.RectDuctSizeSuffix);
    AddTextBinding(kRoundPrefix, &m_ductSettings.RoundDuctSizePrefix);
    AddTextBinding(kRoundSuffix, &m_ductSettings.RoundDuctSizeSuffix);
}

void CDuctSettingsDialog::OnPullDownChanged(int32_t itemId, RVDialogEventArgs& args) {
    CMepSettingsDialog::OnPullDownChanged(itemId, args);
    m_units.OnPullDownChanged(itemId);
}

void CDuctSettingsDialog::OnDefaultButton() {
    // The bound fields are current: the platform moves them after every event.
    UpdateData(false);
    m_units.Write(m_ductSettings);
    CMepSettingsDialog::OnDefaultButton();
}
