#pragma once
// The circuit object's type ("NK_ElectricalCircuit") as a plain parametric
// format of the parameters the circuit wrapper reads and writes, with the
// defaults these tests expect. Defined before the host asks the module for
// the type, it takes the place of the module's own table.
#include "RecordFormats.h"
#include "sdk/SDKRecords.h"

inline StandIn::ObjectId DefineCircuitType(StandIn::Document& doc) {
    const StandIn::ObjectId format = StandIn::DefineParametricFormat(doc, "NK_ElectricalCircuit", "Circuit");
    StandIn::AddField(doc, format, "SystemID", RVFieldType::kInteger, int32_t(-1));
    StandIn::AddField(doc, format, "RefreshControlpoints", RVFieldType::kBoolean, false);
    StandIn::AddField(doc, format, "AutoAlignTag", RVFieldType::kBoolean, false);
    StandIn::AddField(doc, format, "TagAlignment", RVFieldType::kInteger, int32_t(22));
    StandIn::AddField(doc, format, "Type", RVFieldType::kPopup, TXString("3"));
    return format;
}
