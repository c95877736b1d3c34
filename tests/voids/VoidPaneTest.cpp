/*
 * Checks the object info pane for a void: which widgets are enabled or visible, what its controls
 * change in the void, and what its buttons select. The fixture builds a wall as the host and a
 * separate polygon as the source, stores both as internal indexes in a rectangular void's
 * properties, drains the parametric queue and shows the pane. Set and SetFlag write a parameter
 * straight into the void's parameter record and then show the pane again, so the widget states
 * reflect the new value. Widget finds a widget by name through the pane's ID for that name.
 */
#include <gtest/gtest.h>

#include "ModuleFixture.h"
#include "ObjectInfoPalette.h"
#include "core/host/Selection.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "voids/RVVoidObj.h"
#include "voids/VoidNames.h"
#include "voids/VoidStorage.h"
#include "voids/object/CProviderShapePane_VoidObject.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;
using RVFC::RVObjects::RVRecordObj;
using RVFC::RVObjects::RVVoidObj;

namespace void_pane_test {

class VoidPaneTest : public ModuleFixture {
protected:
    // The wall runs along y from -1000 to 1000, and the void path crosses it along x at height
    // 1000.
    VoidPaneTest() {
        host = sdk.CreateWall({{0, -1000}, {0, 1000}, 200, 3000});
        VoidProperties properties;
        properties.shape = 1;
        properties.netWidth = 200;
        properties.netHeight = 100;
        properties.hostIndex = sdk.GetObjectInternalIndex(host);
        const RVHandle path = sdk.CreatePolygon3D({{{-500, 0, 1000}, {500, 0, 1000}}, false});
        // The source has the same points as the path but is a separate object, so selecting it can
        // be told apart from selecting the void.
        source = sdk.CreatePolygon3D({{{-500, 0, 1000}, {500, 0, 1000}}, false});
        properties.sourceIndex = sdk.GetObjectInternalIndex(source);
        object = RVVoidObj::CreateVoid(path, nullptr, properties, {});
        engine.Parametrics().Drain();
        Show();
    }
    void Show() { engine.Panes().Show(engine.Resolve(object), &pane); }
    void Set(const char* parameter, const char* value) {
        EXPECT_TRUE(RVRecordObj(RVParametricObj(object).GetParamRecord()).SetFieldText(parameter, value));
        Show();
    }
    void SetFlag(const char* parameter, bool on) {
        EXPECT_TRUE(RVRecordObj(RVParametricObj(object).GetParamRecord()).SetFieldBool(parameter, on));
        Show();
    }
    const StandIn::PaneWidget& Widget(const char* name) { return *engine.Panes().Widget(pane.GetWidgetID(name)); }

    HostSDK& sdk = engine.SDK();
    CProviderShapePane_Void pane;
    RVHandle host = nullptr;
    RVHandle source = nullptr;
    RVHandle object = nullptr;
};

TEST_F(VoidPaneTest, AnAcceptedVoidIsReadOnlyAndARoundOneShowsNoHeights) {
    // Before any flag is set, only these three widgets are enabled. The shape stays locked and the
    // custom settings button stays hidden until the flags are checked.
    for (const char* name : {"Discipline", "CustomSettings", "CustomDimensions"}) EXPECT_TRUE(Widget(name).IsEnabled());
    EXPECT_FALSE(Widget("Shape").IsEnabled()) << "sizes are the run's until the user takes them";
    EXPECT_FALSE(Widget("Button_CustomSettings").IsVisible());
    SetFlag("CustomDimensions", true);
    SetFlag("CustomSettings", true);
    for (const char* name : {"Shape", "NetWidth", "NetHeight", "Button_CustomSettings"})
        EXPECT_TRUE(Widget(name).IsEnabled()) << name;

    // Status 1, which the test name calls accepted, makes every editable widget read-only,
    // including those the flags unlocked.
    Set("Status", "1");
    for (const char* name : {"Discipline", "CustomSettings", "CustomDimensions", "Shape", "NetWidth", "NetHeight",
                             "Button_CustomSettings"})
        EXPECT_FALSE(Widget(name).IsEnabled()) << name;
    // The ID and gross size widgets are never editable.
    for (const char* name : {"ID", "GrossWidth", "GrossHeight"}) EXPECT_FALSE(Widget(name).IsEnabled()) << name;

    // A round shape, 0, has no height, so both height widgets are hidden while the width widget
    // stays.
    Set("Shape", "0");
    EXPECT_FALSE(Widget("NetHeight").IsVisible());
    EXPECT_FALSE(Widget("GrossHeight").IsVisible());
    EXPECT_TRUE(Widget("NetWidth").IsVisible());
}

TEST_F(VoidPaneTest, ChangingTheStatusAddsOneHistoryCommentAndRecalculates) {
    const size_t before = LoadVoidComments(object).size();
    // Unlike Set, choosing through the pane goes through the pane's own handling, which writes the
    // history comment. The queue is drained before anything is read.
    ASSERT_TRUE(engine.Panes().Choose(pane.GetWidgetID("Status"), GetVoidStatusName(kVoidRejected)));
    engine.Parametrics().Drain();
    const std::vector<VoidCommentRecord> comments = LoadVoidComments(object);
    ASSERT_EQ(comments.size(), before + 1);
    EXPECT_TRUE(comments.back().statusChange);
    EXPECT_EQ(comments.back().status, kVoidRejected);
    EXPECT_EQ(RVVoidObj(object).GetProperties().status, kVoidRejected);
}

TEST_F(VoidPaneTest, CheckingCustomSettingsCopiesTheDocumentSettingsOnce) {
    VoidSettingsRecord document = LoadVoidSettings(nullptr);
    document.aroundRectangular[0] = 70;
    SaveVoidSettings(document, nullptr);
    // Checking the flag copies the current document settings into the void. The later document
    // change to 90 leaves the void at 70.
    ASSERT_TRUE(engine.Panes().Check(pane.GetWidgetID("CustomSettings"), true));
    EXPECT_DOUBLE_EQ(LoadVoidSettings(object).aroundRectangular[0], 70);
    document.aroundRectangular[0] = 90;
    SaveVoidSettings(document, nullptr);
    EXPECT_DOUBLE_EQ(LoadVoidSettings(object).aroundRectangular[0], 70) << "later changes no longer reach it";
}

TEST_F(VoidPaneTest, SelectHostAndSourceSelectOnlyThatObjectAndAGoneHostKeepsTheSelection) {
    ASSERT_TRUE(engine.Panes().Press(pane.GetWidgetID("Button_SelectSource")));
    EXPECT_EQ(GetSelectedObjects(), std::vector<RVHandle>{source});
    ASSERT_TRUE(engine.Panes().Press(pane.GetWidgetID("Button_SelectHost")));
    EXPECT_EQ(GetSelectedObjects(), std::vector<RVHandle>{host});
    // After the host is deleted and the source is selected, pressing Select Host leaves the
    // selection as it was instead of clearing it.
    sdk.DeleteObject(host, 1);
    sdk.SetObjectSelected(source, 1);
    ASSERT_TRUE(engine.Panes().Press(pane.GetWidgetID("Button_SelectHost")));
    EXPECT_EQ(GetSelectedObjects(), std::vector<RVHandle>{source});
}

}  // namespace void_pane_test
