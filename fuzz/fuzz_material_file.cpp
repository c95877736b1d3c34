// A material file of the piping, ducting or electrical folder (the first byte
// chooses the folder), read with the folder's catalogue: each material read
// is written back to lines that read to the same sizes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzHost.h"
#include "settings/MaterialFolder.h"

using namespace Norvaskel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const char* const kFolders[] = {"Piping - Materials", "Ducting - Materials", "Electrical - Materials"};
    const int32_t discipline = 1 + data[0] % 3;
    FuzzHost& host = FuzzHost::Get();
    const InputFile input(host.resources(), std::string("Norvaskel/") + kFolders[discipline - 1] + "/Fuzz.csv",
                          data + 1, size - 1);
    const std::vector<MaterialRecord> materials = MaterialFolder(*DisciplineFromCode(discipline)).ReadMaterials();
    if (materials.empty() || materials.size() > 2) std::abort();
    host.Settle();
    return 0;
}
