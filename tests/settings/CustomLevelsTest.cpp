/*
 * Tests the document's custom levels, which live in the "CustomLevels" record format: each level
 * is a name field titled with its index plus an "<index>_OFFSET" field. Indices start at 1 and a
 * cleared level's index is never handed out again. Loading returns levels highest offset first.
 * ApplyCustomLevel moves a parametric device to its level's offset, or sets its level parameter to
 * "-1" when that level no longer exists. All these changes undo with their step and survive a save
 * and reopen.
 */
#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "core/records/SharedParams.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/CustomLevels.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;
using RVFC::RVObjects::RVRecordFormatObj;

class CustomLevelsTest : public ModuleFixture {
protected:
    // Index -1 marks a new level. The tests expect AddCustomLevel to write the assigned index back
    // into `level`, which is then returned.
    int32_t Add(const char* name, double offset) {
        CustomLevel level{-1, name, offset};
        AddCustomLevel(level);
        return level.Index;
    }
    // Keeps LoadCustomLevels' order, so comparisons also check the sort.
    std::vector<std::pair<int32_t, double>> Loaded() {
        std::vector<std::pair<int32_t, double>> out;
        for (const CustomLevel& level : LoadCustomLevels()) out.emplace_back(level.Index, level.Offset);
        return out;
    }
    // A device standing at height z whose "ReferenceLevel" holds `level`.
    RVHandle Device(const char* level, double z) {
        // The fixture format is defined once per document. Its "ReferenceLevel" defaults to "-1",
        // the value for no level.
        if (!gSDK->FindObjectByName("NK_ElectricalFixture")) {
            const StandIn::ObjectId format = StandIn::DefineParametricFormat(doc(), "NK_ElectricalFixture", "Fixture");
            StandIn::AddField(doc(), format, "ReferenceLevel", RVFieldType::kText, TXString("-1"));
        }
        const RVHandle object = gSDK->CreateParametricObject("NK_ElectricalFixture");
        EXPECT_TRUE(RVParametricObj(object).Set(SharedParam::kReferenceLevel, level));
        RVTransformMatrix matrix;
        // Places the device at (10, 20, z). Only z is ever read back.
        matrix.offset = {10, 20, z};
        gSDK->SetObjectMatrix(object, matrix);
        return object;
    }
    double Height(RVHandle object) {
        RVTransformMatrix matrix;
        gSDK->GetObjectMatrix(object, matrix);
        return matrix.offset.z;
    }
};

TEST_F(CustomLevelsTest, LevelsTakeIndicesFromOneAndLoadHighestFirst) {
    EXPECT_TRUE(LoadCustomLevels().empty());
    EXPECT_EQ(Add("Ground floor", 3000), 1);
    const RVRecordFormatObj format("CustomLevels");
    // Adding level 1 creates exactly two fields, "1" holding the name and "1_OFFSET".
    ASSERT_EQ(format.GetFieldCount(), 2);
    EXPECT_EQ(format.GetFieldName(0), TXString("1"));
    EXPECT_EQ(format.GetFieldName(1), TXString("1_OFFSET"));
    EXPECT_EQ(format.GetFieldText(0), TXString("Ground floor"));
    EXPECT_EQ(Add("Basement", 0), 2);
    EXPECT_EQ(Add("First floor", 6000), 3);
    // Sorted by offset descending: 6000 (index 3), 3000 (index 1), 0 (index 2), not by index.
    EXPECT_EQ(Loaded(), (std::vector<std::pair<int32_t, double>>{{3, 6000}, {1, 3000}, {2, 0}}));
    EXPECT_EQ(FindCustomLevel(1).Name, TXString("Ground floor"));
    // A missing index gives a level whose Index is -1.
    EXPECT_EQ(FindCustomLevel(4).Index, -1);
}

TEST_F(CustomLevelsTest, ClearedLevelsKeepTheirIndex) {
    Add("A", 0);
    Add("B", 3000);
    Add("C", 6000);
    CustomLevel second = FindCustomLevel(2);
    // A cleared level is neither found nor loaded, yet index 2 stays taken, so the next level gets
    // 4.
    ASSERT_TRUE(second.Clear());
    EXPECT_TRUE(second.Name.IsEmpty());
    EXPECT_EQ(FindCustomLevel(2).Index, -1);
    EXPECT_EQ(Loaded(), (std::vector<std::pair<int32_t, double>>{{3, 6000}, {1, 0}}));
    EXPECT_EQ(Add("D", 9000), 4);

    CustomLevel renamed = FindCustomLevel(3);
    renamed.Name = "Roof";
    renamed.Offset = 7000;
    // Update writes by Index, so setting Index to 9, which no level has, makes it fail.
    EXPECT_TRUE(renamed.Update());
    EXPECT_EQ(FindCustomLevel(3).Name, TXString("Roof"));
    EXPECT_EQ(FindCustomLevel(3).Offset, 7000);
    renamed.Index = 9;
    EXPECT_FALSE(renamed.Update());
}

TEST_F(CustomLevelsTest, ObjectsFollowTheirLevel) {
    Add("Ground floor", 0);
    Add("First floor", 2500);
    struct Case {
        const char* parameter;
        double z;
        double expectedZ;
        const char* expectedParameter;
    };
    // Level 2 is at 2500. A device at 2400 moves to 2500 and one at 2499.998 (0.002 off) is
    // snapped, but one at 2500.0009 (0.0009 off) stays, so the tolerance lies between these two
    // gaps. Level 5 does not exist, so the parameter becomes "-1" and the height is kept.
    const Case cases[] = {
        {"2", 2400, 2500, "2"},     {"2", 2500.0009, 2500.0009, "2"},  // close enough: not moved
        {"2", 2499.998, 2500, "2"}, {"1", 100, 0, "1"},
        {"5", 2400, 2400, "-1"},  // the level is gone
        {"-1", 2400, 2400, "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter + std::string(" at ") + std::to_string(c.z));
        const RVHandle device = Device(c.parameter, c.z);
        ApplyCustomLevel(device, SharedParam::kReferenceLevel);
        EXPECT_EQ(Height(device), c.expectedZ);
        EXPECT_EQ(RVParametricObj(device).Get(SharedParam::kReferenceLevel), TXString(c.expectedParameter));
    }

    // Objects that are on no layer, or lack the parameter, are left alone.
    const RVHandle aside = Device("2", 100);
    const RVHandle group = gSDK->CreateEmptyGroup();
    // The group is put in the resources list, so the device inside it is on no layer.
    gSDK->AddObjectToContainer(group, gSDK->GetDocumentList(gSDK->GetDocumentRoot(), RVDocumentList::kResources));
    gSDK->AddObjectToContainer(aside, group);
    ApplyCustomLevel(aside, SharedParam::kReferenceLevel);
    EXPECT_EQ(Height(aside), 100);
    const RVHandle device = Device("5", 100);
    // Neither a parameter the device lacks nor a null handle changes anything. The device keeps
    // "5" even though level 5 does not exist.
    constexpr RVFC::RVParam<TXString> kOtherLevel{"OtherLevel"};  // one the device does not have
    ApplyCustomLevel(device, kOtherLevel);
    ApplyCustomLevel(nullptr, SharedParam::kReferenceLevel);
    EXPECT_EQ(RVParametricObj(device).Get(SharedParam::kReferenceLevel), TXString("5"));
}

TEST_F(CustomLevelsTest, ChangesAreUndoneWithTheirStep) {
    Add("Ground floor", 0);
    const RVHandle device = Device("1", 300);
    const RVHandle gone = Device("7", 300);
    // One step adds a level, moves level 1 to 50, snaps `device` to 50 and resets `gone` (level 7
    // does not exist). Undoing that step must restore all of it.
    EXPECT_TRUE(UndoneByItsStep(engine, [&] {
        Add("First floor", 3000);
        CustomLevel ground = FindCustomLevel(1);
        ground.Offset = 50;
        ground.Update();
        ApplyCustomLevel(device, SharedParam::kReferenceLevel);
        ApplyCustomLevel(gone, SharedParam::kReferenceLevel);
        EXPECT_EQ(Height(device), 50);
    }));
}

TEST_F(CustomLevelsTest, LevelsSurviveSaveAndReopen) {
    Add("A", 3000);
    Add("B", -1200.5);
    Add("C", 6000);
    CustomLevel b = FindCustomLevel(2);
    b.Clear();
    const std::vector<std::pair<int32_t, double>> before = Loaded();
    // Covers a negative fractional offset and a cleared level. Getting 4 after reopening shows the
    // used indices are stored, not recounted.
    ASSERT_TRUE(SaveAndReopen(engine));
    EXPECT_EQ(Loaded(), before);
    EXPECT_EQ(Add("D", 0), 4);
}
