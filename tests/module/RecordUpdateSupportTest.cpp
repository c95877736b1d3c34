/*
 * Tests the record update support end to end. Each test writes a record mapping file into the
 * temporary user folder and starts the host's update supports. It then checks the mappings the
 * support kept, the watches it registered, the alert it raised and the records attached to objects
 * on creation events. The fixture first adds two record formats and one parametric definition, so
 * mappings can name them. Support finds the started support among the host's supports by its ID.
 */
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "UserFolder.h"
#include "entry/updates/CRecordUpdateSupport.h"
#include "rvfc/RVObject.h"
#include "rvfc/RVRecordObj.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;
using RerureVidez::Extension::CRecordUpdateSupport;
using RerureVidez::Extension::RVObjectEvent::kChanged;
using RerureVidez::Extension::RVObjectEvent::kCreated;

namespace {}  // namespace

// The mapping file is written before the host starts its update supports.
class RecordUpdateSupportTest : public WithTempFolder, public ModuleFixture {
protected:
    // The user folder config points the module at the temporary folder. "Costs" gets a real Price
    // field whose default of 12.5 is checked later on an attached record. "Maintenance" has no
    // fields.
    RecordUpdateSupportTest() : ModuleFixture(UserFolderConfig(temp)) {
        StandIn::Document& d = doc();
        const StandIn::ObjectId costs = StandIn::CreateRecordFormat(d, "Costs");
        StandIn::AddField(d, costs, "Price", RVFieldType::kReal, StandIn::Value(12.5));
        StandIn::CreateRecordFormat(d, "Maintenance");
        // Makes NK_DuctComponent a universal name the host knows, so mappings naming it are
        // accepted and CreateParametricObject can build one later.
        engine.Parametrics().EnsureDefinition(d, "NK_DuctComponent");
    }
    void Start(const std::string& records) {
        // The caller passes only Record elements, and this wraps them in the Norvaskel and Records
        // roots at the path the module reads.
        temp.Write("Norvaskel/RecordMapping.xml", "<Norvaskel><Records>" + records + "</Records></Norvaskel>");
        engine.Updates().Start();
    }
    // Returns nullptr when no support carries kID, and also when the dynamic_cast finds an object
    // of another class.
    const CRecordUpdateSupport* Support() {
        for (const auto& support : engine.Updates().Supports())
            if (support.id == CRecordUpdateSupport::kID) return dynamic_cast<CRecordUpdateSupport*>(support.object);
        return nullptr;
    }
    RVHandle Wall() { return handle(doc().Create(RVObjectType::kWall, doc().ActiveLayer())); }
    // Walks the object's auxiliary list from GetFirstAuxObject through GetNextObject until a null
    // handle. It counts entries whose record format has the given name, so a duplicate record
    // would show as 2.
    int Records(RVHandle object, const char* format) {
        int count = 0;
        for (RVHandle aux = gSDK->GetFirstAuxObject(object); aux; aux = gSDK->GetNextObject(aux))
            count += gSDK->GetObjectName(gSDK->GetRecordFormat(aux)) == format ? 1 : 0;
        return count;
    }
};

// Names are matched by case: "Wall" maps to the wall object type and "NK_DuctComponent" to the
// parametric, but "wall" is refused.
TEST_F(RecordUpdateSupportTest, WatchesWallsByTypeAndOtherNamesAsUniversalNames) {
    Start(
        R"(<Record Name="Costs"><Object Name="Wall"/><Object Name="wall"/><Object Name="NK_DuctComponent"/></Record>)");
    ASSERT_NE(Support(), nullptr);
    // "wall" is no universal name the host knows: it is refused and named to the user.
    ASSERT_EQ(Support()->GetMappings().size(), 1u);
    const auto& objects = Support()->GetMappings()[0].objects;
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].name, "Wall");
    EXPECT_EQ(objects[1].name, "NK_DuctComponent");
    bool wallByType = false, ductByName = false;
    for (const auto& support : engine.Updates().Supports())
        for (const auto& watch : support.watches) {
            // Each kept object must be watched with the typeCode from its mapping. The wall is
            // matched by object type and the duct by universal name.
            wallByType |= watch.type == RVObjectType::kWall && watch.id == objects[0].typeCode;
            ductByName |= watch.universalName == "NK_DuctComponent" && watch.id == objects[1].typeCode;
        }
    EXPECT_TRUE(wallByType);
    EXPECT_TRUE(ductByName);
    ASSERT_EQ(engine.Alerts().Entries().size(), 1u);
    const auto& alert = engine.Alerts().Entries()[0];
    EXPECT_EQ(alert.kind, StandIn::AlertLog::Kind::Information);
    EXPECT_EQ(alert.message, TXString::LoadLocalized("OrganisationRecords", "menu_title"));
    // The advice is the localized text followed by one "\n- name" line per refused name.
    EXPECT_EQ(alert.advice, TXString::LoadLocalized("OrganisationRecords", "Alert_UnrecognisedObjects") + "\n- wall");
}

// The first mapping claims both types. In the second, "nk_ductcomponent" is refused for its case
// and "Wall" because it is taken, yet that mapping stays with no objects.
TEST_F(RecordUpdateSupportTest, AnObjectTypeBelongsToTheFirstMappingThatNamesIt) {
    Start(R"(<Record Name="Costs"><Object Name="NK_DuctComponent"/><Object Name="Wall"/></Record>)"
          R"(<Record Name="Maintenance"><Object Name="nk_ductcomponent"/><Object Name="Wall"/></Record>)");
    ASSERT_NE(Support(), nullptr);
    const auto& mappings = Support()->GetMappings();
    ASSERT_EQ(mappings.size(), 2u);
    EXPECT_EQ(mappings[0].objects.size(), 2u);
    EXPECT_TRUE(mappings[1].objects.empty());
    ASSERT_EQ(engine.Alerts().Entries().size(), 1u);
    // Finding the two lines next to each other checks that refused names are listed in the order
    // they appear in the file.
    EXPECT_NE(engine.Alerts().Entries()[0].advice.str().find("\n- nk_ductcomponent\n- Wall"), std::string::npos);
}

TEST_F(RecordUpdateSupportTest, NewObjectsGetTheMappedRecordsOnce) {
    Start(R"(<Record Name="Costs"><Object Name="Wall"/></Record>)"
          R"(<Record Name="Maintenance"><Object Name="Wall"/><Object Name="NK_DuctComponent"/></Record>)"
          R"(<Record Name="Missing"><Object Name="NK_DuctComponent"/></Record>)");
    // Costs takes Wall, so Maintenance keeps only the duct and Missing loses the duct. The alert
    // lists exactly those two lost names.
    ASSERT_EQ(engine.Alerts().Entries().size(), 1u);
    EXPECT_EQ(
        engine.Alerts().Entries()[0].advice,
        TXString::LoadLocalized("OrganisationRecords", "Alert_UnrecognisedObjects") + "\n- Wall\n- NK_DuctComponent");
    const RVHandle wall = Wall();
    // A changed event attaches nothing; only creation does.
    engine.Updates().RaiseObjectEvent(wall, kChanged);
    EXPECT_EQ(Records(wall, "Costs"), 0);
    engine.Updates().RaiseObjectEvent(wall, kCreated);
    // The second creation event must not add a second Costs record.
    engine.Updates().RaiseObjectEvent(wall, kCreated);
    EXPECT_EQ(Records(wall, "Costs"), 1);
    // The record carries the format's defaults.
    const RVFC::RVObjects::RVRecordObj record(RVFC::RVObjects::RVObject(wall).FindAttachedRecord("Costs"));
    EXPECT_EQ(record.GetFieldReal("Price"), 12.5);
    // The second mapping lost the wall to the first, the third its duct to the second.
    EXPECT_EQ(Records(wall, "Maintenance"), 0);
    // The duct is built from the parametric definition so it matches Maintenance by universal
    // name.
    const RVHandle duct = gSDK->CreateParametricObject("NK_DuctComponent");
    engine.Updates().RaiseObjectEvent(duct, kCreated);
    EXPECT_EQ(Records(duct, "Maintenance"), 1);
    EXPECT_EQ(Records(duct, "Missing"), 0);
}

// NK_DuctComponent is a parametric definition, not a record format, so its mapping is dropped
// without any alert. Costs then takes the duct as the only mapping.
TEST_F(RecordUpdateSupportTest, AFormatThatCannotCarryRecordsDropsItsMapping) {
    Start(R"(<Record Name="NK_DuctComponent"><Object Name="Wall"/></Record>)"
          R"(<Record Name="Costs"><Object Name="NK_DuctComponent"/></Record>)");
    ASSERT_NE(Support(), nullptr);
    ASSERT_EQ(Support()->GetMappings().size(), 1u);
    EXPECT_EQ(Support()->GetMappings()[0].name, "Costs");
    EXPECT_TRUE(engine.Alerts().Entries().empty());
}
