#include <gtest/gtest.h>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "core/host/RecordOperations.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/Fluids.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVRecordFormatObj;

namespace {

FluidData Row(double temperature, double viscosity, double density) {
    FluidData row;
    row.Temperature = temperature;
    row.DynamicViscosity = viscosity;
    row.Density = density;
    return row;
}

Fluid Glycol() {
    Fluid fluid;
    fluid.Name = "Glycol 30%";
    fluid.Data = {Row(60, 1.1e-3, 1020), Row(-10, 6.2e-3, 1050), Row(20, 2.6e-3, 1040)};
    return fluid;
}

std::vector<int32_t> RowIndices(const Fluid& fluid) {
    std::vector<int32_t> indices;
    for (const FluidData& row : fluid.Data) indices.push_back(row.Index);
    return indices;
}

}  // namespace

class FluidsTest : public ModuleFixture {};

TEST_F(FluidsTest, FirstLoadSeedsWater) {
    const std::vector<Fluid> fluids = LoadFluids();
    ASSERT_EQ(fluids.size(), 1u);
    const Fluid& water = fluids[0];
    EXPECT_EQ(water.Index, 1);
    EXPECT_EQ(water.Name, TXString::LoadLocalized("Global", "Fluid_Water"));
    EXPECT_FALSE(water.Name.IsEmpty());
    ASSERT_EQ(water.Data.size(), 12u);
    const double temperatures[] = {0, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(water.Data[i].Index, int32_t(i + 1));
        EXPECT_EQ(water.Data[i].FluidIndex, 1);
        EXPECT_EQ(water.Data[i].Temperature, temperatures[i]);
    }
    EXPECT_DOUBLE_EQ(water.Data[0].DynamicViscosity, 1.787e-3);
    EXPECT_EQ(water.Data[1].Density, 1000.0);
    EXPECT_DOUBLE_EQ(water.Data[3].DynamicViscosity, 1.002e-3);
    EXPECT_EQ(water.Data[11].Density, 958.4);

    const RVRecordFormatObj names("Piping_Fluids"), data("Piping_FluidsData");
    EXPECT_EQ(names.GetFieldCount(), 1);
    EXPECT_EQ(data.GetFieldCount(), 48);
    EXPECT_EQ(data.GetFieldName(47), TXString("12"));
    for (const RVHandle format : {names.GetHandle(), data.GetHandle()}) {
        bool listed = true;
        gSDK->GetObjectPropertyByCode(format, RVPropertyCode::kShownInFormatLists, listed);
        EXPECT_FALSE(listed);
    }
}

TEST_F(FluidsTest, AddedFluidTakesTheNextIndicesAndListsItsRowsByTemperature) {
    Fluid glycol = Glycol();
    AddFluid(glycol);
    EXPECT_EQ(glycol.Index, 2);
    for (const FluidData& row : glycol.Data) {
        EXPECT_EQ(row.FluidIndex, 2);
        EXPECT_EQ(row.Index, -1);  // the caller's rows keep their own index
    }

    const Fluid stored = FindFluid(2);
    EXPECT_EQ(stored.Name, TXString("Glycol 30%"));
    EXPECT_EQ(RowIndices(stored), (std::vector<int32_t>{14, 15, 13}));  // -10, 20, 60 °C
    EXPECT_EQ(stored.Data[0].Temperature, -10.0);
    EXPECT_EQ(stored.Data[2].Density, 1020.0);
    EXPECT_EQ(FindFluidData(stored.Data, 15).Temperature, 20.0);
    EXPECT_EQ(FindFluidData(stored.Data, -1).Index, -1);
    EXPECT_EQ(FindFluidData(stored.Data, 3).Index, -1);
    EXPECT_EQ(FindFluid(7).Index, -1);
    EXPECT_TRUE(FindFluid(7).Data.empty());
}

TEST_F(FluidsTest, FluidsAreListedByNameIgnoringCase) {
    Fluid glycol = Glycol(), brine;
    glycol.Name = "glycol";
    brine.Name = "Brine";
    AddFluid(glycol);
    AddFluid(brine);
    std::vector<std::string> names;
    for (const Fluid& fluid : LoadFluids()) names.push_back(fluid.Name.str());
    EXPECT_EQ(names, (std::vector<std::string>{"Brine", "glycol", "Water"}));
}

TEST_F(FluidsTest, IndicesOfRemovedFluidsAndRowsAreNotGivenAgain) {
    Fluid glycol = Glycol();
    AddFluid(glycol);
    FindFluid(2).Remove();
    EXPECT_EQ(FindFluid(2).Index, -1);
    EXPECT_EQ(RVRecordFormatObj("Piping_FluidsData").GetFieldCount(), 48);

    // A family type still naming fluid 2 or row 15 must not find a new one.
    Fluid next = Glycol();
    AddFluid(next);
    EXPECT_EQ(next.Index, 3);
    EXPECT_EQ(RowIndices(FindFluid(3)), (std::vector<int32_t>{17, 18, 16}));

    RemoveFluidData(18);
    FluidData extra = Row(80, 0.9e-3, 1010);
    extra.FluidIndex = 3;
    extra.Add();
    EXPECT_EQ(RowIndices(FindFluid(3)), (std::vector<int32_t>{17, 16, 19}));
}

TEST_F(FluidsTest, RenameUpdateAndRemoveByIndex) {
    Fluid glycol = Glycol();
    AddFluid(glycol);
    Fluid stored = FindFluid(2);
    stored.Name = "Propylene glycol";
    stored.Rename();
    FluidData row = FindFluidData(stored.Data, 13);
    row.Temperature = 70;
    row.Density = 1015;
    row.Update();
    const Fluid renamed = FindFluid(2);
    EXPECT_EQ(renamed.Name, TXString("Propylene glycol"));
    EXPECT_EQ(FindFluidData(renamed.Data, 13).Temperature, 70.0);
    EXPECT_EQ(FindFluidData(renamed.Data, 13).Density, 1015.0);

    // Unknown indices change nothing.
    const std::string before = doc().Dump();
    Fluid unknown;
    unknown.Index = 9;
    unknown.Name = "x";
    unknown.Rename();
    unknown.Remove();
    FluidData unknownRow = Row(1, 1, 1);
    unknownRow.Index = 99;
    unknownRow.FluidIndex = 2;
    unknownRow.Update();
    RemoveFluidData(99);
    EXPECT_EQ(doc().Dump(), before);

    // A removed row leaves the other rows of its fluid in place.
    RemoveFluidData(14);
    EXPECT_EQ(RowIndices(FindFluid(2)), (std::vector<int32_t>{15, 13}));
    EXPECT_EQ(RowIndices(FindFluid(1)).size(), 12u);
}

TEST_F(FluidsTest, RowOfNoFluidStaysStoredButBelongsToNone) {
    LoadFluids();
    FluidData orphan = Row(15, 1e-3, 999);
    orphan.FluidIndex = 42;
    orphan.Add();
    EXPECT_EQ(RVRecordFormatObj("Piping_FluidsData").GetFieldCount(), 52);
    const auto fluids = LoadFluids();
    ASSERT_EQ(fluids.size(), 1u);
    EXPECT_EQ(fluids[0].Data.size(), 12u);
}

TEST_F(FluidsTest, NamesHeldByOtherObjectsGiveNoFluids) {
    const RVHandle group = gSDK->CreateEmptyGroup();
    gSDK->SetObjectName(group, "Piping_FluidsData");
    EXPECT_TRUE(LoadFluids().empty());
    const std::string before = doc().Dump();
    FluidData row = Row(1, 1, 1);
    row.FluidIndex = 1;
    row.Add();
    RemoveFluidData(1);
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(FluidsTest, EveryChangeIsUndoneByItsStep) {
    EXPECT_TRUE(UndoneByItsStep(engine, [] { LoadFluids(); }));  // the seeding
    LoadFluids();
    EXPECT_TRUE(UndoneByItsStep(engine, [] {
        Fluid glycol = Glycol();
        AddFluid(glycol);
    }));
    EXPECT_TRUE(UndoneByItsStep(engine, [] {
        Fluid water = FindFluid(1);
        water.Name = "Water (fresh)";
        water.Rename();
    }));
    EXPECT_TRUE(UndoneByItsStep(engine, [] {
        FluidData row = FindFluidData(FindFluid(1).Data, 4);
        row.Density = 998.0;
        row.Update();
    }));
    EXPECT_TRUE(UndoneByItsStep(engine, [] { RemoveFluidData(12); }));
    EXPECT_TRUE(UndoneByItsStep(engine, [] { FindFluid(1).Remove(); }));
}

TEST_F(FluidsTest, SurvivesSaveAndReopen) {
    Fluid glycol = Glycol();
    AddFluid(glycol);
    FindFluid(2).Remove();  // the index mark goes with the document
    const auto fluids = LoadFluids();
    const std::string dump = doc().Dump();
    ASSERT_TRUE(SaveAndReopen(engine));
    EXPECT_EQ(doc().Dump(), dump);

    const auto reopened = LoadFluids();
    ASSERT_EQ(reopened.size(), fluids.size());
    for (size_t i = 0; i < fluids.size(); ++i) {
        EXPECT_EQ(reopened[i].Index, fluids[i].Index);
        EXPECT_EQ(reopened[i].Name, fluids[i].Name);
        ASSERT_EQ(reopened[i].Data.size(), fluids[i].Data.size());
        for (size_t j = 0; j < fluids[i].Data.size(); ++j) {
            EXPECT_EQ(reopened[i].Data[j].Index, fluids[i].Data[j].Index);
            EXPECT_EQ(reopened[i].Data[j].DynamicViscosity, fluids[i].Data[j].DynamicViscosity);
        }
    }
    Fluid next;
    next.Name = "Brine";
    AddFluid(next);
    EXPECT_EQ(next.Index, 3);
}
