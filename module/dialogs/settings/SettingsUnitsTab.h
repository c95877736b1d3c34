#pragma once
// The units tab of the ducting and piping settings: one framed group per
// quantity shown with a unit (flow, velocity, piping's temperature, pressure
// drop), each with its unit pull-downs, the number of decimals, whether the
// unit mark is printed and a preview of the mark. The pull-downs list the
// unit tables in order, so a chosen position is the stored unit code.
#include <array>
#include <cstdint>
#include <memory>

#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVTextControls.h"
#include "settings/MEPSettings.h"
#include "ui/controls/RVCustomPullDownMenuCtrl.h"

namespace RVFC::RVUI {

enum class UnitQuantity { kFlow, kVelocity, kTemperature, kPressureDrop };

// The item ids of one group; `secondCaption` and `second` are 0 for the
// temperature group, which has one unit pull-down.
struct UnitGroupIds {
    int32_t group = 0;
    int32_t firstCaption = 0;
    int32_t first = 0;
    int32_t secondCaption = 0;
    int32_t second = 0;
    int32_t precisionCaption = 0;
    int32_t precision = 0;
    int32_t mark = 0;
    int32_t preview = 0;
};

// The groups of a dialog; `temperature.group` is 0 where there is none.
struct UnitsTabIds {
    UnitGroupIds flow;
    UnitGroupIds velocity;
    UnitGroupIds temperature;
    UnitGroupIds pressureDrop;
};

inline constexpr UnitsTabIds kDuctUnitsTabIds{
    {153, 154, 155, 156, 157, 167, 168, 165, 158},
    {159, 160, 161, 162, 163, 169, 170, 166, 164},
    {},
    {171, 172, 173, 178, 179, 174, 175, 177, 176},
};
inline constexpr UnitsTabIds kPipingUnitsTabIds{
    {153, 154, 155, 156, 157, 183, 184, 180, 158},
    {159, 160, 161, 162, 163, 185, 186, 181, 164},
    {176, 177, 178, 0, 0, 187, 188, 182, 179},
    {189, 190, 191, 196, 198, 192, 193, 195, 194},
};

// One quantity's group.
class UnitGroup {
public:
    UnitGroup(UnitQuantity quantity, const UnitGroupIds& ids);

    bool Create(RVDialog* dialog);
    // Places the group's items inside its box.
    void PlaceItems(RVDialog& dialog);
    RVGroupBoxCtrl& Box() { return m_box; }

    // Fills each pull-down once with its whole table and chooses the stored codes.
    void Fill(const Norvaskel::MEPSettings& settings);
    // True when `item` is a pull-down the preview shows.
    bool ShowsInPreview(int32_t item) const;
    void ShowPreview();
    // Each code from its pull-down; a pull-down without a valid choice keeps
    // the stored code. The mark from its check box.
    void Write(Norvaskel::MEPSettings& settings) const;
    // The first pull-down's chosen code; `stored` while it has no valid choice.
    int32_t ChosenFirstCode(int32_t stored) const;

private:
    UnitQuantity m_quantity;
    UnitGroupIds m_ids;
    RVGroupBoxCtrl m_box;
    RVStaticTextCtrl m_firstCaption;
    RVCustomPullDownMenuCtrl m_first;
    RVStaticTextCtrl m_secondCaption;
    RVCustomPullDownMenuCtrl m_second;
    RVStaticTextCtrl m_precisionCaption;
    RVCustomPullDownMenuCtrl m_precision;
    RVCheckButtonCtrl m_mark;
    RVStaticTextCtrl m_preview;
};

class SettingsUnitsTab {
public:
    explicit SettingsUnitsTab(const UnitsTabIds& ids);

    // Creates every group, group by group.
    bool Create(RVDialog* dialog);
    // The flow group first in `pane`; velocity right of flow; ducting puts
    // pressure drop below flow, piping temperature below flow and pressure
    // drop right of temperature.
    void Place(RVDialog& dialog, RVTabPaneCtrl& pane);
    void Fill(const Norvaskel::MEPSettings& settings);
    // Updates the preview `item` feeds; false for an item no preview shows.
    bool OnPullDownChanged(int32_t item);
    void ShowPreviews();
    void Write(Norvaskel::MEPSettings& settings) const;
    // The temperature code chosen now (piping); `stored` while none is chosen
    // or the tab has no temperature group.
    int32_t ChosenTemperatureUnit(int32_t stored) const;

private:
    UnitGroup m_flow;
    UnitGroup m_velocity;
    std::unique_ptr<UnitGroup> m_temperature;  // piping only
    UnitGroup m_pressureDrop;
};

}  // namespace RVFC::RVUI
