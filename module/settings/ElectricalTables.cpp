/*
 * Keeps five electrical tables as ";" files in the resource folder's "/Electrical" sub-folder.
 * Each table is described by a Table value: file name, header line, field-count rule, and parse
 * and format functions. Generic Load, Save, SaveIndexed and IssuedIndex work from that
 * description. Every save first raises the table's issued-index mark to the highest index the
 * rows, the mark or the current file hold, so an index once handed out is not given again.
 */
#include "settings/ElectricalTables.h"

#include <algorithm>
#include <initializer_list>
#include <set>

#include "settings/DataTables.h"
#include "settings/TableIndexMarks.h"

namespace Norvaskel {
namespace {

constexpr const char* kFolder = "/Electrical";

// How one table's file reads and writes its rows.
template <class Row>
struct Table {
    // Each file is re-read on every load, with no caching.
    const char* fileName;
    const char* header;
    size_t fields;  // how many a line must have
    bool exact;     // exactly that many, else at least
    // Receives the fields of one line already split; the format function must return them in
    // header order.
    Row (*parse)(const TXStringArray&);
    TXStringArray (*format)(const Row&);
};

TXString Int(int64_t value) { return TXString::FromInteger(value); }

// Exactly two fields per line. Load drops a size of zero or less through IsValid.
const Table<CircuitBreakerSize> kCircuitBreakers{"Circuit breakers.csv",
                                                 "Index;Value",
                                                 2,
                                                 true,
                                                 [](const TXStringArray& f) {
                                                     return CircuitBreakerSize{ReadTableInt(f[0]), ReadTableReal(f[1])};
                                                 },
                                                 [](const CircuitBreakerSize& r) {
                                                     return TXStringArray{Int(r.Index), WriteTableReal(r.Value)};
                                                 }};

const Table<DemandFactor> kDemandFactors{
    "Demand factors.csv",
    "Index;Name;Demand factor;Additional load",
    4,
    true,
    [](const TXStringArray& f) {
        return DemandFactor{ReadTableInt(f[0]), f[1], ReadTableReal(f[2]), ReadTableReal(f[3])};
    },
    [](const DemandFactor& r) {
        return TXStringArray{Int(r.Index), r.Name, WriteTableReal(r.Factor), WriteTableReal(r.AdditionalLoad)};
    }};

// Columns: index, name, demand factor index, load type.
const Table<LoadClassification> kLoadClassifications{
    "Load classifications.csv",
    "Index;Name;Demand factor index;Load type",
    4,
    true,
    [](const TXStringArray& f) {
        // LoadClassification's members run Index, LoadType, Name, DemandFactorIndex. So file
        // column 3 fills LoadType and column 2 fills DemandFactorIndex, while the format function
        // writes them back in file order.
        return LoadClassification{ReadTableInt(f[0]), ReadTableInt(f[3]), f[1], ReadTableInt(f[2])};
    },
    [](const LoadClassification& r) {
        return TXStringArray{Int(r.Index), r.Name, Int(r.DemandFactorIndex), Int(r.LoadType)};
    }};

// Not exact: a line with six fields still loads and the extra column is ignored, but it is lost on
// the next save.
const Table<VoltageDefinition> kVoltageDefinitions{
    "Voltage definitions.csv",
    "Index;Name;Value;Min;Max",
    5,
    false,
    [](const TXStringArray& f) {
        return VoltageDefinition{ReadTableInt(f[0]), f[1], ReadTableReal(f[2]), ReadTableReal(f[3]),
                                 ReadTableReal(f[4])};
    },
    [](const VoltageDefinition& r) {
        return TXStringArray{Int(r.Index), r.Name, WriteTableReal(r.Value), WriteTableReal(r.Min),
                             WriteTableReal(r.Max)};
    }};

// Columns: index, name, phase, configuration, wires, then the two voltages.
const Table<DistributionSystem> kDistributionSystems{
    "Distribution systems.csv",
    "Index;Name;Phase;PhaseConfiguration;NumWires;LToL;LToG",
    7,
    false,
    [](const TXStringArray& f) {
        // The struct order is Index, Name, Phase, PhaseConfiguration, LToL, LToG, NumWires. So
        // columns 5 and 6 fill the voltages and column 4, NumWires, comes last.
        return DistributionSystem{
            ReadTableInt(f[0]), f[1], ReadTableInt(f[2]), ReadTableInt(f[3]), ReadTableInt(f[5]), ReadTableInt(f[6]),
            ReadTableInt(f[4])};
    },
    [](const DistributionSystem& r) {
        return TXStringArray{Int(r.Index),    r.Name,      Int(r.Phase), Int(r.PhaseConfiguration),
                             Int(r.NumWires), Int(r.LToL), Int(r.LToG)};
    }};

template <class Row>
std::vector<Row> Load(const Table<Row>& table) {
    std::vector<Row> rows;
    TXStringArray lines;
    // An unreadable file gives an empty list, the same as a file with only a header.
    if (!ReadResourceTable(kFolder, table.fileName, lines)) return rows;
    // Starts at 1 to skip the header line.
    for (size_t i = 1; i < lines.size(); ++i) {
        const TXStringArray fields = SplitTableLine(lines[i]);
        // A line with the wrong count is skipped silently. For example, a circuit-breaker line
        // with three fields is dropped, while a voltage line with six is kept.
        if (table.exact ? fields.size() != table.fields : fields.size() < table.fields) continue;
        const Row row = table.parse(fields);
        if (row.IsValid()) rows.push_back(row);
    }
    return rows;
}

// The mark, or the highest index the file holds when that is higher (a
// file written before marks were kept, or edited by hand).
template <class Row>
int32_t IssuedIndex(const Table<Row>& table) {
    // Loads the whole file on every call. With a mark of 7 and a file holding index 9, the result
    // is 9.
    return std::max(ReadIssuedIndexMark(kFolder, table.fileName), HighestIndex(Load(table)));
}

template <class Row>
bool Save(const Table<Row>& table, const std::vector<Row>& rows) {
    TXStringArray lines{table.header};
    for (const Row& row : rows) {
        const TXStringArray fields = table.format(row);
        // A text holding the separator or a line break would split the row.
        if (!std::all_of(fields.begin(), fields.end(), IsStorableTableText)) return false;
        lines.push_back(JoinTableFields(fields));
    }
    // The mark first: raised in vain it costs nothing, while a table written
    // without it could hand its highest index out again.
    if (!RaiseIssuedIndexMark(kFolder, table.fileName, std::max(HighestIndex(rows), IssuedIndex(table)))) return false;
    return WriteResourceTable(kFolder, table.fileName, lines);
}

// The rows take their new indices only once the file holds them, so that a
// refused save leaves the caller's list as it was.
template <class Row>
bool SaveIndexed(const Table<Row>& table, std::vector<Row>& rows) {
    // The fresh indices go into a copy, numbered above what the table has issued.
    std::vector<Row> indexed = rows;
    AssignFreshIndices(indexed, IssuedIndex(table));
    if (!Save(table, indexed)) return false;
    rows = std::move(indexed);
    return true;
}

template <class Row>
Row FindByIndex(int32_t index, const std::vector<Row>& rows) {
    // A linear search where the first match wins. With no match it returns a default row with
    // Index -1, which IsValid rejects.
    for (const Row& row : rows)
        if (row.Index == index) return row;
    return {};
}

}  // namespace

// Every enumerator has a case. The trailing 0 only serves a value cast into the enum from outside
// its list.
int32_t GetIssuedIndex(ElectricalTable table) {
    switch (table) {
        case ElectricalTable::kCircuitBreakers:
            return IssuedIndex(kCircuitBreakers);
        case ElectricalTable::kDemandFactors:
            return IssuedIndex(kDemandFactors);
        case ElectricalTable::kLoadClassifications:
            return IssuedIndex(kLoadClassifications);
        case ElectricalTable::kVoltageDefinitions:
            return IssuedIndex(kVoltageDefinitions);
        case ElectricalTable::kDistributionSystems:
            return IssuedIndex(kDistributionSystems);
    }
    return 0;
}

std::vector<CircuitBreakerSize> LoadCircuitBreakerSizes() { return Load(kCircuitBreakers); }
std::vector<DemandFactor> LoadDemandFactors() { return Load(kDemandFactors); }
std::vector<LoadClassification> LoadLoadClassifications() { return Load(kLoadClassifications); }
std::vector<VoltageDefinition> LoadVoltageDefinitions() { return Load(kVoltageDefinitions); }
std::vector<DistributionSystem> LoadDistributionSystems() { return Load(kDistributionSystems); }

// The circuit-breaker and demand-factor saves assign no indices: rows are written with whatever
// Index they carry.
bool SaveCircuitBreakerSizes(const std::vector<CircuitBreakerSize>& rows) { return Save(kCircuitBreakers, rows); }

// Stops at the first file that cannot be kept. The issued-index marks are kept last.
bool KeepElectricalTableFiles(FilesBackup& backup) {
    for (const char* fileName : {kCircuitBreakers.fileName, kDemandFactors.fileName, kLoadClassifications.fileName,
                                 kVoltageDefinitions.fileName, kDistributionSystems.fileName})
        if (!KeepResourceTable(backup, kFolder, fileName)) return false;
    return KeepIssuedIndexMarks(backup, kFolder);
}
bool SaveDemandFactors(const std::vector<DemandFactor>& rows) { return Save(kDemandFactors, rows); }

bool SaveLoadClassifications(std::vector<LoadClassification>& rows) { return SaveIndexed(kLoadClassifications, rows); }
bool SaveVoltageDefinitions(std::vector<VoltageDefinition>& rows) { return SaveIndexed(kVoltageDefinitions, rows); }
bool SaveDistributionSystems(std::vector<DistributionSystem>& rows) { return SaveIndexed(kDistributionSystems, rows); }

// The list is taken by value so an empty one can be replaced by the file's rows. A caller holding
// a truly empty list therefore causes a file read.
DemandFactor FindDemandFactor(int32_t index, std::vector<DemandFactor> rows) {
    if (rows.empty()) rows = LoadDemandFactors();
    return FindByIndex(index, rows);
}

LoadClassification FindLoadClassification(int32_t index, std::vector<LoadClassification> rows) {
    if (rows.empty()) rows = LoadLoadClassifications();
    return FindByIndex(index, rows);
}

// Unlike the two above, an empty list is searched as it is and gives a default row.
VoltageDefinition FindVoltageDefinition(int32_t index, const std::vector<VoltageDefinition>& rows) {
    return FindByIndex(index, rows);
}

// No match gives a default DemandFactor: 100 percent, no additional load, Index -1.
DemandFactor LoadClassification::GetDemandFactor(const std::vector<DemandFactor>& demandFactors) const {
    return FindByIndex(DemandFactorIndex, demandFactors);
}

void GetDistributionVoltages(std::vector<VoltageDefinition>& lineToGround, std::vector<VoltageDefinition>& lineToLine) {
    // The sets remove duplicate voltage indices, so a definition used by several systems is added
    // once per list.
    std::set<int32_t> toGround, toLine;
    for (const DistributionSystem& system : LoadDistributionSystems()) {
        // -1 marks a system without that voltage and is skipped.
        if (system.LToL != -1) toLine.insert(system.LToL);
        if (system.LToG != -1) toGround.insert(system.LToG);
    }
    // Results are appended, so the caller's lists are not cleared first.
    for (const VoltageDefinition& voltage : LoadVoltageDefinitions()) {
        if (toGround.count(voltage.Index)) lineToGround.push_back(voltage);
        if (toLine.count(voltage.Index)) lineToLine.push_back(voltage);
    }
    const auto byValue = [](const VoltageDefinition& a, const VoltageDefinition& b) { return a.Value < b.Value; };
    // A stable sort keeps file order among definitions with equal values.
    std::stable_sort(lineToGround.begin(), lineToGround.end(), byValue);
    std::stable_sort(lineToLine.begin(), lineToLine.end(), byValue);
}

}  // namespace Norvaskel
