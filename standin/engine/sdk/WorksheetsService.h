/*
 * Declares the host's worksheet calls over the open document's worksheet objects. They work
 * through the CurrentDocument, the module's UpdateSupports for the units a field is shown in, and
 * ObjectTypes for the choices of a parametric pop-up. Cells are addressed by row and column,
 * column 0 being a row's criteria, and sub-rows of a database row are counted from 1.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;
class UpdateSupports;
class ObjectTypes;
struct WorksheetData;

class WorksheetsService : public virtual SDKWorksheets {
public:
    WorksheetsService(CurrentDocument& current, UpdateSupports& updates, ObjectTypes& types)
        : m_current(current), m_updates(updates), m_types(types) {}
    RVHandle CreateWorksheet(const TXString& name, int32_t rows, int32_t columns) override;
    bool SetWorksheetCellsFormula(RVHandle worksheet, const RVCellRange& range, const TXString& formula) override;
    bool GetWorksheetCellFormula(RVHandle worksheet, int32_t row, int32_t column, TXString& formula) override;
    bool GetWorksheetSize(RVHandle worksheet, int32_t& rows, int32_t& columns) override;
    bool IsWorksheetDatabaseRow(RVHandle worksheet, int32_t row) override;
    bool IsWorksheetCellNumber(RVHandle worksheet, int32_t row, int32_t column) override;
    bool IsWorksheetCellText(RVHandle worksheet, int32_t row, int32_t column) override;
    bool GetWorksheetCellValue(RVHandle worksheet, int32_t row, int32_t column, double& value) override;
    bool GetWorksheetCellText(RVHandle worksheet, int32_t row, int32_t column, TXString& text) override;
    int32_t GetWorksheetSubrowCount(RVHandle worksheet, int32_t row) override;
    bool IsWorksheetSubrowCellNumber(RVHandle worksheet, int32_t row, int32_t subrow, int32_t column) override;
    bool IsWorksheetSubrowCellText(RVHandle worksheet, int32_t row, int32_t subrow, int32_t column) override;
    bool GetWorksheetSubrowCellValue(RVHandle worksheet, int32_t row, int32_t subrow, int32_t column,
                                     double& value) override;
    bool GetWorksheetSubrowCellText(RVHandle worksheet, int32_t row, int32_t subrow, int32_t column,
                                    TXString& text) override;
    bool GetWorksheetRowSortAndSummary(RVHandle worksheet, int32_t row, RVSortAndSummary& sortAndSummary) override;
    bool SetWorksheetRowSortAndSummary(RVHandle worksheet, int32_t row,
                                       const RVSortAndSummary& sortAndSummary) override;
    bool RecalculateWorksheet(RVHandle worksheet) override;
    bool ShowWorksheet(RVHandle worksheet, bool show) override;

private:
    // Read-only lookup of a handle as a worksheet; null when it is not one.
    const WorksheetData* Sheet(RVHandle worksheet) const;
    // Writable access to a handle that is a worksheet; null otherwise.
    WorksheetData* EditSheet(RVHandle worksheet);

    CurrentDocument& m_current;
    // Converts field values to the units the sheet shows them in.
    UpdateSupports& m_updates;
    // Gives the choices a parametric type declared for its pop-up parameters.
    ObjectTypes& m_types;
};

}  // namespace StandIn
