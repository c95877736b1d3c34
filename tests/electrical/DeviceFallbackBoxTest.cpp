/*
 * Places electrical devices with the engine's tools and checks the extrusion a device draws when
 * it has no symbol. The box takes its size from Length, Width and Height and its vertical place
 * from Symbol_VAlign, and none is drawn once a symbol is set or a side is too small. The helpers
 * place with a tool click, recalculate with ResetObject inside a HostCall, and then collect the
 * extrusion bounds among the device's members. A last test checks switch renumbering after
 * ClearSwitchID and that a custom type stays with its own object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ModuleFixture.h"
#include "Symbols.h"
#include "core/records/SharedParams.h"
#include "model/electrical/DeviceParams.h"
#include "model/electrical/DeviceWrappers.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

// A device without a symbol of the document draws a box of its size.
class DeviceFallbackBoxTest : public ModuleFixture {
protected:
    // Returns null when the tool cannot be chosen or the click fails; once chosen the tool is
    // always deactivated, so each Place starts with no tool active.
    RVHandle Place(const char* tool) {
        if (!engine.Tools().Choose(tool)) return nullptr;
        const bool clicked = engine.Tools().Click({0, 0, 0});
        const RVHandle placed = clicked ? gSDK->GetObjectUnderCursor() : nullptr;
        engine.Tools().Deactivate();
        return placed;
    }

    void Reset(RVHandle device) {
        const StandIn::HostCall call(engine.Parametrics());
        gSDK->ResetObject(device);
    }

    // The device's boxes, in its own coordinates.
    std::vector<RVBox3D> Boxes(RVHandle device) {
        std::vector<RVBox3D> boxes;
        // Only extrusion members whose 3D bounds can be read are counted; every other member is
        // skipped.
        for (RVHandle m = gSDK->GetFirstMemberObject(device); m; m = gSDK->GetNextObject(m)) {
            RVBox3D box;
            if (gSDK->GetObjectTypeCode(m) == RVObjectType::kExtrusion && gSDK->GetObjectBounds3D(m, box))
                boxes.push_back(box);
        }
        return boxes;
    }
};

// The box spans length by width by height, centred in x and y. Alignment 1 centres it in z, 0 puts
// its top on z 0, and 2 its bottom: height 100 with "0" spans z -100 to 0. A negative length
// counts by its size, and a side under 0.1 or no height draws nothing. One device is reused for
// every case, so each case also starts from the previous case's box.
TEST_F(DeviceFallbackBoxTest, ADeviceWithoutSymbolStandsInABoxOfItsSize) {
    struct Case {
        const char* what;
        double length, width, height;
        const char* alignment;  // Symbol_VAlign
        bool drawn;
        RVBox3D box;
    };
    const Case cases[] = {
        {"centred as it is", 600, 300, 100, "1", true, {{-300, -150, -50}, {300, 150, 50}}},
        {"top on the insertion plane", 600, 300, 100, "0", true, {{-300, -150, -100}, {300, 150, 0}}},
        {"bottom on the insertion plane", 600, 300, 100, "2", true, {{-300, -150, 0}, {300, 150, 100}}},
        {"a negative length is a length", -600, 300, 100, "1", true, {{-300, -150, -50}, {300, 150, 50}}},
        {"a side of exactly 0.1", 0.1, 300, 100, "1", true, {{-0.05, -150, -50}, {0.05, 150, 50}}},
        {"a side shorter than 0.1", 600, 0.05, 100, "1", false, {}},
        {"no height", 600, 300, 0, "1", false, {}},
    };
    const RVHandle device = Place("tz_ElectricalFixture Tool");
    ASSERT_TRUE(device);
    RVParametricObj params(device);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(params.Set(SharedParam::kLength, c.length));
        EXPECT_TRUE(params.Set(SharedParam::kWidth, c.width));
        EXPECT_TRUE(params.Set(SharedParam::kHeight, c.height));
        EXPECT_TRUE(params.Set(SharedParam::kSymbolVAlign, c.alignment));
        Reset(device);
        const std::vector<RVBox3D> boxes = Boxes(device);
        ASSERT_EQ(boxes.size(), c.drawn ? 1u : 0u);  // one box however often it is reset
        if (!c.drawn) continue;
        // Compares both corners, min and max, within a tolerance.
        for (auto [got, want] : {std::pair{boxes[0].min, c.box.min}, std::pair{boxes[0].max, c.box.max}}) {
            EXPECT_NEAR(got.x, want.x, 1e-9);
            EXPECT_NEAR(got.y, want.y, 1e-9);
            EXPECT_NEAR(got.z, want.z, 1e-9);
        }
    }
}

// The box is drawn until Symbol names a definition that exists in the document, and then it is
// gone.
TEST_F(DeviceFallbackBoxTest, ADeviceWithASymbolHasNoBox) {
    StandIn::CreateSymbolDefinition(doc(), "Lamp");
    const RVHandle device = Place("tz_LightingFixture Tool");
    ASSERT_TRUE(device);
    RVParametricObj params(device);
    EXPECT_TRUE(params.Set(SharedParam::kLength, 600));
    EXPECT_TRUE(params.Set(SharedParam::kWidth, 300));
    EXPECT_TRUE(params.Set(SharedParam::kHeight, 100));
    Reset(device);
    EXPECT_EQ(Boxes(device).size(), 1u);
    EXPECT_TRUE(params.Set(SharedParam::kSymbol, "Lamp"));
    Reset(device);
    EXPECT_TRUE(Boxes(device).empty());
}

TEST_F(DeviceFallbackBoxTest, AClearedSwitchIsNumberedAgainAndKeepsItsCustomType) {
    const RVHandle first = Place("tz_ElectricalSwitch Tool");
    const RVHandle second = Place("tz_ElectricalSwitch Tool");
    ASSERT_TRUE(first && second);
    ASSERT_EQ(RVParametricObj(second).Get(DeviceParam::kSwitchID), 2);
    // Setting 4 before the clear shows that the number given by the reset comes from the other
    // switches and not from the value held before.
    EXPECT_TRUE(RVParametricObj(second).Set(DeviceParam::kSwitchID, 4));
    EXPECT_TRUE(ClearSwitchID(second));
    EXPECT_EQ(RVParametricObj(second).Get(DeviceParam::kSwitchID), -1);
    Reset(second);
    EXPECT_EQ(RVParametricObj(second).Get(DeviceParam::kSwitchID), 2);  // highest other (1) plus 1
    EXPECT_FALSE(ClearSwitchID(nullptr));                               // no object: nothing

    // Only the first switch gets a custom type; the second still reads an empty one.
    EXPECT_TRUE(RVParametricObj(first).Set(SharedParam::kCustomType, "Dimmer"));
    EXPECT_EQ(RVElectricalSwitchObj(first).GetCustomType(), TXString("Dimmer"));
    EXPECT_EQ(RVElectricalSwitchObj(second).GetCustomType(), TXString());
}
