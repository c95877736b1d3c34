#pragma once
// Runs the modules' menu commands as the user chooses them: the command's
// event sink gets the execution inside one host call, so what it asks the
// host to recalculate is recalculated when the command returns.
//
// Run(universal name, item) finds the command among the registered menus (each
// extension made once and kept), asks it for its event sink and sends
// OnExecute.
#include <cstdint>
#include <unordered_map>

#include "RVGUID.h"
#include "TXString.h"

class IExtensionMenu;

namespace StandIn {

class ParametricHost;
class ComponentRegistry;

class MenuHost {
public:
    MenuHost(ParametricHost& parametrics, ComponentRegistry& components)
        : m_parametrics(parametrics), m_components(components) {}

    // Chooses item `chunk` (1 for the first) of the registered menu command
    // with this universal name; false when there is no such command or it
    // has no event sink.
    bool Run(const TXString& universalName, int32_t chunk = 1);
    // The registered menu command of that universal name, without regard to
    // case; null for none.
    IExtensionMenu* Find(const TXString& universalName);

private:
    ParametricHost& m_parametrics;
    ComponentRegistry& m_components;
    // Extensions are made once and kept for the session, as the host does.
    std::unordered_map<RVGUID, IExtensionMenu*, RVGUIDHash> m_made;
};

}  // namespace StandIn
