#include <unistd.h>

#include <filesystem>

#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "core/host/ModuleRecordFormats.h"
#include "core/host/RecordOperations.h"
#include "core/host/UIDCounters.h"
#include "core/host/UndoScope.h"
#include "core/records/SharedParams.h"
#include "rvfc/RVDataSerializerSimple.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;
using namespace RVFC::RVObjects;
using RVFC::Tools::RVDataSerializerSimple;
namespace fs = std::filesystem;

namespace {

// Everything a document stores about one format or record, read through the
// wrappers: the fields in order with their kinds and values.
std::vector<std::string> FieldsOf(const RVFieldListObj& fields) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < fields.GetFieldCount(); ++i)
        out.push_back(fields.GetFieldName(i).str() + ":" + std::to_string(fields.GetFieldType(i)) + "=" +
                      fields.GetFieldText(i).str());
    return out;
}

std::vector<uint8_t> Chunk(RVHandle object, const char (&tag)[5]) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(gSDK->LoadAttachedData(object, RVTag(tag), bytes)) << tag;
    return bytes;
}

}  // namespace

class DocumentStorageTest : public ModuleFixture {
protected:
    DocumentStorageTest() {
        file = fs::temp_directory_path() / ("nk_storage_" + std::to_string(::getpid()) + ".rvdoc");
        const StandIn::ObjectId type = StandIn::DefineParametricFormat(doc(), "NK_DuctComponent", "Duct Component");
        StandIn::AddField(doc(), type, "UID", 1, int32_t(-1));
        StandIn::AddField(doc(), type, "Width", 7, 200.0);
        StandIn::AddField(doc(), type, "__Version", 4, TXString("2023.04.01"));
    }
    ~DocumentStorageTest() override { fs::remove(file); }

    // Settings in formats, a system list in a chunk, a numbered component
    // with its own record and data.
    void BuildDocument() {
        GetOrCreateModuleRecord();
        RVRecordFormatObj settings(EnsureRecordFormat("DuctSettings", false));
        ASSERT_GE(settings.AddIntField("Unit_Flow_Volume", 2), 0);
        ASSERT_GE(settings.AddRealField("Roughness", 0.09, RVFieldType::kLength), 0);
        ASSERT_GE(settings.AddBoolField("ShowUnitMark_Flow", true), 0);
        RVDataSerializerSimple systems(EnsureRecordFormat("Systems_Ducting", false), RVTag("NKSD"));
        systems.WriteInt(1, -1, 0, 1);
        systems.WriteText(2, -1, 0, "Supply air");
        systems.WriteRaw(9, -1, 0, {3, 0, 0, 0, 0, 0, 0, 0});
        systems.Save(false);

        component = RVParametricObj(gSDK->CreateParametricObject("NK_DuctComponent"));
        component.SetName("Duct-1");
        EXPECT_GE(AssignUIDIfUnset(component, "MEP_UID", SharedParam::kUID), 0);
        EXPECT_TRUE(component.Set(SharedParam::kWidth, 315.0));
        GetOrCreateSymbolObjectLabelRecord();
        AttachRecordIfMissing(component.GetHandle(), "SymbolObject_Label");
        ASSERT_TRUE(RVRecordObj(RVObject(component.GetHandle()).FindAttachedRecord("SymbolObject_Label"))
                        .SetFieldText("PolyName", "Room 1"));
        RVDataSerializerSimple legs(component.GetHandle(), RVTag("NKJU"));
        legs.WriteReal(1, -1, 0, 0.5);
        legs.Save(false);
    }

    fs::path file;
    RVParametricObj component;
};

TEST_F(DocumentStorageTest, ReopenedDocumentHoldsTheSameFieldsAndChunks) {
    BuildDocument();
    const auto names = {"Norvaskel", "DuctSettings",       "Systems_Ducting",
                        "MEP_UID",   "SymbolObject_Label", "NK_DuctComponent"};
    std::vector<std::vector<std::string>> formats;
    for (const char* name : names) formats.push_back(FieldsOf(RVRecordFormatObj(name)));
    const auto params = FieldsOf(component.GetParamRecord());
    const auto label = FieldsOf(RVRecordObj(RVObject(component.GetHandle()).FindAttachedRecord("SymbolObject_Label")));
    const auto systems = Chunk(gSDK->FindObjectByName("Systems_Ducting"), "NKSD");
    const auto legs = Chunk(component.GetHandle(), "NKJU");
    const int32_t index = gSDK->GetObjectInternalIndex(component.GetHandle());
    const auto listed = ListRecordFormats(true, true, true);
    const std::string dump = doc().Dump();

    std::string error;
    ASSERT_TRUE(engine.SaveDocument(file, error)) << error;
    ASSERT_TRUE(engine.OpenDocument(file, error)) << error;

    EXPECT_EQ(gSDK->GetObjectTypeCode(component.GetHandle()), 0);  // old handles name nothing
    const RVParametricObj reopened(gSDK->FindObjectByName("duct-1"));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(gSDK->GetObjectInternalIndex(reopened.GetHandle()), index);
    size_t i = 0;
    for (const char* name : names) EXPECT_EQ(FieldsOf(RVRecordFormatObj(name)), formats[i++]) << name;
    EXPECT_EQ(FieldsOf(reopened.GetParamRecord()), params);
    EXPECT_EQ(FieldsOf(RVRecordObj(RVObject(reopened.GetHandle()).FindAttachedRecord("SymbolObject_Label"))), label);
    EXPECT_EQ(Chunk(gSDK->FindObjectByName("Systems_Ducting"), "NKSD"), systems);
    EXPECT_EQ(Chunk(reopened.GetHandle(), "NKJU"), legs);
    EXPECT_EQ(ListRecordFormats(true, true, true), listed);
    EXPECT_EQ(doc().Dump(), dump);

    // The counter goes on where it stood.
    EXPECT_EQ(NextUID("MEP_UID"), 2);
}

TEST_F(DocumentStorageTest, UndoingAStepAfterReopeningRestoresTheReopenedState) {
    BuildDocument();
    std::string error;
    ASSERT_TRUE(engine.SaveDocument(file, error)) << error;
    ASSERT_TRUE(engine.OpenDocument(file, error)) << error;
    const std::string opened = doc().Dump();
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Modify");
        RVParametricObj duct(gSDK->FindObjectByName("Duct-1"));
        step.RecordBeforeModify(duct.GetHandle());
        EXPECT_TRUE(duct.Set(SharedParam::kWidth, 400.0));
        RVDataSerializerSimple(duct.GetHandle(), RVTag("NKJU")).Save(false);
    }
    EXPECT_NE(doc().Dump(), opened);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), opened);
}

TEST_F(DocumentStorageTest, CancelledStepRestoresRecordsParametersAndChunks) {
    BuildDocument();
    const std::string before = doc().Dump();
    const RVHandle settings = gSDK->FindObjectByName("DuctSettings");
    const RVHandle systemsFormat = gSDK->FindObjectByName("Systems_Ducting");
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "MEPSettings");
        step.RecordBeforeModify(component.GetHandle());
        step.RecordBeforeModify(settings);
        step.RecordBeforeModify(systemsFormat);

        EXPECT_TRUE(component.Set(SharedParam::kWidth, 500.0));
        EXPECT_TRUE(component.Set(SharedParam::kVersion, "2024.04.01"));
        ASSERT_TRUE(RVRecordObj(RVObject(component.GetHandle()).FindAttachedRecord("SymbolObject_Label"))
                        .SetFieldText("PolyName", ""));
        RVRecordObj("DuctSettings", component.GetHandle());  // a record attached in the step
        gSDK->RemoveAttachedData(component.GetHandle(), RVTag("NKJU"));
        gSDK->StoreAttachedData(component.GetHandle(), RVTag("NKOA"), {1});
        RVRecordFormatObj format(settings);
        ASSERT_TRUE(format.DeleteField(0));
        ASSERT_GE(format.AddTextField("Added", "x"), 0);
        ASSERT_TRUE(format.SetFieldBool("ShowUnitMark_Flow", false));
        RVDataSerializerSimple systems(systemsFormat, RVTag("NKSD"));
        systems.WriteText(2, -1, 1, "Return air");
        systems.Save(true);
        gSDK->SetObjectPropertyByCode(settings, RVPropertyCode::kShownInFormatLists, true);
        step.SetCommit(false);
    }
    EXPECT_EQ(doc().Dump(), before);
    EXPECT_EQ(component.Get(SharedParam::kWidth), 315.0);
}
