// Object names as the host takes them: a name holding NUL is refused
// wherever an object is named, so no name reads as a shorter one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Engine.h"
#include "HostSDK.h"
#include "Layers.h"

namespace object_names_tests {

TEST(ObjectNamesTest, ANameHoldingNulIsRefusedWhereverAnObjectIsNamed) {
    StandIn::Engine engine;
    HostSDK& sdk = engine.SDK();
    const RVHandle named = sdk.CreateRecordFormat("Kept");
    ASSERT_NE(named, nullptr);
    const std::string before = engine.GetDocument().Dump();
    for (const std::string& name : {std::string("Main\0run", 8), std::string("\0", 1), std::string("Main\0", 5)}) {
        SCOPED_TRACE(::testing::PrintToString(name));
        const std::function<bool()> namings[] = {
            [&] { return sdk.SetObjectName(named, name); },
            [&] { return sdk.CreateRecordFormat(name) != nullptr; },
            [&] { return sdk.CreateLastingRecordFormat(name) != nullptr; },
            [&] { return sdk.CreateSymbolFolder(name) != nullptr; },
            [&] { return sdk.CreateWorksheet(name, 2, 2) != nullptr; },
            [&] { return StandIn::CreateLayer(engine.GetDocument(), name, RVLayerType::kDesign) != 0; },
        };
        for (size_t i = 0; i < std::size(namings); ++i) EXPECT_FALSE(namings[i]()) << "naming " << i;
        EXPECT_EQ(engine.GetDocument().Dump(), before);
    }
    EXPECT_EQ(sdk.GetObjectName(named), TXString("Kept"));
    EXPECT_TRUE(sdk.SetObjectName(named, "Main run"));
}

}  // namespace object_names_tests
