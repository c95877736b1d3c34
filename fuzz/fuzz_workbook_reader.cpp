// Workbook files, read from any bytes by the stand-in's workbook reader. An
// input whose first byte is not 'P' (no zip) is taken as the XML of one
// sheet, or with a first byte 's' as the shared strings, and packed into an
// otherwise valid workbook, so the fuzzer reaches the XML readers too. A
// workbook that opens is read cell by cell, changed, saved, and must open
// again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "workbook/XlsxWorkbook.h"

namespace {

std::string Pack(std::string_view sheet, std::string_view strings) {
    std::vector<StandIn::ZipEntry> parts = {
        {"[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {"_rels/.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"x/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml",
         "<workbook xmlns:r=\"r\"><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"x/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", std::string(sheet)},
        {"xl/sharedStrings.xml", std::string(strings)}};
    std::string bytes, error;
    if (!StandIn::WriteZipArchive(parts, bytes, error)) std::abort();
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string bytes;
    if (!input.empty() && input.front() == 'P')
        bytes = std::string(input);
    else if (!input.empty() && input.front() == 's')
        bytes = Pack(
            "<worksheet><sheetData><row><c t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c></row></sheetData>"
            "</worksheet>",
            input.substr(1));
    else
        bytes = Pack(input, "<sst><si><t>a</t></si></sst>");

    StandIn::XlsxWorkbook book;
    std::string error;
    if (!book.Load(bytes, error)) return 0;
    for (size_t i = 0; i < book.SheetCount(); ++i) {
        StandIn::XlsxSheet* sheet = book.SheetAt(i);
        int32_t rows = 0, columns = 0;
        sheet->Size(rows, columns);
        if (rows > StandIn::XlsxSheet::kMaxIndex + 1 || columns > StandIn::XlsxSheet::kMaxIndex + 1) std::abort();
        for (const auto& [row, cells] : sheet->Rows())
            for (const auto& [column, cell] : cells) (void)book.Styles().FillColor(cell.style);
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
    if (!again.Load(saved, error)) std::abort();  // what the stand-in writes, it reads
    return 0;
}
