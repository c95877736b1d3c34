#include <gtest/gtest.h>

#include <algorithm>

#include "ComponentDrawingFixture.h"
#include "DialogReaders.h"
#include "core/records/SharedParams.h"
#include "dialogs/settings/CDuctSettingsDialog.h"
#include "dialogs/settings/CMEPSettingsDialog_NewDimension.h"
#include "rvfc/RVParametricObj.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;
using StandIn::DialogScript;

namespace {

using Frame = RVFC::RVUI::CMepSettingsDialog;
using DimensionDialog = RVFC::RVUI::CMEPSettingsDialog_NewDimension;

class MaterialCatalogueReachTest : public ComponentDrawingFixture {
protected:
    // A level round duct of nominal size 200, its centre line at 0.
    RVHandle Duct() {
        return Run(Discipline::kDucting, {{0, 0, 0}, {2000, 0, 0}}, "200", "200", ComponentType::kSegment,
                   SectionShape::kRound);
    }
    double Height(RVHandle duct) {
        {
            StandIn::HostCall call(engine.Parametrics());
            sdk.ResetObject(duct);
        }
        engine.Parametrics().Drain();
        const RVParametricObj parametric(duct);
        return parametric.Get(SharedParam::kTopElevation) - parametric.Get(SharedParam::kBottomElevation);
    }
};

}  // namespace

TEST_F(MaterialCatalogueReachTest, AMaterialChangedInTheSettingsDialogReachesTheNextRecalculation) {
    const RVHandle duct = Duct();
    ASSERT_NEAR(Height(duct), 200, 1e-6);
    // The size 200 is the second row of Steel.
    const auto materials =
        RVFC::RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport>(RerureVidez::Objects::IMEPMaterialSupport::kID)
            ->GetMaterialsCopy(ToCode(Discipline::kDucting));
    const auto steel = std::find_if(materials.begin(), materials.end(),
                                    [](const MaterialRecord& m) { return m.Name == TXString("Steel"); });
    ASSERT_NE(steel, materials.end());
    engine.Dialogs().Script(DialogScript()
                                .Choose(Frame::kMaterials, static_cast<int32_t>(steel - materials.begin()))
                                .SelectRows(Frame::kGeneralDimensions, {1})
                                .Click(Frame::kEditDimension)
                                .OK());
    engine.Dialogs().Script(DialogScript().SetReal(DimensionDialog::kOuter, 250).OK());
    CDuctSettingsDialog dialog;
    ASSERT_EQ(dialog.RunDialog({}), 1);
    ExpectNoRefusedSteps(engine);
    EXPECT_NEAR(Height(duct), 250, 1e-6);
}

TEST_F(MaterialCatalogueReachTest, ACatalogueFileChangedOnDiskReachesTheNextRecalculation) {
    const RVHandle duct = Duct();
    ASSERT_NEAR(Height(duct), 200, 1e-6);
    WriteResource("Ducting - Materials/Steel.csv",
                  "Roughness;0.15\nArticle;Nominal;Outer;Inner;Thickness;MaxLength;UseAsWidth;UseAsHeight;"
                  "UseInLists;UseForSizing\n;200;230;228;1;6000;TRUE;TRUE;TRUE;TRUE\n");
    EXPECT_NEAR(Height(duct), 230, 1e-6);
}
