/*
 * Tests how tag labels tie to the objects they annotate. CObjTagLabelAssoc supplies an anchor
 * point and a field provider chosen by object kind, and AssociateTagLabel records a link on the
 * annotated object. CDataParamAssociation reads and writes field maps as a tagged data stream
 * attached under its kTag. The fixture builds lines, optionally inside a container, and parametric
 * objects of one format defined on first use. It can also store a hand-made stream straight on an
 * object, so the reader can be fed input that Save would never write.
 */
#include "HostExtensionServices.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "annotation/tags/CDataParamAssociation.h"
#include "annotation/tags/CObjTagLabelAssoc.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"

using namespace Irrigation::Data;
using RVFC::RVTaggedDataStream;
using StandIn::ObjectId;

class TagLabelAssociationTest : public ModuleFixture {
protected:
    // A container of 0 places the line on the active layer.
    ObjectId Line(RVPoint3D a, RVPoint3D b, ObjectId container = 0) {
        const ObjectId line = doc().Create(RVObjectType::kLine2D, container ? container : doc().ActiveLayer());
        doc().Edit(line)->As<StandIn::LineData>()->points = {a, b};
        return line;
    }
    ObjectId Parametric() {
        // The format is defined only once per document, found by its name, so repeated calls share
        // it.
        if (!doc().FindByName("NK_DuctConnector"))
            StandIn::DefineParametricFormat(doc(), "NK_DuctConnector", "Duct Connector");
        return StandIn::CreateParametricObject(doc(), "NK_DuctConnector", doc().ActiveLayer());
    }
    void Store(ObjectId object, const RVTaggedDataStream& stream) {
        // This writes raw encoded bytes under the same tag that CDataParamAssociation reads.
        gSDK->StoreAttachedData(handle(object), CDataParamAssociation::kTag, stream.Encode());
    }
};

TEST_F(TagLabelAssociationTest, AnchorsByKindOfObject) {
    const ObjectId line = Line({10, 20, 0}, {-50, 70, 0});
    // A line anchors at its first point, not at its middle.
    EXPECT_EQ(CObjTagLabelAssoc(handle(line)).GetAnchorPoint(), (RVPoint2D{10, 20}));

    const ObjectId connector = Parametric();
    doc().Edit(connector)->matrix.offset = {300, 400, 0};
    // The contents, from (0, 0) to (1000, 1000), do not move the anchor; only the matrix offset
    // counts.
    Line({0, 0, 0}, {1000, 1000, 0}, connector);  // its drawing lies elsewhere
    EXPECT_EQ(CObjTagLabelAssoc(handle(connector)).GetAnchorPoint(), (RVPoint2D{300, 400}));

    const ObjectId group = doc().Create(RVObjectType::kGroup, doc().ActiveLayer());
    Line({0, 0, 0}, {10, 4, 0}, group);
    Line({20, -6, 0}, {12, 2, 0}, group);
    // This equals the centre of the members' bounds: x from 0 to 20 and y from -6 to 4 give (10,
    // -1). The mean of the four points would give (10.5, 0).
    EXPECT_EQ(CObjTagLabelAssoc(handle(group)).GetAnchorPoint(), (RVPoint2D{10, -1}));
    const ObjectId empty = doc().Create(RVObjectType::kGroup, doc().ActiveLayer());
    // An empty group falls back to the origin.
    EXPECT_EQ(CObjTagLabelAssoc(handle(empty)).GetAnchorPoint(), (RVPoint2D{0, 0}));
}

TEST_F(TagLabelAssociationTest, TheSameProviderServesEveryCall) {
    const ObjectId connector = Parametric();
    CObjTagLabelAssoc association(handle(connector));
    IProviderTagLabel* provider = association.GetProvider();
    ASSERT_NE(provider, nullptr);
    // A second call returns the same pointer, not a new provider.
    EXPECT_EQ(association.GetProvider(), provider);
    EXPECT_EQ(provider->GetObjectType(), 86);
    EXPECT_EQ(provider->GetObjectName(), TXString("NK_DuctConnector"));

    const ObjectId group = doc().Create(RVObjectType::kGroup, doc().ActiveLayer());
    // A group gets no provider at all.
    EXPECT_EQ(CObjTagLabelAssoc(handle(group)).GetProvider(), nullptr);
}

TEST_F(TagLabelAssociationTest, TheLinkIsListedByTheAnnotatedObject) {
    const ObjectId connector = Parametric();
    const ObjectId tag = doc().Create(RVObjectType::kGroup, doc().ActiveLayer());
    AssociateTagLabel(handle(connector), handle(tag));
    RVHandle linked = nullptr;
    int16_t kind = 0;
    // The link is listed on the annotated object, the connector, and not on the tag.
    ASSERT_EQ(gSDK->GetAssociationCount(handle(connector)), 1);
    ASSERT_TRUE(gSDK->GetAssociation(handle(connector), 0, linked, kind));
    EXPECT_EQ(linked, handle(tag));
    EXPECT_EQ(kind, 17);
}

TEST_F(TagLabelAssociationTest, ReadingStopsAtTheFirstMissingEntryAndDropsKeyZero) {
    const ObjectId tag = Parametric();
    RVTaggedDataStream stream;
    // Entries 0, 1 and 3 are written for tag 4096; entry 2 is missing, so reading stops before
    // entry 3.
    for (uint16_t entry : {0, 1, 3}) {
        stream.Write(4096, entry, 0, int32_t(entry + 10));
        stream.Write(4096, entry, 2, TXString("field " + std::to_string(entry)));
    }
    stream.Write(4096, 1, 0, int32_t(10));  // the same key again: the later entry wins
    stream.Write(4096, 1, 1, int16_t(5));
    // Tag 8192 holds the per-object maps, where field 0 is the object kind, field 1 the format
    // name and field 2 the key.
    stream.Write(8192, 0, 0, int32_t(0));  // no object kind: skipped
    stream.Write(8192, 0, 2, int32_t(1));
    stream.Write(8192, 1, 0, int32_t(86));
    stream.Write(8192, 1, 1, TXString("nk_ductconnector"));
    stream.Write(8192, 1, 2, int32_t(0));     // key 0: dropped
    stream.Write(8192, 2, 0, int32_t(-170));  // low byte 86
    stream.Write(8192, 2, 1, TXString("NK_DuctConnector"));
    stream.Write(8192, 2, 2, int32_t(9));
    stream.Write(8192, 2, 4, TXString("Flow"));
    Store(tag, stream);

    CDataParamAssociation fields(handle(tag));
    // Entries 0 and 1 both end with key 10, so only one row remains, and it holds entry 1's
    // values.
    ASSERT_EQ(fields.GetParameterMap().size(), 1u);
    const TagFieldAssociation& field = fields.GetParameterMap().at(10);
    EXPECT_EQ(field.kind, 5);
    EXPECT_EQ(field.text1, TXString("field 1"));
    EXPECT_TRUE(field.flag1) << "missing values keep their defaults";
    ASSERT_EQ(fields.GetObjectParameterMaps().size(), 1u);
    // The lookup name differs in case from both stored names, yet the one map is found.
    const auto& inner = fields.GetObjectParameterMap(86, "NK_DUCTCONNECTOR");
    ASSERT_EQ(inner.size(), 1u);
    // For these rows the text comes from field 4, whereas in the 4096 rows it came from field 2.
    EXPECT_EQ(inner.at(9).text1, TXString("Flow"));
    EXPECT_EQ(inner.at(9).kind, 2);
}

TEST_F(TagLabelAssociationTest, SavedMapsReadBackUnchanged) {
    const ObjectId tag = Parametric();
    {
        CDataParamAssociation fields(handle(tag));
        // The keys include a negative one and a default-constructed value, and the text includes a
        // non-ASCII character, so the round trip covers each of them.
        fields.GetParameterMap() = {
            {1, {7, "a", "b", "c", false, true, "d", "e"}}, {-4, {}}, {12, {2, "", "", "", true, true, "", "Ø"}}};
        fields.GetObjectParameterMap(86, "NK_PipeConnector")[3] = {1, "Flow", "", "", false, false, "", ""};
        // Kind 0 and kind 200 are written here, yet neither map comes back, so only the kind 86
        // map is read.
        fields.GetObjectParameterMap(0, "Nothing")[1] = {};
        fields.GetObjectParameterMap(200, "High")[1] = {};
        fields.GetObjectParameterMap(15, "Symbol");  // an empty map writes nothing
        fields.Save();
    }
    CDataParamAssociation read(handle(tag));
    const CDataParamAssociation::ParameterMap expected = {
        {1, {7, "a", "b", "c", false, true, "d", "e"}}, {-4, {}}, {12, {2, "", "", "", true, true, "", "Ø"}}};
    EXPECT_EQ(read.GetParameterMap(), expected);
    // Of the four object maps set above, only one reads back.
    ASSERT_EQ(read.GetObjectParameterMaps().size(), 1u);
    EXPECT_EQ(read.GetObjectParameterMaps().begin()->first, (CDataParamAssociation::ObjectKey{86, "NK_PipeConnector"}));
    EXPECT_EQ(read.GetObjectParameterMaps().begin()->second.at(3).text1, TXString("Flow"));

    // With a null handle, Save stores nothing, and a later read through a null handle is empty.
    CDataParamAssociation none(nullptr);
    none.GetParameterMap()[1] = {};
    none.Save();
    EXPECT_TRUE(CDataParamAssociation(nullptr).GetParameterMap().empty());
    // Three bytes that do not form a valid stream read back as an empty map.
    gSDK->StoreAttachedData(handle(tag), CDataParamAssociation::kTag, {1, 2, 3});
    EXPECT_TRUE(CDataParamAssociation(handle(tag)).GetParameterMap().empty()) << "damaged data reads as none";
}

TEST_F(TagLabelAssociationTest, TheHostFindsTheExtensionOfAnObjectType) {
    RVFC::RVCOMPtr<HostExtensionServices> extensions(HostExtensionServices::kID);
    ASSERT_TRUE(extensions);
    // The lookup ignores case: a lowercase name finds the extension whose universal name is mixed
    // case.
    IExtensionParametric* extension = extensions->GetParametricExtension("nk_ductconnector");
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(extension->GetUniversalName(), TXString("NK_DuctConnector"));
    EXPECT_EQ(extensions->GetParametricExtension("NK_DuctConnector"), extension) << "the host keeps it";
    EXPECT_EQ(extension->GetProvider(IProviderTagLabel::kID), nullptr) << "it offers no provider of its own";
    // A format name the host does not know gives null.
    EXPECT_EQ(extensions->GetParametricExtension("Tag Label"), nullptr);
}
