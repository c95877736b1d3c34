#include <memory>
#include <string>
#include <vector>

#include "ModuleFixture.h"
#include "ScriptedPane.h"
#include "rvfc/SDKLayer.h"
#include "ui/widgets/CShapePaneWidgetRaw.h"
#include "ui/widgets/CShapePaneWidgetWarning.h"
#include "ui/widgets/PopupWidgetSelection.h"

using namespace RVFC::PluginSupport;
using Lines = std::vector<std::string>;

namespace {

// A text field that logs what reaches it and answers changes as told.
class Probe : public CShapePaneWidgetRaw {
public:
    // `log` is held by reference, so it must outlive the probe. The fixture member does, because
    // it lasts for the whole test.
    Probe(TXString caption, std::vector<std::string>& log, bool answer = false)
        : CShapePaneWidgetRaw(RVWidgetType::kText, caption), m_log(log), m_answer(answer) {}
    // The destructor logs its caption, so tests can see when and in what order the container
    // deletes widgets.
    ~Probe() override { m_log.push_back("deleted " + GetCaption().str()); }

    // The return value is the container's "handled" flag: true stops the container from asking any
    // later widget.
    bool OnWidgetChange(const WidgetChangeMessage&) override {
        m_log.push_back("change " + GetCaption().str());
        return m_answer;
    }
    void UpdateWidget(RVHandle, IWidgetsProvider*) override { m_log.push_back("update " + GetCaption().str()); }

private:
    std::vector<std::string>& m_log;
    bool m_answer;
};

// A field the pane fills itself: the object's name.
class NameField : public CShapePaneWidgetRaw {
public:
    NameField() : CShapePaneWidgetRaw(RVWidgetType::kText, "Name") {}
    // A message for another id returns false and is passed to the next widget. objectToWidget
    // chooses the direction: object name into the field, or field text into the object name.
    bool OnWidgetChange(const WidgetChangeMessage& change) override {
        if (change.widgetID != GetWidgetID()) return false;
        if (change.objectToWidget)
            change.access->SetText(change.value, gSDK->GetObjectName(change.object));
        else
            gSDK->SetObjectName(change.object, change.access->GetText(change.value));
        return true;
    }
};

// This returns the base-class pointer that AddWidget takes. It moves ownership of the new widget
// into the container.
template <class T, class... Args>
std::unique_ptr<CAbstractShapePaneWidgetBase> Make(Args&&... args) {
    return std::make_unique<T>(std::forward<Args>(args)...);
}

}  // namespace

class WidgetContainerTest : public ModuleFixture {
protected:
    StandIn::ObjectInfoPalette& palette() { return engine.Panes(); }
    StandIn::ObjectId NewGroup(const char* name) {
        return doc().Create(RVObjectType::kGroup, doc().ActiveLayer(), name);
    }

    std::vector<std::string> log;
};

TEST_F(WidgetContainerTest, IdsFollowTheAddsAndANullWidgetTakesNone) {
    ScriptedPane pane([&](CShapePaneWidgetContainer& c, CWidgetsEditProvider& editor) {
        // Ids start at 1.
        EXPECT_EQ(c.AddWidget(editor, 0, "Width", Make<Probe>("Width", log)).GetWidgetID(), 1);
        // A null widget gives back a CWidget that tests false and uses up no id, so "Height" gets
        // 2 and not 3.
        EXPECT_FALSE(c.AddWidget(editor, 0, "Nothing", nullptr));
        EXPECT_EQ(c.AddWidget(editor, 1, "Height", Make<Probe>("Height", log)).GetWidgetID(), 2);
    });
    ASSERT_TRUE(palette().Show(NewGroup("Duct"), &pane));
    EXPECT_EQ(pane.container.GetWidgetCount(), 2u);
    EXPECT_EQ(pane.container.FindWidget("Nothing"), nullptr);
    // Each line reads "caption: text". Indent level 1 puts two spaces in front.
    EXPECT_EQ(palette().Lines(), (Lines{"Width: ", "  Height: "}));
}

TEST_F(WidgetContainerTest, SameNameInAnyCaseReplacesTheWidgetInItsPlaceWithANewId) {
    ScriptedPane pane([&](CShapePaneWidgetContainer& c, CWidgetsEditProvider& editor) {
        c.AddWidget(editor, 0, "Width", Make<Probe>("first", log));
        c.AddWidget(editor, 0, "Height", Make<Probe>("second", log));
        // "width" matches "Width" without regard to case and replaces it. The count stays at 2 and
        // the new widget gets the next id, 3.
        c.AddWidget(editor, 0, "width", Make<Probe>("third", log));
    });
    ASSERT_TRUE(palette().Show(NewGroup("Duct"), &pane));
    CShapePaneWidgetContainer& c = pane.container;
    EXPECT_EQ(c.GetWidgetCount(), 2u);
    EXPECT_EQ(c.FindWidget("WIDTH")->GetWidgetID(), 3);
    EXPECT_TRUE(c.IsWidget(3, "Width"));
    // The old id 1 no longer answers to the name.
    EXPECT_FALSE(c.IsWidget(1, "Width"));
    EXPECT_EQ(c.FindWidget("height")->GetWidgetID(), 2);
    EXPECT_EQ(c.GetWidgetID("WIDTH"), 3);
    EXPECT_EQ(c.GetWidgetID("height"), 2);

    log.clear();
    c.UpdateWidgets(nullptr, nullptr);
    // The update order shows that "third" took the place of "first", ahead of "second".
    EXPECT_EQ(log, (Lines{"update third", "update second"}));
}

TEST_F(WidgetContainerTest, ReplacedAndOwnedWidgetsAreDeleted) {
    {
        CShapePaneWidgetContainer c;
        // The editor needs no palette here, because this test never shows the container.
        CWidgetsEditProvider editor(nullptr, 86, -1);
        c.AddWidget(editor, 0, "A", Make<Probe>("A", log));
        c.AddWidget(editor, 0, "a", Make<Probe>("A2", log));
        // The replaced widget is deleted right away, inside AddWidget.
        EXPECT_EQ(log, (Lines{"deleted A"}));
        for (const char* name : {"B", "C", "D", "E"}) c.AddWidget(editor, 0, name, Make<Probe>(name, log));
        log.clear();
    }
    // When the container is destroyed, the remaining widgets are deleted in the order they were
    // added.
    EXPECT_EQ(log, (Lines{"deleted A2", "deleted B", "deleted C", "deleted D", "deleted E"}));
}

TEST_F(WidgetContainerTest, ChangeStopsAtTheFirstWidgetThatHandlesIt) {
    CShapePaneWidgetContainer c;
    CWidgetsEditProvider editor(nullptr, 86, -1);
    c.AddWidget(editor, 0, "A", Make<Probe>("A", log));
    c.AddWidget(editor, 0, "B", Make<Probe>("B", log, true));
    c.AddWidget(editor, 0, "C", Make<Probe>("C", log, true));
    log.clear();
    EXPECT_TRUE(c.OnWidgetChange(WidgetChangeMessage{}));
    // A returns false, B returns true, and C is never asked.
    EXPECT_EQ(log, (Lines{"change A", "change B"}));

    CShapePaneWidgetContainer quiet;
    quiet.AddWidget(editor, 0, "A", Make<Probe>("A", log));
    // If no widget handles the change, the container returns false.
    EXPECT_FALSE(quiet.OnWidgetChange(WidgetChangeMessage{}));
}

// An empty container answers with null, false or id 0 and does not grow.
TEST_F(WidgetContainerTest, UnknownNamesFindNothing) {
    CShapePaneWidgetContainer c;
    CWidgetsEditProvider editor(&palette(), 86, -1);
    EXPECT_EQ(c.FindWidget("Width"), nullptr);
    EXPECT_FALSE(c.IsWidget(0, "Width"));
    EXPECT_EQ(c.GetWidgetID("Width"), 0);
    EXPECT_FALSE(c.GetHostWidget(&palette(), "Width"));
    // Registering a name with a null widget returns nullptr and adds nothing, as the count check
    // on the next line shows.
    EXPECT_EQ(c.RegisterWidget("Width", nullptr), nullptr);
    EXPECT_EQ(c.GetWidgetCount(), 0u);
}

TEST_F(WidgetContainerTest, PaneIsReadAndEditedAsTheUserSeesIt) {
    bool showWarning = false;
    bool renameRequested = false;
    // The three callbacks are layout, update and event. The widgets get ids 1 to 4: Heading, Name,
    // Warning, Reset.
    ScriptedPane pane(
        [&](CShapePaneWidgetContainer& c, CWidgetsEditProvider& editor) {
            c.AddWidget(editor, 0, "Heading", Make<CShapePaneWidgetRaw>(RVWidgetType::kSeparator, "General"));
            c.AddWidget(editor, 1, "Name", Make<NameField>());
            c.AddWidget(editor, 1, "Warning", Make<CShapePaneWidgetWarning>("The name is empty."));
            c.AddWidget(editor, 1, "Reset", Make<CShapePaneWidgetRaw>(RVWidgetType::kPushButton, "Reset name"));
        },
        [&](RVHandle object, IWidgetsProvider* widgets) {
            // Buttons only leave a request; the update carries it out.
            if (renameRequested) {
                renameRequested = false;
                gSDK->SetObjectName(object, "Unnamed Duct");
            }
            showWarning = gSDK->GetObjectName(object).IsEmpty();
            pane.container.GetHostWidget(widgets, "Warning").SetVisible(showWarning);
            pane.container.GetHostWidget(widgets, "Reset").SetEnabled(showWarning);
        },
        [&](RVHandle, const WidgetEventMessage& event) {
            if (pane.container.IsWidget(event.widgetID, "Reset")) renameRequested = true;
        });
    const StandIn::ObjectId duct = NewGroup("Supply");
    ASSERT_TRUE(palette().Select(duct, &pane));
    EXPECT_TRUE(doc().Get(duct)->selected);
    EXPECT_EQ(pane.Attached(), handle(duct));
    // The hidden warning has no line. The button is shown as disabled because the name is not
    // empty.
    EXPECT_EQ(palette().Lines(), (Lines{"-- General --", "  Name: Supply", "  <Reset name> (disabled)"}));
    // Widget 3 has the warning style even while it is hidden.
    EXPECT_TRUE(palette().Widget(3)->HasWarningStyle());
    EXPECT_FALSE(palette().Press(4)) << "a disabled button cannot be pressed";

    // Typing goes through NameField into the object name. The update that follows shows the
    // warning and enables Reset.
    ASSERT_TRUE(palette().Type(2, ""));
    EXPECT_EQ(doc().Get(duct)->name, TXString());
    EXPECT_EQ(palette().Lines(), (Lines{"-- General --", "  Name: ", "  ! The name is empty.", "  <Reset name>"}));
    EXPECT_FALSE(palette().Type(1, "x")) << "a heading takes no text";
    EXPECT_FALSE(palette().Check(2, true)) << "a text field is no check box";

    ASSERT_TRUE(palette().Press(4));
    // The pane records the id of each event: 2 from the typing and 4 from the press.
    EXPECT_EQ(pane.events, (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(palette().Find("Name")->Text(), TXString("Unnamed Duct"));

    // The typed name was one undoable step of the host.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Get(duct)->name, TXString("Supply"));
}

TEST_F(WidgetContainerTest, PopupSelectionCountsFromZero) {
    ScriptedPane pane([&](CShapePaneWidgetContainer& c, CWidgetsEditProvider& editor) {
        // AddWidget returns a handle to the new widget, which gives access to its popup data for
        // adding choices.
        CWidgetsEditProvider::CWidget popup =
            c.AddWidget(editor, 0, "Shape", Make<CShapePaneWidgetRaw>(RVWidgetType::kPopup, "Shape"));
        // ASSERT_NE inside the lambda returns only from the lambda, not from the test.
        ASSERT_NE(popup.GetPopupData(), nullptr);
        popup.GetPopupData()->AddChoice("0", "Round");
        popup.GetPopupData()->AddChoice("1", "Rectangular");
        c.AddWidget(editor, 0, "Name", Make<NameField>());
    });
    ASSERT_TRUE(palette().Show(NewGroup("Duct"), &pane));
    // The selection counts from 0, and -1 means nothing is chosen.
    EXPECT_EQ(GetPopupWidgetSelection(&palette(), 1), -1) << "nothing chosen yet";
    ASSERT_TRUE(palette().Choose(1, "Rectangular"));
    EXPECT_EQ(GetPopupWidgetSelection(&palette(), 1), 1);
    EXPECT_EQ(palette().Lines().front(), "Shape: Rectangular");
    // A caption that is not among the choices is refused.
    EXPECT_FALSE(palette().Choose(1, "Oval"));
    // An unknown widget id and a null provider both give -1.
    EXPECT_EQ(GetPopupWidgetSelection(&palette(), 9), -1);
    EXPECT_EQ(GetPopupWidgetSelection(nullptr, 1), -1);
    // A text field has no popup data.
    EXPECT_EQ(CWidgetsEditProvider::CWidget(palette().GetWidgetByID(2)).GetPopupData(), nullptr);
}
