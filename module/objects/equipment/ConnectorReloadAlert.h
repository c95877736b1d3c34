#pragma once
// The question a reload of an object's connectors puts to the user, which
// the event sinks of equipment and devices hand their wrappers.
#include "model/equipment/EquipmentRedraw.h"

namespace Norvaskel {

class ConnectorReloadAlert final : public ConnectorReloadQuestion {
public:
    // True when the user answers yes to replacing the object's connectors by
    // its symbol's.
    [[nodiscard]] bool AgreesToReload() const override;
};

}  // namespace Norvaskel
