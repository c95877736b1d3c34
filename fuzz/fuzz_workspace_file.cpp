// A workspace file read from any bytes, as the host reads the user's
// workspaces by name: it is either read or refused with a reason, and a
// workspace that is read writes out to a file that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzHost.h"
#include "WorkspaceTree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHost& host = FuzzHost::Get();
    StandIn::Engine& engine = host.engine();
    const InputFile input(host.user(), "Workspaces/Fuzz.rvw", data, size);
    std::string error;
    const auto tree = engine.WorkspaceFiles().Read("Fuzz.rvw", error);
    if (!tree) {
        if (error.empty()) std::abort();
        return 0;
    }
    const nlohmann::ordered_json written = tree->ToJson();
    if (!engine.WorkspaceFiles().Write(*tree, "Fuzz.rvw", error)) std::abort();
    const auto again = engine.WorkspaceFiles().Read("Fuzz.rvw", error);
    if (!again || again->ToJson() != written) std::abort();
    return 0;
}
