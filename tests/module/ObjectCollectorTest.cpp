#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "core/host/ObjectCollector.h"
#include "core/records/SharedParams.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "voids/VoidCriteria.h"

using namespace Norvaskel;
using StandIn::ObjectId;

namespace {
constexpr int16_t kDrawing = RVTraversal::kAllDrawing;
}

// A drawing with two duct components (one of them written "nk_ductcomponent"
// by its type), a pipe component, two instances of the symbol "Tick", one of
// "Cross", a wall and a group.
class ObjectCollectorTest : public ModuleFixture {
protected:
    ObjectCollectorTest() {
        StandIn::Document& d = doc();
        const ObjectId layer = d.ActiveLayer();
        StandIn::DefineParametricFormat(d, "NK_DuctComponent", "Duct Component");
        StandIn::DefineParametricFormat(d, "NK_PipeComponent", "Pipe Component");
        const ObjectId format = d.FindByName("NK_DuctComponent");
        StandIn::AddField(d, format, "Shape", RVFieldType::kInteger, StandIn::Value(int32_t(0)));
        const ObjectId tick = StandIn::CreateSymbolDefinition(d, "Tick");
        const ObjectId cross = StandIn::CreateSymbolDefinition(d, "Cross");
        duct1 = StandIn::CreateParametricObject(d, "NK_DuctComponent", layer);
        tick1 = StandIn::CreateSymbolInstance(d, tick, layer, {}, 0);
        pipe = StandIn::CreateParametricObject(d, "NK_PipeComponent", layer);
        wall = d.Create(RVObjectType::kWall, layer);
        duct2 = StandIn::CreateParametricObject(d, "NK_DuctComponent", layer);
        cross1 = StandIn::CreateSymbolInstance(d, cross, layer, {}, 0);
        tick2 = StandIn::CreateSymbolInstance(d, tick, layer, {}, 0);
        group = d.Create(RVObjectType::kGroup, layer);
        EXPECT_TRUE(RVFC::RVObjects::RVParametricObj(handle(duct2)).Set(SharedParam::kShape, "1"));
    }
    ObjectHandleList Handles(std::initializer_list<ObjectId> ids) {
        ObjectHandleList handles;
        for (const ObjectId id : ids) handles.push_back(handle(id));
        return handles;
    }
    static VoidDefinitionRecord Definition(int16_t type, const char* name, const char* field = "",
                                           const char* value = "", const char* record = "") {
        VoidDefinitionRecord definition;
        definition.objectType = type;
        definition.objectName = name;
        definition.fieldName = field;
        definition.value = value;
        definition.recordName = record;
        return definition;
    }

    ObjectId duct1, tick1, pipe, wall, duct2, cross1, tick2, group;
};

TEST_F(ObjectCollectorTest, TypeAndNameWalksKeepTheHostsOrder) {
    ObjectCollector collector;
    ObjectHandleList out;
    EXPECT_EQ(collector.CollectAll(out, kDrawing), Handles({duct1, tick1, pipe, wall, duct2, cross1, tick2, group}));
    EXPECT_EQ(collector.CollectByType(out, kDrawing, -1),
              Handles({duct1, tick1, pipe, wall, duct2, cross1, tick2, group}));
    EXPECT_EQ(collector.CollectByTypeAndName(out, kDrawing, RVObjectType::kParametric, ""),
              Handles({duct1, pipe, duct2}));
    EXPECT_EQ(collector.CollectByTypeAndName(out, kDrawing, RVObjectType::kParametric, "nk_DUCTcomponent"),
              Handles({duct1, duct2}));
    EXPECT_EQ(collector.CollectByTypeAndName(out, kDrawing, RVObjectType::kSymbol, "TICK"), Handles({tick1, tick2}));
    // Other types have no names: the name filter plays no part.
    EXPECT_EQ(collector.CollectByTypeAndName(out, kDrawing, RVObjectType::kWall, "Anything"), Handles({wall}));
    // A walk replaces the results of the one before.
    EXPECT_EQ(collector.CollectByType(out, kDrawing, RVObjectType::kGroup), Handles({group}));
    EXPECT_EQ(collector.GetResults(), Handles({group}));
}

TEST_F(ObjectCollectorTest, AnEmptyTraversalYieldsNothing) {
    engine.NewDocument();
    ObjectCollector collector;
    ObjectHandleList out = Handles({duct1});
    EXPECT_TRUE(collector.CollectAll(out, kDrawing).empty());
    EXPECT_TRUE(out.empty());
}

TEST_F(ObjectCollectorTest, SetWalksMatchTypesAndNames) {
    ObjectHandleList out;
    struct Case {
        std::vector<int16_t> types;
        std::vector<TXString> names;
        ObjectHandleList expected;
    };
    const std::vector<Case> cases = {
        {{}, {}, Handles({duct1, tick1, pipe, wall, duct2, cross1, tick2, group})},
        {{RVObjectType::kParametric, RVObjectType::kWall}, {}, Handles({duct1, pipe, wall, duct2})},
        // Names of symbol definitions pick their instances and parametric objects of that name.
        {{}, {"tick", "NK_PipeComponent"}, Handles({tick1, pipe, tick2})},
        {{RVObjectType::kSymbol}, {"Cross"}, Handles({cross1})},
        // Unnamed types pass a name list only through the empty name.
        {{RVObjectType::kWall}, {"Wall"}, {}},
        {{RVObjectType::kWall, RVObjectType::kGroup}, {""}, Handles({wall, group})},
    };
    for (const Case& c : cases) {
        ObjectCollector collector;
        EXPECT_EQ(collector.CollectByTypesAndNames(out, kDrawing, c.types, c.names), c.expected);
    }
    // A type walk on the same collector keeps the earlier name list.
    ObjectCollector collector;
    collector.CollectByTypesAndNames(out, kDrawing, {}, {"NK_DuctComponent"});
    EXPECT_EQ(collector.CollectByTypes(out, kDrawing, {RVObjectType::kParametric}), Handles({duct1, duct2}));
}

TEST_F(ObjectCollectorTest, CriteriaListEveryPassAndKeepEarlierDefinitions) {
    VoidCriteriaCollector collector;
    ObjectHandleList out;
    // A field test needs both the field and the value.
    EXPECT_EQ(collector.CollectByCriteria(out, kDrawing, Definition(86, "nk_ductcomponent", "Shape", "")),
              Handles({duct1, duct2}));

    VoidCriteriaCollector fresh;
    const std::vector<VoidDefinitionRecord> list = {Definition(RVObjectType::kWall, "Wall"),
                                                    Definition(86, "NK_DuctComponent", "shape", "1")};
    EXPECT_EQ(fresh.CollectByCriteriaList(out, kDrawing, list), Handles({wall, duct2}));
    // A third definition is tested with the two before it: duct2 passes two.
    EXPECT_EQ(fresh.CollectByCriteria(out, kDrawing, Definition(86, "NK_DuctComponent")),
              Handles({duct1, wall, duct2, duct2}));
}

TEST_F(ObjectCollectorTest, CriteriaReadTheFieldFromTheNamedRecord) {
    StandIn::Document& d = doc();
    const ObjectId costs = StandIn::CreateRecordFormat(d, "Costs");
    StandIn::AddField(d, costs, "Group", RVFieldType::kText, StandIn::Value(TXString("A")));
    StandIn::CreateRecord(d, costs, pipe);
    VoidCriteriaCollector collector;
    ObjectHandleList out;
    EXPECT_EQ(collector.CollectByCriteria(out, kDrawing, Definition(86, "NK_PipeComponent", "Group", "a", "costs")),
              Handles({pipe}));
    // An object without the record passes nothing.
    VoidCriteriaCollector other;
    EXPECT_TRUE(
        other.CollectByCriteria(out, kDrawing, Definition(86, "NK_DuctComponent", "Group", "A", "Costs")).empty());
}

TEST(ListContainsNameTest, ComparesNamesWithoutCase) {
    struct Device {
        TXString Name;
    };
    const std::vector<Device> devices = {{"Floor drain"}, {"Gully"}};
    EXPECT_TRUE(ListContainsName(devices, "GULLY"));
    EXPECT_FALSE(ListContainsName(devices, "Gull"));
    EXPECT_FALSE(ListContainsName(std::vector<Device>{}, ""));
}
