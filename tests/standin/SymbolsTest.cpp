#include <gtest/gtest.h>

#include <string>

#include "DocumentFile.h"
#include "Engine.h"
#include "HostSDK.h"
#include "Symbols.h"

using namespace StandIn;

namespace {

class SymbolsTest : public ::testing::Test {
protected:
    Document& doc() { return engine.GetDocument(); }
    // An instance of `definition` put inside `container` whatever it makes
    // of the drawing, as a damaged file could hold it.
    ObjectId ForcedInstance(ObjectId definition, ObjectId container) {
        const ObjectId id = doc().Create(RVObjectType::kSymbol, container);
        doc().Edit(id)->As<SymbolData>()->definition = definition;
        return id;
    }
    bool Opens(std::string& error) { return DocumentFile::FromJson(DocumentFile::ToJson(doc()), error) != nullptr; }

    Engine engine;
    HostSDK& sdk = engine.SDK();
};

TEST_F(SymbolsTest, NoDefinitionComesToDrawItself) {
    const ObjectId a = CreateSymbolDefinition(doc(), "A");
    const ObjectId b = CreateSymbolDefinition(doc(), "B");
    const ObjectId folder = CreateSymbolFolder(doc(), "Folder");
    EXPECT_EQ(CreateSymbolInstance(doc(), a, a, {0, 0, 0}, 0), 0u);
    const ObjectId aInB = CreateSymbolInstance(doc(), a, b, {0, 0, 0}, 0);
    ASSERT_NE(aInB, 0u);
    EXPECT_EQ(CreateSymbolInstance(doc(), b, a, {0, 0, 0}, 0), 0u) << "A would draw B, which draws A";

    const RVHandle bInLayer = sdk.CreateSymbolInstance(engine.Handle(b), {0, 0, 0}, 0);
    EXPECT_FALSE(sdk.AddObjectToContainer(bInLayer, engine.Handle(a)));
    const RVHandle group = sdk.CreateEmptyGroup();
    ASSERT_TRUE(sdk.AddObjectToContainer(bInLayer, group));
    EXPECT_FALSE(sdk.AddObjectToContainer(group, engine.Handle(a))) << "the instance inside the group draws A too";
    EXPECT_FALSE(sdk.AddObjectToContainer(engine.Handle(aInB), engine.Handle(a)));
    EXPECT_TRUE(sdk.AddObjectToContainer(engine.Handle(b), engine.Handle(folder))) << "folders draw nothing";
    EXPECT_EQ(sdk.GetParentObject(bInLayer), group);
}

TEST_F(SymbolsTest, ADocumentWhoseDefinitionDrawsItselfIsRefused) {
    const ObjectId a = CreateSymbolDefinition(doc(), "A");
    const ObjectId b = CreateSymbolDefinition(doc(), "B");
    const ObjectId group = doc().Create(RVObjectType::kGroup, b);
    CreateSymbolInstance(doc(), a, group, {0, 0, 0}, 0);
    std::string error;
    ASSERT_TRUE(Opens(error)) << error;

    const ObjectId self = ForcedInstance(b, b);
    EXPECT_FALSE(Opens(error));
    EXPECT_NE(error.find("drawing itself"), std::string::npos) << error;
    doc().Remove(self);

    ForcedInstance(b, a);  // through the other definition
    EXPECT_FALSE(Opens(error));
    EXPECT_NE(error.find("drawing itself"), std::string::npos) << error;
}

TEST_F(SymbolsTest, AnInstanceShowsOnlyASymbolDefinition) {
    const ObjectId group = doc().Create(RVObjectType::kGroup, doc().ActiveLayer());
    ForcedInstance(group, doc().ActiveLayer());
    std::string error;
    EXPECT_FALSE(Opens(error));
    EXPECT_NE(error.find("no symbol definition"), std::string::npos) << error;
}

TEST_F(SymbolsTest, TheBoxOfDeeplyNestedSymbolsIsWorkedOutOncePerDefinition) {
    // Each definition holds two instances of the one before, the second one
    // further right: 2^40 instances are drawn in the end.
    ObjectId previous = CreateSymbolDefinition(doc(), "Level 0");
    const ObjectId line = doc().Create(RVObjectType::kLine2D, previous);
    doc().Edit(line)->As<LineData>()->points = {{0, 0, 0}, {1, 1, 0}};
    constexpr int kLevels = 40;
    for (int level = 1; level <= kLevels; ++level) {
        const ObjectId definition = CreateSymbolDefinition(doc(), TXString("Level " + std::to_string(level)));
        ASSERT_NE(CreateSymbolInstance(doc(), previous, definition, {0, 0, 0}, 0), 0u);
        ASSERT_NE(CreateSymbolInstance(doc(), previous, definition, {1, 0, 0}, 0), 0u);
        previous = definition;
    }
    const RVHandle top = sdk.CreateSymbolInstance(engine.Handle(previous), {100, 0, 0}, 0);
    RVRect2D box;
    ASSERT_TRUE(sdk.GetObjectBounds2D(top, box));
    EXPECT_EQ(box, (RVRect2D{1, 100, 0, 100 + kLevels + 1}));
}

}  // namespace
