/*
 * Tests the custom popup and unit widgets, which take their choices, units and precision from
 * per-discipline settings and resources. The fixture writes two ducting material CSV files and
 * defines a duct format whose stored values are chosen so that some are kept, some are replaced
 * and some are converted. DuctPane builds a pane whose refresh callback runs over four popups: it
 * sets family 0, marks each popup for refill, gives Width and Height the current material, fills
 * the choices from the stored value, and writes the value back when the fill replaced it. The unit
 * tests save a default profile and discipline settings before showing a pane, then compare the
 * shown text with the conversion and unit-mark helpers and check what typing stores.
 */
#include <memory>
#include <string>
#include <vector>

#include "RecordFormats.h"
#include "ResourceFolderFixture.h"
#include "ScriptedPane.h"
#include "core/host/Units.h"
#include "core/records/SharedParams.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/DefaultProfile.h"
#include "settings/DuctSettings.h"
#include "settings/FamilyTypes.h"
#include "settings/PipingSettings.h"
#include "ui/widgets/CShapePaneWidgetCustomPopup.h"
#include "ui/widgets/CShapePaneWidgetUnit.h"
#include "ui/widgets/WidgetLookups.h"

using namespace RVFC::PluginSupport;
using Norvaskel::Discipline;
using RVFC::RVObjects::RVParametricObj;
using Lines = std::vector<std::string>;
using Choices = std::vector<std::string>;

namespace {

// The test duct's own parameters where its format differs from the components'.
constexpr RVFC::RVParam<int32_t> kIntegerSlope{"Slope"};
// Read as text because the format stores Leg_Shape in a popup field, while kIntegerSlope reads the
// integer Slope field.
constexpr RVFC::RVParam<TXString> kLegShape{"Leg_Shape"};

// The column header shared by both material files; in each file it is the second line, after the
// roughness line.
constexpr const char* kHeader =
    "Article;Nominal;Outer;Inner;Thickness;MaxLength;UseAsWidth;UseAsHeight;UseInLists;UseForSizing\n";

// Formats through the host's NumberToText with all-zero options, producing the texts that the
// widgets' shown numbers are compared with.
TXString Number(double value) {
    TXString text;
    gSDK->NumberToText(0, 0, 0, value, text);
    return text;
}

}  // namespace

class SettingsWidgetsTest : public ResourceFolderFixture {
protected:
    SettingsWidgetsTest() {
        // Three sizes: A wide and listed, B a listed height only, C wide but not listed.
        WriteResource("Ducting - Materials/Galvanised.csv",
                      std::string("Roughness;0.15\n") + kHeader +
                          "a;A;100;96;2;3000;TRUE;FALSE;TRUE;TRUE\nb;B;200;196;2;3000;FALSE;TRUE;TRUE;TRUE\n"
                          "c;C;300;296;2;3000;TRUE;FALSE;FALSE;TRUE\n");
        // Steel has a roughness and a header but no size rows, so it offers no sizes.
        WriteResource("Ducting - Materials/Steel.csv", std::string("Roughness;0.05\n") + kHeader);
        StandIn::Document& d = doc();
        const StandIn::ObjectId format = StandIn::DefineParametricFormat(d, "WidgetTestDuct", "Duct");
        StandIn::AddField(d, format, "Flow", RVFieldType::kReal, 1000000.0);
        StandIn::AddField(d, format, "PressureDrop", RVFieldType::kReal, 120.0);
        StandIn::AddField(d, format, "Slope", RVFieldType::kInteger, 0);
        // Lowercase, so it matches the Galvanised material only when case is ignored.
        StandIn::AddField(d, format, "Material", RVFieldType::kPopup, TXString("galvanised"));
        // Size C is wide but not listed, so a fill will replace this value.
        StandIn::AddField(d, format, "Width", RVFieldType::kPopup, TXString("C"));
        StandIn::AddField(d, format, "Height", RVFieldType::kPopup, TXString("B"));
        // The undefined family type, which a fill replaces with the first family type of family 0.
        StandIn::AddField(d, format, "FamilyType", RVFieldType::kPopup, TXString("-1"));
        StandIn::AddField(d, format, "Leg_Shape", RVFieldType::kPopup, TXString("1"));
        duct = StandIn::CreateParametricObject(d, "WidgetTestDuct", d.ActiveLayer());
    }

    RVParametricObj Duct() { return RVParametricObj(handle(duct)); }
    // Finds a shown widget by caption or parameter name and reports a missing one by name through
    // EXPECT_NE.
    const StandIn::PaneWidget& Shown(const char* captionOrParameter) {
        const StandIn::PaneWidget* widget = engine.Panes().Find(captionOrParameter);
        EXPECT_NE(widget, nullptr) << captionOrParameter;
        return *widget;
    }
    Choices ShownChoices(const char* captionOrParameter) {
        Choices choices;
        for (const auto& choice : Shown(captionOrParameter).Choices()) choices.push_back(choice.value.str());
        return choices;
    }

    // A duct pane as the component panes build it: before each refresh the
    // popups are marked, given the family and material, and filled; a stored
    // value no longer offered takes the first choice.
    std::unique_ptr<ScriptedPane> DuctPane() {
        auto pane = std::make_unique<ScriptedPane>(
            [](CShapePaneWidgetContainer& c, CWidgetsEditProvider& editor) {
                c.AddWidget(
                    editor, 0, "FamilyType",
                    std::make_unique<CShapePaneWidgetCustomPopup>("FamilyType", "", Discipline::kDucting,
                                                                  CShapePaneWidgetCustomPopup::kFamilyTypes, false));
                c.AddWidget(editor, 0, "Material",
                            std::make_unique<CShapePaneWidgetCustomPopup>(
                                "Material", "", Discipline::kDucting, CShapePaneWidgetCustomPopup::kMaterials, false));
                // Size popups take the kind before the discipline; Width and Height differ only in
                // their first flag.
                c.AddWidget(editor, 1, "Width",
                            std::make_unique<CShapePaneWidgetCustomPopup>(
                                "Width", "", CShapePaneWidgetCustomPopup::kSizes, Discipline::kDucting, true, false));
                c.AddWidget(editor, 1, "Height",
                            std::make_unique<CShapePaneWidgetCustomPopup>(
                                "Height", "", CShapePaneWidgetCustomPopup::kSizes, Discipline::kDucting, false, false));
                // The container knows this widget as Shape, it binds to Leg_Shape, and the pane
                // shows it under the caption "Leg shape"; it has no discipline.
                c.AddWidget(editor, 0, "Shape",
                            std::make_unique<CShapePaneWidgetCustomPopup>(
                                "Leg_Shape", "Leg shape", CShapePaneWidgetCustomPopup::kLegShapes, true));
            },
            [this](RVHandle object, IWidgetsProvider* widgets) {
                RVParametricObj shown(object);
                for (const RVFC::RVParam<TXString>& param :
                     {Norvaskel::SharedParam::kFamilyType, Norvaskel::SharedParam::kMaterial,
                      Norvaskel::SharedParam::kWidthText, Norvaskel::SharedParam::kHeightText}) {
                    const char* name = param.name;
                    CShapePaneWidgetCustomPopup* popup = GetCustomPopupWidget(m_pane->container, name);
                    ASSERT_NE(popup, nullptr) << name;
                    popup->SetFamilyIndex(0);
                    // Marking makes the next FillChoices rebuild the list; an unmarked popup
                    // leaves the value alone and answers true, as the second test shows.
                    popup->MarkForRefill();
                    // Size choices depend on the material, so only Width and Height get the
                    // material currently stored.
                    if (std::string(name) == "Width" || std::string(name) == "Height")
                        popup->SetMaterialName(shown.Get(Norvaskel::SharedParam::kMaterial));
                    TXString value = shown.Get(param);
                    // A false answer means the stored value was not offered and value now holds
                    // the first choice, so it is written back to the object.
                    if (!popup->FillChoices(widgets, value)) {
                        EXPECT_TRUE(shown.Set(param, value));
                    }
                }
                TXString shape = shown.Get(kLegShape);
                // The shape popup is filled without being marked here, and its value is never
                // written back.
                GetCustomPopupWidget(m_pane->container, "Shape")->FillChoices(widgets, shape);
            });
        // The refresh callback reaches the container through m_pane, so m_pane must be set before
        // the pane is shown.
        m_pane = pane.get();
        return pane;
    }

    StandIn::ObjectId duct = 0;

private:
    ScriptedPane* m_pane = nullptr;
};

TEST_F(SettingsWidgetsTest, ThePaneOffersTheFamilyTypesMaterialsAndSizesOfTheDiscipline) {
    const auto pane = DuctPane();
    ASSERT_TRUE(engine.Panes().Show(duct, pane.get()));
    // The expected family types are those of ducting family 0, the family that each refresh sets.
    const auto types = Norvaskel::GetFamilyTypesOfFamily(Discipline::kDucting, 0);
    ASSERT_FALSE(types.empty());
    Choices typeIds;
    for (const auto& type : types) typeIds.push_back(TXString::FromInteger(type.Id).str());
    EXPECT_EQ(ShownChoices("FamilyType"), typeIds);
    // A leading "---" entry comes first, then one entry per material file in name order, written
    // as the file names are.
    EXPECT_EQ(ShownChoices("Material"), (Choices{"---", "Galvanised", "Steel"}));
    // Only A is offered: B cannot serve as a width and C is not listed.
    EXPECT_EQ(ShownChoices("Width"), (Choices{"A"})) << "usable as width and listed";
    // Only B is offered, the one size usable as a height.
    EXPECT_EQ(ShownChoices("Height"), (Choices{"B"}));
    EXPECT_EQ(ShownChoices("Leg shape"), (Choices{"-1", "0", "1", "2"}));

    // "galvanised" differs only in case: it is kept. "C" is not offered: the
    // first width takes its place, as does the first family type for -1.
    EXPECT_EQ(Duct().Get(Norvaskel::SharedParam::kMaterial), TXString("galvanised"));
    EXPECT_EQ(Duct().Get(Norvaskel::SharedParam::kWidthText), TXString("A"));
    EXPECT_EQ(Duct().Get(Norvaskel::SharedParam::kHeightText), TXString("B"));
    EXPECT_EQ(Duct().Get(Norvaskel::SharedParam::kFamilyType), TXString(typeIds.front()));
    // The stored code 1 is shown as the localized name of the rectangular shape.
    EXPECT_EQ(Shown("Leg shape").ShownText(), TXString::LoadLocalized("Global", "param_Rectangular"));

    // Choosing another material lists its sizes; it has none.
    ASSERT_TRUE(engine.Panes().Choose(Shown("Material").GetWidgetID(), "Steel"));
    EXPECT_EQ(Duct().Get(Norvaskel::SharedParam::kMaterial), TXString("Steel"));
    // Steel has no size rows, so the width popup has no choices at all.
    EXPECT_TRUE(ShownChoices("Width").empty());
    EXPECT_EQ(Duct().Get(Norvaskel::SharedParam::kWidthText), TXString("A")) << "an empty list leaves the value";
    // A single undo brings back the lowercase original material.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(Duct().Get(Norvaskel::SharedParam::kMaterial), TXString("galvanised"));
}

TEST_F(SettingsWidgetsTest, FillingKeepsAnOfferedValueAndReplacesAnotherByTheFirstChoice) {
    const auto pane = DuctPane();
    ASSERT_TRUE(engine.Panes().Show(duct, pane.get()));
    CShapePaneWidgetCustomPopup* shape = GetCustomPopupWidget(pane->container, "Shape");
    ASSERT_NE(shape, nullptr);
    // The custom popup is not found as a parameter widget under the same name.
    EXPECT_EQ(GetParamWidget(pane->container, "Shape"), nullptr);

    TXString value = "1";
    // The pane's refresh already consumed the mark, so nothing is refilled and value stays "1".
    EXPECT_TRUE(shape->FillChoices(&engine.Panes(), value)) << "not marked: nothing to do";
    shape->MarkForRefill();
    EXPECT_TRUE(shape->FillChoices(&engine.Panes(), value));
    EXPECT_EQ(value, TXString("1"));
    EXPECT_EQ(Shown("Leg shape").GetChoiceCount(), 4);
    shape->MarkForRefill();
    value = "5";
    // 5 is not among the codes -1 to 2, so value becomes the first choice, -1, and the answer is
    // false.
    EXPECT_FALSE(shape->FillChoices(&engine.Panes(), value));
    EXPECT_EQ(value, TXString("-1"));

    // A family without family types offers only the undefined type.
    for (const auto& type : Norvaskel::GetFamilyTypesOfFamily(Discipline::kDucting, 1))
        Norvaskel::ClearFamilyType(Discipline::kDucting, type);
    CShapePaneWidgetCustomPopup* types = GetCustomPopupWidget(pane->container, "FamilyType");
    types->SetFamilyIndex(1);
    types->MarkForRefill();
    value = "7";
    // 7 is not offered, so value falls back to -1, the single undefined entry.
    EXPECT_FALSE(types->FillChoices(&engine.Panes(), value));
    EXPECT_EQ(value, TXString("-1"));
    // Choices are pairs whose second member is the shown text.
    ASSERT_EQ(types->GetChoices().size(), 1u);
    EXPECT_EQ(types->GetChoices()[0].second, TXString::LoadLocalized("Global", "FamilyType_Undefined"));

    // Without a material name or for another discipline the sizes stay.
    CShapePaneWidgetCustomPopup other("Width", "", CShapePaneWidgetCustomPopup::kSizes, Discipline::kNone, true, false);
    value = "A";
    EXPECT_FALSE(other.FillChoices(&engine.Panes(), value)) << "not declared: the host has no popup for it";
    // No material was set, so no sizes were loaded.
    EXPECT_TRUE(other.GetChoices().empty());
}

TEST_F(SettingsWidgetsTest, AUnitWidgetShowsTheDocumentsFlowUnitAndStoresWhatIsTypedInBaseUnits) {
    Norvaskel::WriteDefaultProfile(0);
    Norvaskel::DuctSettings settings;  // cubic metres per hour, marks shown
    // One decimal for flow, and no unit mark for pressure.
    settings.UnitPrecision_Flow = 1;
    settings.ShowUnitMark_Pressure = false;
    settings.Save();
    ScriptedPane pane([](CShapePaneWidgetContainer& c, CWidgetsEditProvider& editor) {
        // Flow and Raw use the same first argument, but Raw has no discipline, so its value is
        // shown unconverted.
        c.AddWidget(editor, 0, "Flow", std::make_unique<CShapePaneWidgetUnit>(2, "Flow", "", Discipline::kDucting));
        c.AddWidget(editor, 0, "PressureDrop",
                    std::make_unique<CShapePaneWidgetUnit>(8, "PressureDrop", "Pressure drop", Discipline::kDucting));
        c.AddWidget(editor, 0, "Slope",
                    std::make_unique<CShapePaneWidgetUnit>(10, "Slope", "Slope", Discipline::kDucting));
        c.AddWidget(editor, 0, "Raw", std::make_unique<CShapePaneWidgetUnit>(2, "Flow", "Raw flow", Discipline::kNone));
    });
    ASSERT_TRUE(engine.Panes().Show(duct, &pane));
    const TXString flowMark = Norvaskel::GetFlowUnitMark(7, 2);
    // 1e6 mm³/s is 3.6 m³/h, cut to one decimal.
    const double shown = Norvaskel::ConvertFlowFromBase(1000000.0, 7, 2, 1);
    // The tolerance allows for the value being cut to one decimal.
    EXPECT_NEAR(shown, 3.6, 0.11);
    // The shown text is the number, a blank, and the unit mark.
    EXPECT_EQ(Shown("Flow").Text(), Number(shown) + " " + flowMark);
    EXPECT_EQ(Shown("Pressure drop").Text(), Number(120) + " ") << "no mark, the blank stays";
    EXPECT_EQ(Shown("Raw flow").Text(), Number(1000000) + " ") << "no discipline: unconverted";

    // Trailing words after the number are ignored; 7.2 is twice the 3.6 that stood for 1e6, so 2e6
    // is stored.
    ASSERT_TRUE(engine.Panes().Type(Shown("Flow").GetWidgetID(), "7.2 whatever"));
    EXPECT_NEAR(Duct().Get(Norvaskel::SharedParam::kFlow), 2000000.0, 1e-6);
    // The shown text is rebuilt from the stored value, so it goes back through the same
    // conversion.
    EXPECT_EQ(
        Shown("Flow").Text(),
        Number(Norvaskel::ConvertFlowFromBase(Duct().Get(Norvaskel::SharedParam::kFlow), 7, 2, 1)) + " " + flowMark);
    // The slope unit divides the typed value by 100 before storing it in the integer field: 2.9
    // gives 0.029, which truncates to 0.
    ASSERT_TRUE(engine.Panes().Type(Shown("Slope").GetWidgetID(), "2.9"));
    EXPECT_EQ(Duct().Get(kIntegerSlope), 0) << "0.029 cut towards zero";
    // -250 gives -2.5, which truncates toward zero to -2.
    ASSERT_TRUE(engine.Panes().Type(Shown("Slope").GetWidgetID(), "-250"));
    EXPECT_EQ(Duct().Get(kIntegerSlope), -2);
    // Even after dividing by 100 the value exceeds the int32 range, so the largest int32 is
    // stored.
    ASSERT_TRUE(engine.Panes().Type(Shown("Slope").GetWidgetID(), "999999999999"));
    EXPECT_EQ(Duct().Get(kIntegerSlope), 2147483647) << "beyond the integer range: the nearest end";
    // The undo takes back only the clamped write, returning Slope to -2.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(Duct().Get(kIntegerSlope), -2);
}

TEST_F(SettingsWidgetsTest, PipingFlowIsShownInLitresPerSecondWithTwoDecimals) {
    Norvaskel::WriteDefaultProfile(0);
    Norvaskel::PipingSettings settings;
    // Two decimals for piping flow, saved before the pane is shown so that the widget reads them.
    settings.UnitPrecision_Flow = 2;
    settings.Save();
    const StandIn::ObjectId format = StandIn::DefineParametricFormat(doc(), "WidgetTestPipe", "Pipe");
    StandIn::AddField(doc(), format, "Flow", RVFieldType::kReal, 1000000.0);
    const StandIn::ObjectId pipe = StandIn::CreateParametricObject(doc(), "WidgetTestPipe", doc().ActiveLayer());
    ScriptedPane pane([](CShapePaneWidgetContainer& c, CWidgetsEditProvider& editor) {
        c.AddWidget(editor, 0, "Flow", std::make_unique<CShapePaneWidgetUnit>(2, "Flow", "Flow", Discipline::kPiping));
    });
    ASSERT_TRUE(engine.Panes().Show(pipe, &pane));
    // 1e6 in base units is shown as 1 in the piping flow unit.
    EXPECT_EQ(Shown("Flow").Text(), Number(1) + " " + Norvaskel::GetFlowUnitMark(6, 0));
    // The unit mark typed after the number is ignored; 2 is twice the 1 shown for 1e6, so 2e6 is
    // stored.
    ASSERT_TRUE(engine.Panes().Type(Shown("Flow").GetWidgetID(), "2 l/s"));
    EXPECT_EQ(RVParametricObj(handle(pipe)).Get(Norvaskel::SharedParam::kFlow), 2000000.0);
}
