#include <gtest/gtest.h>

#include "ComponentDrawingFixture.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "model/components/RVMEPElbowObj.h"
#include "model/components/RVMEPJunctionObj.h"
#include "model/components/RVMEPTransitionObj.h"
#include "objects/components/CProviderSelectSimilar_MEPComponent.h"
#include "objects/components/DuctComponent.h"
#include "objects/components/IProvider_MEPComponent.h"
#include "rvfc/RVObject.h"
#include "rvfc/RVParametricObj.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

class ComponentPaneTest : public ComponentDrawingFixture {
protected:
    RVHandle Duct(std::vector<RVPoint3D> points, ComponentType type = ComponentType::kSegmentGroup,
                  const char* width = "400") {
        return Run(Discipline::kDucting, std::move(points), width, "200", type);
    }
    // The widget the pane shown knows by the name.
    const StandIn::PaneWidget& Widget(const char* name) {
        const StandIn::PaneWidget* widget = engine.Panes().Widget(shown ? shown->GetWidgetID(name) : 0);
        EXPECT_NE(widget, nullptr) << name;
        static const StandIn::PaneWidget none(0, 0, "");
        return widget ? *widget : none;
    }
    bool Declared(const char* name) { return shown && shown->GetWidgetID(name) != 0; }
    bool Visible(const char* name) {
        const StandIn::PaneWidget* widget = engine.Panes().Widget(shown ? shown->GetWidgetID(name) : 0);
        return widget && widget->IsVisible();
    }
    bool Show(RVHandle object, IProvider_MEPComponent& pane) {
        shown = &pane;
        return engine.Panes().Show(engine.Resolve(object), &pane);
    }
    IProvider_MEPComponent* shown = nullptr;
    // The pane's own widgets are found by caption; these are the captions.
    static TXString Global(const char* key) { return TXString::LoadLocalized("Global", key); }
};

TEST_F(ComponentPaneTest, EachDisciplineDeclaresItsOwnRows) {
    struct Case {
        Discipline discipline;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    };
    CProvider_PipeComponent pipePane;
    CProvider_DuctComponent ductPane;
    CProvider_CableCarrierComponent trayPane;
    const Case cases[] = {
        {Discipline::kDucting, {"VelocityPressure", "LoftSurface", "InsulationThickness"}, {"RelativeRoughness"}},
        {Discipline::kCableCarrier,
         {"NumCompartments", "CableTrayHasCover", "Type"},
         {"LoftSurface", "Flow", "InsulationThickness", "LiningThickness", "VelocityPressure"}},
    };
    for (const Case& c : cases) {
        IProvider_MEPComponent* pane = c.discipline == Discipline::kDucting
                                           ? static_cast<IProvider_MEPComponent*>(&ductPane)
                                           : static_cast<IProvider_MEPComponent*>(&trayPane);
        const RVHandle object = Run(c.discipline, {{0, 0, 0}, {1000, 0, 0}}, "400", "200");
        ASSERT_TRUE(Show(object, *pane));
        for (const char* name : c.present) EXPECT_TRUE(Declared(name)) << name;
        for (const char* name : c.absent) EXPECT_FALSE(Declared(name)) << name;
    }
    EXPECT_EQ(Widget("__Family").Caption(), Global("param_Family")) << "the family popup has the pane's caption";
    EXPECT_FALSE(Declared("DividerStartDimensions")) << "declared for a transition only";
    EXPECT_EQ(pipePane.GetDiscipline(), Discipline::kPiping);
}

TEST_F(ComponentPaneTest, StatesFollowTheKindOfComponentAndItsValues) {
    CProvider_DuctComponent pane;
    const RVHandle elbow = Duct({{0, 0, 0}, {300, 0, 0}, {300, 300, 0}}, ComponentType::kElbow);
    ASSERT_TRUE(Show(elbow, pane));
    EXPECT_EQ(pane.GetComponentType(), ComponentType::kElbow);
    EXPECT_TRUE(Visible("Radius"));
    EXPECT_TRUE(Visible("Angle"));
    EXPECT_FALSE(Widget("Length").IsEnabled()) << "an elbow's length is read-only";
    EXPECT_FALSE(Visible("TaperAngle"));
    EXPECT_FALSE(Visible("InheritConnectorSettings")) << "tool settings only for the defaults";
    EXPECT_FALSE(Visible("InsulationThickness")) << "no insulation chosen";

    const RVHandle round = Run(Discipline::kDucting, {{0, 0, 0}, {1000, 0, 0}}, "400", "400",
                               ComponentType::kSegmentGroup, SectionShape::kRound);
    ASSERT_TRUE(Show(round, pane));
    EXPECT_FALSE(Visible("Height"));
    EXPECT_FALSE(Visible("LockHeight"));
    EXPECT_FALSE(Visible("Radius"));
    EXPECT_EQ(Widget("Width").Caption(), Global("param_NominalDiameter"));
    EXPECT_EQ(Widget("OuterWidth").Caption(), Global("param_OuterDiameter"));

    const RVHandle transition = Duct({{0, 0, 0}, {150, 0, 0}}, ComponentType::kTransition);
    ASSERT_TRUE(Show(transition, pane));
    for (const char* name : {"EndSize", "EndWidth", "EndHeight", "TaperAngle"}) EXPECT_TRUE(Visible(name)) << name;
    EXPECT_FALSE(Visible("LockHeight"));
    EXPECT_TRUE(Visible("ControlPoint01Y"));
}

TEST_F(ComponentPaneTest, SteppingThroughTheLegsOfAJunctionWrapsRoundBothWays) {
    CProvider_DuctComponent pane;
    const RVHandle junction = Duct({{0, 0, 0}, {600, 0, 0}}, ComponentType::kJunction);
    std::vector<JunctionLeg> legs(3);
    legs[0].Direction = {0, 1, 0};
    legs[1].Direction = {0, -1, 0};
    legs[1].Length = 150;
    legs[2].Direction = {0, 0, 1};
    for (size_t i = 0; i < legs.size(); ++i) legs[i].Width = TXString::FromInteger(100 * int64_t(i + 1));
    {
        StandIn::HostCall call(engine.Parametrics());
        RVFC::RVObjects::RVMEPJunctionObj(junction).WriteLegs(legs);
    }
    ASSERT_TRUE(Show(junction, pane));
    ASSERT_EQ(pane.Legs().size(), 3u);
    EXPECT_EQ(pane.CurrentLegIndex(), 0u) << "all bits set, modulo three";
    const int32_t stepper = Widget("ToggleLegs").GetWidgetID();

    ASSERT_TRUE(engine.Panes().Step(stepper, RVStepperAction::kPrevious));
    EXPECT_EQ(pane.CurrentLegIndex(), 2u);
    ASSERT_TRUE(engine.Panes().ShownPointer().has_value());
    EXPECT_EQ(engine.Panes().ShownPointer()->point, (RVPoint3D{300, 0, 300})) << "no length: at the radius";

    ASSERT_TRUE(engine.Panes().Step(stepper, RVStepperAction::kNext));
    EXPECT_EQ(pane.CurrentLegIndex(), 0u);
    ASSERT_TRUE(engine.Panes().Step(stepper, RVStepperAction::kNext));
    EXPECT_EQ(engine.Panes().ShownPointer()->point, (RVPoint3D{300, -150, 0})) << "a leg of its own length";
    ASSERT_TRUE(engine.Panes().Step(stepper, RVStepperAction::kDone));
    EXPECT_FALSE(engine.Panes().ShownPointer().has_value());
}

TEST_F(ComponentPaneTest, EditingALegsWidthRewritesAllLegsInTheEditsStep) {
    CProvider_DuctComponent pane;
    const RVHandle junction = Duct({{0, 0, 0}, {600, 0, 0}}, ComponentType::kJunction);
    std::vector<JunctionLeg> legs(2);
    legs[0].Direction = {0, 1, 0};
    legs[1].Direction = {0, -1, 0};
    for (JunctionLeg& leg : legs) {
        leg.Width = "200";
        leg.Height = "200";
        leg.HasOwnSection = 2;
    }
    {
        StandIn::HostCall call(engine.Parametrics());
        RVFC::RVObjects::RVMEPJunctionObj(junction).WriteLegs(legs);
    }
    ASSERT_TRUE(Show(junction, pane));
    const std::string before = doc().Dump();
    const size_t current = pane.CurrentLegIndex();
    const auto& width = Widget("Leg_Width");
    ASSERT_TRUE(width.IsVisible()) << "a leg of its own size shows it";
    ASSERT_TRUE(engine.Panes().Choose(width.GetWidgetID(), "300"));

    std::vector<JunctionLeg> stored;
    ASSERT_TRUE(RVFC::RVObjects::RVMEPJunctionObj(junction).ReadLegs(stored));
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[current].Width, TXString("300"));
    EXPECT_EQ(stored[1 - current].Width, TXString("200"));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before) << "the leg edit is the pane edit's one step";
}

TEST_F(ComponentPaneTest, ATransitionsEndOffsetIsItsEndPointAcrossTheWidthAndTyping) {
    CProvider_DuctComponent pane;
    const RVHandle transition = Duct({{0, 0, 0}, {150, 0, 0}}, ComponentType::kTransition);
    ASSERT_TRUE(Show(transition, pane));
    EXPECT_EQ(Widget("ControlPoint01Y").Text(), TXString("0"));
    const std::string before = doc().Dump();
    ASSERT_TRUE(engine.Panes().Type(Widget("ControlPoint01Y").GetWidgetID(), "50"));
    EXPECT_EQ(RVFC::RVObjects::RVMEPTransitionObj(transition).GetEndPoint(), (RVPoint3D{150, 50, 0}));
    EXPECT_EQ(Widget("ControlPoint01Y").Text(), TXString("50"));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(ComponentPaneTest, ARadiusTypedForAnElbowMovesItsJoinedRunInTheEditsStep) {
    CProvider_DuctComponent pane;
    const RVHandle run = Duct({{-1000, 0, 0}, {0, 0, 0}}, ComponentType::kSegmentGroup, "200");
    const RVHandle elbow = Duct({{0, 0, 0}, {300, 0, 0}, {300, 300, 0}}, ComponentType::kElbow, "200");
    ASSERT_TRUE(Show(elbow, pane));
    const std::string before = doc().Dump();
    ASSERT_TRUE(engine.Panes().Type(Widget("Radius").GetWidgetID(), "400"));
    RVPolygon3D path;
    RVFC::RVObjects::RVMEPElbowObj(run).GetPath3D(path, true);
    ASSERT_EQ(path.vertices.size(), 2u);
    EXPECT_NEAR(path.vertices.back().x, -100, 1e-6);
    EXPECT_NEAR(RVParametricObj(elbow).Get(SharedParam::kRadius), 400, 1e-6);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(ComponentPaneTest, EditingASegmentsWidthIsOneStepUndoneExactly) {
    CProvider_DuctComponent pane;
    const RVHandle group = Duct({{0, 0, 0}, {2000, 0, 0}});
    ASSERT_TRUE(Show(group, pane));
    const std::string before = doc().Dump();
    const size_t steps = engine.Undo().History().size();

    ASSERT_TRUE(engine.Panes().Choose(Widget("Width").GetWidgetID(), "300"));
    EXPECT_EQ(RVParametricObj(group).Get(SharedParam::kWidthText), TXString("300"));
    EXPECT_EQ(engine.Undo().History().size(), steps + 1);
    EXPECT_NE(doc().Dump(), before);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(ComponentPaneTest, AWidthSpreadEndsAndWritesOnlyComponentsOfThePanesKindInOneStep) {
    CProvider_DuctComponent pane;
    const RVHandle first = Duct({{0, 0, 0}, {1000, 0, 0}});
    const RVHandle tray = Run(Discipline::kCableCarrier, {{0, 500, 0}, {1000, 500, 0}}, "400", "200");
    const RVHandle last = Duct({{0, 1000, 0}, {1000, 1000, 0}});
    for (const RVHandle object : {first, tray, last}) RVFC::RVObjects::RVObject(object).SetSelected(true);
    ASSERT_TRUE(Show(first, pane));
    const TXString trayWidth = RVParametricObj(tray).Get(SharedParam::kWidthText);
    StandIn::ObjectInfoPalette& palette = engine.Panes();
    const int32_t widthID = Widget("Width").GetWidgetID();
    const auto spread = [&](const char* width, bool next) {
        struct Typed final : IWidgetValueAccess {
            TXString text;
            bool GetBoolean(WidgetValueHandle) override { return false; }
            void SetBoolean(WidgetValueHandle, bool) override {}
            TXString GetText(WidgetValueHandle) override { return text; }
            void SetText(WidgetValueHandle, const TXString&) override {}
        } typed;
        typed.text = width;
        WidgetEventMessage event{widthID, &typed, nullptr};
        event.walkNext = next;
        bool recalculate = false;
        bool accepted = false;
        StandIn::HostCall call(engine.Parametrics());
        pane.OnWidgetEvent(event, recalculate, accepted);
    };
    (void)palette;

    spread("300", false);
    EXPECT_EQ(RVParametricObj(first).Get(SharedParam::kWidthText), TXString("300"));
    EXPECT_EQ(RVParametricObj(last).Get(SharedParam::kWidthText), TXString("400")) << "no direction: the walk ends";

    const std::string before = doc().Dump();
    spread("500", true);
    EXPECT_EQ(RVParametricObj(first).Get(SharedParam::kWidthText), TXString("500"));
    EXPECT_EQ(RVParametricObj(last).Get(SharedParam::kWidthText), TXString("500"));
    EXPECT_EQ(RVParametricObj(tray).Get(SharedParam::kWidthText), trayWidth) << "a cable carrier is not a duct";
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before) << "the whole spread is one step";
}

TEST_F(ComponentPaneTest, AStoredChoiceNoLongerOfferedIsReplacedInsideAnUndoStep) {
    CProvider_DuctComponent pane;
    const RVHandle group = Duct({{0, 0, 0}, {1000, 0, 0}});
    ASSERT_TRUE(Show(group, pane));
    engine.Panes().Close();
    ASSERT_TRUE(RVParametricObj(group).Set(SharedParam::kInsulationID, 4711));
    ASSERT_TRUE(RVParametricObj(group).Set(SharedParam::kMaterial, "Unobtainium"));
    const std::string before = doc().Dump();
    ASSERT_TRUE(Show(group, pane));
    EXPECT_EQ(RVParametricObj(group).Get(SharedParam::kInsulationID), -1);
    ASSERT_FALSE(Widget("Material").Choices().empty());
    EXPECT_EQ(RVParametricObj(group).Get(SharedParam::kMaterial), Widget("Material").Choices().front().value);
    EXPECT_FALSE(Visible("InsulationThickness"));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before) << "the corrections are one step";
}

// The host's widgets, counting how often the pane empties a popup to fill it
// again.
class CountingWidgets final : public IWidgetsProvider {
public:
    explicit CountingWidgets(IWidgetsProvider& host) : m_host(host) {}
    IWidgetRecord* GetWidgetByID(int32_t widgetID) override {
        IWidgetRecord* record = m_host.GetWidgetByID(widgetID);
        if (!record) return nullptr;
        m_records.push_back(std::make_unique<Record>(*record, refills));
        return m_records.back().get();
    }
    IWidgetRecord* DeclareWidget(int32_t, int32_t, const TXString&) override { return nullptr; }
    IWidgetRecord* DeclareParameterWidget(int32_t, int32_t, const TXString&, const TXString&) override {
        return nullptr;
    }
    int refills = 0;

private:
    class Record final : public IWidgetRecord, public IWidgetDataPopup {
    public:
        Record(IWidgetRecord& host, int& refills) : m_host(host), m_refills(refills) {}
        int32_t GetWidgetID() const override { return m_host.GetWidgetID(); }
        int32_t GetWidgetType() const override { return m_host.GetWidgetType(); }
        void SetIndentLevel(int16_t level) override { m_host.SetIndentLevel(level); }
        int16_t GetIndentLevel() const override { return m_host.GetIndentLevel(); }
        void SetVisible(bool visible) override { m_host.SetVisible(visible); }
        bool IsVisible() const override { return m_host.IsVisible(); }
        void SetEnabled(bool enabled) override { m_host.SetEnabled(enabled); }
        bool IsEnabled() const override { return m_host.IsEnabled(); }
        void SetCaption(const TXString& caption) override { m_host.SetCaption(caption); }
        void SetWarningStyle(bool warning) override { m_host.SetWarningStyle(warning); }
        bool HasWarningStyle() const override { return m_host.HasWarningStyle(); }
        int32_t GetDataIndex() const override { return m_host.GetDataIndex(); }
        IWidgetData* GetData() override { return Popup() ? this : m_host.GetData(); }
        IWidgetDataPopup* AsPopup() override { return Popup() ? this : nullptr; }
        void ClearChoices() override {
            ++m_refills;
            Popup()->ClearChoices();
        }
        void AddChoice(const TXString& value, const TXString& text) override { Popup()->AddChoice(value, text); }
        int32_t GetChoiceCount() const override {
            IWidgetData* data = m_host.GetData();
            return data && data->AsPopup() ? data->AsPopup()->GetChoiceCount() : 0;
        }

    private:
        IWidgetDataPopup* Popup() const {
            IWidgetData* data = m_host.GetData();
            return data ? data->AsPopup() : nullptr;
        }
        IWidgetRecord& m_host;
        int& m_refills;
    };

    IWidgetsProvider& m_host;
    std::vector<std::unique_ptr<Record>> m_records;
};

TEST_F(ComponentPaneTest, AnUpdateRefillsNoPopupWhenNothingTheyListChanged) {
    CProvider_DuctComponent pane;
    const RVHandle group = Duct({{0, 0, 0}, {1000, 0, 0}});
    ASSERT_TRUE(Show(group, pane));
    CountingWidgets again(engine.Panes());
    pane.UpdateWidgets(&again);
    EXPECT_EQ(again.refills, 0);

    ASSERT_TRUE(RVParametricObj(group).Set(SharedParam::kWidthText, "300"));
    CountingWidgets changed(engine.Panes());
    pane.UpdateWidgets(&changed);
    EXPECT_GT(changed.refills, 0) << "a changed document refills them";
}

TEST_F(ComponentPaneTest, ChoosingTheStoredFamilyAgainChangesNothing) {
    CProvider_DuctComponent pane;
    const RVHandle group = Duct({{0, 0, 0}, {1000, 0, 0}});
    ASSERT_TRUE(Show(group, pane));
    const std::string before = doc().Dump();
    const auto& family = Widget("__Family");
    ASSERT_FALSE(family.Choices().empty());
    ASSERT_TRUE(engine.Panes().Choose(family.GetWidgetID(), family.ShownText()));
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(ComponentPaneTest, SelectSimilarComparesByDisciplineAndTheExtensionOffersEachProviderOnce) {
    EXPECT_EQ(CProviderSelectSimilar_CableCarrierComponent().GetCompareParameterNames(),
              (std::vector<TXString>{"Family", "FamilyType", "Material", "Shape", "Size", "NumCompartments",
                                     "CableTrayHasCover"}));
    EXPECT_EQ(CProviderSelectSimilar_PipeComponent().GetCompareParameterNames(),
              (std::vector<TXString>{"Family", "FamilyType", "Material", "Shape", "Size", "InsulationID",
                                     "InsulationThickness", "InsulationThicknessByRange", "LiningID", "LiningThickness",
                                     "LiningThicknessByRange"}));
    CProviderSelectSimilar_DuctFlexibleSegment duct;
    EXPECT_EQ(duct.GetComponentType(), ComponentType::kFlexible);
    EXPECT_EQ(duct.GetTextParameterNames(), (std::vector<TXString>{"FamilyType"}));
    TXString narrow, wide;
    duct.GetSimilarityText(Duct({{0, 0, 0}, {1000, 0, 0}}, ComponentType::kSegmentGroup, "200"), narrow);
    duct.GetSimilarityText(Duct({{0, 500, 0}, {1000, 500, 0}}, ComponentType::kSegmentGroup, "500"), wide);
    EXPECT_EQ(narrow, wide) << "sizes do not make components unlike";

    DuctComponent extension(nullptr);
    IEventSink* pane = extension.GetProvider(IProviderShapePane::kID);
    ASSERT_NE(dynamic_cast<CProvider_DuctComponent*>(pane), nullptr);
    EXPECT_EQ(extension.GetProvider(IProviderShapePane::kID), pane);
    EXPECT_NE(dynamic_cast<CProviderSelectSimilar_DuctFlexibleSegment*>(
                  extension.GetProvider(CProviderSelectSimilar_MEPComponent::kID)),
              nullptr);
    EXPECT_NE(extension.GetProvider(Irrigation::Data::IProviderTagLabel::kID), nullptr);
    EXPECT_EQ(extension.GetProvider(RVGUID::Parse("{00000000-0000-0000-0000-000000000001}")), nullptr);
}

}  // namespace
