#include "DocumentChecks.h"
#include "IfcDataInterface.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "core/host/IfcData.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;

class IfcDataTest : public ModuleFixture {
protected:
    IfcDataTest() {
        StandIn::DefineParametricFormat(doc(), "NK_Void", "Void");
        object = gSDK->CreateParametricObject("NK_Void");
    }
    std::vector<TXString> Entities() {
        RVFC::RVCOMPtr<IfcDataInterface> ifc(IfcDataInterface::kID);
        int16_t count = 0;
        ifc->GetEntityCount(object, count);
        std::vector<TXString> names(static_cast<size_t>(count));
        for (int16_t i = 0; i < count; ++i) ifc->GetEntityName(object, i, names[static_cast<size_t>(i)]);
        return names;
    }
    TXString Property(const char* entity, const char* property) {
        RVFC::RVCOMPtr<IfcDataInterface> ifc(IfcDataInterface::kID);
        TXString value;
        ifc->GetEntityProperty(object, entity, property, value);
        return value;
    }
    RVHandle object;
};

TEST_F(IfcDataTest, SetEntityKeepsTheSameEntityInOtherLettersAndSetsItsProperties) {
    SetObjectIfcEntity(object, "IfcOpeningElement", {{"Name", "7"}, {"Description", "Void"}}, false);
    EXPECT_EQ(Entities(), std::vector<TXString>{"IfcOpeningElement"});
    EXPECT_EQ(Property("IfcOpeningElement", "Name"), "7");
    SetObjectIfcEntity(object, "IFCOPENINGELEMENT", {{"Name", "8"}}, false);
    EXPECT_EQ(Entities(), std::vector<TXString>{"IfcOpeningElement"});
    EXPECT_EQ(Property("IfcOpeningElement", "Name"), "8");
    EXPECT_EQ(Property("IfcOpeningElement", "Description"), "Void");

    // Clearing first drops every entity and value.
    AddObjectIfcEntity(object, "Pset_Extra", {});
    SetObjectIfcEntity(object, "IfcOpeningElement", {{"Name", "9"}}, true);
    EXPECT_EQ(Entities(), std::vector<TXString>{"IfcOpeningElement"});
    EXPECT_EQ(Property("IfcOpeningElement", "Description"), "");
}

TEST_F(IfcDataTest, AddEntityAddsOnlyAnEntityTheObjectLacks) {
    SetObjectIfcEntity(object, "IfcFlowTerminal", {}, false);
    AddObjectIfcEntity(object, "Pset_Manufacturer", {{"Maker", "A"}});
    AddObjectIfcEntity(object, "pset_manufacturer", {{"Model", "B"}});
    EXPECT_EQ(Entities(), (std::vector<TXString>{"IfcFlowTerminal", "Pset_Manufacturer"}));
    EXPECT_EQ(Property("Pset_Manufacturer", "Maker"), "A");
    EXPECT_EQ(Property("Pset_Manufacturer", "Model"), "B");
}

TEST_F(IfcDataTest, IfcDataIsUndoneAndSavedWithTheObject) {
    EXPECT_TRUE(UndoneByItsStep(engine, [&] {
        gSDK->UndoRecordBeforeModify(object);
        SetObjectIfcEntity(object, "IfcOpeningElement", {{"Name", "1"}}, true);
    }));
    SetObjectIfcEntity(object, "IfcOpeningElement", {{"Name", "1"}}, true);
    AddObjectIfcEntity(object, "Pset_Extra", {{"Key", "Value"}});
    const std::string before = doc().Dump();
    ASSERT_TRUE(SaveAndReopen(engine));
    EXPECT_EQ(doc().Dump(), before);
}
