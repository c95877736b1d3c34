// The table files of the resource folder, read from any bytes: the first byte
// chooses the table (the five electrical tables, the floor-heating
// correction factors, a floor-heating material table), the rest is the file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzHost.h"
#include "settings/ElectricalTables.h"
#include "settings/FloorHeating.h"

using namespace Norvaskel;

namespace {

struct Table {
    const char* file;  // below the resource folder "Norvaskel/"
    void (*read)();
};

const Table kTables[] = {
    {"Electrical/Circuit breakers.csv", [] { (void)LoadCircuitBreakerSizes(); }},
    {"Electrical/Demand factors.csv", [] { (void)LoadDemandFactors(); }},
    {"Electrical/Load classifications.csv", [] { (void)LoadLoadClassifications(); }},
    {"Electrical/Voltage definitions.csv",
     [] {
         (void)LoadVoltageDefinitions();
         std::vector<VoltageDefinition> lineToGround, lineToLine;
         GetDistributionVoltages(lineToGround, lineToLine);
     }},
    {"Electrical/Distribution systems.csv", [] { (void)LoadDistributionSystems(); }},
    {"Piping/FloorHeating/CorrectionFactors.csv", [] { (void)LoadCorrectionFactors(); }},
    {"Piping/FloorHeating/Materials/Fuzz.csv", [] { (void)LoadFloorHeatingMaterials(); }},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const Table& table = kTables[data[0] % std::size(kTables)];
    FuzzHost& host = FuzzHost::Get();
    const InputFile input(host.resources(), std::string("Norvaskel/") + table.file, data + 1, size - 1);
    table.read();
    host.Settle();
    return 0;
}
