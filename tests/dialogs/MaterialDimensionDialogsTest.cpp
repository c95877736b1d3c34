#include <gtest/gtest.h>

#include "DialogReaders.h"
#include "ModuleFixture.h"
#include "dialogs/settings/CMEPSettingsDialog_NewDimension.h"
#include "dialogs/settings/CMEPSettingsDialog_NewMaterial.h"

using namespace Norvaskel;
using StandIn::DialogModel;
using StandIn::DialogScript;

namespace material_dimension_dialogs_tests {

using DimensionDialog = RVFC::RVUI::CMEPSettingsDialog_NewDimension;
using MaterialDialog = RVFC::RVUI::CMEPSettingsDialog_NewMaterial;

class CatalogueEntryDialogTest : public ModuleFixture {
protected:
    size_t AlertCount() { return engine.Alerts().Entries().size(); }
    TXString LastAlert() { return engine.Alerts().Entries().back().message; }
};

TEST_F(CatalogueEntryDialogTest, TheThreeSizesFollowWhicheverOfThemWasTyped) {
    std::vector<double> inner, thickness;
    const auto look = [&](const DialogModel& d) {
        inner.push_back(d.Find(DimensionDialog::kInner)->real);
        thickness.push_back(d.Find(DimensionDialog::kThickness)->real);
    };
    engine.Dialogs().Script(DialogScript()
                                .SetText(DimensionDialog::kNominal, "DN 100")
                                .SetReal(DimensionDialog::kOuter, 100)
                                .SetReal(DimensionDialog::kThickness, 5)
                                .Check(look)
                                .SetReal(DimensionDialog::kInner, 80)
                                .Check(look)
                                .SetReal(DimensionDialog::kThickness, 15)
                                .Check(look)
                                .OK());
    DimensionDialog dialog;
    ASSERT_EQ(dialog.RunDialog({}), 1);
    ExpectNoRefusedSteps(engine);
    EXPECT_EQ(inner, (std::vector<double>{90, 80, 70}));
    EXPECT_EQ(thickness, (std::vector<double>{5, 10, 15}));
    const DimensionRecord made = dialog.GetDimension();
    EXPECT_EQ(made.Nominal, TXString("DN 100"));
    EXPECT_DOUBLE_EQ(made.Outer, 100);
    EXPECT_DOUBLE_EQ(made.Inner, 70);
    EXPECT_DOUBLE_EQ(made.Thickness, 15);
}

TEST_F(CatalogueEntryDialogTest, OkShowsTheFirstFailedCheckOnlyAndKeepsTheDialogOpen) {
    struct Case {
        const char* nominal;
        const char* article;
        double outer;
        double thickness;
        const char* alert;  // null: accepted
    };
    const Case cases[] = {
        {"", "", 0, 0, "dimensionDialog_Alert_NominalDiameter"},
        {"50", "", 0, 0, "dimensionDialog_Alert_OuterDiameter"},
        {"50", "", 60, -1, "dimensionDialog_Alert_Thickness"},
        {"50", "", 60, 0, nullptr},
        {"50", "", 10, 6, nullptr},  // an inner size below 0 is the user's affair
        {"50;60", "", 60, 2, "dimensionDialog_Alert_Separator"},
        {"50", "A\nB", 60, 2, "dimensionDialog_Alert_Separator"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nominal) + " outer " + std::to_string(c.outer));
        const size_t before = AlertCount();
        // A refused OK leaves the dialog open, and the script's Cancel ends it.
        engine.Dialogs().Script(DialogScript()
                                    .SetText(DimensionDialog::kNominal, c.nominal)
                                    .SetText(DimensionDialog::kArticle, c.article)
                                    .SetReal(DimensionDialog::kOuter, c.outer)
                                    .SetReal(DimensionDialog::kThickness, c.thickness)
                                    .OK()
                                    .Cancel());
        DimensionDialog dialog;
        const int32_t result = dialog.RunDialog({});
        if (!c.alert) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(AlertCount(), before);
            continue;
        }
        EXPECT_EQ(result, 2);
        ASSERT_EQ(AlertCount(), before + 1);
        EXPECT_EQ(LastAlert(), TXString::LoadLocalized("MEPSettings", c.alert));
        EXPECT_FALSE(LastAlert().IsEmpty());
    }
}

TEST_F(CatalogueEntryDialogTest, AnEditedSizeShowsItsValuesAndKeepsItsUsageFlags) {
    DimensionRecord stored;
    stored.Article = "4711";
    stored.Nominal = "DN 50";
    stored.Outer = 60.3;
    stored.Inner = 54.5;
    stored.Thickness = 2.9;
    stored.MaxLength = 6000;
    stored.UseAsHeight = false;
    stored.UseForSizing = false;
    TXString shownNominal;
    double shownMaxLength = 0;
    engine.Dialogs().Script(DialogScript()
                                .Check([&](const DialogModel& d) {
                                    shownNominal = d.Find(DimensionDialog::kNominal)->text;
                                    shownMaxLength = d.Find(DimensionDialog::kMaxLength)->real;
                                })
                                .SetReal(DimensionDialog::kMaxLength, 3000)
                                .OK());
    DimensionDialog dialog;
    dialog.SetDimension(stored);
    ASSERT_EQ(dialog.RunDialog({}), 1);
    EXPECT_EQ(shownNominal, stored.Nominal);
    EXPECT_DOUBLE_EQ(shownMaxLength, 6000);
    const DimensionRecord edited = dialog.GetDimension();
    EXPECT_DOUBLE_EQ(edited.MaxLength, 3000);
    EXPECT_DOUBLE_EQ(edited.Inner, 54.5);
    EXPECT_EQ(edited.Article, stored.Article);
    EXPECT_FALSE(edited.UseAsHeight);
    EXPECT_TRUE(edited.UseAsWidth);
    EXPECT_FALSE(edited.UseForSizing);
}

TEST_F(CatalogueEntryDialogTest, AMaterialNeedsANameAndComesBackWithItsSizesUnchanged) {
    MaterialRecord steel;
    steel.Name = "Steel";
    steel.Roughness = 0.05;
    steel.Dimensions.resize(2);
    steel.Dimensions[0].Nominal = "DN 20";
    steel.Dimensions[1].Nominal = "DN 25";
    const size_t before = AlertCount();
    engine.Dialogs().Script(DialogScript()
                                .SetText(MaterialDialog::kName, "")
                                .OK()
                                .SetText(MaterialDialog::kName, "Steel")
                                .SetReal(MaterialDialog::kRoughness, 0.15)
                                .OK());
    MaterialDialog dialog(steel, {"Copper"});
    ASSERT_EQ(dialog.RunDialog({}), 1);
    ASSERT_EQ(AlertCount(), before + 1);
    EXPECT_EQ(LastAlert(), TXString::LoadLocalized("Global", "Alert_GiveName_Title"));
    const MaterialRecord edited = dialog.GetMaterial();
    EXPECT_EQ(edited.Name, TXString("Steel"));
    EXPECT_DOUBLE_EQ(edited.Roughness, 0.15);
    ASSERT_EQ(edited.Dimensions.size(), 2u);
    EXPECT_EQ(edited.Dimensions[1].Nominal, TXString("DN 25"));
}

TEST_F(CatalogueEntryDialogTest, AMaterialNameThatCannotNameItsOwnFileIsRefused) {
    struct Case {
        const char* name;
        const char* alert;
    };
    const Case cases[] = {
        {"---", "dialog_Alert_MaterialName"},
        {"../Steel", "dialog_Alert_MaterialName"},
        {"a/b", "dialog_Alert_MaterialName"},
        {"copper", "dialog_Alert_MaterialNameInUse"},  // one file would hold two materials
        {"   ", nullptr},
        {"Steel; galvanised", nullptr},  // the name is a file name, never a field
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = AlertCount();
        engine.Dialogs().Script(DialogScript().SetText(MaterialDialog::kName, c.name).OK().Cancel());
        MaterialDialog dialog(MaterialRecord{}, {"Copper"});
        const int32_t result = dialog.RunDialog({});
        if (!c.alert) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(dialog.GetMaterial().Name, TXString(c.name));
            continue;
        }
        EXPECT_EQ(result, 2);
        ASSERT_EQ(AlertCount(), before + 1);
        EXPECT_EQ(LastAlert(), TXString::LoadLocalized("MEPSettings", c.alert));
    }
}

}  // namespace material_dimension_dialogs_tests
