// An object's data chunk read from any bytes: a chunk that reads must write
// back to the same bytes (values in ascending key order, each key once, so
// one content has one layout); one that does not read leaves nothing behind.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "rvfc/RVDataSerializerSimple.h"

// The foundation classes ask the module for its resource folder; this target
// links them without the module.
const char* GetResourceFolderName() { return "Norvaskel"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    RVFC::Tools::RVDataSerializerSimple stream(nullptr, 0);
    if (!stream.FromBytes(bytes)) {
        if (!stream.IsEmpty()) std::abort();
        return 0;
    }
    if (stream.ToBytes() != bytes) std::abort();
    return 0;
}
