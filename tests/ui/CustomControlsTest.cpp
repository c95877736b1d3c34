/*
 * Tests two custom dialog controls: a right-aligned static caption and a pull-down filled with
 * unit names. Two small dialogs host them. CaptionDialog places a caption with an edit field to
 * its right, and UnitDialog runs a fill callback during setup and records the selected index when
 * OK is pressed. Shown runs a UnitDialog and reads back the texts and selection the host recorded
 * for item 3. The tests check how the controls are created, that each fill lists its table in
 * index order and selects the stored index, and what happens with out-of-range indexes and
 * repeated fills.
 */
#include <functional>

#include "DialogReaders.h"
#include "ModuleFixture.h"
#include "core/host/Units.h"
#include "rvfc/HostStrings.h"
#include "rvfc/ui/RVDialog.h"
#include "rvfc/ui/RVTextControls.h"
#include "ui/controls/RVCustomPullDownMenuCtrl.h"
#include "ui/controls/RVRightStaticTextCtrl.h"

using namespace RVFC::RVUI;
using StandIn::DialogScript;

namespace {

// A caption to the left of an edit field, as the settings dialogs place them.
class CaptionDialog : public RVDialog {
public:
    bool CreateDialogLayout() override {
        // Each step must succeed in turn. The caption is placed first and the field to its right
        // with the caption as reference, which the test sees as item 4 referring to item 3.
        return CreateDialog("Caption", "OK", "Cancel", false, false, false) &&
               m_caption.Create(this, "Air density", 20) && m_field.Create(this, 1.2, 10, 1) && PlaceFirst(m_caption) &&
               PlaceRight(m_caption, m_field, 0, 0);
    }
    void OnDefineDataExchange() override {}

    RVRightStaticTextCtrl m_caption{3};
    RVEditRealCtrl m_field{4};
};

// One unit pull-down, filled at setup as the settings dialogs do; OK
// stores the chosen index.
class UnitDialog : public RVDialog {
public:
    explicit UnitDialog(std::function<void(RVCustomPullDownMenuCtrl&)> fill) : m_fill(std::move(fill)) {}
    bool CreateDialogLayout() override {
        return CreateDialog("Units", "OK", "Cancel", false, false, false) && m_menu.Create(this, 20, true) &&
               PlaceFirst(m_menu);
    }
    void OnDefineDataExchange() override {}
    void OnSetup() override {
        // The base setup runs before the fill callback, so the menu is filled after the dialog's
        // own setup has been done.
        RVDialog::OnSetup();
        m_fill(m_menu);
    }
    void OnDefaultButton() override {
        // The index is read before the base default handling closes the dialog.
        stored = m_menu.GetSelectedIndex();
        RVDialog::OnDefaultButton();
    }

    RVCustomPullDownMenuCtrl m_menu{3};
    // Starts at -2 and changes only when OK reaches OnDefaultButton.
    int32_t stored = -2;

private:
    std::function<void(RVCustomPullDownMenuCtrl&)> m_fill;
};

class CustomControlsTest : public ModuleFixture {
protected:
    // The pull-down as it was shown: its item texts and the chosen index.
    std::pair<std::vector<TXString>, int32_t> Shown(std::function<void(RVCustomPullDownMenuCtrl&)> fill) {
        UnitDialog dialog(std::move(fill));
        // The run's return code is ignored; only the shown model of item 3, the menu's ID, matters
        // here.
        dialog.RunDialog({});
        const StandIn::DialogItem& menu = *engine.Dialogs().LastRun()->shown.Find(3);
        return {ChoiceTexts(menu), menu.selected};
    }
};

// One row per unit fill: the fill under test, the function giving the expected text for each
// index, and how many items the fill adds.
struct FillCase {
    const char* name;
    void (*fill)(RVCustomPullDownMenuCtrl&, int32_t);
    TXString (*unitName)(int32_t);
    int32_t count;
};

}  // namespace

TEST_F(CustomControlsTest, RightStaticTextIsMadeThroughTheHostCallback) {
    CaptionDialog dialog;
    // Creating the caption with no dialog fails and leaves it bound to none.
    EXPECT_FALSE(dialog.m_caption.Create(nullptr, "Air density", 20));
    EXPECT_EQ(dialog.m_caption.GetDialog(), nullptr);

    engine.Dialogs().Script(DialogScript().OK());
    ASSERT_EQ(dialog.RunDialog({}), 1);
    const StandIn::DialogItem& caption = *engine.Dialogs().LastRun()->shown.Find(3);
    // The host made item 3 as a static text with its flag set, the given text and width 20, and
    // bound it to this dialog.
    EXPECT_EQ(caption.kind, RVDialogItemKind::StaticText);
    EXPECT_TRUE(caption.flag);
    EXPECT_EQ(caption.text, TXString("Air density"));
    EXPECT_EQ(caption.width, 20);
    EXPECT_EQ(dialog.m_caption.GetDialog(), &dialog);
    EXPECT_EQ(engine.Dialogs().LastRun()->shown.Find(4)->reference, 3);
}

TEST_F(CustomControlsTest, EachFillListsItsUnitsByIndexAndChoosesTheStoredOne) {
    const std::vector<FillCase> cases{
        {"precisions", [](RVCustomPullDownMenuCtrl& m, int32_t i) { m.FillDecimalPrecisions(i); },
         &Norvaskel::GetDecimalRoundingName, 11},
        {"lengths", [](RVCustomPullDownMenuCtrl& m, int32_t i) { m.FillLengthUnits(i); }, &Norvaskel::GetLengthUnitName,
         10},
        {"volumes", [](RVCustomPullDownMenuCtrl& m, int32_t i) { m.FillVolumeUnits(i); }, &Norvaskel::GetVolumeUnitName,
         8},
        {"times", [](RVCustomPullDownMenuCtrl& m, int32_t i) { m.FillTimeUnits(i); }, &Norvaskel::GetTimeUnitName, 3},
        {"pressures", [](RVCustomPullDownMenuCtrl& m, int32_t i) { m.FillPressureUnits(i); },
         &Norvaskel::GetPressureUnitMark, 4},
        {"temperatures", [](RVCustomPullDownMenuCtrl& m, int32_t i) { FillTemperatureUnits(m, i); },
         &Norvaskel::GetTemperatureUnitMark, 2},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each fill is tried with the first and last valid index and one just past each end. For
        // times, with count 3, this tries 0, 2, 3 and -1 and expects the choices 0, 2, 0 and 0.
        for (int32_t selected : {0, c.count - 1, c.count, -1}) {
            const auto [texts, chosen] = Shown([&](RVCustomPullDownMenuCtrl& m) { c.fill(m, selected); });
            ASSERT_EQ(texts.size(), static_cast<size_t>(c.count));
            for (int32_t i = 0; i < c.count; ++i) {
                EXPECT_EQ(texts[i], c.unitName(i)) << i;
                EXPECT_FALSE(texts[i].IsEmpty()) << i;
            }
            // An index outside the table chooses nothing, and the host's
            // pull-down then shows its first choice.
            EXPECT_EQ(chosen, selected >= 0 && selected < c.count ? selected : 0) << selected;
        }
    }
}

TEST_F(CustomControlsTest, PrecisionsAndTheLitreComeFromTheirOwnTables) {
    // Index 10 is the last of the 11 precisions; the first and last texts come from the host's
    // decimal rounding strings under keys 1 and 11.
    const auto [precisions, last] = Shown([](RVCustomPullDownMenuCtrl& m) { m.FillDecimalPrecisions(10); });
    EXPECT_EQ(last, 10);
    EXPECT_EQ(precisions.front(),
              RVFC::LoadHostString("Rerurevidez/Strings/Popups/402 Decimal Round (Units twice).rvstrings", "1"));
    EXPECT_EQ(precisions.back(),
              RVFC::LoadHostString("Rerurevidez/Strings/Popups/402 Decimal Round (Units twice).rvstrings", "11"));

    // Index 6, the litre, comes from the module's localized Units strings, while its neighbours at
    // 5 and 7 come from host unit files.
    const auto [volumes, litre] = Shown([](RVCustomPullDownMenuCtrl& m) { m.FillVolumeUnits(6); });
    EXPECT_EQ(litre, 6);
    EXPECT_EQ(volumes[6], TXString::LoadLocalized("Units", "Liters_name"));
    EXPECT_EQ(volumes[5], RVFC::LoadHostString("Rerurevidez/Units/3-Volume/134 Cubic Centimeters.txt", "name"));
    EXPECT_EQ(volumes[7], RVFC::LoadHostString("Rerurevidez/Units/3-Volume/135 Cubic Meters.txt", "name"));
}

TEST_F(CustomControlsTest, SecondFillDoublesTheItemsAndKeepsTheFirstChoice) {
    const auto [texts, chosen] = Shown([](RVCustomPullDownMenuCtrl& m) {
        m.FillTimeUnits(2);
        // A second fill appends rather than replaces, so the three time units appear twice, for 6
        // items.
        m.FillTimeUnits(2);
    });
    EXPECT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[3], texts[0]);
    EXPECT_EQ(chosen, 2);  // chosen by text: the first item of that name
}

TEST_F(CustomControlsTest, UnitPullDownStoresTheIndexTheUserChose) {
    UnitDialog dialog([](RVCustomPullDownMenuCtrl& m) { m.FillPressureUnits(0); });
    // Choose(3, 2) picks index 2 in item 3, so OK stores 2.
    engine.Dialogs().Script(DialogScript().Choose(3, 2).OK());
    ASSERT_EQ(dialog.RunDialog({}), 1);
    EXPECT_EQ(dialog.stored, 2);
    EXPECT_EQ(engine.Dialogs().LastRun()->shown.Find(3)->width, 20);

    UnitDialog orphan([](RVCustomPullDownMenuCtrl&) {});
    EXPECT_FALSE(orphan.m_menu.Create(nullptr, 20, true));
    // A menu that was never created reports -1 as its selected index.
    EXPECT_EQ(orphan.m_menu.GetSelectedIndex(), -1);
}
