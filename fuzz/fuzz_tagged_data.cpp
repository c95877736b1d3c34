// The tag-label field mappings' stream, decoded from any bytes: a stream that
// decodes must encode back to the same bytes (one layout per content).
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "rvfc/RVTaggedDataStream.h"

// The foundation classes ask the module for its resource folder; this target
// links them without the module.
const char* GetResourceFolderName() { return "Norvaskel"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    RVFC::RVTaggedDataStream stream;
    if (!stream.Decode(bytes)) {
        if (!stream.IsEmpty()) std::abort();
        return 0;
    }
    if (stream.Encode() != bytes) std::abort();
    return 0;
}
