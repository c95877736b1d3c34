#pragma once
// The electrical definitions shared by every document: five ";" tables in the
// resource folder's "/Electrical" sub-folder, read whenever they are needed
// and rewritten when the user changes them. Rows refer to each other by
// `Index`, never by position. Values are in the units the electrical
// settings show them in (amperes, volt-amperes, volts, percent).
#include <cstdint>
#include <vector>

#include "TXString.h"
#include "core/host/FilesBackup.h"

namespace Norvaskel {

// "Circuit breakers.csv"
struct CircuitBreakerSize {
    int32_t Index = -1;
    double Value = 0.0;  // A

    bool IsValid() const { return Index != -1 && Value > 0; }
};

// "Demand factors.csv"
struct DemandFactor {
    int32_t Index = -1;
    TXString Name;
    double Factor = 100.0;        // percent of a load that counts
    double AdditionalLoad = 0.0;  // VA

    bool IsValid() const { return Index != -1 && !Name.IsEmpty(); }
};

// Load types of a classification.
namespace LoadType {
constexpr int32_t kPower = 0;
constexpr int32_t kLighting = 1;
constexpr int32_t kOther = 2;
}  // namespace LoadType

// "Load classifications.csv"
struct LoadClassification {
    int32_t Index = -1;  // electrical devices refer to it
    int32_t LoadType = LoadType::kOther;
    TXString Name;
    int32_t DemandFactorIndex = -1;

    bool IsValid() const { return Index != -1 && !Name.IsEmpty(); }
    // The first demand factor of the list with the classification's demand
    // factor index; a default one (100 percent) when none.
    DemandFactor GetDemandFactor(const std::vector<DemandFactor>& demandFactors) const;
};

// "Voltage definitions.csv"
struct VoltageDefinition {
    int32_t Index = -1;  // distribution systems and electrical systems refer to it
    TXString Name;
    double Value = 0.0;  // nominal, V
    double Min = 0.0;
    double Max = 0.0;

    bool IsValid() const { return Index != -1 && !Name.IsEmpty(); }
};

// "Distribution systems.csv"
struct DistributionSystem {
    int32_t Index = -1;
    TXString Name;
    int32_t Phase = 0;               // 0 single-phase, 1 three-phase
    int32_t PhaseConfiguration = 2;  // 0 wye, 1 delta, other: none
    int32_t LToL = -1;               // voltage definition of the line-to-line voltage
    int32_t LToG = -1;               // voltage definition of the line-to-ground voltage
    int64_t NumWires = 2;

    bool IsValid() const { return Index != -1 && !Name.IsEmpty(); }
};

// The valid rows of a table in file order; empty when it cannot be read.
[[nodiscard]] std::vector<CircuitBreakerSize> LoadCircuitBreakerSizes();
[[nodiscard]] std::vector<DemandFactor> LoadDemandFactors();
[[nodiscard]] std::vector<LoadClassification> LoadLoadClassifications();
[[nodiscard]] std::vector<VoltageDefinition> LoadVoltageDefinitions();
[[nodiscard]] std::vector<DistributionSystem> LoadDistributionSystems();

// The five tables, to ask which index each has handed out.
enum class ElectricalTable {
    kCircuitBreakers,
    kDemandFactors,
    kLoadClassifications,
    kVoltageDefinitions,
    kDistributionSystems
};
// The highest index the table ever handed out (its row files, or its mark in
// "Issued indexes.csv" when higher, see settings/TableIndexMarks.h); a new
// row takes one above it, so a removed row's index never names another row.
[[nodiscard]] int32_t GetIssuedIndex(ElectricalTable table);

// Replace a table's file with a header line and one line per row, first
// raising the table's issued mark to its highest index. The three that take
// the list by reference give every row without an index a fresh one, above
// every index the table ever handed out, in the caller's list once the file
// is written. False, with the file and the caller's list as they were, when
// it could not be written or a name holds ";" or a line break.
[[nodiscard]] bool SaveCircuitBreakerSizes(const std::vector<CircuitBreakerSize>& rows);
// Keeps the files the saves below write (the tables and their marks).
[[nodiscard]] bool KeepElectricalTableFiles(FilesBackup& backup);
[[nodiscard]] bool SaveDemandFactors(const std::vector<DemandFactor>& rows);
[[nodiscard]] bool SaveLoadClassifications(std::vector<LoadClassification>& rows);
[[nodiscard]] bool SaveVoltageDefinitions(std::vector<VoltageDefinition>& rows);
[[nodiscard]] bool SaveDistributionSystems(std::vector<DistributionSystem>& rows);

// The first row with the index, else a default row. The first two read their
// table when the given list is empty.
DemandFactor FindDemandFactor(int32_t index, std::vector<DemandFactor> rows);
LoadClassification FindLoadClassification(int32_t index, std::vector<LoadClassification> rows);
VoltageDefinition FindVoltageDefinition(int32_t index, const std::vector<VoltageDefinition>& rows);

// Appends the voltage definitions that some distribution system uses as its
// line-to-ground or line-to-line voltage (a definition may land in both),
// then sorts each list by value.
void GetDistributionVoltages(std::vector<VoltageDefinition>& lineToGround, std::vector<VoltageDefinition>& lineToLine);

}  // namespace Norvaskel
