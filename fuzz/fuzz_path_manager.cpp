// The path manager's file "Norvaskel/PathManager.xml", read from any bytes
// into a manager of a fresh document: every node it keeps has a name-sorted
// place, a mode the dialog can show, and is off until the document says so.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "FuzzHost.h"
#include "workspace/paths/cPathManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHost& host = FuzzHost::Get();
    host.engine().NewDocument();
    const InputFile input(host.user(), "Norvaskel/PathManager.xml", data, size);
    {
        const Norvaskel::cPathManager manager;
        const auto& nodes = manager.Nodes;
        // The built-in table is always there: the file can replace rows, never remove them.
        if (nodes.size() < Norvaskel::cPathManager::AddBuiltInNodes().size()) std::abort();
        if (!std::is_sorted(nodes.begin(), nodes.end(), Norvaskel::NodeNameLess)) std::abort();
        for (const Norvaskel::PathManagerNode& node : nodes)
            if (node.Enabled || !Norvaskel::IsKnownPathMode(node.Mode)) std::abort();
        if (!manager.PlanApply().writes.empty()) std::abort();
    }
    host.Settle();
    return 0;
}
