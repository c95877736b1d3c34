#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "core/host/PluginStyles.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "shared/NK_ISelectSimilarProvider.h"

using namespace Norvaskel;
using StandIn::ObjectId;

namespace {

// One widget whose enabled flag the function under test sets.
struct Widget final : IWidgetRecord {
    int32_t GetWidgetID() const override { return 10; }
    int32_t GetWidgetType() const override { return RVWidgetType::kText; }
    void SetIndentLevel(int16_t) override {}
    int16_t GetIndentLevel() const override { return 0; }
    void SetVisible(bool) override {}
    bool IsVisible() const override { return true; }
    void SetEnabled(bool value) override { enabled = value; }
    bool IsEnabled() const override { return enabled; }
    void SetCaption(const TXString&) override {}
    void SetWarningStyle(bool) override {}
    bool HasWarningStyle() const override { return false; }
    int32_t GetDataIndex() const override { return 0; }
    IWidgetData* GetData() override { return nullptr; }
    bool enabled = true;
};

struct Widgets final : IWidgetsProvider {
    IWidgetRecord* GetWidgetByID(int32_t id) override { return id == 10 ? &widget : nullptr; }
    IWidgetRecord* DeclareWidget(int32_t, int32_t, const TXString&) override { return nullptr; }
    IWidgetRecord* DeclareParameterWidget(int32_t, int32_t, const TXString&, const TXString&) override {
        return nullptr;
    }
    Widget widget;
};

}  // namespace

// Class legends with three parameters in style modes 0, 1 and 2; one legend
// uses the style "Legend Style", whose definition holds a legend of its own.
class PluginStylesTest : public ModuleFixture {
protected:
    PluginStylesTest() {
        StandIn::Document& d = doc();
        format = StandIn::DefineParametricFormat(d, "NK_ClassLegend", "Class Legend");
        for (const char* name : {"Free", "Styled", "ByInstance"})
            StandIn::AddField(d, format, name, RVFieldType::kText, StandIn::Value(TXString()));
        EXPECT_EQ(RegisterStyleParameters(handle(format), {{"Free", 0}, {"Styled", 1}, {"ByInstance", 2}, {"Gone", 1}}),
                  0);
        plain = handle(StandIn::CreateParametricObject(d, "NK_ClassLegend", d.ActiveLayer()));
        styled = handle(StandIn::CreateParametricObject(d, "NK_ClassLegend", d.ActiveLayer()));
        const ObjectId style = StandIn::CreateSymbolDefinition(d, "Legend Style");
        inside = handle(StandIn::CreateParametricObject(d, "NK_ClassLegend", style));
        EXPECT_TRUE(gSDK->SetObjectStyle(styled, handle(style)));
    }
    // Whether the widget of `parameter` (id 10) is enabled on the object.
    bool Enabled(RVHandle object, const char* parameter) {
        Widgets widgets;
        widgets.widget.enabled = false;  // an enabled widget was set so
        const bool hasStyle = HasPluginStyle(object);
        const bool editingStyle = IsInsidePluginStyleDefinition(object);
        EnableWidgetByStyle(object, &widgets, hasStyle, editingStyle, parameter, 10);
        return widgets.widget.IsEnabled();
    }

    ObjectId format;
    RVHandle plain, styled, inside;
};

TEST_F(PluginStylesTest, OnlyParametersAStyleSetsAreDisabledOnStyledObjects) {
    EXPECT_FALSE(HasPluginStyle(plain));
    EXPECT_TRUE(HasPluginStyle(styled));
    EXPECT_FALSE(HasPluginStyle(nullptr));
    EXPECT_TRUE(IsInsidePluginStyleDefinition(inside));
    EXPECT_FALSE(IsInsidePluginStyleDefinition(styled));

    struct Case {
        RVHandle object;
        const char* parameter;
        bool enabled;
    };
    const Case cases[] = {
        {plain, "Styled", true},      {plain, "", true},   {styled, "Free", true},   {styled, "Styled", false},
        {styled, "ByInstance", true}, {styled, "", false}, {inside, "Styled", true}, {inside, "", true},
    };
    for (const Case& c : cases) EXPECT_EQ(Enabled(c.object, c.parameter), c.enabled) << c.parameter;
    // No provider: nothing to set, nothing fails.
    EnableWidgetByStyle(styled, nullptr, true, false, "Styled", 10);
}

TEST_F(PluginStylesTest, StyleEventsGetTheirFixedReplies) {
    EXPECT_EQ(CreatePluginStyleResult(0), 0);
    EXPECT_EQ(EditPluginStyleResult(0), -10);
    EXPECT_EQ(UpdatePluginStyleObjectResult(0), 8);
    EXPECT_EQ(InitStyleParametersResult(0), 8);
    EXPECT_EQ(StyleMessage64Result(0), 8);
    EXPECT_EQ(RegisterStyleParameters(handle(format), {}), 0);
}

namespace {

// A provider that compares Shape and Width and matches by them.
class LegendProvider final : public RVCOMImpl<RerureVidez::Extension::NK_ISelectSimilarProvider> {
public:
    std::vector<TXString> GetTextParameterNames() override { return text; }
    std::vector<TXString> GetCompareParameterNames() override { return compare; }
    std::vector<TXString> text;
    std::vector<TXString> compare;
};

struct Received : RerureVidez::Extension::ISimilarityValueReceiver {
    void AddBoolean(bool value, int16_t type) override {
        log.push_back("b" + TXString::FromInteger(value) + ":" + Type(type));
    }
    void AddReal(double value, int16_t type) override {
        log.push_back("r" + TXString::FromReal(value, 1) + ":" + Type(type));
    }
    void AddInteger(int32_t value, int16_t type) override {
        log.push_back("i" + TXString::FromInteger(value) + ":" + Type(type));
    }
    void AddText(const TXString& value, int16_t type) override { log.push_back("t" + value + ":" + Type(type)); }
    static TXString Type(int16_t type) { return TXString::FromInteger(type); }
    std::vector<TXString> log;
};

}  // namespace

TEST_F(PluginStylesTest, SimilarityValuesComeFromRecordsByTheirType) {
    StandIn::Document& d = doc();
    const ObjectId sizes = StandIn::CreateRecordFormat(d, "Sizes");
    StandIn::AddField(d, sizes, "Width", RVFieldType::kLength, StandIn::Value(200.0));
    StandIn::AddField(d, sizes, "Count", RVFieldType::kInteger, StandIn::Value(int32_t(3)));
    StandIn::AddField(d, sizes, "Shown", RVFieldType::kBoolean, StandIn::Value(true));
    StandIn::AddField(d, sizes, "Label", RVFieldType::kPopup, StandIn::Value(TXString("A")));
    StandIn::AddField(d, sizes, "Odd", 5, StandIn::Value(int32_t(1)));
    const RVHandle record = gSDK->CreateRecord(handle(sizes), plain);
    gSDK->SetFieldReal(record, 0, 250.0);

    LegendProvider provider;
    provider.compare = {"Width", "Odd", "Count", "Shown", "Label"};
    Received received;
    EXPECT_EQ(provider.CollectSimilarityValues(record, &received), 0);
    EXPECT_EQ(received.log, (std::vector<TXString>{"r250.0:7", "i3:1", "b1:2", "tA:8"}));
    // The format reports its defaults.
    received.log.clear();
    EXPECT_EQ(provider.CollectSimilarityValues(handle(sizes), &received), 0);
    EXPECT_EQ(received.log.front(), "r200.0:7");

    received.log.clear();
    const RVHandle wall = handle(d.Create(RVObjectType::kWall, d.ActiveLayer()));
    for (const RVHandle object : {RVHandle{}, wall, plain})
        EXPECT_EQ(provider.CollectSimilarityValues(object, &received), 1);
    provider.compare.clear();
    EXPECT_EQ(provider.CollectSimilarityValues(record, &received), 1);
    EXPECT_TRUE(received.log.empty());
}

TEST_F(PluginStylesTest, SimilarityTextIsTheStyleOrTheIndexedValues) {
    LegendProvider provider;
    TXString text = "untouched";
    EXPECT_EQ(provider.GetSimilarityText(nullptr, text), 1);
    EXPECT_EQ(provider.GetSimilarityText(handle(doc().Create(RVObjectType::kWall, doc().ActiveLayer())), text), 1);
    EXPECT_EQ(text, "untouched");

    EXPECT_EQ(provider.GetSimilarityText(plain, text), 0);
    EXPECT_EQ(text, "");
    // The test format's own parameters.
    constexpr RVFC::RVParam<TXString> kStyled{"Styled"};
    constexpr RVFC::RVParam<TXString> kByInstance{"ByInstance"};
    EXPECT_TRUE(RVFC::RVObjects::RVParametricObj(plain).Set(kStyled, "1"));
    EXPECT_TRUE(RVFC::RVObjects::RVParametricObj(plain).Set(kByInstance, "200"));
    provider.text = {"Styled", "ByInstance"};
    EXPECT_EQ(provider.GetSimilarityText(plain, text), 0);
    EXPECT_EQ(text, "P11P2200");
    // A styled object goes by its style's name, whatever its parameters.
    EXPECT_EQ(provider.GetSimilarityText(styled, text), 0);
    EXPECT_EQ(text, "Legend Style");
    TXString built = "x";
    EXPECT_EQ(provider.BuildSimilarityText(styled, built), 0);
    EXPECT_EQ(built, "Legend Style");
}
