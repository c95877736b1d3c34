#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;
struct WorksheetData;

class WorksheetsService : public virtual SDKWorksheets {
public:
    explicit WorksheetsService(Engine& engine) : m_engine(engine) {}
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
    const WorksheetData* Sheet(RVHandle worksheet) const;
    WorksheetData* EditSheet(RVHandle worksheet);

    Engine& m_engine;
};

}  // namespace StandIn
