#include <filesystem>
#include <fstream>
#include <new>

#include "AddressSpaceLimit.h"
#include "DialogReaders.h"
#include "DocumentChecks.h"
#include "FileChooserInterface.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "TempFolder.h"
#include "WorkbookInterface.h"
#include "filing/HostChoosers.h"
#include "filing/HostFile.h"
#include "organisation/worksheets/WorksheetImportCommand.h"
#include "organisation/worksheets/cWorksheetManager.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKUndo.h"
#include "ui/dialogs/CSelectFromListDialog.h"
#include "workbook/EngineWorkbook.h"
#include "workbook/ZipArchive.h"

using namespace Norvaskel;
using StandIn::ObjectId;
using StandIn::Value;

namespace worksheet_import_files_tests {

// Three lines with a "Pump" record (Flow, Name), listed by the worksheets
// "Pumps" and "Spares"; workbooks written to a folder of the test's own.
class WorksheetImportFilesTest : public ModuleFixture {
protected:
    WorksheetImportFilesTest() {
        StandIn::Document& d = doc();
        pump = StandIn::CreateRecordFormat(d, "Pump");
        flow = StandIn::AddField(d, pump, "Flow", RVFieldType::kReal, Value(0.0));
        name = StandIn::AddField(d, pump, "Name", RVFieldType::kText, Value(TXString()));
        for (int i = 0; i < 3; ++i) {
            const ObjectId line = d.Create(RVObjectType::kLine2D, d.ActiveLayer());
            const ObjectId record = StandIn::CreateRecord(d, pump, line);
            StandIn::SetFieldValue(d, record, flow, Value(1.25 * (i + 1)));
            StandIn::SetFieldValue(d, record, name, Value(TXString("P" + std::to_string(i + 1))));
            pumps.push_back(line);
        }
        for (const char* worksheet : {"Pumps", "Spares"}) {
            const RVHandle sheet = gSDK->CreateWorksheet(worksheet, 2, 3);
            const char* formulas[] = {kIndexFormula, "='Pump'.'Flow'", "='Pump'.'Name'"};
            gSDK->SetWorksheetCellsFormula(sheet, {2, 0, 2, 0}, "=DATABASE(R IN ['Pump'])");
            for (int32_t c = 1; c <= 3; ++c) gSDK->SetWorksheetCellsFormula(sheet, {2, c, 2, c}, formulas[c - 1]);
            gSDK->RecalculateWorksheet(sheet);
        }
    }
    int32_t IndexOf(ObjectId id) { return doc().Get(id)->internalIndex; }
    // Exports "Pumps" and "Spares", one sheet each, into one workbook.
    bool ExportBothWorksheets(const std::filesystem::path& book) {
        WorksheetExportOptions options;
        options.worksheets = {"Pumps", "Spares"};
        options.targetPath = book.string();
        options.includePopupData = false;
        return cWorksheetManager().Export(options).exported.size() == 2;
    }
    Value Field(ObjectId object, int32_t field) {
        for (ObjectId aux : doc().Get(object)->aux)
            if (StandIn::FormatOf(doc(), aux) == pump) return *StandIn::GetFieldValue(doc(), aux, field);
        return {};
    }

    // The workbook of one sheet "Pumps" as the export writes it, the name
    // column of the first object's row holding `nameCell` (the XML of a
    // cell's attributes and content), with these shared strings; the flow
    // column of that row holds `flowCell` where it is given.
    std::filesystem::path Book(const std::string& nameCell, const char* strings = "<sst><si><t>Pumps</t></si></sst>",
                               const char* file = "book.xlsx", const std::string& flowCell = "") {
        auto text = [](const std::string& t) { return " t=\"inlineStr\"><is><t>" + t + "</t></is>"; };
        auto number = [](double n) { return "><v>" + TXString::FromReal(n, 6).str() + "</v>"; };
        std::string sheet = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>";
        sheet += "<row r=\"2\"><c r=\"A2\"" + text("=RUNSCRIPT(120; &apos;Norvaskel/NK_GetInternalIndex.vs&apos;)") +
                 "</c><c r=\"B2\"" + text("='Pump'.'Flow'") + "</c><c r=\"C2\"" + text("='Pump'.'Name'") + "</c></row>";
        sheet += "<row r=\"3\"><c r=\"A3\"" + text("kFieldLongInt") + "</c><c r=\"B3\"" + text("kFieldReal") +
                 "</c><c r=\"C3\"" + text("kFieldText") + "</c></row>";
        for (int i = 0; i < 3; ++i) {
            const std::string r = std::to_string(4 + i);
            const std::string nameXml = i == 0 ? nameCell : text("P" + std::to_string(i + 1));
            const std::string flowXml = i == 0 && !flowCell.empty() ? flowCell : number(1.25 * (i + 1));
            sheet += "<row r=\"" + r + "\"><c r=\"A" + r + "\"" + number(IndexOf(pumps[i])) + "</c><c r=\"B" + r +
                     "\"" + flowXml + "</c><c r=\"C" + r + "\"" + nameXml + "</c></row>";
        }
        sheet += "</sheetData></worksheet>";
        std::string rels =
            "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" "
            "Target=\"worksheets/sheet1.xml\"/>";
        std::vector<StandIn::ZipEntry> parts = {
            {"[Content_Types].xml", "<Types/>"},
            {"_rels/.rels",
             "<Relationships><Relationship Id=\"rId1\" Type=\"x/officeDocument\" Target=\"xl/workbook.xml\"/>"
             "</Relationships>"},
            {"xl/workbook.xml",
             "<workbook xmlns:r=\"r\"><sheets><sheet name=\"Pumps\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
            {"xl/worksheets/sheet1.xml", sheet}};
        if (strings) {
            rels += "<Relationship Id=\"rId2\" Type=\"x/sharedStrings\" Target=\"sharedStrings.xml\"/>";
            parts.push_back({"xl/sharedStrings.xml", strings});
        }
        parts.push_back({"xl/_rels/workbook.xml.rels", rels + "</Relationships>"});
        std::string bytes, error;
        EXPECT_TRUE(StandIn::WriteZipArchive(parts, bytes, error)) << error;
        return folder.Write(file, bytes);
    }

    // Imports the files with every block accepted; the objects changed.
    std::vector<RVHandle> Import(const std::vector<std::filesystem::path>& files) {
        std::vector<TXString> paths;
        for (const auto& file : files) paths.emplace_back(file.string());
        const UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Import");
        return ImportWorkbookFiles(
            paths, "Pumps", [](const WorksheetBlock&, bool&) { return true; }, step);
    }

    // The one alert shown, which must name the file and hold `reason`.
    void ExpectRefused(const std::filesystem::path& file, const std::string& reason) {
        ASSERT_EQ(engine.Alerts().Entries().size(), 1u);
        const auto& alert = engine.Alerts().Entries()[0];
        EXPECT_EQ(alert.message, TXString::LoadLocalized("WorksheetManager", "Alert_ImportRefused"));
        EXPECT_NE(alert.advice.str().find(file.string()), std::string::npos) << alert.advice.str();
        EXPECT_NE(alert.advice.str().find(reason), std::string::npos) << alert.advice.str();
    }

    TempFolder folder;
    ObjectId pump = 0;
    int32_t flow = -1;
    int32_t name = -1;
    std::vector<ObjectId> pumps;
};

TEST_F(WorksheetImportFilesTest, AWellFormedWorkbookWritesItsChange) {
    const std::vector<RVHandle> changed = Import({Book(" t=\"inlineStr\"><is><t>Renamed</t></is>")});
    EXPECT_TRUE(engine.Alerts().Entries().empty());
    EXPECT_EQ(changed, std::vector<RVHandle>{handle(pumps[0])});
    EXPECT_EQ(Field(pumps[0], name), Value(TXString("Renamed")));
}

// A cell's type never clears a field: a number or a boolean in a text column
// imports as the text the sheet shows for it.
TEST_F(WorksheetImportFilesTest, ANumberOrBooleanCellInATextColumnImportsAsTheTextTheSheetShows) {
    struct Case {
        const char* cell;
        const char* name;
    };
    const Case cases[] = {
        {"><v>7</v>", "7"},
        {"><v>-0.25</v>", "-0.25"},
        {" t=\"n\"><f>3+4</f><v>7</v>", "7"},
        {" t=\"b\"><v>1</v>", "TRUE"},
        {" t=\"b\"><v>0</v>", "FALSE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        engine.Alerts().Clear();
        EXPECT_EQ(Import({Book(c.cell)}), std::vector<RVHandle>{handle(pumps[0])});
        EXPECT_TRUE(engine.Alerts().Entries().empty());
        EXPECT_EQ(Field(pumps[0], name), Value(TXString(c.name)));
    }
}

// A cell that holds no value its column could take (an error, a formula
// without its result, a number with no digits, or one past what the field
// holds) refuses its block, naming the cell; the field keeps its value.
TEST_F(WorksheetImportFilesTest, ACellWithoutAValueItsColumnTakesRefusesItsBlockNamingTheCell) {
    struct Case {
        const char* nameCell;
        const char* flowCell;
        const char* place;
    };
    const Case cases[] = {
        {" t=\"e\"><v>#DIV/0!</v>", "", "Pumps!C4"},
        {"><f>1/0</f>", "", "Pumps!C4"},
        {" t=\"str\"><f>A1</f>", "", "Pumps!C4"},
        {" t=\"b\"><v></v>", "", "Pumps!C4"},
        {" t=\"inlineStr\"><is><t>P1</t></is>", "><v></v>", "Pumps!B4"},
        {" t=\"inlineStr\"><is><t>P1</t></is>", "><f>B5*2</f>", "Pumps!B4"},
        {" t=\"inlineStr\"><is><t>P1</t></is>", " t=\"e\"><v>#N/A</v>", "Pumps!B4"},
    };
    const std::string before = DumpApartFromCounters(doc());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nameCell) + c.flowCell);
        engine.Alerts().Clear();
        const std::filesystem::path book =
            Book(c.nameCell, "<sst><si><t>Pumps</t></si></sst>", "book.xlsx", c.flowCell);
        EXPECT_TRUE(Import({book}).empty());
        ASSERT_EQ(engine.Alerts().Entries().size(), 1u);
        const std::string advice = engine.Alerts().Entries()[0].advice.str();
        EXPECT_NE(advice.find(book.string()), std::string::npos) << advice;
        EXPECT_NE(advice.find(c.place), std::string::npos) << advice;
        EXPECT_EQ(DumpApartFromCounters(doc()), before);
    }
}

// A damaged cell, or text a record may not hold, refuses the whole file with
// the cell named; the field is neither cleared nor written.
TEST_F(WorksheetImportFilesTest, ADamagedCellRefusesTheFileNamingTheCell) {
    struct Case {
        const char* cell;
        const char* strings;
        const char* reason;
    };
    const Case cases[] = {
        {" t=\"s\"><v>7</v>", "<sst><si><t>Pumps</t></si></sst>", "cell C4 of sheet Pumps: shared string 7"},
        {" t=\"s\"><v>-1</v>", "<sst><si><t>Pumps</t></si></sst>", "cell C4 of sheet Pumps"},
        {" t=\"s\"><v>one</v>", "<sst><si><t>Pumps</t></si></sst>", "cell C4 of sheet Pumps"},
        {" t=\"s\"><v>0</v>", nullptr, "cell A1 of sheet Pumps"},  // no shared strings at all
        {"><v>12,5</v>", "<sst><si><t>Pumps</t></si></sst>", "cell C4 of sheet Pumps"},
        {" t=\"inlineStr\"><is><t>\xff\xfe</t></is>", "<sst><si><t>Pumps</t></si></sst>", "not UTF-8"},
        {" t=\"inlineStr\"><is><t>a_x0000_b</t></is>", "<sst><si><t>Pumps</t></si></sst>", "C4 (Pumps)"},
        {" t=\"inlineStr\"><is><t>_x001B_[2J</t></is>", "<sst><si><t>Pumps</t></si></sst>", "C4 (Pumps)"},
    };
    const std::string before = DumpApartFromCounters(doc());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        engine.Alerts().Clear();
        const std::filesystem::path book = Book(c.cell, c.strings);
        EXPECT_TRUE(Import({book}).empty());
        ExpectRefused(book, c.reason);
        EXPECT_EQ(DumpApartFromCounters(doc()), before);
    }
    // A bad cell reference names the reference.
    engine.Alerts().Clear();
    std::string bytes;
    {
        const std::filesystem::path good = Book(" t=\"inlineStr\"><is><t>P1</t></is>");
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<StandIn::ZipEntry> parts;
    std::string error;
    ASSERT_TRUE(StandIn::ReadZipArchive(bytes, parts, error));
    for (auto& part : parts)
        if (part.name == "xl/worksheets/sheet1.xml") part.bytes.replace(part.bytes.find("r=\"C4\""), 6, "r=\"C0\"");
    ASSERT_TRUE(StandIn::WriteZipArchive(parts, bytes, error));
    const std::filesystem::path forged = folder.Write("forged.xlsx", bytes);
    EXPECT_TRUE(Import({forged}).empty());
    ExpectRefused(forged, "\"C0\"");
    EXPECT_EQ(Field(pumps[0], name), Value(TXString("P1")));
}

// Whatever a file holds, the import holds at most so many positions of it:
// one far cell does not make it build the grid up to that cell.
TEST_F(WorksheetImportFilesTest, ASheetSpanningMoreCellsThanTheBoundIsRefusedBeforeItIsRead) {
    const std::filesystem::path book = folder.path() / "far.xlsx";
    WorksheetExportOptions options;
    options.worksheets = {"Pumps"};
    options.targetPath = book.string();
    ASSERT_EQ(cWorksheetManager().Export(options).exported.size(), 1u);
    {
        StandIn::EngineWorkbook workbook;
        StandIn::HostFile file(engine.GetConfig(), book);
        ASSERT_TRUE(workbook.Open(&file));
        HostWorkbookSheet* sheet = nullptr;
        ASSERT_TRUE(workbook.GetSheet("Pumps", sheet));
        ASSERT_TRUE(sheet->SetCellNumber(3999, 3999, 1));  // 16 million positions
        ASSERT_TRUE(workbook.Save(&file));
    }
    const std::string before = DumpApartFromCounters(doc());
    EXPECT_TRUE(Import({book}).empty());
    ExpectRefused(book, TXString::FromInteger(kMaxImportCells).str());
    EXPECT_EQ(DumpApartFromCounters(doc()), before);
}

// A file that does not open is named with the host's reason; the other
// files of the same import are still read.
TEST_F(WorksheetImportFilesTest, AFileThatDoesNotOpenIsNamedWithItsReason) {
    const std::filesystem::path junk = folder.Write("junk.xlsx", "not a zip at all");
    const std::filesystem::path good = Book(" t=\"inlineStr\"><is><t>Renamed</t></is>");
    EXPECT_EQ(Import({junk, good}).size(), 1u);
    StandIn::EngineWorkbook workbook;
    StandIn::HostFile file(engine.GetConfig(), junk);
    ASSERT_FALSE(workbook.Open(&file));
    ASSERT_FALSE(workbook.GetOpenError().IsEmpty());
    ExpectRefused(junk, workbook.GetOpenError().str());
    EXPECT_EQ(Field(pumps[0], name), Value(TXString("Renamed")));

    engine.Alerts().Clear();
    const std::filesystem::path missing = folder.path() / "missing.xlsx";
    EXPECT_TRUE(Import({missing}).empty());
    ExpectRefused(missing, "does not exist");
}

// With more than one worksheet the user chooses the one to import into; the
// blocks of a workbook's other sheets are neither reviewed nor written, and
// cancelling the choice writes nothing.
TEST_F(WorksheetImportFilesTest, TheImportWritesOnlyTheWorksheetTheUserChose) {
    const std::filesystem::path book = folder.path() / "both.xlsx";
    ASSERT_TRUE(ExportBothWorksheets(book));
    {
        StandIn::EngineWorkbook workbook;
        StandIn::HostFile file(engine.GetConfig(), book);
        ASSERT_TRUE(workbook.Open(&file));
        for (const auto& [sheetName, value] : {std::pair{"Pumps", 9.75}, std::pair{"Spares", 7.5}}) {
            HostWorkbookSheet* sheet = nullptr;
            ASSERT_TRUE(workbook.GetSheet(sheetName, sheet));
            int16_t rows = 0, columns = 0;
            sheet->GetSize(rows, columns);
            for (int16_t row = 0; row < rows; ++row) {
                HostWorkbookCell cell;
                if (sheet->GetCell(row, 0, cell) && cell.hasNumber && cell.number == IndexOf(pumps[0])) {
                    ASSERT_TRUE(sheet->SetCellNumber(row, 1, value));
                }
            }
        }
        ASSERT_TRUE(workbook.Save(&file));
    }
    ASSERT_EQ(ImportWorksheetChoices(), (std::vector<TXString>{"Pumps", "Spares"}));
    const auto import = [&](StandIn::DialogScript choice) {
        engine.Dialogs().Script(StandIn::DialogScript().SetText(StandIn::ChooserItem::kName, book.string()).OK());
        engine.Dialogs().Script(std::move(choice));
        size_t reviewed = 0;
        for (int i = 0; i < 2; ++i)
            engine.Dialogs().Script(
                StandIn::DialogScript().Check([&](const StandIn::DialogModel&) { ++reviewed; }).OK());
        cWorksheetManager().ImportWorksheets();
        engine.Dialogs().ClearScripts();
        return reviewed;
    };

    EXPECT_EQ(import(StandIn::DialogScript().Cancel()), 0u);
    EXPECT_EQ(Field(pumps[0], flow), Value(1.25));
    EXPECT_EQ(import(StandIn::DialogScript().SelectRows(RVFC::RVUI::CSelectFromListDialog::kList, {1}).OK()), 1u);
    EXPECT_EQ(Field(pumps[0], flow), Value(7.5));
}

// Nothing thrown leaves the command: memory running out while the import
// writes undoes what it wrote, and the user is told.
TEST_F(WorksheetImportFilesTest, AnAllocationFailureInTheImportLeavesTheDocumentAsItWasAndIsTold) {
    const std::filesystem::path book = folder.path() / "both.xlsx";
    ASSERT_TRUE(ExportBothWorksheets(book));
    {
        StandIn::EngineWorkbook workbook;
        StandIn::HostFile file(engine.GetConfig(), book);
        ASSERT_TRUE(workbook.Open(&file));
        HostWorkbookSheet* sheet = nullptr;
        ASSERT_TRUE(workbook.GetSheet("Pumps", sheet));
        int16_t rows = 0, columns = 0;
        sheet->GetSize(rows, columns);
        for (int16_t row = 0; row < rows; ++row) {
            HostWorkbookCell cell;
            if (sheet->GetCell(row, 0, cell) && cell.hasNumber && cell.number == IndexOf(pumps[0])) {
                ASSERT_TRUE(sheet->SetCellNumber(row, 1, 9.75));
            }
        }
        // The second sheet's block too is for "Pumps", so that the failure
        // comes after the first block was written.
        ASSERT_TRUE(workbook.GetSheet("Spares", sheet));
        ASSERT_TRUE(sheet->SetCellText(0, 0, "Pumps"));
        ASSERT_TRUE(workbook.Save(&file));
    }
    const std::string before = DumpApartFromCounters(doc());
    const size_t steps = engine.Undo().History().size();
    engine.Dialogs().Script(StandIn::DialogScript().SetText(StandIn::ChooserItem::kName, book.string()).OK());
    engine.Dialogs().Script(
        StandIn::DialogScript().SelectRows(RVFC::RVUI::CSelectFromListDialog::kList, {0}).OK());  // "Pumps"
    engine.Dialogs().Script(StandIn::DialogScript().OK());  // the first block is written
    engine.Dialogs().Script(
        StandIn::DialogScript().Check([](const StandIn::DialogModel&) { throw std::bad_alloc(); }).OK());
    EXPECT_NO_THROW(cWorksheetManager().ImportWorksheets());
    EXPECT_EQ(DumpApartFromCounters(doc()), before);
    EXPECT_EQ(Field(pumps[0], flow), Value(1.25));
    EXPECT_EQ(engine.Undo().History().size(), steps);
    ASSERT_EQ(engine.Alerts().Entries().size(), 1u);
    EXPECT_EQ(engine.Alerts().Entries()[0].message, TXString::LoadLocalized("WorksheetManager", "Alert_ImportFailed"));
    // In the system's words, not the exception's.
    EXPECT_EQ(engine.Alerts().Entries()[0].advice, TXString::LoadLocalized("WorksheetManager", "Failed_NoMemory"));
}

// A file too large for the memory left is refused like a damaged one: the
// user is told, in the system's words, and nothing of it is written.
TEST_F(WorksheetImportFilesTest, AFileThatDoesNotFitInMemoryIsToldAndNothingOfItIsWritten) {
    if (!kAddressSpaceCanBeLimited) GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
    std::string cells = "<worksheet><sheetData>";
    for (int row = 1; row <= 900; ++row) {
        cells += "<row>";
        for (int column = 0; column < 1000; ++column) cells += "<c><v>1</v></c>";
        cells += "</row>";
    }
    cells += "</sheetData></worksheet>";
    std::vector<StandIn::ZipEntry> parts = {
        {"_rels/.rels",
         "<Relationships><Relationship Id=\"rId1\" Type=\"x/officeDocument\" Target=\"xl/workbook.xml\"/>"
         "</Relationships>"},
        {"xl/workbook.xml",
         "<workbook xmlns:r=\"r\"><sheets><sheet name=\"Pumps\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "</Relationships>"},
        {"xl/worksheets/sheet1.xml", cells}};
    std::string bytes, error;
    ASSERT_TRUE(StandIn::WriteZipArchive(parts, bytes, error)) << error;
    parts.clear();
    cells = {};
    const std::filesystem::path large = folder.Write("large.xlsx", bytes);
    const std::string before = DumpApartFromCounters(doc());
    EXPECT_EXIT(
        {
            if (!LimitAddressSpaceGrowth(30u << 20)) std::_Exit(2);
            const bool nothing = Import({large}).empty();
            const auto& alerts = engine.Alerts().Entries();
            const std::string advice = alerts.size() == 1 ? alerts[0].advice.str() : std::string();
            std::fprintf(stderr, "%s\n", advice.c_str());
            std::_Exit(nothing && DumpApartFromCounters(doc()) == before ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "large.xlsx: there is not enough memory to read it");
}

}  // namespace worksheet_import_files_tests
