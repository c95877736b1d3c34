// The stand-in's document file opened from any bytes: a file either opens or
// gives an error and leaves the open document alone; a document that opens
// is written and read back to the same document.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "DocumentFile.h"
#include "FuzzHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHost& host = FuzzHost::Get();
    StandIn::Engine& engine = host.engine();
    const InputFile input(host.user(), "Document/fuzz.rvd", data, size);
    std::string error;
    if (engine.OpenDocument(input.path(), error)) {
        const nlohmann::ordered_json written = StandIn::DocumentFile::ToJson(engine.GetDocument());
        std::string again;
        const auto reopened = StandIn::DocumentFile::FromJson(written, again);
        if (!reopened || StandIn::DocumentFile::ToJson(*reopened) != written) std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    engine.NewDocument();
    host.Settle();
    return 0;
}
