/*
 * Tests that a symbol object takes a missing symbol from the module's symbol library only for that
 * one symbol name. The fixture builds "SymbolObject_Symbol", saves the document as "Symbols.rvdoc"
 * in the resource folder's "Norvaskel/SymbolObject - Symbols" directory, and then opens an empty
 * document. The symbol therefore exists only in the library file. SymbolsDrawn counts symbol
 * instances among the object's direct members.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ResourceFolderFixture.h"
#include "Symbols.h"
#include "model/symbols/SymbolObjectParams.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

using RVFC::RVObjects::RVParametricObj;
using StandIn::ObjectId;

namespace {

// The module's symbol library holds "SymbolObject_Symbol"; the open document
// holds no symbol at all.
class SymbolObjectLibraryTest : public ResourceFolderFixture {
protected:
    SymbolObjectLibraryTest() {
        const ObjectId symbol = StandIn::CreateSymbolDefinition(doc(), "SymbolObject_Symbol");
        gSDK->AddObjectToContainer(gSDK->CreateRectangle({-50, 50, 50, -50}), handle(symbol));
        const auto folder = temp.path() / "Norvaskel" / "SymbolObject - Symbols";
        std::filesystem::create_directories(folder);
        std::string error;
        EXPECT_TRUE(engine.SaveDocument(folder / "Symbols.rvdoc", error)) << error;
        // Starting a new document leaves the library file as the only place the symbol exists.
        engine.NewDocument();
    }

    size_t SymbolsDrawn(RVHandle object) {
        size_t n = 0;
        for (RVHandle m = gSDK->GetFirstMemberObject(object); m; m = gSDK->GetNextObject(m))
            if (gSDK->GetObjectTypeCode(m) == RVObjectType::kSymbol) ++n;
        return n;
    }
};

TEST_F(SymbolObjectLibraryTest, TheLibrarySymbolIsImportedAndDrawnInTheSameRecalculation) {
    ASSERT_EQ(gSDK->FindObjectByName("SymbolObject_Symbol"), nullptr);
    const RVHandle object = handle(engine.Parametrics().PlaceWithTool("NK_SymbolObject", {0, 0, 0}));
    ASSERT_NE(object, nullptr);
    const RVHandle imported = gSDK->FindObjectByName("SymbolObject_Symbol");
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(gSDK->GetObjectTypeCode(imported), RVObjectType::kSymbolDefinition);
    // Exactly one symbol instance is drawn from the just-imported definition.
    EXPECT_EQ(SymbolsDrawn(object), 1U) << "the label symbol is in no library here";
}

TEST_F(SymbolObjectLibraryTest, AnyOtherMissingSymbolIsNotLookedForInTheLibrary) {
    const RVHandle object = handle(engine.Parametrics().PlaceWithTool("NK_SymbolObject", {0, 0, 0}));
    EXPECT_TRUE(RVParametricObj(object).Set(Norvaskel::SymbolObjectParam::kReferenceSymbol, "Elsewhere"));
    // Deleting the imported definition sets up the check that no recalculation brings it back.
    gSDK->DeleteObject(gSDK->FindObjectByName("SymbolObject_Symbol"), 0);
    {
        // The reset runs inside a HostCall scope on the parametric engine, which is how these
        // tests recalculate an object.
        StandIn::HostCall call(engine.Parametrics());
        gSDK->ResetObject(object);
    }
    EXPECT_EQ(gSDK->FindObjectByName("SymbolObject_Symbol"), nullptr);
    // With reference "Elsewhere", the definition is not re-imported and nothing is drawn.
    EXPECT_EQ(SymbolsDrawn(object), 0U);
}

}  // namespace
