// Custom-drawn dialog items as the host runs them: paints go to a drawing log
// the test reads, mouse input comes from the dialog script, a paint is asked
// for with Refresh and happens after the event, and the log can be drawn as
// SVG.
#include <string>
#include <vector>

#include "HostImages.h"
#include "ModuleFixture.h"
#include "rvfc/ui/RVCustomCtrl.h"
#include "rvfc/ui/RVDialog.h"
#include "rvfc/ui/RVHandlerTableDialog.h"

namespace custom_controls_tests {

using namespace RVFC::RVUI;
using StandIn::DialogScript;
using StandIn::DrawCall;

constexpr int32_t kCanvas = 5;
constexpr RVRGBColor kRed{200, 0, 0};

// Draws a line, a box, a text and an image per paint, and remembers the input.
class Canvas : public RVCustomCtrl {
public:
    Canvas() : RVCustomCtrl(kCanvas, 0) {}
    void OnAttached() override { SetUpToolTips(0); }
    void OnPaint(RVDrawContext& context) override {
        context.Clear();
        context.SetPen(kRed);
        context.SetBrush({1, 2, 3});
        context.SetFont({"Arial", 14, true, false, true});
        context.DrawLine(5, 10 + paints, 100, 10 + paints);
        context.FillRect(10, 20, 40, 50);
        context.DrawText(15, 30, "A & <B>");
        imageDrawn = context.DrawImage("Rerurevidez/Images/NavOrgWindow/StoryPreview/MetricStory.png", 60, 0);
        ++paints;
    }
    void OnMouseMove(int32_t x, int32_t y) override {
        moves.push_back({x, y});
        Refresh();
    }
    void OnMouseWheel(int32_t, int32_t, int32_t, int32_t steps) override { wheel += steps; }

    int32_t paints = 0;
    bool imageDrawn = false;
    int32_t wheel = 0;
    std::vector<std::pair<int32_t, int32_t>> moves;
};

class CanvasDialog : public RVHandlerTableDialog<CanvasDialog> {
public:
    bool CreateDialogLayout() override {
        if (!CreateDialog("Canvas", "OK", "Cancel", false, false, false) || !canvas.Create(this, 200, 100))
            return false;
        return PlaceFirst(canvas);
    }
    void OnDefineDataExchange() override {}
    static void BuildEventHandlers(CDialogEventHandlerTable<CanvasDialog>& table) {
        table[kCanvas].controlHandler = [](CanvasDialog* dialog, int32_t, RVDialogEventArgs&) { ++dialog->clicks; };
    }
    Canvas canvas;
    int32_t clicks = 0;
};

class CustomDrawnControlTest : public ModuleFixture {
protected:
    const StandIn::DialogItem& Closed(int32_t item) { return *engine.Dialogs().LastRun()->closed.Find(item); }
};

TEST_F(CustomDrawnControlTest, ShowingTheDialogPaintsTheControlIntoTheDrawingLog) {
    CanvasDialog dialog;
    engine.Dialogs().Script(DialogScript().OK());
    ASSERT_EQ(dialog.RunDialog({}), 1);
    const StandIn::CustomControlModel& control = Closed(kCanvas).custom;
    EXPECT_EQ(control.paints, 1);
    EXPECT_EQ(control.toolTips, 0);
    ASSERT_EQ(control.drawing.size(), 5u);
    EXPECT_EQ(control.drawing[0].kind, DrawCall::Kind::Clear);
    const DrawCall& line = control.drawing[1];
    EXPECT_EQ(line.kind, DrawCall::Kind::Line);
    EXPECT_EQ((std::vector<int32_t>{line.x1, line.y1, line.x2, line.y2}), (std::vector<int32_t>{5, 10, 100, 10}));
    EXPECT_EQ(line.color, kRed);
    const DrawCall& box = control.drawing[2];
    EXPECT_EQ((std::vector<int32_t>{box.x1, box.y1, box.x2, box.y2}), (std::vector<int32_t>{10, 20, 40, 50}));
    EXPECT_EQ(box.color, (RVRGBColor{1, 2, 3}));
    const DrawCall& text = control.drawing[3];
    EXPECT_EQ(text.text, TXString("A & <B>"));
    EXPECT_TRUE(text.font.bold && text.font.underline && !text.font.italic);
    EXPECT_EQ(text.font.name, TXString("Arial"));
    EXPECT_TRUE(dialog.canvas.imageDrawn);
    const DrawCall& image = control.drawing[4];
    EXPECT_EQ(image.kind, DrawCall::Kind::Image);
    EXPECT_GT(image.width, 0);
    EXPECT_GT(image.height, 0);
}

TEST_F(CustomDrawnControlTest, RefreshAsksForOnePaintAfterTheEventAndEachPaintReplacesTheLog) {
    CanvasDialog dialog;
    engine.Dialogs().Script(DialogScript().MouseMove(kCanvas, 3, 4).MouseMove(kCanvas, 50, 60).OK());
    ASSERT_EQ(dialog.RunDialog({}), 1);
    EXPECT_EQ(dialog.canvas.moves, (std::vector<std::pair<int32_t, int32_t>>{{3, 4}, {50, 60}}));
    const StandIn::CustomControlModel& control = Closed(kCanvas).custom;
    EXPECT_EQ(control.paints, 3);
    // The log holds the latest paint only: its line lies lower by one per paint.
    ASSERT_EQ(control.Calls(DrawCall::Kind::Line).size(), 1u);
    EXPECT_EQ(control.Calls(DrawCall::Kind::Line)[0].y1, 12);
}

TEST_F(CustomDrawnControlTest, WheelStepsArriveSignedAndClicksReachTheDialogUnlessTheControlTakesThem) {
    CanvasDialog dialog;
    engine.Dialogs().Script(
        DialogScript().MouseWheel(kCanvas, 2).MouseWheel(kCanvas, -3).MouseClick(kCanvas, 1, 1).OK());
    ASSERT_EQ(dialog.RunDialog({}), 1);
    EXPECT_EQ(dialog.canvas.wheel, -1);
    // Button down and button up each reach the dialog as the item's event.
    EXPECT_EQ(dialog.clicks, 2);
    EXPECT_TRUE(engine.Dialogs().LastRun()->refused.empty());
}

TEST_F(CustomDrawnControlTest, MouseStepsOutsideTheControlOrOnOtherItemsAreRefused) {
    CanvasDialog dialog;
    engine.Dialogs().Script(DialogScript().MouseMove(kCanvas, 200, 5).MouseClick(1, 0, 0).OK());
    ASSERT_EQ(dialog.RunDialog({}), 1);
    EXPECT_EQ(engine.Dialogs().LastRun()->refused.size(), 2u);
    EXPECT_TRUE(dialog.canvas.moves.empty());
}

TEST_F(CustomDrawnControlTest, DrawingOutsideAPaintIsRefused) {
    CanvasDialog dialog;
    engine.Dialogs().Script(DialogScript()
                                .Check([&](const StandIn::DialogModel& model) {
                                    EXPECT_FALSE(engine.SDK().DrawCustomLine(model.id, kCanvas, 0, 0, 1, 1, kRed));
                                    EXPECT_FALSE(engine.SDK().ClearCustomControl(model.id, kCanvas));
                                })
                                .OK());
    ASSERT_EQ(dialog.RunDialog({}), 1);
    EXPECT_EQ(Closed(kCanvas).custom.drawing.size(), 5u);
}

TEST_F(CustomDrawnControlTest, ScrollPositionStaysWithinTheContent) {
    struct Case {
        RVScrollArea asked;
        int32_t keptY;
    };
    const Case cases[] = {
        {{200, 300, 0, 50}, 50},    // inside
        {{200, 300, 0, -4}, 0},     // above the top
        {{200, 300, 0, 900}, 200},  // past the end: content 300 less control 100
        {{200, 80, 0, 10}, 0},      // content lower than the control
    };
    for (const Case& c : cases) {
        CanvasDialog dialog;
        engine.Dialogs().Script(DialogScript()
                                    .Check([&](const StandIn::DialogModel&) {
                                        ASSERT_TRUE(dialog.canvas.SetScrollArea(c.asked));
                                        RVScrollArea kept;
                                        ASSERT_TRUE(dialog.canvas.GetScrollArea(kept));
                                        EXPECT_EQ(kept.y, c.keptY) << c.asked.y;
                                        EXPECT_EQ(kept.height, c.asked.height);
                                    })
                                    .OK());
        dialog.RunDialog({});
    }
}

TEST_F(CustomDrawnControlTest, TheDrawingLogIsWrittenAsSvgWithItsTextsEscaped) {
    CanvasDialog dialog;
    engine.Dialogs().Script(DialogScript().OK());
    ASSERT_EQ(dialog.RunDialog({}), 1);
    const std::string svg = StandIn::CustomControlSvg(Closed(kCanvas).custom, 200, 100);
    EXPECT_NE(svg.find("width=\"200\" height=\"100\""), std::string::npos);
    EXPECT_NE(svg.find("<line x1=\"5\" y1=\"10\" x2=\"100\" y2=\"10\" stroke=\"#c80000\""), std::string::npos);
    EXPECT_NE(svg.find(">A &amp; &lt;B&gt;</text>"), std::string::npos);
    EXPECT_NE(svg.find("text-decoration=\"underline\""), std::string::npos);
}

TEST_F(CustomDrawnControlTest, TheImageInterfaceMeasuresImagesAndAnswersFalseForMissingOnes) {
    IRVUnknown* object = nullptr;
    ASSERT_EQ(engine.Components().QueryInterface(ImageInterface::kID, &object), 0);
    auto* images = static_cast<ImageInterface*>(object);
    EXPECT_TRUE(images->LoadImage("Rerurevidez/Images/NavOrgWindow/StoryPreview/MetricStoryD.png"));
    EXPECT_GT(images->GetWidth(), 0);
    EXPECT_FALSE(images->LoadImage("Rerurevidez/Images/none.png"));
    EXPECT_EQ(images->GetWidth(), 0);
    engine.Components().ReleaseInterface(object);
}

}  // namespace custom_controls_tests
