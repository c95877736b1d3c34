#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class WorksheetsService : public virtual SDKWorksheets {
public:
    explicit WorksheetsService(Engine& engine) : m_engine(engine) {}
    RVHandle CreateWorksheet(const TXString& name, int32_t rows, int32_t columns) override;
    bool SetWorksheetCellsFormula(RVHandle worksheet, const RVCellRange& range, const TXString& formula) override;
    bool GetWorksheetCellFormula(RVHandle worksheet, int32_t row, int32_t column, TXString& formula) override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
