// The worksheet import, from any bytes to a real document: the input is
// written as the chosen workbook file and imported with every block
// accepted into a document whose worksheet "Pumps" lists three objects with
// a "Pump" record. An input whose first byte is not 'P' (no zip) is taken as
// the XML of one sheet and packed into an otherwise valid workbook whose
// shared strings are the ones an exported sheet names, so the fuzzer reaches
// the block reader, the comparison and the writes too. Each input's undo
// step is cancelled, so every input meets the same document.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzHost.h"
#include "RecordFormats.h"
#include "organisation/worksheets/WorksheetImportCommand.h"
#include "organisation/worksheets/WorksheetRecords.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKUndo.h"
#include "workbook/ZipArchive.h"

namespace {

std::string Pack(std::string_view sheet) {
    std::vector<StandIn::ZipEntry> parts = {
        {"[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {"_rels/.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"x/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml",
         "<workbook xmlns:r=\"r\"><sheets><sheet name=\"Pumps\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"x/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", std::string(sheet)},
        {"xl/sharedStrings.xml",
         std::string("<sst><si><t>Pumps</t></si><si><t>") + Norvaskel::kIndexFormula +
             "</t></si><si><t>='Pump'.'Flow'</t></si><si><t>='Pump'.'Name'</t></si><si><t>kFieldLongInt</t></si>"
             "<si><t>kFieldReal</t></si><si><t>kFieldText</t></si><si><t>P1</t></si></sst>"}};
    std::string bytes, error;
    if (!StandIn::WriteZipArchive(parts, bytes, error)) std::abort();
    return bytes;
}

// Three lines with a "Pump" record (Flow, Name), listed by "Pumps"; made
// once per process.
void MakeDocument(StandIn::Engine& engine) {
    StandIn::Document& d = engine.GetDocument();
    const StandIn::ObjectId pump = StandIn::CreateRecordFormat(d, "Pump");
    const int32_t flow = StandIn::AddField(d, pump, "Flow", RVFieldType::kReal, StandIn::Value(0.0));
    const int32_t name = StandIn::AddField(d, pump, "Name", RVFieldType::kText, StandIn::Value(TXString()));
    for (int i = 0; i < 3; ++i) {
        const StandIn::ObjectId line = d.Create(RVObjectType::kLine2D, d.ActiveLayer());
        const StandIn::ObjectId record = StandIn::CreateRecord(d, pump, line);
        StandIn::SetFieldValue(d, record, flow, StandIn::Value(1.5 * (i + 1)));
        StandIn::SetFieldValue(d, record, name, StandIn::Value(TXString("P" + std::to_string(i + 1))));
    }
    const RVHandle sheet = gSDK->CreateWorksheet("Pumps", 2, 3);
    gSDK->SetWorksheetCellsFormula(sheet, {2, 0, 2, 0}, "=DATABASE(R IN ['Pump'])");
    const char* formulas[] = {Norvaskel::kIndexFormula, "='Pump'.'Flow'", "='Pump'.'Name'"};
    for (int32_t c = 1; c <= 3; ++c) gSDK->SetWorksheetCellsFormula(sheet, {2, c, 2, c}, formulas[c - 1]);
    if (!gSDK->RecalculateWorksheet(sheet)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHost& host = FuzzHost::Get();
    static const bool made = (MakeDocument(host.engine()), true);
    (void)made;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string bytes = !input.empty() && input.front() == 'P' ? std::string(input) : Pack(input);
    const InputFile file(host.user(), "Import/book.xlsx", reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    {
        Norvaskel::UndoScope undo = Norvaskel::UndoScope::Begin(RVUndoEvent::kCommand, TXString("Import"));
        undo.SetCommit(false);
        (void)Norvaskel::ImportWorkbookFiles(
            {TXString(file.path().string())}, TXString("Pumps"),
            [](const Norvaskel::WorksheetBlock&, bool&) { return true; }, undo);
    }
    host.Settle();
    return 0;
}
