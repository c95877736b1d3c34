/*
 * Tests the pane checkbox that attaches tag labels to a parametric object, driving it both through
 * a scripted shape pane and through the widget class's static helpers. The fixture defines two
 * parametric formats in the document and maps folder entry {199, 0} to a tags subfolder of a temp
 * folder. Its helpers place connectors, nest a connector inside an equipment object's group, and
 * collect an object's tag associations. Tests that call SaveTagSymbols first get a symbol library
 * in that folder, so a symbol is brought in on attach; the other tests see tags placed with no
 * symbol. Each test checks placement, tag parameters, undo history or the chosen symbol file after
 * an attach or a clear.
 */
#include <memory>

#include "DocumentFile.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "ScriptedPane.h"
#include "Symbols.h"
#include "TempFolder.h"
#include "annotation/tags/CDataParamAssociation.h"
#include "annotation/tags/CDocumentTagLabelFormat.h"
#include "annotation/tags/CShapePaneWidgetAttachTag.h"
#include "core/records/SharedParams.h"
#include "model/annotation/TagLabelParams.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "ui/widgets/CShapePaneWidgetParam.h"
#include "ui/widgets/WidgetLookups.h"

using namespace RVFC::PluginSupport;
using Irrigation::Data::CDataParamAssociation;
using Irrigation::Data::TagFieldAssociation;
using RVFC::RVObjects::RVParametricObj;
using StandIn::ObjectId;

namespace {

class AttachTagWidgetTest : public WithTempFolder, public ModuleFixture {
protected:
    // The formats must exist before any test creates objects of them: the connector gets a real
    // Flow field defaulting to 0.0, and the equipment gets a text Name field.
    AttachTagWidgetTest() : ModuleFixture(Config(temp)) {
        StandIn::Document& d = doc();
        const ObjectId connectorType = StandIn::DefineParametricFormat(d, "NK_DuctConnector", "Duct Connector");
        StandIn::AddField(d, connectorType, "Flow", RVFieldType::kReal, 0.0);
        const ObjectId equipmentType = StandIn::DefineParametricFormat(d, "NK_MechanicalEquipment", "Equipment");
        StandIn::AddField(d, equipmentType, "Name", RVFieldType::kText, TXString());
    }
    static StandIn::Engine::Config Config(const TempFolder& temp) {
        StandIn::Engine::Config config = StandIn::Engine::DefaultConfig();
        // The folder list is replaced with this single entry, resolved to temp/tags, which is the
        // same folder SaveTagSymbols creates and writes into.
        config.folders = {{{199, 0}, temp.path() / "tags"}};
        return config;
    }

    // Creates a duct connector in the given container, then moves it by writing the offset of its
    // matrix, so `at` is relative to that container.
    ObjectId Connector(ObjectId container, RVPoint3D at) {
        const ObjectId id = StandIn::CreateParametricObject(doc(), "NK_DuctConnector", container);
        doc().Edit(id)->matrix.offset = at;
        return id;
    }
    // Equipment at `at` in the layer with a connector inside its group.
    ObjectId ConnectorInEquipment(RVPoint3D at, RVPoint3D connectorAt) {
        const ObjectId equipment =
            StandIn::CreateParametricObject(doc(), "NK_MechanicalEquipment", doc().ActiveLayer());
        doc().Edit(equipment)->matrix.offset = at;
        // The group is made inside the equipment, so the connector's offset is local to it. With
        // the equipment at (5000, 2000) and the connector at (100, 50), the tests expect the tag
        // at (5100, 2050).
        const ObjectId group = doc().Create(RVObjectType::kGroup, equipment);
        return Connector(group, connectorAt);
    }

    std::vector<RVHandle> Tags(ObjectId object) {
        std::vector<RVHandle> tags;
        // Walks every association of the object in index order and keeps only the linked handles
        // of kind 17, so the result keeps attach order and skips associations of other kinds.
        for (int32_t i = 0; i < gSDK->GetAssociationCount(handle(object)); ++i) {
            RVHandle linked = nullptr;
            int16_t kind = 0;
            gSDK->GetAssociation(handle(object), i, linked, kind);
            if (kind == 17) tags.push_back(linked);
        }
        return tags;
    }

    // A tag symbol file of the generic kind holding the symbols, the first
    // with field mappings for duct connectors.
    void SaveTagSymbols(std::initializer_list<const char*> names) {
        StandIn::Document library;
        for (const char* name : names) StandIn::CreateSymbolDefinition(library, name);
        // The field mapping goes only on the symbol named first in the list; the others carry
        // none, which the square-symbol test depends on.
        const ObjectId first = library.FindByName(*names.begin());
        CDataParamAssociation fields(nullptr);
        // Two duct connector entries, keyed 3 and 7, are what a tag on a duct connector should end
        // up with. The pipe connector entry shows that other formats' maps stay behind, since the
        // tag's per-object maps are checked to be empty.
        fields.GetObjectParameterMap(86, "NK_DuctConnector")[3] = {4, "Flow", "", "l/s", false, true, "", ""};
        fields.GetObjectParameterMap(86, "NK_DuctConnector")[7] = {2, "Name", "", "", true, false, "x", ""};
        fields.GetObjectParameterMap(86, "NK_PipeConnector")[1] = {};
        // The encoded mapping is stored in the symbol's kTag chunk, where the attach is expected
        // to find it when it brings the symbol in.
        library.Edit(first)->chunks[CDataParamAssociation::kTag] = fields.Write().Encode();
        std::filesystem::create_directories(temp.path() / "tags");
        std::string error;
        // The Generic file name is the one GetTagSymbolFileName gives for the fallback cases in
        // the file-name test.
        ASSERT_TRUE(StandIn::DocumentFile::Save(library, temp.path() / "tags/Tag Symbols - Generic.rvx", error))
            << error;
    }

    // The pane holds a Flow parameter widget and then the attach checkbox, labelled from the
    // localized param_AttachTag string. Tests find the box by the text Attach Tag Label and read
    // its state from the last pane line.
    ScriptedPane pane{[](CShapePaneWidgetContainer& c, CWidgetsEditProvider& editor) {
        c.AddWidget(editor, 0, "Flow", std::make_unique<CShapePaneWidgetParam>("Flow"));
        c.AddWidget(editor, 0, "AttachTag",
                    std::make_unique<CShapePaneWidgetAttachTag>(TXString::LoadLocalized("Global", "param_AttachTag")));
    }};
};

}  // namespace

TEST_F(AttachTagWidgetTest, CheckingTwiceGivesOneTagLabelAtTheObject) {
    const ObjectId connector = Connector(doc().ActiveLayer(), {1000, 500, 0});
    ASSERT_TRUE(engine.Panes().Select(connector, &pane));
    EXPECT_EQ(engine.Panes().Lines().back(), "[ ] Attach Tag Label");
    const int32_t box = engine.Panes().Find("Attach Tag Label")->GetWidgetID();
    // The second check of an already checked box must not attach again; exactly one tag is
    // expected below.
    ASSERT_TRUE(engine.Panes().Check(box, true));
    ASSERT_TRUE(engine.Panes().Check(box, true));
    const std::vector<RVHandle> tags = Tags(connector);
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(engine.Panes().Lines().back(), "[x] Attach Tag Label");

    RVTransformMatrix placement;
    gSDK->GetObjectMatrix(tags[0], placement);
    EXPECT_EQ(placement.offset, (RVPoint3D{1000, 500, 0})) << "no shoulder offset by default";
    const RVParametricObj tag(tags[0]);
    // A top-level connector has no owner, so its association offset stays 0, unlike a nested one.
    EXPECT_EQ(tag.Get(Norvaskel::TagLabelParam::kAssociationOffX), 0.0);
    // The tag took the defaults while they were set up; they are for updates again after.
    EXPECT_FALSE(tag.Get(Norvaskel::TagLabelParam::kIsForUpdate));
    EXPECT_TRUE(RVFC::RVObjects::RVRecordFormatObj("__RUZ_Document_TagLabel_FormatNK_DuctConnector")
                    .GetFieldBool("IsForUpdate"));
    // The new tag is left unselected and is the most recent object regenerated.
    EXPECT_FALSE(doc().Get(engine.Resolve(tags[0]))->selected);
    EXPECT_EQ(engine.Journal().Regenerations().back(), engine.Resolve(tags[0]));
    EXPECT_EQ(gSDK->GetFirstMemberObject(tags[0]), nullptr) << "no tag symbol file: no symbol";
}

TEST_F(AttachTagWidgetTest, ClearingDeletesTheTagLabelAsOneUndoableChange) {
    const ObjectId connector = Connector(doc().ActiveLayer(), {0, 0, 0});
    ASSERT_TRUE(engine.Panes().Select(connector, &pane));
    const int32_t box = engine.Panes().Find("Attach Tag Label")->GetWidgetID();
    ASSERT_TRUE(engine.Panes().Check(box, true));
    const RVHandle tag = Tags(connector).at(0);
    // The history length is read after the attach, so the clear can be measured as exactly one
    // more undo step.
    const size_t steps = engine.Undo().History().size();

    ASSERT_TRUE(engine.Panes().Check(box, false));
    // The deleted tag's handle reads type code 0, and reads the parametric type again after undo,
    // which shows the same handle comes back rather than a new tag.
    EXPECT_EQ(gSDK->GetObjectTypeCode(tag), 0);
    EXPECT_TRUE(Tags(connector).empty());
    EXPECT_EQ(engine.Undo().History().size(), steps + 1);
    EXPECT_EQ(engine.Panes().Lines().back(), "[ ] Attach Tag Label");

    // The first undo reverses the clear and restores the association to the connector.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(gSDK->GetObjectTypeCode(tag), RVObjectType::kParametric);
    EXPECT_EQ(Tags(connector), std::vector<RVHandle>{tag});
    // Undoing the attachment takes the tag label away again.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(gSDK->GetObjectTypeCode(tag), 0);
    EXPECT_TRUE(Tags(connector).empty());
}

TEST_F(AttachTagWidgetTest, ClearingRemovesEveryTagLabelOfTheObject) {
    const ObjectId connector = Connector(doc().ActiveLayer(), {0, 0, 0});
    // AttachTagLabel is called directly, without the pane, so the connector already carries three
    // tags when the pane opens and shows the box checked.
    for (int i = 0; i < 3; ++i) CShapePaneWidgetAttachTag::AttachTagLabel(handle(connector));
    ASSERT_EQ(Tags(connector).size(), 3u);
    ASSERT_TRUE(engine.Panes().Select(connector, &pane));
    // Unchecking removes all three tags, not just one, and IsTagLabelAttached then reports false.
    ASSERT_TRUE(engine.Panes().Check(engine.Panes().Find("Attach Tag Label")->GetWidgetID(), false));
    EXPECT_TRUE(Tags(connector).empty());
    EXPECT_FALSE(CShapePaneWidgetAttachTag::IsTagLabelAttached(handle(connector)));
}

TEST_F(AttachTagWidgetTest, AnObjectInsideAnotherIsTaggedWhereTheOwnerPlacesIt) {
    const ObjectId inside = ConnectorInEquipment({5000, 2000, 0}, {100, 50, 0});
    CShapePaneWidgetAttachTag::AttachTagLabel(handle(inside));
    const RVParametricObj tag(Tags(inside).at(0));
    RVTransformMatrix placement;
    gSDK->GetObjectMatrix(tag.GetHandle(), placement);
    // The tag's offset is the owner's offset plus the connector's: (5000 + 100, 2000 + 50). The
    // owner's offset alone is stored as the association offset.
    EXPECT_EQ(placement.offset, (RVPoint3D{5100, 2050, 0}));
    EXPECT_EQ(tag.Get(Norvaskel::TagLabelParam::kAssociationOffX), 5000.0);
    EXPECT_EQ(tag.Get(Norvaskel::TagLabelParam::kAssociationOffY), 2000.0);

    // The same local offset at top level puts the tag at (100, 50) with a zero association offset,
    // which shows the difference comes from the owner.
    const ObjectId direct = Connector(doc().ActiveLayer(), {100, 50, 0});
    CShapePaneWidgetAttachTag::AttachTagLabel(handle(direct));
    const RVParametricObj plain(Tags(direct).at(0));
    gSDK->GetObjectMatrix(plain.GetHandle(), placement);
    EXPECT_EQ(placement.offset, (RVPoint3D{100, 50, 0}));
    EXPECT_EQ(plain.Get(Norvaskel::TagLabelParam::kAssociationOffX), 0.0);
}

TEST_F(AttachTagWidgetTest, TheDocumentsShoulderOffsetMovesTheTag) {
    Irrigation::Data::CDocumentTagLabelFormat defaults("NK_DuctConnector");
    // The shoulder offsets are written to the duct connector record before the object is made. The
    // tag then sits at (5100 + 300, 2050 - 200) = (5400, 1850) and copies ShoulderOffX into its
    // own parameter.
    ASSERT_TRUE(RVFC::RVObjects::RVRecordFormatObj(defaults.GetFormat()).SetFieldReal("ShoulderOffX", 300));
    ASSERT_TRUE(RVFC::RVObjects::RVRecordFormatObj(defaults.GetFormat()).SetFieldReal("ShoulderOffY", -200));
    const ObjectId inside = ConnectorInEquipment({5000, 2000, 0}, {100, 50, 0});
    CShapePaneWidgetAttachTag::AttachTagLabel(handle(inside));
    RVTransformMatrix placement;
    gSDK->GetObjectMatrix(Tags(inside).at(0), placement);
    EXPECT_EQ(placement.offset, (RVPoint3D{5400, 1850, 0}));
    EXPECT_EQ(RVParametricObj(Tags(inside).at(0)).Get(Norvaskel::TagLabelParam::kShoulderOffX), 300.0);
}

TEST_F(AttachTagWidgetTest, TheFirstSymbolOfTheFileIsBroughtInWithItsFieldMappings) {
    SaveTagSymbols({"Tag-Circle", "Tag-Square"});
    const ObjectId connector = Connector(doc().ActiveLayer(), {0, 0, 0});
    CShapePaneWidgetAttachTag::AttachTagLabel(handle(connector));
    const RVHandle tag = Tags(connector).at(0);

    // The symbol used is created in the document inside a parent named Tag Symbols.
    const RVHandle symbol = gSDK->FindObjectByName("Tag-Circle");
    ASSERT_EQ(gSDK->GetObjectTypeCode(symbol), RVObjectType::kSymbolDefinition);
    EXPECT_EQ(gSDK->GetObjectName(gSDK->GetParentObject(symbol)), TXString("Tag Symbols"));
    EXPECT_EQ(gSDK->FindObjectByName("Tag-Square"), nullptr) << "only the symbol used is brought in";
    const RVHandle instance = gSDK->GetFirstMemberObject(tag);
    EXPECT_EQ(gSDK->GetSymbolDefinition(instance), symbol);

    // The tag receives the connector's map from the symbol as its flat parameter map, keys 3 and 7
    // with their values unchanged, and no per-format maps.
    CDataParamAssociation fields(tag);
    const CDataParamAssociation::ParameterMap expected = {{3, {4, "Flow", "", "l/s", false, true, "", ""}},
                                                          {7, {2, "Name", "", "", true, false, "x", ""}}};
    EXPECT_EQ(fields.GetParameterMap(), expected);
    EXPECT_TRUE(fields.GetObjectParameterMaps().empty());

    // The next tag finds the symbol in the document and brings nothing in.
    CShapePaneWidgetAttachTag::AttachTagLabel(handle(connector));
    EXPECT_EQ(gSDK->GetSymbolDefinition(gSDK->GetFirstMemberObject(Tags(connector).at(1))), symbol);
}

TEST_F(AttachTagWidgetTest, TheDocumentsSymbolNameIsLookedUpInTheFile) {
    SaveTagSymbols({"Tag-Circle", "Tag-Square"});
    Irrigation::Data::CDocumentTagLabelFormat defaults("NK_DuctConnector");
    // SymbolName is given in lower case yet selects Tag-Square, so the lookup in the file ignores
    // case here; only that symbol is brought in.
    ASSERT_TRUE(RVFC::RVObjects::RVRecordFormatObj(defaults.GetFormat()).SetFieldText("SymbolName", "tag-square"));
    const ObjectId connector = Connector(doc().ActiveLayer(), {0, 0, 0});
    CShapePaneWidgetAttachTag::AttachTagLabel(handle(connector));
    EXPECT_NE(gSDK->FindObjectByName("Tag-Square"), nullptr);
    EXPECT_EQ(gSDK->FindObjectByName("Tag-Circle"), nullptr);
    const RVHandle instance = gSDK->GetFirstMemberObject(Tags(connector).at(0));
    EXPECT_EQ(gSDK->GetSymbolDefinition(instance), gSDK->FindObjectByName("Tag-Square"));
    EXPECT_TRUE(CDataParamAssociation(Tags(connector).at(0)).GetParameterMap().empty())
        << "the square symbol maps no fields";

    // A name not found in the file still places a tag, just without a symbol instance inside it.
    ASSERT_TRUE(RVFC::RVObjects::RVRecordFormatObj(defaults.GetFormat()).SetFieldText("SymbolName", "Tag-Missing"));
    CShapePaneWidgetAttachTag::AttachTagLabel(handle(connector));
    EXPECT_EQ(gSDK->GetFirstMemberObject(Tags(connector).at(1)), nullptr) << "placed without a symbol";
}

TEST_F(AttachTagWidgetTest, WidgetAnswersTrueAndIsFoundAsARawWidget) {
    const ObjectId connector = Connector(doc().ActiveLayer(), {0, 0, 0});
    ASSERT_TRUE(engine.Panes().Show(connector, &pane));
    // The raw lookup finds the box under a lower-case name as well, while the parameter-widget
    // lookup finds nothing under its own name.
    EXPECT_NE(GetRawWidget(pane.container, "attachtag"), nullptr);
    EXPECT_EQ(GetParamWidget(pane.container, "AttachTag"), nullptr);
    auto* box = GetRawWidget(pane.container, "AttachTag");
    // The value access starts true; handling the change is expected to write it false through
    // SetBoolean.
    struct Value : IWidgetValueAccess {
        bool GetBoolean(WidgetValueHandle) override { return on; }
        void SetBoolean(WidgetValueHandle, bool v) override { on = v; }
        TXString GetText(WidgetValueHandle) override { return {}; }
        void SetText(WidgetValueHandle, const TXString&) override {}
        bool on = true;
    } value;
    // The message names the connector and the box's own ID. The same message with the next ID is
    // not handled and returns false.
    WidgetChangeMessage change{true, handle(connector), nullptr, &value, box->GetWidgetID(), nullptr};
    EXPECT_TRUE(box->OnWidgetChange(change));
    EXPECT_FALSE(value.on);
    change.widgetID += 1;
    EXPECT_FALSE(box->OnWidgetChange(change));
}

TEST_F(AttachTagWidgetTest, SymbolFileNamesFollowTheObjectNumber) {
    StandIn::Document& d = doc();
    const ObjectId dripType = StandIn::DefineParametricFormat(d, "Drip", "Drip");
    StandIn::AddField(d, dripType, "Type", RVFieldType::kText, TXString("Drip Area"));
    const ObjectId drip = StandIn::CreateParametricObject(d, "Drip", d.ActiveLayer());
    const ObjectId connector = Connector(d.ActiveLayer(), {0, 0, 0});
    const ObjectId group = d.Create(RVObjectType::kGroup, d.ActiveLayer());
    struct Case {
        ObjectId object;
        int32_t number;
        const char* type;
        const char* file;
    };
    // Each case sets property 1165 and, for the drip object, its Type text, then checks the chosen
    // file. Drip with 539 gives Drip Areas only for the exact text Drip Area and Drip Lines for
    // the lower-case text. Connectors give files for 530, 531, 533, 535 and 540, fall back to
    // Generic for 534, and a group with 530 also gets Generic.
    for (const Case& c : {Case{drip, 539, "Drip Area", "Tag Symbols - Drip Areas.rvx"},
                          Case{drip, 539, "drip area", "Tag Symbols - Drip Lines.rvx"},
                          Case{connector, 530, nullptr, "Tag Symbols - Controllers.rvx"},
                          Case{connector, 531, nullptr, "Tag Symbols - Points of Connection.rvx"},
                          Case{connector, 533, nullptr, "Tag Symbols - Outlets.rvx"},
                          Case{connector, 535, nullptr, "Tag Symbols - System Components.rvx"},
                          Case{connector, 540, nullptr, "Tag Symbols - Valves.rvx"},
                          Case{connector, 534, nullptr, "Tag Symbols - Generic.rvx"},
                          Case{group, 530, nullptr, "Tag Symbols - Generic.rvx"}}) {
        // The drip and connector objects are shared between cases, so each round overwrites the
        // number set by the previous one.
        gSDK->SetObjectPropertyByCode(handle(c.object), 1165, c.number);
        if (c.type) {
            EXPECT_TRUE(RVParametricObj(handle(c.object)).Set(Norvaskel::SharedParam::kType, c.type));
        }
        EXPECT_EQ(CShapePaneWidgetAttachTag::GetTagSymbolFileName(handle(c.object)), TXString(c.file)) << c.number;
    }
}

TEST_F(AttachTagWidgetTest, UndoingTheFirstAttachTakesTheImportedSymbolAwayToo) {
    SaveTagSymbols({"Tag-Circle", "Tag-Square"});
    const ObjectId connector = Connector(doc().ActiveLayer(), {0, 0, 0});
    ASSERT_TRUE(engine.Panes().Select(connector, &pane));
    // The dump taken before the check is compared after a single undo, so the imported Tag-Circle
    // must go together with the tag in that one step.
    const std::string before = doc().Dump();
    ASSERT_TRUE(engine.Panes().Check(engine.Panes().Find("Attach Tag Label")->GetWidgetID(), true));
    ASSERT_NE(gSDK->FindObjectByName("Tag-Circle"), nullptr);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(gSDK->FindObjectByName("Tag-Circle"), nullptr);
    EXPECT_EQ(doc().Dump(), before);
}
