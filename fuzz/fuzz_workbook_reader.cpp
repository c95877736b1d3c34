// Workbook files, read from any bytes by the stand-in's workbook reader. An
// input whose first byte is not 'P' (no zip) is taken as the XML of one
// sheet, with a first byte 's' as the shared strings, with 'w' as the
// workbook part (its sheets name the sheet part as rId1) and with 't' as
// the styles, and packed into an otherwise valid workbook, so the fuzzer
// reaches the XML readers too. Reading runs with small bounds, so that
// inputs the fuzzer can make reach every bound. A workbook that opens is
// read cell by cell, changed, saved, and must open again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "workbook/XlsxWorkbook.h"

namespace {

constexpr std::string_view kWorkbook =
    "<workbook xmlns:r=\"r\"><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
constexpr std::string_view kStyles =
    "<styleSheet><fills><fill><patternFill patternType=\"solid\"><fgColor rgb=\"FF92D050\"/></patternFill></fill>"
    "</fills><cellXfs><xf fillId=\"0\"/></cellXfs></styleSheet>";

std::string Pack(std::string_view sheet, std::string_view strings, std::string_view workbook = kWorkbook,
                 std::string_view styles = kStyles) {
    std::vector<StandIn::ZipEntry> parts = {
        {"[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {"_rels/.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"x/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", std::string(workbook)},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"x/sharedStrings\" Target=\"sharedStrings.xml\"/>"
         "<Relationship Id=\"rId3\" Type=\"x/styles\" Target=\"styles.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", std::string(sheet)},
        {"xl/sharedStrings.xml", std::string(strings)},
        {"xl/styles.xml", std::string(styles)}};
    std::string bytes, error;
    if (!StandIn::WriteZipArchive(parts, bytes, error)) std::abort();
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const char first = input.empty() ? '\0' : input.front();
    constexpr std::string_view kSheet =
        "<worksheet><sheetData><row><c t=\"s\"><v>0</v></c><c t=\"s\" s=\"0\"><v>1</v></c></row></sheetData>"
        "</worksheet>";
    constexpr std::string_view kStrings = "<sst><si><t>a</t></si><si><r><t>b</t></r></si></sst>";
    std::string bytes;
    if (first == 'P')
        bytes = std::string(input);
    else if (first == 's')
        bytes = Pack(kSheet, input.substr(1));
    else if (first == 'w')
        bytes = Pack(kSheet, kStrings, input.substr(1));
    else if (first == 't')
        bytes = Pack(kSheet, kStrings, kWorkbook, input.substr(1));
    else
        bytes = Pack(input, kStrings);

    StandIn::XlsxLimits limits;
    limits.maxSheets = 8;
    limits.maxCells = 64;
    limits.maxSharedStrings = 16;
    limits.maxCellText = 256;
    limits.maxPartNodes = 256;
    StandIn::XlsxWorkbook book;
    std::string error;
    if (!book.Load(bytes, error, limits)) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    for (size_t i = 0; i < book.SheetCount(); ++i) {
        StandIn::XlsxSheet* sheet = book.SheetAt(i);
        int32_t rows = 0, columns = 0;
        sheet->Size(rows, columns);
        if (rows > StandIn::XlsxSheet::kMaxIndex + 1 || columns > StandIn::XlsxSheet::kMaxIndex + 1) std::abort();
        size_t cellCount = 0;
        for (const auto& [row, cells] : sheet->Rows())
            for (const auto& [column, cell] : cells) {
                (void)book.Styles().FillColor(cell.style);
                ++cellCount;
            }
        if (cellCount > limits.maxCells) std::abort();
        if (sheet->writable) {
            sheet->At(0, 0).SetText("changed");
            sheet->At(0, 0).style = book.Styles().WithFill(sheet->At(0, 0).style, 0x92D050);
            sheet->changed = true;
        }
    }
    (void)book.AddSheet("Added");
    std::string saved;
    if (!book.Save(saved, error)) return 0;
    StandIn::XlsxWorkbook again;
    if (!again.Load(saved, error)) {  // what the stand-in writes, it reads
        std::fprintf(stderr, "the saved workbook does not read again: %s\n", error.c_str());
        std::abort();
    }
    return 0;
}
