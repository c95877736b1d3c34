#include <gtest/gtest.h>

#include <filesystem>

#include "DocumentFile.h"
#include "Engine.h"
#include "RecordFormats.h"
#include "TempFolder.h"

using namespace StandIn;

namespace document_save_text_tests {

// Bytes that are not UTF-8 in a record's text (let in by a reader before it
// checked) leave the document saveable: the save replaces them, never throws.
TEST(DocumentSaveTextTest, TextThatIsNotUtf8DoesNotMakeTheDocumentUnsaveable) {
    Engine engine;
    Document& doc = engine.GetDocument();
    const ObjectId format = CreateRecordFormat(doc, "Pump");
    const int32_t name = AddField(doc, format, "Name", RVFieldType::kText, Value(TXString()));
    const ObjectId line = doc.Create(RVObjectType::kLine2D, doc.ActiveLayer());
    const ObjectId record = CreateRecord(doc, format, line);
    ASSERT_TRUE(SetFieldValue(doc, record, name,
                              Value(TXString(std::string("P\xff\xfe"
                                                         "1")))));
    const TempFolder folder;
    std::string error;
    ASSERT_TRUE(DocumentFile::Save(doc, folder.path() / "a.rvdoc", error)) << error;
    const std::unique_ptr<Document> again = DocumentFile::Open(folder.path() / "a.rvdoc", error);
    ASSERT_TRUE(again) << error;
}

}  // namespace document_save_text_tests
