#include "dialogs/settings/CMEPSettingsDialog_NewOperatingArea.h"

#include <utility>

#include "rvfc/SDKLayer.h"
#include "sdk/SDKDialogs.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

constexpr int16_t kFieldWidth = 25;

TXString Global(const char* key) { return TXString::LoadLocalized("Global", key); }
TXString Settings(const char* key) { return TXString::LoadLocalized("MEPSettings", key); }

}  // namespace

CMEPSettingsDialog_NewOperatingArea::CMEPSettingsDialog_NewOperatingArea(OperatingArea area) : m_area(std::move(area)) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewOperatingArea");
}

bool CMEPSettingsDialog_NewOperatingArea::CreateDialogLayout() {
    if (!CreateDialog(Global("param_OperatingArea"), DialogTexts::Ok(), DialogTexts::Cancel(), true, false, false))
        return false;
    SetDefaultButtonHelpText(DialogTexts::OkHelp());
    SetCancelButtonHelpText(DialogTexts::CancelHelp());
    const bool made =
        m_typeGroup.Create(this, Global("param_Type"), true) &&
        m_none.Create(this, Settings("OperatingArea_Type_None")) &&
        m_circle.Create(this, Settings("OperatingArea_Type_Circle")) &&
        m_sector.Create(this, Settings("OperatingArea_Type_Sector")) &&
        m_diamond.Create(this, Settings("OperatingArea_Type_Diamond")) && m_valuesGroup.Create(this, {}, true) &&
        m_nameLabel.Create(this, Global("param_Name"), kFieldWidth) &&
        m_name.Create(this, m_area.Name, kFieldWidth, 1) &&
        m_classLabel.Create(this, Global("param_Class"), kFieldWidth) && m_class.Create(this, kFieldWidth) &&
        m_radiusLabel.Create(this, Global("param_Radius"), kFieldWidth) &&
        m_radius.Create(this, m_area.Radius, kFieldWidth, RVEditRealKind::kLength) &&
        m_angleLabel.Create(this, Global("param_Angle"), kFieldWidth) &&
        m_angle.Create(this, m_area.Angle, kFieldWidth, RVEditRealKind::kAngle) &&
        m_directionLabel.Create(this, Global("param_Direction"), kFieldWidth) &&
        m_direction.Create(this, m_area.Direction, kFieldWidth, RVEditRealKind::kAngle) &&
        m_active.Create(this, Global("param_Active"));
    if (!made) return false;
    PlaceFirst(m_typeGroup);
    m_typeGroup.PlaceFirst(m_none);
    PlaceRight(m_none, m_circle, 0, 0);
    PlaceRight(m_circle, m_sector, 0, 0);
    PlaceRight(m_sector, m_diamond, 0, 0);
    PlaceBelow(m_typeGroup, m_valuesGroup, 0, 0);
    // The captions stand in one row, each with its field below it.
    m_valuesGroup.PlaceFirst(m_nameLabel);
    PlaceBelow(m_nameLabel, m_name, 0, 0);
    PlaceRight(m_nameLabel, m_classLabel, 0, 0);
    PlaceBelow(m_classLabel, m_class, 0, 0);
    PlaceRight(m_classLabel, m_radiusLabel, 0, 0);
    PlaceBelow(m_radiusLabel, m_radius, 0, 0);
    PlaceRight(m_radiusLabel, m_angleLabel, 0, 0);
    PlaceBelow(m_angleLabel, m_angle, 0, 0);
    PlaceRight(m_angleLabel, m_directionLabel, 0, 0);
    PlaceBelow(m_directionLabel, m_direction, 0, 0);
    PlaceRight(m_direction, m_active, 0, 0);
    return true;
}

void CMEPSettingsDialog_NewOperatingArea::OnSetup() {
    RVDialog::OnSetup();
    switch (m_area.Shape) {
        case OperatingAreaShape::kCircle:
            m_circle.SetState(true);
            break;
        case OperatingAreaShape::kSector:
            m_sector.SetState(true);
            break;
        case OperatingAreaShape::kDiamond:
            m_diamond.SetState(true);
            break;
        default:
            m_none.SetState(true);
            break;
    }
    m_active.SetState(m_area.Active);
    if (!m_area.ClassName.IsEmpty()) m_class.SelectItem(m_area.ClassName);
}

int32_t CMEPSettingsDialog_NewOperatingArea::SelectedShape() const {
    if (m_circle.GetState()) return OperatingAreaShape::kCircle;
    if (m_sector.GetState()) return OperatingAreaShape::kSector;
    if (m_diamond.GetState()) return OperatingAreaShape::kDiamond;
    return OperatingAreaShape::kNone;
}

void CMEPSettingsDialog_NewOperatingArea::OnUpdateUI() {
    RVDialog::OnUpdateUI();
    const int32_t shape = SelectedShape();
    const bool opening = shape == OperatingAreaShape::kSector || shape == OperatingAreaShape::kDiamond;
    m_angle.Enable(opening);
    m_direction.Enable(opening);
    EnableDefaultButton(!m_name.GetText().IsEmpty() && m_radius.GetValue(RVEditRealKind::kLength) > 0);
}

void CMEPSettingsDialog_NewOperatingArea::OnDefaultButton() {
    const TXString name = m_name.GetText();
    if (name.IsEmpty()) {
        gSDK->ShowInformationAlert(Global("Alert_GiveName_Title"), "", 0);
        return;
    }
    m_area.Name = name;
    m_area.Active = m_active.GetState();
    // Angle and direction are kept for every shape, so a circle turned back
    // into a sector finds them again.
    m_area.Angle = m_angle.GetValue(RVEditRealKind::kAngle);
    m_area.Radius = m_radius.GetValue(RVEditRealKind::kLength);
    m_area.Direction = m_direction.GetValue(RVEditRealKind::kAngle);
    // The pop-up always shows a class; the document's "None" class (id 0)
    // stands for an area without one.
    const int32_t chosenClass = m_class.GetSelectedIndex();
    const bool hasClass =
        chosenClass >= 0 && chosenClass < m_class.GetItemCount() && m_class.GetItemUserValue(chosenClass) != 0;
    m_area.ClassName = hasClass ? m_class.GetItemText(chosenClass) : TXString();
    m_area.Shape = SelectedShape();
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
