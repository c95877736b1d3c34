// The symbols, custom angles and reference levels of the settings dialogs,
// with the level dialog and the level preview: what each button and cell
// does, what goes into the document at once and what waits for OK.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DialogReaders.h"
#include "ImageInterface.h"
#include "ModuleFixture.h"
#include "Symbols.h"
#include "core/records/SharedParams.h"
#include "dialogs/settings/CElectricalSettingsDialog.h"
#include "dialogs/settings/CMEPSettingsDialog_NewLevel.h"
#include "dialogs/settings/CMepSettingsDialog.h"
#include "dialogs/settings/RVLevelsPreviewCtrl.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "rvfc/ui/RVHandlerTableDialog.h"
#include "settings/CustomLevels.h"
#include "settings/DefaultProfile.h"
#include "settings/DuctSettings.h"

namespace settings_levels_symbols_tests {

using namespace Norvaskel;
using Frame = RVFC::RVUI::CMepSettingsDialog;
using Preview = RVFC::RVUI::RVLevelsPreviewCtrl;
using RVFC::RVObjects::RVParametricObj;
using RVFC::RVUI::CMEPSettingsDialog_NewLevel;
using StandIn::DialogModel;
using StandIn::DialogScript;
using StandIn::DrawCall;

// An item id for the preview, used to find the control in the closed dialog's model.
constexpr int32_t kPreviewItem = 77;

// A dialog holding only the preview, at the settings dialog's size.
class PreviewDialog : public RVFC::RVUI::RVHandlerTableDialog<PreviewDialog> {
public:
    // The highlighted level is set before the layout exists, so the first paint already shows it.
    explicit PreviewDialog(int32_t highlighted, int16_t height = 322) : m_height(height) {
        preview.SetHighlightedLevel(highlighted);
    }
    // Creates the preview 600 wide and m_height high; the && chain stops at the first step that
    // fails.
    bool CreateDialogLayout() override {
        return CreateDialog("Levels", "OK", "Cancel", false, false, false) && preview.Create(this, 600, m_height) &&
               PlaceFirst(preview);
    }
    void OnDefineDataExchange() override {}
    Preview preview{kPreviewItem, 0};

private:
    int16_t m_height;
};

class SettingsLevelsAndSymbolsTest : public ModuleFixture {
protected:
    SettingsLevelsAndSymbolsTest() { WriteDefaultProfile(0); }
    // Adds the level inside its own undo step and returns the Index the level holds after
    // AddCustomLevel.
    int32_t AddLevel(const char* name, double offset) {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Set up");
        CustomLevel level;
        level.Name = name;
        level.Offset = offset;
        AddCustomLevel(level);
        return level.Index;
    }
    const StandIn::DialogRun& Run(const char* command, DialogScript script) {
        engine.Dialogs().Script(std::move(script));
        EXPECT_TRUE(engine.Menus().Run(command));
        return *engine.Dialogs().LastRun();
    }
    // Returns a reference into the engine's record of the closed run, not into the dialog, which
    // is gone when this returns.
    const StandIn::CustomControlModel& Painted(int32_t highlighted, int16_t height = 322,
                                               DialogScript script = DialogScript().OK()) {
        PreviewDialog dialog(highlighted, height);
        engine.Dialogs().Script(std::move(script));
        EXPECT_EQ(dialog.RunDialog({}), 1);
        return engine.Dialogs().LastRun()->closed.Find(kPreviewItem)->custom;
    }
    // Keeps only the texts drawn at the name column, in draw order.
    static std::vector<TXString> Names(const StandIn::CustomControlModel& control) {
        std::vector<TXString> names;
        for (const DrawCall& text : control.Calls(DrawCall::Kind::Text))
            if (text.x1 == Preview::kNameX) names.push_back(text.text);
        return names;
    }
};

TEST_F(SettingsLevelsAndSymbolsTest, ThePreviewDrawsThreeLevelsAroundTheReferenceRowAndIsSavedAsAPicture) {
    AddLevel("Roof", 6000);
    const int32_t first = AddLevel("First floor", 3000);
    AddLevel("Basement", -2500);
    const StandIn::CustomControlModel& control = Painted(first);
    const TXString reference = TXString::LoadLocalized("MEPSettings", "ReferenceLayer");
    // Highest first: a level above 0 above the reference row, one below it under it.
    EXPECT_EQ(Names(control), (std::vector<TXString>{"Roof", "First floor", reference, "Basement"}));
    // Three levels plus the reference row. Traced: Roof at 40, First highlighted at 40+75=115,
    // reference at 115+40=155, Basement at 155+40=195.
    const std::vector<DrawCall> lines = control.Calls(DrawCall::Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    // Rows of 40, the highlighted one 75.
    EXPECT_EQ(lines[0].y1, 40);
    EXPECT_EQ(lines[1].y1, 115);
    EXPECT_EQ(lines[2].y1, 155);
    EXPECT_EQ(lines[3].y1, 195);
    EXPECT_EQ(lines[0].color, Preview::kLevelColor);
    EXPECT_EQ(lines[1].color, Preview::kHighlightColor);
    EXPECT_EQ(lines[2].color, Preview::kReferenceColor);
    // Each line runs from x 5 to x 500.
    for (const DrawCall& line : lines) EXPECT_TRUE(line.x1 == 5 && line.x2 == 500);
    // The grey box stands behind the highlighted row only, left of its image.
    const std::vector<DrawCall> boxes = control.Calls(DrawCall::Kind::Rect);
    ASSERT_EQ(boxes.size(), 1u);
    const std::vector<DrawCall> images = control.Calls(DrawCall::Kind::Image);
    // One image per row: the highlighted row's image is bright and the others are dim.
    ASSERT_EQ(images.size(), 4u);
    EXPECT_EQ(images[1].text, TXString(Preview::kBrightImage));
    EXPECT_EQ(images[0].text, TXString(Preview::kDimImage));
    const int32_t w = images[1].width;
    const int32_t h = images[1].height;
    // The box runs from x 10 to three left of the image, and from 70 above the line to 6 below it:
    // y 45 to 121.
    EXPECT_EQ((std::vector<int32_t>{boxes[0].x1, boxes[0].y1, boxes[0].x2, boxes[0].y2}),
              (std::vector<int32_t>{10, 115 - 70, 500 - w - 3, 115 + 6}));
    EXPECT_EQ(boxes[0].color, Preview::kBoxColor);
    // The image's right edge is at 500 and its bottom sits on the line.
    EXPECT_EQ((std::vector<int32_t>{images[1].x1, images[1].y1}), (std::vector<int32_t>{500 - w, 115 - h}));
    // The height as a plain number, right of the line, half an image above it.
    const std::vector<DrawCall> texts = control.Calls(DrawCall::Kind::Text);
    // Roof is drawn first, so the first text at x 500 is its height.
    const auto roofHeight = std::find_if(texts.begin(), texts.end(), [](const DrawCall& t) { return t.x1 == 500; });
    ASSERT_NE(roofHeight, texts.end());
    EXPECT_EQ(roofHeight->text, TXString("6000"));
    EXPECT_EQ(roofHeight->y1, 40 - 3 - images[0].height / 2);
    EXPECT_TRUE(roofHeight->font.underline && roofHeight->font.bold);

    // Writes the painted preview as an SVG in a "pictures" folder beside the host path, so the
    // drawing can be looked at.
    const std::filesystem::path folder = std::filesystem::path(NK_RVHOST).parent_path() / "pictures";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "level-preview.svg") << StandIn::CustomControlSvg(control, 600, 322);
    EXPECT_TRUE(std::filesystem::file_size(folder / "level-preview.svg") > 0);
}

TEST_F(SettingsLevelsAndSymbolsTest, ADocumentWithoutLevelsShowsOnlyTheReferenceRow) {
    const StandIn::CustomControlModel& control = Painted(-1);
    EXPECT_EQ(Names(control), (std::vector<TXString>{TXString::LoadLocalized("MEPSettings", "ReferenceLayer")}));
    EXPECT_TRUE(control.Calls(DrawCall::Kind::Rect).empty());
    EXPECT_EQ(control.scroll.height, 322) << "the scroll area is never lower than the control";
}

TEST_F(SettingsLevelsAndSymbolsTest, WithoutTheImageInterfaceRowsDrawWithoutImagesAndTheHeightOnTheLine) {
    AddLevel("Roof", 6000);
    engine.Components().RemoveHostFactory(ImageInterface::kID);
    const StandIn::CustomControlModel& control = Painted(-1);
    EXPECT_TRUE(control.Calls(DrawCall::Kind::Image).empty());
    // No highlight here, so the rows are 40 apart: Roof's line at 40 and the reference row's at
    // 80.
    EXPECT_EQ(control.Calls(DrawCall::Kind::Line).size(), 2u);
    // Each height text stands 3 above its own line.
    std::vector<int32_t> heights;
    for (const DrawCall& text : control.Calls(DrawCall::Kind::Text))
        if (text.x1 == 500) heights.push_back(text.y1);
    EXPECT_EQ(heights, (std::vector<int32_t>{40 - 3, 80 - 3}));
}

TEST_F(SettingsLevelsAndSymbolsTest, WheelStepsScrollByOnePerStepWithinTheContent) {
    // Eight levels (L0 to L7, offsets 0 to 7000) plus the reference row make nine rows.
    for (int i = 0; i < 8; ++i) AddLevel(("L" + std::to_string(i)).c_str(), 1000.0 * i);
    // Nine rows of 40 and the margin: 385 high in a control of 100.
    struct Case {
        std::vector<int32_t> steps;
        int32_t scrolled;
    };
    // One pixel per wheel step. The largest scroll is 385 - 100 = 285, and a negative step scrolls
    // down.
    const Case cases[] = {
        {{-3}, 3},      // towards the user: down
        {{-3, 1}, 2},   // then back one
        {{2}, 0},       // away from the user at the top: stays
        {{-500}, 285},  // never past the content's end
    };
    for (const Case& c : cases) {
        DialogScript script;
        for (const int32_t steps : c.steps) script.MouseWheel(kPreviewItem, steps);
        const StandIn::CustomControlModel& control = Painted(-1, 100, script.OK());
        EXPECT_EQ(control.scroll.y, c.scrolled);
        EXPECT_EQ(control.scroll.height, 9 * 40 + 25);
        // The rows move up by the scroll position.
        EXPECT_EQ(control.Calls(DrawCall::Kind::Line).front().y1, 40 - c.scrolled);
    }
}

TEST_F(SettingsLevelsAndSymbolsTest, ClicksInThePreviewReachNoHandlerAndMouseMovesRepaint) {
    AddLevel("Roof", 6000);
    const StandIn::CustomControlModel& control =
        Painted(-1, 322, DialogScript().MouseClick(kPreviewItem, 5, 5).MouseMove(kPreviewItem, 6, 6).OK());
    // One paint on opening and one for the move; the click adds none.
    EXPECT_EQ(control.paints, 2);
    EXPECT_EQ(control.toolTips, 0);
}

// Empty name first: OK is refused with an alert and the dialog stays open with the height still
// -1200. The second OK then succeeds with "Pit".
TEST_F(SettingsLevelsAndSymbolsTest, TheLevelDialogRefusesAnEmptyNameKeepsTheIndexAndTakesAnyHeight) {
    CustomLevel level;
    level.Index = 4;
    level.Name = "Roof";
    level.Offset = 3000;
    CMEPSettingsDialog_NewLevel dialog(level);
    engine.Dialogs().Script(DialogScript()
                                .SetText(CMEPSettingsDialog_NewLevel::kName, "")
                                .SetReal(CMEPSettingsDialog_NewLevel::kHeight, -1200)
                                .OK()
                                .Check([](const DialogModel& d) {
                                    EXPECT_DOUBLE_EQ(d.Find(CMEPSettingsDialog_NewLevel::kHeight)->real, -1200);
                                })
                                .SetText(CMEPSettingsDialog_NewLevel::kName, "Pit")
                                .OK());
    ASSERT_EQ(dialog.RunDialog({}), 1);
    ASSERT_EQ(engine.Alerts().Entries().size(), 1u);
    EXPECT_EQ(dialog.GetLevel().Index, 4);
    EXPECT_EQ(dialog.GetLevel().Name, TXString("Pit"));
    // A negative height is kept as entered.
    EXPECT_DOUBLE_EQ(dialog.GetLevel().Offset, -1200);
}

TEST_F(SettingsLevelsAndSymbolsTest, LevelButtonsWriteAtOnceKeepIndexesAndCancelTakesThemBack) {
    const int32_t roof = AddLevel("Roof", 6000);
    const int32_t first = AddLevel("First", 3000);
    const std::string before = doc().Dump();
    // Both start at values the Check steps must overwrite, so a Check that never ran fails the
    // test.
    size_t boxesWhileSelected = 0;
    size_t boxesAfterRefill = 1;
    // Rows: Roof, First. New "Pit" at -1500; First renamed "Ground"; Roof removed.
    engine.Dialogs().Script(DialogScript()
                                .Click(Frame::kNewLevel)
                                .SelectRows(Frame::kLevels, {1})
                                .Click(Frame::kEditLevel)
                                .SelectRows(Frame::kLevels, {0})
                                .Check([&](const DialogModel& d) {
                                    boxesWhileSelected =
                                        d.Find(kPreviewItem)->custom.Calls(DrawCall::Kind::Rect).size();
                                })
                                .Click(Frame::kRemoveLevel)
                                .Check([&](const DialogModel& d) {
                                    const StandIn::ListBrowserModel& rows = d.Find(Frame::kLevels)->list;
                                    ASSERT_EQ(rows.RowCount(), 2);
                                    EXPECT_EQ(rows.Text(0, 0), TXString("Ground"));
                                    EXPECT_EQ(rows.Text(1, 0), TXString("Pit"));
                                    boxesAfterRefill = d.Find(kPreviewItem)->custom.Calls(DrawCall::Kind::Rect).size();
                                })
                                .Cancel());
    // The new-level dialog opens first, then the edit dialog, matching the click order.
    engine.Dialogs().Script(DialogScript()
                                .SetText(CMEPSettingsDialog_NewLevel::kName, "Pit")
                                .SetReal(CMEPSettingsDialog_NewLevel::kHeight, -1500)
                                .OK());
    engine.Dialogs().Script(DialogScript().SetText(CMEPSettingsDialog_NewLevel::kName, "Ground").OK());
    std::vector<int32_t> changed;
    std::vector<CustomLevel> whileOpen;
    {
        // Run directly, so the changed indexes and the stored levels can be read while the dialog
        // object still exists. Once it is destroyed at the block's end, the document matches the
        // snapshot again.
        CElectricalSettingsDialog dialog;
        EXPECT_EQ(dialog.RunDialog({}), 2);
        changed = dialog.GetChangedLevelIndexes();
        whileOpen = LoadCustomLevels();
    }
    for (const StandIn::DialogRun& run : engine.Dialogs().Runs()) ExpectNoRefusedSteps(run);
    EXPECT_EQ(boxesWhileSelected, 1u) << "the selected row is highlighted";
    EXPECT_EQ(boxesAfterRefill, 0u) << "a refill clears the highlight";
    // The new level took a fresh index; the removed one's index is passed on.
    ASSERT_EQ(changed.size(), 3u);
    EXPECT_GT(changed[0], std::max(roof, first));
    EXPECT_EQ(changed[1], first);
    EXPECT_EQ(changed[2], roof);
    ASSERT_EQ(whileOpen.size(), 2u);
    EXPECT_EQ(whileOpen[0].Index, first) << "the edited level kept its index";
    EXPECT_EQ(doc().Dump(), before) << "Cancel takes the levels back";
}

// Two fixtures: one on First and one on Roof. Each round renames First; only the fixture on First
// should be regenerated, and only after OK.
TEST_F(SettingsLevelsAndSymbolsTest, OkRecalculatesTheElectricalDevicesOnAnEditedLevelAndCancelNone) {
    const int32_t first = AddLevel("First", 3000);
    const int32_t roof = AddLevel("Roof", 6000);
    const RVHandle onFirst = gSDK->CreateParametricObject("NK_LightingFixture");
    // The reference level is stored as the level index written as integer text.
    EXPECT_TRUE(RVParametricObj(onFirst).Set(SharedParam::kReferenceLevel, TXString::FromInteger(first)));
    const RVHandle onRoof = gSDK->CreateParametricObject("NK_LightingFixture");
    EXPECT_TRUE(RVParametricObj(onRoof).Set(SharedParam::kReferenceLevel, TXString::FromInteger(roof)));
    // The Cancel round runs first; the regeneration journal is cleared each round, so each round
    // is judged alone.
    for (const bool ok : {false, true}) {
        // Rows, highest first: Roof, First. First is renamed.
        DialogScript main = DialogScript().SelectRows(Frame::kLevels, {1}).Click(Frame::kEditLevel);
        engine.Dialogs().Script(ok ? main.OK() : main.Cancel());
        engine.Dialogs().Script(DialogScript().SetText(CMEPSettingsDialog_NewLevel::kName, "Ground").OK());
        engine.Journal().Regenerations().clear();
        CElectricalSettingsDialog dialog;
        EXPECT_EQ(dialog.RunDialog({}), ok ? 1 : 2);
        const std::vector<StandIn::ObjectId> expected =
            ok ? std::vector<StandIn::ObjectId>{engine.Resolve(onFirst)} : std::vector<StandIn::ObjectId>{};
        EXPECT_EQ(engine.Journal().Regenerations(), expected) << (ok ? "OK" : "Cancel");
    }
}

TEST_F(SettingsLevelsAndSymbolsTest, RiseTurnsNeverScaleTogglesAndTickMarksHaveNeitherOption) {
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Set up");
        DuctSettings settings;
        settings.Symbol_Rise = {"Rise", false, false, MEPSettingsSymbol::kRise};
        settings.Symbol_TeeUp = {"Tee", false, false, MEPSettingsSymbol::kTeeUp};
        ASSERT_TRUE(settings.Save());
    }
    // Row 0 is the rise symbol and row 4 the tee-up. Traced through the checks below: on the rise
    // row, column 3 leaves Rotates false while column 2 turns Scales on; on the tee-up row, column
    // 3 turns Rotates on.
    engine.Dialogs().Script(DialogScript()
                                .ClickCell(Frame::kSymbols, 0, 3)
                                .ClickCell(Frame::kSymbols, 0, 2)
                                .ClickCell(Frame::kSymbols, 4, 3)
                                .OK());
    ASSERT_TRUE(engine.Menus().Run("DuctingSettings"));
    ExpectNoRefusedSteps(engine);
    const DuctSettings after;
    EXPECT_FALSE(after.Symbol_Rise.Rotates);
    EXPECT_TRUE(after.Symbol_Rise.Scales);
    EXPECT_TRUE(after.Symbol_TeeUp.Rotates);
}

TEST_F(SettingsLevelsAndSymbolsTest, ClearEmptiesTheRowsSymbolAndEditAsksBeforeSavingTheSettings) {
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Set up");
        DuctSettings settings;
        settings.Symbol_Down = {"Drop", false, false, MEPSettingsSymbol::kDown};
        settings.Symbol_Rise = {"Rise", false, false, MEPSettingsSymbol::kRise};
        ASSERT_TRUE(settings.Save());
        // A definition named like the rise symbol is put in the document for Edit to act on.
        StandIn::CreateSymbolDefinition(doc(), "Rise");
    }
    // Clear the drop symbol; then Edit on the rise symbol, answered "no":
    // the dialog stays open and the user cancels.
    engine.Alerts().ScriptAnswer(0);
    engine.Dialogs().Script(DialogScript()
                                .SelectRows(Frame::kSymbols, {1})
                                .Click(Frame::kClearSymbol)
                                .SelectRows(Frame::kSymbols, {0})
                                .Click(Frame::kEditSymbol)
                                .Cancel());
    ASSERT_TRUE(engine.Menus().Run("DuctingSettings"));
    EXPECT_EQ(engine.Dialogs().LastRun()->result, 2);
    EXPECT_EQ(DuctSettings().Symbol_Down.Name, TXString("Drop")) << "nothing saved without the user's yes";
    // Again, answered "yes": the settings are saved as OK saves them.
    engine.Alerts().ScriptAnswer(1);
    // No closing step: with "yes", Edit itself closes the dialog as OK.
    engine.Dialogs().Script(DialogScript()
                                .SelectRows(Frame::kSymbols, {1})
                                .Click(Frame::kClearSymbol)
                                .SelectRows(Frame::kSymbols, {0})
                                .Click(Frame::kEditSymbol));
    ASSERT_TRUE(engine.Menus().Run("DuctingSettings"));
    EXPECT_EQ(engine.Dialogs().LastRun()->result, 1);
    EXPECT_TRUE(DuctSettings().Symbol_Down.Name.IsEmpty());
}

TEST_F(SettingsLevelsAndSymbolsTest, AnglesAreAddedSortedAndRemovedByTheirRow) {
    engine.Dialogs().Script(DialogScript()
                                .Click(Frame::kAnglesCustom)
                                .Click(Frame::kAddAngle)
                                .Click(Frame::kAddAngle)
                                .Click(Frame::kAddAngle)
                                .SelectRows(Frame::kCustomAngles, {0})
                                .Click(Frame::kRemoveAngle)
                                .OK());
    // Each Add Angle click opens a dialog whose text item 3 takes the angle: 45, 30 and 0 in turn.
    // Stored sorted as 0, 30, 45, so row 0 is 0 and removing it leaves "30;45".
    for (const char* angle : {"45", "30", "0"}) engine.Dialogs().Script(DialogScript().SetText(3, angle).OK());
    ASSERT_TRUE(engine.Menus().Run("DuctingSettings"));
    for (const StandIn::DialogRun& run : engine.Dialogs().Runs()) ExpectNoRefusedSteps(run);
    // 0, 30, 45 sorted; the first row (0) removed.
    EXPECT_EQ(DuctSettings().CustomAngles, TXString("30;45"));
}

}  // namespace settings_levels_symbols_tests
