#include "Engine.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

RVHandle WorksheetsService::CreateWorksheet(const TXString& name, int32_t rows, int32_t columns) {
    Document& doc = m_engine.GetDocument();
    if (name.IsEmpty() || doc.FindByName(name) || !WorksheetData::IsSize(rows, columns)) return nullptr;
    const ObjectId id = doc.Create(RVObjectType::kWorksheet, doc.ResourceList(), name);
    WorksheetData* sheet = doc.Edit(id)->As<WorksheetData>();
    sheet->rows = rows;
    sheet->columns = columns;
    sheet->cells.assign(size_t(rows) * size_t(columns), TXString());
    return m_engine.Handle(id);
}

bool WorksheetsService::SetWorksheetCellsFormula(RVHandle worksheet, const RVCellRange& range,
                                                 const TXString& formula) {
    ObjectData* data = m_engine.GetDocument().Edit(m_engine.Resolve(worksheet));
    WorksheetData* sheet = data ? data->As<WorksheetData>() : nullptr;
    if (!sheet || range.topRow < 0 || range.leftColumn < 0 || range.topRow > range.bottomRow ||
        range.leftColumn > range.rightColumn || range.bottomRow >= sheet->rows || range.rightColumn >= sheet->columns)
        return false;
    for (int32_t row = range.topRow; row <= range.bottomRow; ++row)
        for (int32_t column = range.leftColumn; column <= range.rightColumn; ++column)
            sheet->cells[size_t(row) * size_t(sheet->columns) + size_t(column)] = formula;
    return true;
}

bool WorksheetsService::GetWorksheetCellFormula(RVHandle worksheet, int32_t row, int32_t column, TXString& formula) {
    const ObjectData* data = m_engine.GetDocument().Get(m_engine.Resolve(worksheet));
    const WorksheetData* sheet = data ? data->As<WorksheetData>() : nullptr;
    if (!sheet || row < 0 || column < 0 || row >= sheet->rows || column >= sheet->columns) return false;
    formula = sheet->cells[size_t(row) * size_t(sheet->columns) + size_t(column)];
    return true;
}

}  // namespace StandIn
