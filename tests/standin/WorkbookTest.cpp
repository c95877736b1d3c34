/*
 * Tests workbooks on two levels. EngineWorkbook is driven through HostFile paths in a temp folder
 * and its sheets through HostWorkbookSheet. XlsxWorkbook loads and saves archive bytes directly
 * under XlsxLimits. The ZipArchive helpers build or rewrite archives part by part, so damaged,
 * oversized, duplicate or deeply repeated parts can be made. Memory bounds are tested in a child
 * process through EXPECT_EXIT under an address-space limit, so running out ends only the child.
 * Where python3 with openpyxl is installed, files pass both ways to check each side reads the
 * other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "AddressSpaceLimit.h"
#include "ColorPalette.h"
#include "Engine.h"
#include "PythonScripts.h"
#include "TempFolder.h"
#include "filing/HostFile.h"
#include "workbook/EngineWorkbook.h"
#include "workbook/XlsxWorkbook.h"
#include "workbook/ZipArchive.h"

using namespace StandIn;

namespace workbook_tests {

using python_scripts::HaveOpenpyxl;
using python_scripts::Py;
using python_scripts::RunPython;

// Reads every sheet of a file with openpyxl: sheet -> cell -> value, and the
// solid fill colour ("RRGGBB") of each filled cell under "fills".
const char* kDumpScript = R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(PATH)
out = {"order": book.sheetnames, "sheets": {}, "fills": {}}
for sheet in book.worksheets:
    cells, fills = {}, {}
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is not None:
                cells[cell.coordinate] = cell.value
            if cell.fill is not None and cell.fill.fill_type == "solid":
                fills[cell.coordinate] = str(cell.fill.fgColor.rgb)[-6:]
    out["sheets"][sheet.title] = cells
    out["fills"][sheet.title] = fills
print(json.dumps(out))
)";

class WorkbookTest : public ::testing::Test {
protected:
    // Each file lies inside the fixture's temp folder and is built with the engine's config. The
    // test owns it and passes the raw pointer to the workbook.
    std::unique_ptr<HostFile> File(const std::string& name) {
        return std::make_unique<HostFile>(engine.GetConfig(), folder.path() / name);
    }
    // openpyxl's view of a file, or a test failure with what python said.
    nlohmann::json Dump(const std::string& name) {
        std::string script = kDumpScript;
        // The script holds PATH once: find gives its first place, and the four letters are
        // replaced by what Py makes of the path.
        script.replace(script.find("PATH"), 4, Py(folder.path() / name));
        std::string out;
        const int code = RunPython(folder, script, out);
        EXPECT_EQ(code, 0) << out;
        // A failed run returns a null json, so callers check is_null before reading it.
        return code == 0 ? nlohmann::json::parse(out) : nlohmann::json();
    }
    // Turns a palette index into six upper-case hex digits, the same form the dump script keeps.
    // For example, r 255, g 101, b 101 gives "FF6565". The buffer of 8 holds the six digits and
    // the terminator.
    static std::string FillOf(int16_t index) {
        uint8_t r = 0, g = 0, b = 0;
        PaletteColor(index, r, g, b);
        char text[8];
        std::snprintf(text, sizeof text, "%02X%02X%02X", r, g, b);
        return text;
    }

    Engine engine;
    TempFolder folder;
};

// Leading and trailing spaces, XML specials, control characters, non-ASCII text and a literal
// _x0041_ must all come back unchanged. Sheet lookup by name ignores case. A fill alone at row 4
// makes a cell, so the size is 5 rows (0..4) by 4 columns (the text at column 3 is the widest).
TEST_F(WorkbookTest, AWrittenWorkbookReadsBackWithTheSameSheetsCellsAndFills) {
    auto file = File("out.xlsx");
    EngineWorkbook book;
    ASSERT_TRUE(book.Create(file.get()));
    ASSERT_TRUE(book.AddSheet("Ducts"));
    ASSERT_TRUE(book.AddSheet("Pipes"));
    HostWorkbookSheet* ducts = nullptr;
    ASSERT_TRUE(book.GetSheet("ducts", ducts));  // names match ignoring case
    const int16_t green = NearestPaletteIndex(146, 208, 80);
    ducts->SetCellText(0, 0, "  Title with <xml> & \"quotes\"  ");
    ducts->SetCellNumber(2, 1, 0.1 + 0.2);
    ducts->SetCellNumber(2, 2, -1e300);
    ducts->SetCellText(3, 3, "tab\tline\nbell\x07 _x0041_ Grüße");
    ducts->SetCellFill(2, 1, 1, green, green, 1, false);
    ducts->SetCellFill(4, 0, 1, green, green, 1, false);  // a fill alone makes a cell
    ASSERT_TRUE(book.Save(file.get()));

    EngineWorkbook again;
    ASSERT_TRUE(again.Open(file.get()));
    ASSERT_EQ(again.GetSheetCount(), 2);
    HostWorkbookSheet* first = nullptr;
    HostWorkbookSheet* second = nullptr;
    ASSERT_TRUE(again.GetSheetAt(0, first));
    ASSERT_TRUE(again.GetSheetAt(1, second));
    // A failed lookup also sets the out pointer to null.
    EXPECT_FALSE(again.GetSheetAt(2, second));
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(first->GetName(), "Ducts");
    int16_t rows = 0, columns = 0;
    first->GetSize(rows, columns);
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(columns, 4);

    HostWorkbookCell cell;
    ASSERT_TRUE(first->GetCell(0, 0, cell));
    EXPECT_TRUE(cell.hasText);
    EXPECT_EQ(cell.text, "  Title with <xml> & \"quotes\"  ");
    ASSERT_TRUE(first->GetCell(2, 1, cell));
    EXPECT_TRUE(cell.hasNumber);
    // 0.1 + 0.2 is 0.30000000000000004 as a double. Reading back exactly that value and that text
    // shows no digits were lost or rounded on writing.
    EXPECT_EQ(cell.number, 0.1 + 0.2);  // exactly: numbers are written in their shortest exact form
    EXPECT_EQ(cell.text, "0.30000000000000004");
    EXPECT_EQ(cell.fillPattern, 1);
    EXPECT_EQ(cell.fillForeground, green);
    first->GetCell(2, 2, cell);
    EXPECT_EQ(cell.number, -1e300);
    EXPECT_EQ(cell.fillPattern, 0);
    first->GetCell(3, 3, cell);
    EXPECT_EQ(cell.text, "tab\tline\nbell\x07 _x0041_ Grüße");
    first->GetCell(4, 0, cell);
    EXPECT_FALSE(cell.hasNumber || cell.hasText);
    EXPECT_EQ(cell.fillForeground, green);
    first->GetCell(1, 0, cell);
    // Row 1 was never written: a cell outside the written ones reads as empty with no fill.
    EXPECT_FALSE(cell.hasNumber || cell.hasText || cell.fillPattern);
}

TEST_F(WorkbookTest, RefusesWhatSpreadsheetProgramsRefuse) {
    auto file = File("out.xlsx");
    EngineWorkbook book;
    ASSERT_TRUE(book.Create(file.get()));
    EXPECT_FALSE(book.Save(file.get())) << "a workbook without sheets";
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "out.xlsx"));

    ASSERT_TRUE(book.AddSheet("Sheet"));
    const std::string longest(31, 'x');
    EXPECT_TRUE(book.AddSheet(longest));
    EXPECT_TRUE(book.AddSheet("Größe äöü"));
    for (const std::string& bad : {std::string(), longest + "y", std::string("sheet"), std::string("a/b"),
                                   std::string("../up"), std::string("a\\b"), std::string("a:b"), std::string("a?"),
                                   std::string("a*"), std::string("[a]"), std::string("'quoted'")})
        EXPECT_FALSE(book.AddSheet(bad)) << bad;
    EXPECT_EQ(book.GetSheetCount(), 3);

    HostWorkbookSheet* sheet = nullptr;
    ASSERT_TRUE(book.GetSheet("Sheet", sheet));
    EXPECT_FALSE(sheet->SetCellNumber(0, 0, std::nan("")));
    EXPECT_FALSE(sheet->SetCellNumber(0, 0, INFINITY));
    EXPECT_FALSE(sheet->SetCellNumber(-1, 0, 1));
    EXPECT_FALSE(sheet->SetCellText(0, -1, "x"));
    EXPECT_FALSE(sheet->SetCellFill(0, 0, 2, 1, 1, 1, false));
    EXPECT_FALSE(sheet->SetCellFill(0, 0, 1, 256, 1, 1, false));
    HostWorkbookCell cell;
    EXPECT_FALSE(sheet->GetCell(-1, 0, cell));
    int16_t rows = 1, columns = 1;
    sheet->GetSize(rows, columns);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(columns, 0);

    EXPECT_TRUE(book.DeleteSheet("SHEET"));
    // Deleting ignores case as well, so "SHEET" removes "Sheet" and a second delete finds nothing.
    EXPECT_FALSE(book.DeleteSheet("Sheet"));
    EXPECT_FALSE(book.GetSheet("Sheet", sheet));
    EXPECT_EQ(sheet, nullptr);
    EXPECT_TRUE(book.AddSheet("Sheet")) << "a deleted sheet's name is free again";
}

// The four files are missing, not a zip, a zip without a workbook part, and a workbook whose sheet
// part is cut-off XML. Each open must fail and leave the workbook's one sheet in place. A null
// file fails both to open and to create.
TEST_F(WorkbookTest, AFileThatIsNoWorkbookOpensNothingAndKeepsTheWorkbook) {
    folder.Write("text.xlsx", "not a zip");
    // A zip without a workbook part, and one whose sheet is not XML.
    std::string bytes, error;
    ASSERT_TRUE(WriteZipArchive({{"readme.txt", "hello"}}, bytes, error));
    folder.Write("nopart.xlsx", bytes);
    EngineWorkbook good;
    auto file = File("good.xlsx");
    ASSERT_TRUE(good.Create(file.get()));
    ASSERT_TRUE(good.AddSheet("Data"));
    ASSERT_TRUE(good.Save(file.get()));
    std::vector<ZipEntry> parts;
    ASSERT_TRUE(ReadZipArchive(folder.Read("good.xlsx"), parts, error));
    for (ZipEntry& part : parts)
        if (part.name.find("worksheets/") != std::string::npos) part.bytes = "<worksheet><sheetData><row>";
    ASSERT_TRUE(WriteZipArchive(parts, bytes, error));
    folder.Write("badsheet.xlsx", bytes);

    for (const char* name : {"missing.xlsx", "text.xlsx", "nopart.xlsx", "badsheet.xlsx"}) {
        auto bad = File(name);
        EXPECT_FALSE(good.Open(bad.get())) << name;
        EXPECT_EQ(good.GetSheetCount(), 1) << name;
    }
    EXPECT_FALSE(good.Open(nullptr));
    EXPECT_FALSE(good.Create(nullptr));
}

TEST_F(WorkbookTest, AZipEntryLargerThanTheLimitIsRefusedWhateverItsHeaderSays) {
    std::string bytes, error;
    // One MiB of one repeated byte compresses to a few kilobytes. The tiny archive therefore still
    // expands far past a 64 KiB bound.
    ASSERT_TRUE(WriteZipArchive({{"big.xml", std::string(1 << 20, 'a')}}, bytes, error));
    EXPECT_LT(bytes.size(), 10'000u) << "compressed well, as a zip bomb does";
    std::vector<ZipEntry> parts;
    ZipLimits limits;
    limits.maxEntrySize = 1 << 16;
    // The per-entry bound and the total bound of 64 KiB each refuse it on their own. The default
    // limits accept it and give back all 1 << 20 bytes.
    EXPECT_FALSE(ReadZipArchive(bytes, parts, error, limits));
    limits = ZipLimits{};
    limits.maxTotalSize = 1 << 16;
    EXPECT_FALSE(ReadZipArchive(bytes, parts, error, limits));
    limits = ZipLimits{};
    ASSERT_TRUE(ReadZipArchive(bytes, parts, error, limits)) << error;
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].bytes.size(), 1u << 20);
}

// The parts of a workbook of the given sheet entries (name, relationship id)
// over one sheet part, with these shared strings.
std::vector<ZipEntry> BookParts(const std::string& sheetEntries, const std::string& sheet, const std::string& strings) {
    // Only rId1 leads to a sheet part and rId2 to the shared strings. Sheet entries that all name
    // rId1 therefore share one part, and a test needing a second sheet part adds its own
    // relationship.
    return {{"[Content_Types].xml", "<Types/>"},
            {"_rels/.rels",
             "<Relationships><Relationship Id=\"rId1\" Type=\"x/officeDocument\" Target=\"xl/workbook.xml\"/>"
             "</Relationships>"},
            {"xl/workbook.xml", "<workbook xmlns:r=\"r\"><sheets>" + sheetEntries + "</sheets></workbook>"},
            {"xl/_rels/workbook.xml.rels",
             "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
             "<Relationship Id=\"rId2\" Type=\"x/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
            {"xl/worksheets/sheet1.xml", sheet},
            {"xl/sharedStrings.xml", strings}};
}

std::string Packed(const std::vector<ZipEntry>& parts) {
    std::string bytes, error;
    // A failed pack is recorded as a non-fatal failure, and the test goes on with whatever bytes
    // holds.
    EXPECT_TRUE(WriteZipArchive(parts, bytes, error)) << error;
    return bytes;
}

std::string PackedBook(const std::string& sheetEntries, const std::string& sheet, const std::string& strings) {
    return Packed(BookParts(sheetEntries, sheet, strings));
}

// Makes sheets S1 to Sn with sheetId i, all naming rId1. A count above one is how the tests make
// sheets share a part.
std::string SheetEntries(int count) {
    std::string entries;
    for (int i = 1; i <= count; ++i)
        entries += "<sheet name=\"S" + std::to_string(i) + "\" sheetId=\"" + std::to_string(i) + "\" r:id=\"rId1\"/>";
    return entries;
}

// Cells naming one shared string all hold that one text, and the text all
// cells show together is bounded: 200 cells naming a string of 1 MiB are
// refused before any is copied.
TEST_F(WorkbookTest, ASharedStringIsHeldOnceAndTheCellTextOfAFileIsBounded) {
    // One row of cells that each name shared string 0, and one shared string of length 'x's. Ten
    // cells of 1 MiB show 10 MiB of text in all. Two hundred such cells show 200 MiB, past the 16
    // MiB bound, yet pack to under 20000 bytes.
    const auto bookOf = [](int cells, size_t length) {
        std::string sheet = "<worksheet><sheetData><row r=\"1\">";
        for (int c = 0; c < cells; ++c) sheet += "<c t=\"s\"><v>0</v></c>";
        sheet += "</row></sheetData></worksheet>";
        return PackedBook(SheetEntries(1), sheet, "<sst><si><t>" + std::string(length, 'x') + "</t></si></sst>");
    };
    XlsxWorkbook book;
    std::string error;
    ASSERT_TRUE(book.Load(bookOf(10, 1 << 20), error)) << error;
    const XlsxSheet& sheet = *book.SheetAt(0);
    EXPECT_EQ(sheet.Find(0, 0)->Text().size(), 1u << 20);
    // Both cells hold a pointer to the same string object, so the shared string is stored once
    // however many cells name it.
    EXPECT_EQ(sheet.Find(0, 0)->text.get(), sheet.Find(0, 9)->text.get()) << "one text, not ten copies";

    const std::string many = bookOf(200, 1 << 20);
    EXPECT_LT(many.size(), 20'000u);
    EXPECT_FALSE(book.Load(many, error));
    EXPECT_EQ(error, "its cells hold more than 16 MiB of text");
    // A failed load keeps the sheets of the last load that succeeded.
    EXPECT_EQ(book.SheetCount(), 1u) << "the workbook read before stays";
}

// Each sheet has a part of its own; a part listed by many sheet entries would
// be read once per entry. The number of sheets is bounded too.
TEST_F(WorkbookTest, ASheetPartListedTwiceOrTooManySheetsAreRefused) {
    const std::string sheet = "<worksheet><sheetData><row><c><v>1</v></c></row></sheetData></worksheet>";
    const std::string strings = "<sst/>";
    XlsxWorkbook book;
    std::string error;
    ASSERT_TRUE(book.Load(PackedBook(SheetEntries(1), sheet, strings), error)) << error;
    // With 40 entries all naming rId1, S2 is the first to reuse the part S1 took, so it is the
    // sheet named.
    EXPECT_FALSE(book.Load(PackedBook(SheetEntries(40), sheet, strings), error));
    EXPECT_EQ(error, "sheet S2 names the part of another sheet");

    XlsxLimits limits;
    limits.maxSheets = 0;
    // A bound of 0 refuses even a single sheet, which shows the count is checked as "more than".
    EXPECT_FALSE(book.Load(PackedBook(SheetEntries(1), sheet, strings), error, limits));
    EXPECT_EQ(error, "it has more than 0 sheets");
}

// A damaged cell refuses the file with the cell named, where the reader once
// took it for an empty one (and a text of another's shared string).
TEST_F(WorkbookTest, ADamagedCellRefusesTheFileNamingTheCell) {
    // The row is r="2". B3 fails as a reference that does not match its row, and 2B fails because
    // its letters and digits are swapped. Shared-string indexes must be plain digits below the
    // string count of 1. The value 1e999 is out of the double range, and t="q" is no known type.
    // The last two cases put byte sequences that must be refused as not UTF-8 into inline and str
    // text. Such errors name the part and the line instead of the cell.
    struct Case {
        const char* cell;
        const char* error;
    };
    const Case cases[] = {
        {"<c r=\"B2\" t=\"s\"><v>5</v></c>", "cell B2 of sheet S1: shared string 5 is not in the file (it has 1)"},
        {"<c r=\"B2\" t=\"s\"><v>-1</v></c>", "cell B2 of sheet S1: the shared-string index \"-1\" is not a number"},
        {"<c r=\"B2\" t=\"s\"><v>x</v></c>", "cell B2 of sheet S1: the shared-string index \"x\" is not a number"},
        {"<c r=\"B2\" t=\"s\"/>", "cell B2 of sheet S1: the shared-string index \"\" is not a number"},
        {"<c r=\"2B\"><v>1</v></c>", "the cell reference \"2B\" in row 2 of sheet S1 does not parse"},
        {"<c r=\"B3\"><v>1</v></c>", "the cell reference \"B3\" in row 2 of sheet S1 does not parse"},
        {"<c r=\"B2\"><v>1e999</v></c>", "cell B2 of sheet S1: the number \"1e999\" does not parse"},
        {"<c r=\"B2\" t=\"q\"><v>1</v></c>", "cell B2 of sheet S1: unknown cell type \"q\""},
        {"<c r=\"B2\" t=\"inlineStr\"><is><t>\xC3\x28</t></is></c>",
         "sheet S1 (xl/worksheets/sheet1.xml): line 1: its text is not UTF-8"},
        {"<c r=\"B2\" t=\"str\"><v>\xED\xA0\x80</v></c>",
         "sheet S1 (xl/worksheets/sheet1.xml): line 1: its text is not UTF-8"},
    };
    for (const Case& c : cases) {
        const std::string sheet =
            "<worksheet><sheetData><row r=\"2\">" + std::string(c.cell) + "</row></sheetData></worksheet>";
        XlsxWorkbook book;
        std::string error;
        EXPECT_FALSE(book.Load(PackedBook(SheetEntries(1), sheet, "<sst><si><t>a</t></si></sst>"), error)) << c.cell;
        EXPECT_EQ(error, c.error);
    }
    // A string cell of a workbook without shared strings, and shared strings
    // that are not UTF-8.
    std::string bytes, error;
    std::vector<ZipEntry> parts;
    ASSERT_TRUE(ReadZipArchive(
        PackedBook(SheetEntries(1), "<worksheet><sheetData><row><c t=\"s\"><v>0</v></c></row></sheetData></worksheet>",
                   "<sst><si><t>\xFF</t></si></sst>"),
        parts, error));
    ASSERT_TRUE(WriteZipArchive(parts, bytes, error));
    XlsxWorkbook book;
    EXPECT_FALSE(book.Load(bytes, error));
    EXPECT_EQ(error, "the shared strings (xl/sharedStrings.xml): line 1: its text is not UTF-8");
    // Drops the shared-strings part while its relationship stays. The reader then counts zero
    // shared strings, so the cell naming string 0 is refused with "it has 0".
    std::erase_if(parts, [](const ZipEntry& part) { return part.name == "xl/sharedStrings.xml"; });
    ASSERT_TRUE(WriteZipArchive(parts, bytes, error));
    EXPECT_FALSE(book.Load(bytes, error));
    EXPECT_EQ(error, "cell A1 of sheet S1: shared string 0 is not in the file (it has 0)");
}

// Every part the reader reads is taken only when it is well-formed XML
// without a DOCTYPE: an entity a DOCTYPE declares is never expanded, and
// one it does not is no text of a cell.
TEST_F(WorkbookTest, EveryPartIsReadOnlyWhenWellFormedWithoutADoctype) {
    // Each case replaces one part of an otherwise valid book. The error must name both that part
    // and the fault word. The entity x is declared only inside the DOCTYPE and must never become
    // cell text. Used without a declaration, it must be refused too. A second root element and an
    // unclosed root are refused as well.
    const std::string sheet = "<worksheet><sheetData><row><c t=\"s\"><v>0</v></c></row></sheetData></worksheet>";
    const std::string strings = "<sst><si><t>a</t></si></sst>";
    struct Case {
        const char* part;
        std::string content;
        const char* fault;
    };
    const std::string doctype = "<!DOCTYPE x [<!ENTITY x \"P1\">]>";
    const Case cases[] = {
        {"xl/worksheets/sheet1.xml",
         doctype +
             "<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>&x;</t></is></c></row></sheetData></worksheet>",
         "DOCTYPE"},
        {"xl/worksheets/sheet1.xml",
         "<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>&x;</t></is></c></row></sheetData></worksheet>",
         "entity"},
        {"xl/worksheets/sheet1.xml", sheet + "<worksheet/>", "after its root element"},
        {"xl/sharedStrings.xml", doctype + strings, "DOCTYPE"},
        {"xl/sharedStrings.xml", "<sst><si><t>&x;</t></si></sst>", "entity"},
        {"xl/workbook.xml",
         doctype +
             "<workbook xmlns:r=\"r\"><sheets><sheet name=\"S1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>",
         "DOCTYPE"},
        {"xl/_rels/workbook.xml.rels", doctype + "<Relationships/>", "DOCTYPE"},
        {"_rels/.rels", doctype + "<Relationships/>", "DOCTYPE"},
        {"[Content_Types].xml", doctype + "<Types/>", "DOCTYPE"},
        {"[Content_Types].xml", "<Types>", "ends"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.part) + ": " + c.content);
        std::vector<ZipEntry> parts = BookParts(SheetEntries(1), sheet, strings);
        for (ZipEntry& part : parts)
            if (part.name == c.part) part.bytes = c.content;
        XlsxWorkbook book;
        std::string error;
        EXPECT_FALSE(book.Load(Packed(parts), error));
        EXPECT_NE(error.find(c.part), std::string::npos) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

// A sheet added to a workbook that binds the usual prefix to another name
// is listed under a prefix of its own: the saved workbook part stays well
// formed and reads again.
TEST_F(WorkbookTest, ASheetAddedUnderATakenPrefixLeavesAWorkbookThatReadsAgain) {
    // BookParts binds the prefix r to the name "r". Saving a newly added sheet's entry must
    // therefore not reuse r for its relationship attribute, or the saved workbook part would not
    // read again.
    const std::string sheet = "<worksheet><sheetData><row><c><v>1</v></c></row></sheetData></worksheet>";
    XlsxWorkbook book;
    std::string error;
    ASSERT_TRUE(book.Load(PackedBook(SheetEntries(1), sheet, "<sst/>"), error)) << error;
    ASSERT_TRUE(book.AddSheet("Added"));
    std::string saved;
    ASSERT_TRUE(book.Save(saved, error)) << error;
    XlsxWorkbook again;
    ASSERT_TRUE(again.Load(saved, error)) << error;
    EXPECT_EQ(again.SheetCount(), 2u);
    EXPECT_NE(again.FindSheet("Added"), nullptr);
}

// Two entries of one name (part names ignore letter case), or two sheets of
// one title, leave it open which is meant: the file is refused, naming them.
TEST_F(WorkbookTest, DuplicateZipEntriesAndRepeatedSheetTitlesRefuseTheFileNamingThem) {
    const std::string sheet = "<worksheet><sheetData><row><c><v>1</v></c></row></sheetData></worksheet>";
    std::vector<ZipEntry> parts = BookParts(SheetEntries(1), sheet, "<sst/>");
    parts.push_back({"xl/worksheets/sheetX.xml", "<worksheet/>"});
    // Same length, so the archive stays whole with the name changed in it.
    std::string bytes = Packed(parts);
    // Each place the name occurs in the archive is patched, since a zip holds entry names in more
    // than one place. Both names are 10 bytes long, so no offset moves. Searching on from the
    // replaced spot does not find it again, because "sheet1.xml" does not hold "sheetX.xml".
    for (size_t at = bytes.find("sheetX.xml"); at != std::string::npos; at = bytes.find("sheetX.xml", at))
        bytes.replace(at, 10, "sheet1.xml");
    XlsxWorkbook book;
    std::string error;
    EXPECT_FALSE(book.Load(bytes, error));
    EXPECT_EQ(error, "the archive holds two entries named \"xl/worksheets/sheet1.xml\"");

    // A name differing only in letter case names the same part, and the error reports both
    // spellings.
    parts.back().name = "XL/Worksheets/Sheet1.xml";
    EXPECT_FALSE(book.Load(Packed(parts), error));
    EXPECT_EQ(error,
              "the archive holds two entries named \"xl/worksheets/sheet1.xml\" and \"XL/Worksheets/Sheet1.xml\", "
              "which name one part");

    // Data and DATA each get their own part through an added rId3 relationship. Only their titles,
    // equal when case is ignored, are left to refuse the file.
    parts = BookParts(
        "<sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"DATA\" sheetId=\"2\" r:id=\"rId3\"/>", sheet,
        "<sst/>");
    for (ZipEntry& part : parts)
        if (part.name == "xl/_rels/workbook.xml.rels")
            part.bytes.insert(part.bytes.find("</Relationships>"),
                              "<Relationship Id=\"rId3\" Type=\"x/worksheet\" Target=\"worksheets/sheet2.xml\"/>");
    parts.push_back({"xl/worksheets/sheet2.xml", sheet});
    EXPECT_FALSE(book.Load(Packed(parts), error));
    EXPECT_EQ(error, "sheets 1 and 2 are both titled \"Data\" (the second as \"DATA\")");
}

// Each bound is checked as the file is read, before what it bounds is built;
// past one the file is refused, with the place and the bound named.
TEST_F(WorkbookTest, EveryBoundIsCheckedWhileReadingAndNamedWithItsPlace) {
    // Row 2 holds A2 and B2 with values, C2 styled but empty, and D2 naming shared string 0. With
    // maxCells 3, the styled empty C2 counts as a cell, so D2 is the one past the bound.
    const std::string fourCells = "<worksheet><sheetData><row r=\"2\">" + std::string("<c><v>1</v></c>") +
                                  "<c><v>2</v></c><c s=\"1\"/><c t=\"s\"><v>0</v></c></row></sheetData></worksheet>";
    std::string columns = "<worksheet><cols>";
    for (int i = 0; i < 6; ++i) columns += "<col min=\"1\" max=\"1\"/>";
    columns += "</cols><sheetData/></worksheet>";
    struct Case {
        XlsxLimits limits;
        std::vector<ZipEntry> parts;
        std::string error;
    };
    // Starts from default limits and lets each case change one bound, so only that bound can
    // refuse the file.
    const auto limited = [](auto set) {
        XlsxLimits limits;
        set(limits);
        return limits;
    };
    std::vector<ZipEntry> manyTypes = BookParts(SheetEntries(1), fourCells, "<sst><si/></sst>");
    manyTypes[0].bytes = "<Types>";
    // Twelve empty Default elements plus the Types root exceed 10 nodes. The column case's six col
    // elements with two attributes each exceed them too, while rows and cells are counted apart.
    for (int i = 0; i < 12; ++i) manyTypes[0].bytes += "<Default/>";
    manyTypes[0].bytes += "</Types>";
    const Case cases[] = {
        {limited([](XlsxLimits& l) { l.maxCells = 3; }), BookParts(SheetEntries(1), fourCells, "<sst><si/></sst>"),
         "cell D2 of sheet S1: its sheets hold more than 3 cells"},
        {limited([](XlsxLimits& l) { l.maxSharedStrings = 2; }),
         BookParts(SheetEntries(1), fourCells, "<sst><si/><si><t>b</t></si><si/></sst>"),
         "shared string 2: the file holds more than 2 shared strings"},
        {limited([](XlsxLimits& l) { l.maxCellText = 3; }),
         BookParts(SheetEntries(1), fourCells, "<sst><si><t>abcd</t></si></sst>"),
         "shared string 0: its shared strings hold more than 3 bytes of text"},
        {limited([](XlsxLimits& l) { l.maxPartNodes = 10; }), manyTypes,
         "part [Content_Types].xml holds more than 10 elements and attributes"},
        {limited([](XlsxLimits& l) { l.maxPartNodes = 10; }), BookParts(SheetEntries(1), columns, "<sst/>"),
         "sheet S1 (xl/worksheets/sheet1.xml) holds more than 10 elements and attributes besides its rows and "
         "cells"},
    };
    for (const Case& c : cases) {
        XlsxWorkbook book;
        std::string error;
        EXPECT_FALSE(book.Load(Packed(c.parts), error, c.limits)) << c.error;
        EXPECT_EQ(error, c.error);
        // The same parts must load under the default limits, which shows that the lowered bound
        // alone refused them.
        EXPECT_TRUE(book.Load(Packed(c.parts), error)) << error << " (within the default bounds)";
    }
}

// Files of a hundred kilobytes that expand to millions of shared strings or
// cells are refused once the bound is passed, having built no more than it
// allows: well within 100 MB.
TEST_F(WorkbookTest, MillionsOfEmptySharedStringsOrStyledCellsAreRefusedWithinAHundredMegabytes) {
    if (!kAddressSpaceCanBeLimited) GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
    const std::string sheet = "<worksheet><sheetData><row><c><v>1</v></c></row></sheetData></worksheet>";
    std::string strings = "<sst>";
    // Thirteen million empty strings and, below, 5000 rows of 1000 styled empty cells each pass
    // the default bound of 1000000. Each text is cleared once packed, so the parent holds only the
    // compressed bytes.
    for (int i = 0; i < 13'000'000; ++i) strings += "<si/>";
    strings += "</sst>";
    const std::string manyStrings = PackedBook(SheetEntries(1), sheet, strings);
    strings = {};
    std::string cells = "<worksheet><sheetData>";
    for (int row = 1; row <= 5000; ++row) {
        cells += "<row>";
        for (int column = 0; column < 1000; ++column) cells += "<c s=\"1\"/>";
        cells += "</row>";
    }
    cells += "</sheetData></worksheet>";
    const std::string manyCells = PackedBook(SheetEntries(1), cells, "<sst/>");
    cells = {};
    EXPECT_LT(manyStrings.size(), 150'000u);
    EXPECT_LT(manyCells.size(), 250'000u);
    for (const auto& [bytes, bound] : {std::pair{&manyStrings, std::string("more than 1000000 shared strings")},
                                       std::pair{&manyCells, std::string("more than 1000000 cells")}}) {
        // Inside the child, exit code 2 means the limit could not be set and 1 means the load did
        // not fail with the bound named. Only code 0 passes. The printed error is also matched
        // against the bound text on stderr.
        EXPECT_EXIT(
            {
                if (!LimitAddressSpaceGrowth(100u << 20)) std::_Exit(2);
                XlsxWorkbook book;
                std::string error;
                const bool loaded = book.Load(*bytes, error);
                std::fprintf(stderr, "%s\n", error.c_str());
                std::_Exit(!loaded && error.find(bound) != std::string::npos ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), bound);
    }
}

// Memory running out while a file is read is told in the system's words,
// and the workbook stays as it was.
TEST_F(WorkbookTest, AWorkbookThatDoesNotFitInMemoryIsToldAsSuch) {
    if (!kAddressSpaceCanBeLimited) GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
    std::string cells = "<worksheet><sheetData>";
    // 900 rows of 1000 cells make 900000, below the cell bound of 1000000. Only the 30 MiB address
    // limit in the child can stop this load.
    for (int row = 1; row <= 900; ++row) {
        cells += "<row>";
        for (int column = 0; column < 1000; ++column) cells += "<c><v>1</v></c>";
        cells += "</row>";
    }
    cells += "</sheetData></worksheet>";
    folder.Write("large.xlsx", PackedBook(SheetEntries(1), cells, "<sst/>"));
    cells = {};
    auto file = File("large.xlsx");
    EngineWorkbook book;
    ASSERT_TRUE(book.AddSheet("Kept"));
    // Opening must fail with the out-of-memory message, and the workbook must still hold its one
    // sheet "Kept".
    EXPECT_EXIT(
        {
            if (!LimitAddressSpaceGrowth(30u << 20)) std::_Exit(2);
            const bool opened = book.Open(file.get());
            const std::string why = book.GetOpenError().str();
            std::fprintf(stderr, "%s\n", why.c_str());
            std::_Exit(!opened && book.GetSheetCount() == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "there is not enough memory to read it");
}

// Why a file did not open reaches the caller.
TEST_F(WorkbookTest, AWorkbookThatDoesNotOpenSaysWhy) {
    folder.Write("text.xlsx", "not a zip");
    EngineWorkbook book;
    auto text = File("text.xlsx");
    EXPECT_FALSE(book.Open(text.get()));
    // A failed open leaves a message, with exact wording for a missing file. A later successful
    // open clears it.
    EXPECT_FALSE(book.GetOpenError().IsEmpty());
    auto missing = File("missing.xlsx");
    EXPECT_FALSE(book.Open(missing.get()));
    EXPECT_EQ(book.GetOpenError(), TXString("the file does not exist"));
    auto out = File("out.xlsx");
    ASSERT_TRUE(book.Create(out.get()));
    ASSERT_TRUE(book.AddSheet("Data"));
    ASSERT_TRUE(book.Save(out.get()));
    EXPECT_TRUE(book.Open(out.get()));
    EXPECT_TRUE(book.GetOpenError().IsEmpty());
}

// The text beginning with "=" must reach openpyxl as the same string. Column 27 is AB and row 1 is
// row 2. The fill at AB2 is set and then cleared with pattern 0, so A2 alone shows in fills. The
// second sheet must read as having no cells.
TEST_F(WorkbookTest, OpenpyxlReadsTheCellsAndFillsTheStandInWrote) {
    if (!HaveOpenpyxl()) GTEST_SKIP() << "python3-openpyxl is not installed";
    auto file = File("out.xlsx");
    EngineWorkbook book;
    ASSERT_TRUE(book.Create(file.get()));
    ASSERT_TRUE(book.AddSheet("A sheet name of 31 characters!!"));
    ASSERT_TRUE(book.AddSheet("Second"));
    HostWorkbookSheet* sheet = nullptr;
    ASSERT_TRUE(book.GetSheet("A sheet name of 31 characters!!", sheet));
    const int16_t red = NearestPaletteIndex(255, 101, 101);
    sheet->SetCellText(0, 0, "=RUNSCRIPT(120; 'Norvaskel/NK_GetInternalIndex.vs')");  // a text, never a formula
    sheet->SetCellNumber(1, 0, 123456789);
    sheet->SetCellNumber(1, 1, 2.5);
    sheet->SetCellText(1, 27, " Größe ");
    sheet->SetCellFill(1, 0, 1, red, red, 1, false);
    sheet->SetCellFill(1, 27, 1, red, red, 1, false);
    sheet->SetCellFill(1, 27, 0, 0, 0, 0, false);  // and taken away again
    ASSERT_TRUE(book.Save(file.get()));

    const nlohmann::json dump = Dump("out.xlsx");
    ASSERT_FALSE(dump.is_null());
    EXPECT_EQ(dump["order"], nlohmann::json({"A sheet name of 31 characters!!", "Second"}));
    const nlohmann::json& cells = dump["sheets"]["A sheet name of 31 characters!!"];
    EXPECT_EQ(cells["A1"], "=RUNSCRIPT(120; 'Norvaskel/NK_GetInternalIndex.vs')");
    EXPECT_EQ(cells["A2"], 123456789);
    EXPECT_EQ(cells["B2"], 2.5);
    EXPECT_EQ(cells["AB2"], " Größe ");
    const nlohmann::json& fills = dump["fills"]["A sheet name of 31 characters!!"];
    EXPECT_EQ(fills, nlohmann::json({{"A2", FillOf(red)}}));
    EXPECT_TRUE(dump["sheets"]["Second"].empty());
}

TEST_F(WorkbookTest, TheStandInReadsWhatOpenpyxlWrote) {
    if (!HaveOpenpyxl()) GTEST_SKIP() << "python3-openpyxl is not installed";
    // A3 is forced to the string type so it stays text. E3 and E4 hold the same text. D3 is a
    // boolean, which must read as the number 1 with the text "TRUE". The file is saved to the path
    // Py makes, added after "book.save(".
    const std::string script = R"py(
import openpyxl
from openpyxl.styles import PatternFill
book = openpyxl.Workbook()
first = book.active
first.title = "Data"
first["A1"] = "Ducts"
first["A3"] = "=RUNSCRIPT(120; 'x')"
first["A3"].data_type = "s"
first["B3"] = 42
first["C3"] = -2.75
first["D3"] = True
first["E3"] = "shared"
first["E4"] = "shared"
first["F4"] = "x" * 300
first["B3"].fill = PatternFill("solid", fgColor="FF6565")
book.create_sheet("Empty")
book.save()py" + Py(folder.path() / "in.xlsx") +
                               ")\n";
    std::string out;
    ASSERT_EQ(RunPython(folder, script, out), 0) << out;

    auto file = File("in.xlsx");
    EngineWorkbook book;
    ASSERT_TRUE(book.Open(file.get()));
    ASSERT_EQ(book.GetSheetCount(), 2);
    HostWorkbookSheet* sheet = nullptr;
    ASSERT_TRUE(book.GetSheetAt(0, sheet));
    EXPECT_EQ(sheet->GetName(), "Data");
    int16_t rows = 0, columns = 0;
    sheet->GetSize(rows, columns);
    EXPECT_EQ(rows, 4);
    // The furthest written cell is F4, so the size is 4 rows by 6 columns.
    EXPECT_EQ(columns, 6);
    struct Expected {
        int16_t row, column;
        bool number;
        double value;
        const char* text;
    };
    for (const Expected& e :
         {Expected{0, 0, false, 0, "Ducts"}, Expected{2, 0, false, 0, "=RUNSCRIPT(120; 'x')"},
          Expected{2, 1, true, 42, "42"}, Expected{2, 2, true, -2.75, "-2.75"}, Expected{2, 3, true, 1, "TRUE"},
          Expected{2, 4, false, 0, "shared"}, Expected{3, 4, false, 0, "shared"}}) {
        HostWorkbookCell cell;
        ASSERT_TRUE(sheet->GetCell(e.row, e.column, cell));
        EXPECT_EQ(cell.hasNumber, e.number) << e.row << "," << e.column;
        EXPECT_EQ(cell.hasText, !e.number) << e.row << "," << e.column;
        if (e.number) {
            EXPECT_EQ(cell.number, e.value);
        }
        EXPECT_EQ(cell.text, e.text);
    }
    HostWorkbookCell cell;
    sheet->GetCell(3, 5, cell);
    EXPECT_EQ(cell.text, std::string(300, 'x'));
    sheet->GetCell(2, 1, cell);
    EXPECT_EQ(cell.fillPattern, 1);
    // openpyxl's fill colour need not be in the palette, so it is compared by nearest palette
    // index.
    EXPECT_EQ(cell.fillForeground, NearestPaletteIndex(0xFF, 0x65, 0x65));
}

TEST_F(WorkbookTest, ChangingAnExistingWorkbookKeepsItsOtherSheetsAndTheirSettings) {
    if (!HaveOpenpyxl()) GTEST_SKIP() << "python3-openpyxl is not installed";
    const std::string path = Py(folder.path() / "book.xlsx");
    // The file carries a formula, a merged range, column widths, a defined name and sheets before
    // and after the one deleted. These are things the writer must carry over untouched.
    const std::string make = R"(
import openpyxl
from openpyxl.workbook.defined_name import DefinedName
book = openpyxl.Workbook()
keep = book.active
keep.title = "Keep"
keep["A1"] = "kept"
keep["B2"] = "=1+2"
keep.merge_cells("C1:D1")
keep.column_dimensions["A"].width = 40
target = book.create_sheet("Target")
target["A1"] = "old title"
target["C5"] = "left alone"
target.column_dimensions["B"].width = 25
gone = book.create_sheet("Gone")
gone["A1"] = 1
book.create_sheet("After")["A1"] = "after"
book.defined_names.append(DefinedName("Everywhere", attr_text="Keep!$A$1"))
book.save()" + path + ")\n";
    std::string out;
    ASSERT_EQ(RunPython(folder, make, out), 0) << out;

    auto file = File("book.xlsx");
    EngineWorkbook book;
    ASSERT_TRUE(book.Open(file.get()));
    HostWorkbookSheet* target = nullptr;
    ASSERT_TRUE(book.GetSheet("Target", target));
    target->SetCellText(0, 0, "new title");
    target->SetCellNumber(1, 1, 7);
    ASSERT_TRUE(book.DeleteSheet("Gone"));
    ASSERT_TRUE(book.AddSheet("Added"));
    HostWorkbookSheet* added = nullptr;
    ASSERT_TRUE(book.GetSheet("Added", added));
    added->SetCellText(0, 0, "added");
    ASSERT_TRUE(book.Save(file.get()));

    // The final print covers both shapes openpyxl may give its defined names, with keys or with a
    // definedName list.
    const std::string check = R"(
import openpyxl
book = openpyxl.load_workbook()" +
                              path + R"()
print(book.sheetnames)
keep, target = book["Keep"], book["Target"]
print(keep["A1"].value, keep["B2"].value, [str(r) for r in keep.merged_cells.ranges], keep.column_dimensions["A"].width)
print(target["A1"].value, target["B2"].value, target["C5"].value, target.column_dimensions["B"].width)
print(book["Added"]["A1"].value, book["After"]["A1"].value, list(book.defined_names.keys()) if hasattr(book.defined_names, "keys") else [d.name for d in book.defined_names.definedName])
)";
    ASSERT_EQ(RunPython(folder, check, out), 0) << out;
    // Gone is dropped and Added is appended after After. Keep and Target keep their formula, merge
    // and widths, and Target's untouched C5 stays. The defined name survives.
    EXPECT_EQ(out,
              "['Keep', 'Target', 'After', 'Added']\n"
              "kept =1+2 ['C1:D1'] 40.0\n"
              "new title 7 left alone 25.0\n"
              "added after ['Everywhere']\n");
}

}  // namespace workbook_tests
