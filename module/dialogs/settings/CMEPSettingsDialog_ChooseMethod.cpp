/*
 * Lets the user pick which dimensioning criteria sizing uses, whether they combine with And or Or,
 * a velocity and a pressure-drop limit, and optional width and height size locks. OnSetup fills
 * every control from the SizingChoice and the per-discipline criterion GUID list held by the
 * IMEPCalculationSupport object. It converts the limits from base units into the units of the
 * given settings. OnUpdateUI enables controls by the number of ticked criteria and by the lock
 * boxes. OnDefaultButton trims m_criteria to the ticked rows and writes all choices back into the
 * same support object.
 */
#include "dialogs/settings/CMEPSettingsDialog_ChooseMethod.h"

#include <initializer_list>

#include "core/host/Units.h"
#include "model/sizing/IMEPCalculationSupport.h"
#include "rvfc/RVCOMPtr.h"
#include "sdk/SDKDialogs.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"

namespace Norvaskel {
namespace {

using RerureVidez::Objects::IMEPCalculationSupport;

// Each call builds a fresh pointer from the interface ID; it can be empty, so every caller tests
// it before use.
RVFC::RVCOMPtr<IMEPCalculationSupport> CalculationSupport() {
    return RVFC::RVCOMPtr<IMEPCalculationSupport>(IMEPCalculationSupport::kID);
}

using Norvaskel::DialogTexts::Global;

// Disciplines without a sizing menu entry give an empty title.
TXString Title(Discipline discipline) {
    switch (discipline) {
        case Discipline::kPiping:
            return TXString::LoadLocalized("MEPSizing", "menu_Piping");
        case Discipline::kDucting:
            return TXString::LoadLocalized("MEPSizing", "menu_Ducting");
        case Discipline::kElectrical:
            return TXString::LoadLocalized("MEPSizing", "menu_Electrical");
        default:
            return {};
    }
}

}  // namespace

CMEPSettingsDialog_ChooseMethod::CMEPSettingsDialog_ChooseMethod(Discipline discipline, int64_t familyType,
                                                                 MaterialRecord material, const MEPSettings& settings)
    : m_familyType(familyType), m_discipline(discipline), m_material(std::move(material)), m_settings(settings) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "ChooseMethod");
}

void CMEPSettingsDialog_ChooseMethod::GetLastChoice(SizingChoice& out) {
    if (const auto support = CalculationSupport()) out = support->m_lastChoice;
}

bool CMEPSettingsDialog_ChooseMethod::CreateDialogLayout() {
    using namespace RVFC::RVUI;
    if (!CreateOkCancelDialog(*this, Title(m_discipline), true, true)) return false;
    const TXString velocityMark = GetVelocityUnitMark(m_settings.Unit_Velocity_Length, m_settings.Unit_Velocity_Time);
    const TXString dropMark =
        GetPressureGradientUnitMark(m_settings.Unit_Pressure, m_settings.Unit_PressureDrop_Length);
    // The limits and the constraints stay at the window's bottom left.
    const auto limit = [](RVStaticTextCtrl& label, const TXString& text, RVEditRealCtrl& field) {
        return FormLine{{.control = &label, .text = text, .width = 30, .edges = kBottomLeft},
                        {.control = &field, .width = 30, .editKind = RVEditRealKind::kNumber, .edges = kBottomLeft}};
    };
    // The group and its list grow with the window, while the constraints box sits below the group.
    LayoutTable rows{
        {.control = &m_group, .place = First(), .text = DialogTexts::Settings("SizingMethod"), .edges = kGrows},
        {.control = &m_list, .place = FirstIn(m_group), .width = 45, .height = 10, .edges = kGrows},
        {.control = &m_constraints, .place = Below(m_group), .text = Global("param_Constraints"), .edges = kBottomLeft},
    };
    // The And and Or radio buttons stack to the right of the list, bound to the top right.
    AddStacked(rows, RightOf(m_list),
               {{.control = &m_and, .text = Global("param_And"), .edges = kTopRight},
                {.control = &m_or, .text = Global("param_Or"), .edges = kTopRight}});
    AddForm(rows, Below(m_list),
            {limit(m_velocity.caption, Global("param_MaxVelocity") + " (" + velocityMark + ")", m_velocity),
             limit(m_pressureDrop.caption, Global("param_MaxPressureDrop") + " (" + dropMark + ")", m_pressureDrop)});
    AddForm(
        rows, FirstIn(m_constraints),
        {{{.control = &m_lockWidth, .text = Global("param_LockWidth")}, {.control = &m_widthSizes, .width = 30}},
         {{.control = &m_lockHeight, .text = Global("param_LockHeight")}, {.control = &m_heightSizes, .width = 30}}});
    return BuildLayout(*this, rows);
}

void CMEPSettingsDialog_ChooseMethod::OnSetup() {
    RVDialog::OnSetup();
    const auto support = CalculationSupport();
    // Without the support object nothing is filled: the list has no rows, so OnUpdateUI keeps OK
    // disabled.
    if (!support) return;
    const SizingChoice& kept = support->m_lastChoice;
    m_constraints.SetState(kept.UseConstraints);
    m_lockWidth.SetState(kept.LockWidth);
    m_lockHeight.SetState(kept.LockHeight);
    // Both radio buttons are set from one flag as opposites, so exactly one starts on.
    m_and.SetState(kept.CombineWithAnd);
    m_or.SetState(!kept.CombineWithAnd);
    // Limits are kept in base units and shown in the units of m_settings; OnDefaultButton converts
    // them back.
    m_velocity.SetValue(
        ConvertVelocityFromBase(kept.MaxVelocity, m_settings.Unit_Velocity_Length, m_settings.Unit_Velocity_Time, -1),
        RVEditRealKind::kNumber);
    m_pressureDrop.SetValue(ConvertPressureGradientFromBase(kept.MaxPressureDrop, m_settings.Unit_Pressure,
                                                            m_settings.Unit_PressureDrop_Length, -1),
                            RVEditRealKind::kNumber);

    m_list.EnableSorting(false);
    m_list.EnableSingleLineSelection(true);
    m_list.SetOption(939, 1);
    m_list.SetOption(1091, 1);
    m_list.SetOption(1075, 0);
    m_list.SetOption(1266, 1);
    // The image indices become the values of the Use cells, and IsUsed compares each cell against
    // m_yesImage.
    m_noImage = m_list.AddImage("Rerurevidez/Standard Images/Invisible.png");
    m_yesImage = m_list.AddImage("Rerurevidez/Standard Images/Checkmark.png");
    const TXString useTitle = Global("param_Use");
    const TXString nameTitle = Global("param_Name");
    m_list.AddColumn(useTitle, useTitle, 100);
    RVFC::RVUI::ListBrowserColumn use = m_list.GetColumn(kUseColumn);
    use.SetColumnKind(3);
    use.AddChoice("no", m_noImage);
    use.AddChoice("yes", m_yesImage);
    use.SetOption(943, 1);
    use.SetOption(937, 1);
    m_list.AddColumn(nameTitle, nameTitle, 150);

    // m_criteria gets one entry per row in the same order; sorting is off above so rows keep it,
    // and OnDefaultButton erases by row index.
    ListDimensioningCriteria(m_criteria, m_discipline, {m_familyType});
    const std::vector<RVGUID>* chosen = support->CriteriaOf(m_discipline);
    for (const DimensioningCriterionInfo& criterion : m_criteria) {
        const int32_t row = m_list.AddRow({}, 0);
        // A lone criterion starts ticked. Otherwise a criterion is ticked when its GUID is in the
        // kept list, e.g. criteria A and B with kept [B] tick only B.
        bool used = m_criteria.size() == 1;
        if (chosen)
            for (const RVGUID& id : *chosen) used = used || id == criterion.Guid;
        m_list.GetCell(row, kUseColumn).SetIndexValue(used ? m_yesImage : m_noImage);
        m_list.GetCell(row, kNameColumn).SetText(criterion.Name);
    }

    // Piping has no height lock, so its controls are hidden, though their state is still saved on
    // OK.
    if (m_discipline == Discipline::kPiping) {
        m_lockHeight.Show(false);
        m_heightSizes.Show(false);
    }
    // Only sizes marked for sizing are offered, and one size can appear in both menus. A kept name
    // is matched case-insensitively and the last match wins; with no match nothing is selected and
    // OK stores an empty name.
    for (const DimensionRecord& size : m_material.Dimensions) {
        if (!size.UseForSizing) continue;
        if (size.UseAsWidth) {
            m_widthSizes.AddItem(size.Nominal);
            if (size.Nominal.EqualNoCase(kept.WidthName)) m_widthSizes.SelectIndex(m_widthSizes.GetItemCount() - 1);
        }
        if (size.UseAsHeight) {
            m_heightSizes.AddItem(size.Nominal);
            if (size.Nominal.EqualNoCase(kept.HeightName)) m_heightSizes.SelectIndex(m_heightSizes.GetItemCount() - 1);
        }
    }
}

bool CMEPSettingsDialog_ChooseMethod::IsUsed(int32_t row) const {
    return m_yesImage >= 0 && m_list.GetCell(row, kUseColumn).GetIndexValue() == m_yesImage;
}

void CMEPSettingsDialog_ChooseMethod::OnUpdateUI() {
    RVDialog::OnUpdateUI();
    int32_t used = 0;
    for (int32_t row = 0; row < m_list.GetRowCount(); ++row) used += IsUsed(row) ? 1 : 0;
    // OK needs at least one ticked criterion; And and Or matter only with two or more.
    EnableDefaultButton(used >= 1);
    m_and.Enable(used >= 2);
    m_or.Enable(used >= 2);
    // Each size menu is usable only while its lock box is checked.
    m_widthSizes.Enable(m_lockWidth.GetState());
    m_heightSizes.Enable(m_lockHeight.GetState());
}

void CMEPSettingsDialog_ChooseMethod::OnDefaultButton() {
    // Erases unticked criteria from the end so earlier indices stay valid. This leaves m_criteria
    // holding only the chosen ones, even when the support object is missing.
    for (int32_t row = m_list.GetRowCount() - 1; row >= 0; --row)
        if (!IsUsed(row) && row < static_cast<int32_t>(m_criteria.size())) m_criteria.erase(m_criteria.begin() + row);
    if (const auto support = CalculationSupport()) {
        if (std::vector<RVGUID>* chosen = support->CriteriaOf(m_discipline)) {
            // The kept GUID list is replaced, not merged, and follows the list's order.
            chosen->clear();
            for (const DimensioningCriterionInfo& criterion : m_criteria) chosen->push_back(criterion.Guid);
        }
        SizingChoice& kept = support->m_lastChoice;
        kept.UseConstraints = m_constraints.GetState();
        kept.LockWidth = m_lockWidth.GetState();
        kept.LockHeight = m_lockHeight.GetState();
        kept.WidthName = m_widthSizes.GetSelectedIndex() < 0 ? TXString() : m_widthSizes.GetSelectedText();
        kept.HeightName = m_heightSizes.GetSelectedIndex() < 0 ? TXString() : m_heightSizes.GetSelectedText();
        kept.MaxVelocity = ConvertVelocityToBase(m_velocity.GetValue(RVEditRealKind::kNumber),
                                                 m_settings.Unit_Velocity_Length, m_settings.Unit_Velocity_Time);
        kept.MaxPressureDrop =
            ConvertPressureGradientToBase(m_settings.Unit_Pressure, m_settings.Unit_PressureDrop_Length,
                                          m_pressureDrop.GetValue(RVEditRealKind::kNumber));
        // Or is stored only as the negation of And, matching how OnSetup sets both buttons.
        kept.CombineWithAnd = m_and.GetState();
    }
    RVDialog::OnDefaultButton();
}

}  // namespace Norvaskel
