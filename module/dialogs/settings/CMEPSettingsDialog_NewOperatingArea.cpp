/*
 * Lays out the shape radio buttons and the value fields row by row, fills them from the area in
 * OnSetup, and in OnDefaultButton copies every field back into its copy of the area. OnUpdateUI
 * runs on each change. It enables the angle and direction only for sectors and diamonds, and it
 * keeps OK off until there is a name and a positive radius. SelectedShape reads the chosen shape
 * from the radio buttons, both for updating the controls and for storing.
 */
#include "dialogs/settings/CMEPSettingsDialog_NewOperatingArea.h"

#include <tuple>
#include <utility>

#include "rvfc/SDKLayer.h"
#include "sdk/SDKDialogs.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogSizes.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

using Norvaskel::DialogSizes::kFieldWidth;

using Norvaskel::DialogTexts::Global;
using Norvaskel::DialogTexts::Settings;

}  // namespace

CMEPSettingsDialog_NewOperatingArea::CMEPSettingsDialog_NewOperatingArea(OperatingArea area) : m_area(std::move(area)) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewOperatingArea");
}

bool CMEPSettingsDialog_NewOperatingArea::CreateDialogLayout() {
    if (!CreateOkCancelDialog(*this, Global("param_OperatingArea"), true, false)) return false;
    // The captions get the same width as the fields, so each caption lines up with the field
    // placed below it.
    const auto caption = [](RVStaticTextCtrl& label, const char* key) {
        return LayoutRow{.control = &label, .text = Global(key), .width = kFieldWidth};
    };
    const auto number = [](RVEditRealCtrl& field, double value, int32_t editKind) {
        return LayoutRow{.control = &field, .width = kFieldWidth, .value = value, .editKind = editKind};
    };
    LayoutTable rows{
        {.control = &m_typeGroup, .place = First(), .text = Global("param_Type")},
        {.control = &m_valuesGroup, .place = Below(m_typeGroup)},
    };
    AddSideBySide(rows, FirstIn(m_typeGroup),
                  {{.control = &m_none, .text = Settings("OperatingArea_Type_None")},
                   {.control = &m_circle, .text = Settings("OperatingArea_Type_Circle")},
                   {.control = &m_sector, .text = Settings("OperatingArea_Type_Sector")},
                   {.control = &m_diamond, .text = Settings("OperatingArea_Type_Diamond")}});
    // The captions stand in one row, each with its field below it.
    AddSideBySide(rows, FirstIn(m_valuesGroup),
                  {caption(m_name.caption, "param_Name"), caption(m_classLabel, "param_Class"),
                   caption(m_radius.caption, "param_Radius"), caption(m_angle.caption, "param_Angle"),
                   caption(m_direction.caption, "param_Direction")});
    // The name field is one line high. The class pop-up gets no value here; OnSetup selects it.
    rows.insert(rows.end(), {
                                {.control = &m_name,
                                 .place = Below(m_name.caption),
                                 .text = m_area.Name,
                                 .width = kFieldWidth,
                                 .height = 1},
                                {.control = &m_class, .place = Below(m_classLabel), .width = kFieldWidth},
                            });
    // One loop places the three number fields, each under its own caption from the caption row.
    // The radius is edited as a length, and the angle and direction as angles.
    for (auto [field, label, value, editKind] :
         {std::tuple{&m_radius, &m_radius.caption, m_area.Radius, RVEditRealKind::kLength},
          std::tuple{&m_angle, &m_angle.caption, m_area.Angle, RVEditRealKind::kAngle},
          std::tuple{&m_direction, &m_direction.caption, m_area.Direction, RVEditRealKind::kAngle}}) {
        rows.push_back(number(*field, value, editKind));
        rows.back().place = Below(*label);
    }
    // The check box sits to the right of the direction field, the last field in the row.
    rows.push_back({.control = &m_active, .place = RightOf(m_direction), .text = Global("param_Active")});
    return BuildLayout(*this, rows);
}

void CMEPSettingsDialog_NewOperatingArea::OnSetup() {
    RVDialog::OnSetup();
    // A stored shape other than the three known ones, kNone included, sets the None button.
    // SelectedShape then returns kNone, so such a value is saved as kNone on OK.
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
    // With an empty class name the pop-up is left showing whatever it shows by default.
    if (!m_area.ClassName.IsEmpty()) m_class.SelectItem(m_area.ClassName);
}

int32_t CMEPSettingsDialog_NewOperatingArea::SelectedShape() const {
    // The buttons are checked in this order and the first one set wins; with none set the shape is
    // kNone.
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
    // OK is already disabled without a name; this check covers a press that comes anyway.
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
    // An index out of range, such as -1 with nothing selected, also stores an empty class name.
    m_area.ClassName = hasClass ? m_class.GetItemText(chosenClass) : TXString();
    // The shape is read from the buttons at OK time, the same way OnUpdateUI reads it.
    m_area.Shape = SelectedShape();
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
