/*
 * Builds the units tab out of one static table per quantity. Each table holds the quantity's
 * captions, its menu-fill functions, pointers to members of `MEPSettings` and its preview
 * function. Because of this, one `UnitGroup` class can serve flow, velocity, temperature and
 * pressure drop by reading and writing `settings.*member`. `SettingsUnitsTab` holds the groups and
 * forwards each call to all of them in turn; the temperature group exists only when its ids name a
 * group. `Create` makes the controls that `Place` positions and that `Fill`, `ShowPreview` and
 * `Write` then read and set.
 */
#include "dialogs/settings/SettingsUnitsTab.h"

#include "core/host/Units.h"
#include "rvfc/HostStrings.h"
#include "rvfc/ui/RVDialog.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using Norvaskel::MEPSettings;

namespace {

// Passed as the width argument to every caption and pull-down the groups create.
constexpr int16_t kUnitCaptionWidth = 20;
constexpr int16_t kPullDownWidth = 25;

using Fill = void (*)(RVCustomPullDownMenuCtrl&, int32_t);

// What a quantity's group shows and stores; `second` is null for the
// temperature, which has one unit.
struct QuantityTable {
    const char* groupKey;
    // Called on each `Create`, so the caption text is loaded fresh each time rather than kept.
    TXString (*firstCaption)();
    Fill fillFirst;
    // A pointer to a member, not a value. `Fill` reads it as `settings.*first`, and `Write`
    // assigns through it.
    int32_t MEPSettings::*first;
    TXString (*secondCaption)();
    Fill fillSecond;
    // Null for the temperature table. `Create`, `PlaceItems`, `Fill`, `ShowPreview` and `Write`
    // each test it, so the second caption and pull-down are never created or touched for
    // temperature.
    int32_t MEPSettings::*second;
    int32_t MEPSettings::*precision;
    bool MEPSettings::*mark;
    // The preview from the chosen codes; pressure drop shows the pressure alone.
    TXString (*preview)(int32_t first, int32_t second);
    // True only for flow and velocity. Pressure drop has a length pull-down, but its preview
    // ignores it, so changing that pull-down does not refresh the preview.
    bool secondInPreview;
};

using Norvaskel::DialogTexts::Global;
TXString VolumeCaption() { return LoadHostString("Rerurevidez/Strings/700 ObjInfo Palette.rvstrings", "143"); }
TXString TimeCaption() { return TXString::LoadLocalized("Time", "Time"); }
TXString LengthCaption() { return Global("param_Length"); }
TXString TemperatureCaption() { return Global("param_Temperature"); }
TXString PressureCaption() { return Global("param_PressureDrop"); }

// These adapters give every menu fill the one `Fill` signature, so the table can hold plain
// function pointers.
void FillVolumes(RVCustomPullDownMenuCtrl& menu, int32_t code) { menu.FillVolumeUnits(code); }
void FillTimes(RVCustomPullDownMenuCtrl& menu, int32_t code) { menu.FillTimeUnits(code); }
void FillLengths(RVCustomPullDownMenuCtrl& menu, int32_t code) { menu.FillLengthUnits(code); }
void FillPressures(RVCustomPullDownMenuCtrl& menu, int32_t code) { menu.FillPressureUnits(code); }
void FillTemperatures(RVCustomPullDownMenuCtrl& menu, int32_t code) { FillTemperatureUnits(menu, code); }

// The four tables are function-local statics, built on the first call and shared after that. Their
// capture-less lambdas convert to the `preview` function pointer.
const QuantityTable& TableOf(UnitQuantity quantity) {
    static const QuantityTable kFlow{
        "param_Flow",
        &VolumeCaption,
        &FillVolumes,
        &MEPSettings::Unit_Flow_Volume,
        &TimeCaption,
        &FillTimes,
        &MEPSettings::Unit_Flow_Time,
        &MEPSettings::UnitPrecision_Flow,
        &MEPSettings::ShowUnitMark_Flow,
        [](int32_t volume, int32_t time) { return Norvaskel::GetFlowUnitMark(volume, time); },
        true};
    static const QuantityTable kVelocity{
        "param_Velocity",
        &LengthCaption,
        &FillLengths,
        &MEPSettings::Unit_Velocity_Length,
        &TimeCaption,
        &FillTimes,
        &MEPSettings::Unit_Velocity_Time,
        &MEPSettings::UnitPrecision_Velocity,
        &MEPSettings::ShowUnitMark_Velocity,
        [](int32_t length, int32_t time) { return Norvaskel::GetVelocityUnitMark(length, time); },
        true};
    static const QuantityTable kTemperature{
        "param_Temperature",
        &TemperatureCaption,
        &FillTemperatures,
        &MEPSettings::Unit_Temperature,
        nullptr,
        nullptr,
        nullptr,
        &MEPSettings::UnitPrecision_Temperature,
        &MEPSettings::ShowUnitMark_Temperature,
        [](int32_t unit, int32_t) { return Norvaskel::GetTrimmedTemperatureUnitMark(unit); },
        false};
    // The preview lambda drops the length code, which is why `secondInPreview` is false here.
    static const QuantityTable kPressureDrop{
        "param_PressureDrop",
        &PressureCaption,
        &FillPressures,
        &MEPSettings::Unit_Pressure,
        &LengthCaption,
        &FillLengths,
        &MEPSettings::Unit_PressureDrop_Length,
        &MEPSettings::UnitPrecision_Pressure,
        &MEPSettings::ShowUnitMark_Pressure,
        [](int32_t pressure, int32_t) { return Norvaskel::GetPressureUnitMark(pressure); },
        false};
    switch (quantity) {
        case UnitQuantity::kFlow:
            return kFlow;
        case UnitQuantity::kVelocity:
            return kVelocity;
        case UnitQuantity::kTemperature:
            return kTemperature;
        case UnitQuantity::kPressureDrop:
            // Pressure drop is returned after the switch. As a result, every path returns a table,
            // including a value outside the enumeration, which gets pressure drop.
            break;
    }
    return kPressureDrop;
}

// The chosen position when it is one of the menu's choices; else the code
// as stored, so that a pull-down left without a choice changes nothing.
int32_t ChosenCode(const RVCustomPullDownMenuCtrl& menu, int32_t stored) {
    const int32_t chosen = menu.GetSelectedIndex();
    // For a menu of 5 items with stored code 3: a selection of 2 gives 2, while a selection of -1
    // or of 5 gives 3.
    return chosen >= 0 && chosen < menu.GetItemCount() ? chosen : stored;
}

}  // namespace

UnitGroup::UnitGroup(UnitQuantity quantity, const UnitGroupIds& ids)
    : m_quantity(quantity),
      m_ids(ids),
      m_box(ids.group),
      m_firstCaption(ids.firstCaption),
      m_first(ids.first),
      m_secondCaption(ids.secondCaption),
      m_second(ids.second),
      m_precisionCaption(ids.precisionCaption),
      m_precision(ids.precision),
      m_mark(ids.mark),
      m_preview(ids.preview) {}

bool UnitGroup::Create(RVDialog* dialog) {
    const QuantityTable& table = TableOf(m_quantity);
    // `&&` stops at the first control that fails, and nothing after it is created.
    const bool made = m_box.Create(dialog, Global(table.groupKey), true) &&
                      m_box.SetHelpText(Norvaskel::DialogTexts::Settings("dialog_GB_SetupUnit")) &&
                      m_firstCaption.Create(dialog, table.firstCaption(), kUnitCaptionWidth) &&
                      m_first.Create(dialog, kPullDownWidth, true);
    if (!made) return false;
    // The second caption and pull-down are created only for tables that have a second unit.
    if (table.second && !(m_secondCaption.Create(dialog, table.secondCaption(), kUnitCaptionWidth) &&
                          m_second.Create(dialog, kPullDownWidth, true)))
        return false;
    return m_precisionCaption.Create(dialog, Global("param_DecimalPrecision"), kUnitCaptionWidth) &&
           m_precision.Create(dialog, kPullDownWidth, true) && m_mark.Create(dialog, Global("param_ShowUnitMark")) &&
           m_preview.Create(dialog, {}, kUnitCaptionWidth);
}

void UnitGroup::PlaceItems(RVDialog& dialog) {
    // The precision row goes below whichever unit caption is last, and the check box goes below
    // the precision pull-down, so the layout holds with one unit row or two.
    m_box.PlaceFirst(m_firstCaption);
    dialog.PlaceRight(m_firstCaption, m_first, 0, 0);
    RVControl* caption = &m_firstCaption;
    if (TableOf(m_quantity).second) {
        dialog.PlaceBelow(m_firstCaption, m_secondCaption, 0, 0);
        dialog.PlaceRight(m_secondCaption, m_second, 0, 0);
        caption = &m_secondCaption;
    }
    dialog.PlaceBelow(*caption, m_precisionCaption, 0, 0);
    dialog.PlaceRight(m_precisionCaption, m_precision, 0, 0);
    dialog.PlaceBelow(m_precision, m_mark, 0, 0);
    dialog.PlaceBelow(m_mark, m_preview, 0, 0);
}

void UnitGroup::Fill(const MEPSettings& settings) {
    const QuantityTable& table = TableOf(m_quantity);
    // Each pull-down is filled with its table and given the stored code as its choice, as the
    // header describes.
    m_mark.SetState(settings.*table.mark);
    table.fillFirst(m_first, settings.*table.first);
    if (table.second) table.fillSecond(m_second, settings.*table.second);
    m_precision.FillDecimalPrecisions(settings.*table.precision);
}

bool UnitGroup::ShowsInPreview(int32_t item) const {
    // This compares the dialog item ids given at construction. For temperature, `m_ids.second` is
    // 0, but the `secondInPreview` test is false before that comparison could match.
    return item == m_ids.first || (TableOf(m_quantity).secondInPreview && item == m_ids.second);
}

void UnitGroup::ShowPreview() {
    const QuantityTable& table = TableOf(m_quantity);
    // A group without a second pull-down passes -1.
    const int32_t second = table.second ? m_second.GetSelectedIndex() : -1;
    // The preview uses the raw selected indices, without `ChosenCode`'s fallback to the stored
    // code.
    m_preview.SetText(table.preview(m_first.GetSelectedIndex(), second));
}

void UnitGroup::Write(MEPSettings& settings) const {
    const QuantityTable& table = TableOf(m_quantity);
    settings.*table.first = ChosenCode(m_first, settings.*table.first);
    if (table.second) settings.*table.second = ChosenCode(m_second, settings.*table.second);
    settings.*table.precision = ChosenCode(m_precision, settings.*table.precision);
    // Unlike the codes, the mark is always overwritten from the check box.
    settings.*table.mark = m_mark.GetState();
}

int32_t UnitGroup::ChosenFirstCode(int32_t stored) const { return ChosenCode(m_first, stored); }

// The temperature group is made only when `ids.temperature.group` is nonzero. `kDuctUnitsTabIds`
// leaves it at `{}`, so ducting gets none.
SettingsUnitsTab::SettingsUnitsTab(const UnitsTabIds& ids)
    : m_flow(UnitQuantity::kFlow, ids.flow),
      m_velocity(UnitQuantity::kVelocity, ids.velocity),
      m_temperature(ids.temperature.group ? std::make_unique<UnitGroup>(UnitQuantity::kTemperature, ids.temperature)
                                          : nullptr),
      m_pressureDrop(UnitQuantity::kPressureDrop, ids.pressureDrop) {}

bool SettingsUnitsTab::Create(RVDialog* dialog) {
    // A missing temperature group counts as success, so ducting's `Create` depends on the other
    // three groups alone.
    return m_flow.Create(dialog) && m_velocity.Create(dialog) && (!m_temperature || m_temperature->Create(dialog)) &&
           m_pressureDrop.Create(dialog);
}

void SettingsUnitsTab::Place(RVDialog& dialog, RVTabPaneCtrl& pane) {
    // The boxes are positioned against each other first. After that, each group places its items
    // inside its own box.
    pane.PlaceFirst(m_flow.Box());
    dialog.PlaceRight(m_flow.Box(), m_velocity.Box(), 0, 0);
    if (m_temperature) {
        dialog.PlaceBelow(m_flow.Box(), m_temperature->Box(), 0, 0);
        dialog.PlaceRight(m_temperature->Box(), m_pressureDrop.Box(), 0, 0);
    } else {
        dialog.PlaceBelow(m_flow.Box(), m_pressureDrop.Box(), 0, 0);
    }
    m_flow.PlaceItems(dialog);
    m_velocity.PlaceItems(dialog);
    if (m_temperature) m_temperature->PlaceItems(dialog);
    m_pressureDrop.PlaceItems(dialog);
}

void SettingsUnitsTab::Fill(const MEPSettings& settings) {
    m_flow.Fill(settings);
    m_velocity.Fill(settings);
    if (m_temperature) m_temperature->Fill(settings);
    m_pressureDrop.Fill(settings);
}

bool SettingsUnitsTab::OnPullDownChanged(int32_t item) {
    // The list holds a null entry when there is no temperature group, and the `group &&` test
    // skips it. The first group that claims `item` updates its preview and ends the search.
    for (UnitGroup* group : {&m_flow, &m_velocity, m_temperature.get(), &m_pressureDrop})
        if (group && group->ShowsInPreview(item)) {
            group->ShowPreview();
            return true;
        }
    return false;
}

void SettingsUnitsTab::ShowPreviews() {
    // Refreshes every group's preview regardless of which pull-down changed.
    for (UnitGroup* group : {&m_flow, &m_velocity, m_temperature.get(), &m_pressureDrop})
        if (group) group->ShowPreview();
}

void SettingsUnitsTab::Write(MEPSettings& settings) const {
    m_flow.Write(settings);
    m_velocity.Write(settings);
    if (m_temperature) m_temperature->Write(settings);
    m_pressureDrop.Write(settings);
}

int32_t SettingsUnitsTab::ChosenTemperatureUnit(int32_t stored) const {
    // Ducting, which has no temperature group, always returns `stored`.
    return m_temperature ? m_temperature->ChosenFirstCode(stored) : stored;
}

}  // namespace RVFC::RVUI
