/*
 * Creates, deletes and lists worksheet objects through the host SDK, recording each creation or
 * deletion in an UndoScope made on the spot. CreateReportWorksheet sizes the worksheet from the
 * spec, then writes the criteria into row 2, column 0, and each spec column's title and formula
 * into rows 1 and 2 of the next worksheet column.
 */
#include "organisation/worksheets/ReportWorksheets.h"

#include <limits>

#include "core/host/UndoScope.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKRecords.h"

namespace Norvaskel {
namespace {

// The same cell is given as both corners of the range, so exactly one cell is written.
void WriteCell(RVHandle worksheet, int32_t row, int32_t column, const TXString& text) {
    gSDK->SetWorksheetCellsFormula(worksheet, {row, column, row, column}, text);
}

}  // namespace

RVHandle CreateReportWorksheet(const ReportWorksheetSpec& spec) {
    // The host counts columns in 16 bits.
    if (spec.columns.size() > size_t(std::numeric_limits<int16_t>::max())) return nullptr;
    const auto columns = static_cast<int32_t>(spec.columns.size());
    const RVHandle worksheet = gSDK->CreateWorksheet(spec.name, spec.rows, columns);
    if (!worksheet) return nullptr;
    // Recorded only after the host returned a worksheet, so a failed creation leaves the undo step
    // untouched.
    UndoScope().RecordNewObject(worksheet);
    WriteCell(worksheet, 2, 0, spec.criteria);
    // Spec column c - 1 fills worksheet column c, because column 0 holds the criteria: the first
    // spec column lands in column 1.
    for (int32_t c = 1; c <= columns; ++c) {
        const ReportWorksheetColumn& column = spec.columns[size_t(c - 1)];
        WriteCell(worksheet, 1, c, column.title);
        WriteCell(worksheet, 2, c, column.formula);
    }
    return worksheet;
}

bool DeleteWorksheetByName(const TXString& name) {
    const RVHandle found = gSDK->FindObjectByName(name);
    if (!found || gSDK->GetObjectTypeCode(found) != RVObjectType::kWorksheet) return false;
    UndoScope().RecordBeforeDelete(found);
    // RecordBeforeDelete comes before DeleteObject, and the delete's own result is returned.
    return gSDK->DeleteObject(found, 1);
}

std::vector<RVHandle> ListWorksheets(std::vector<TXString>& names) {
    names.clear();
    std::vector<RVHandle> worksheets;
    const RVHandle root = gSDK->GetDocumentRoot();
    const RVHandle resources = root ? gSDK->GetDocumentList(root, RVDocumentList::kResources) : nullptr;
    if (!resources) return worksheets;
    // Handles and names are pushed together, so index i of the result and of names always refer to
    // the same worksheet.
    for (RVHandle object = gSDK->GetFirstMemberObject(resources); object; object = gSDK->GetNextObject(object)) {
        if (gSDK->GetObjectTypeCode(object) != RVObjectType::kWorksheet) continue;
        worksheets.push_back(object);
        names.push_back(gSDK->GetObjectName(object));
    }
    return worksheets;
}

}  // namespace Norvaskel
