// The radiator catalogue's power tables, read from any bytes: the input is
// the table of the catalogue's one product, and its first line also stands
// for a sub-model name taken from a document, whose table may be read only
// when the scan found it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzHost.h"
#include "model/radiators/RadiatorCatalogue.h"

using namespace Norvaskel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHost& host = FuzzHost::Get();
    const InputFile input(host.resources(), "Norvaskel/Radiator - Products/Panel/BrandA/Type22/600.csv", data, size);
    const std::vector<RadiatorProductEntry> catalogue = ScanRadiatorCatalogue();
    RadiatorPowerTable table;
    (void)ReadRadiatorPowerTable(catalogue, "Panel", "BrandA", "Type22", "600", table);
    for (const RadiatorPowerTable::Row& row : table.rows)
        if (row.powers.size() != table.heights.size()) std::abort();

    const std::string text(reinterpret_cast<const char*>(data), size);
    const TXString name(text.substr(0, text.find('\n')));
    if (ReadRadiatorPowerTable(catalogue, "Panel", "BrandA", "Type22", name, table) &&
        !FindRadiatorProduct(catalogue, "Panel", "BrandA", "Type22", name))
        std::abort();
    TXString subModel;
    (void)RadiatorSubModelOfFile(name, subModel);
    (void)IsRadiatorCatalogueName(name);
    host.Settle();
    return 0;
}
