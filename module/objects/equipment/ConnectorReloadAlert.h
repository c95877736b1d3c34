#pragma once
// The question a reload of an object's connectors puts to the user; the
// module hands it to the model while the host is connected.

namespace Norvaskel {

// True when the user answers yes to replacing the object's connectors by its
// symbol's.
[[nodiscard]] bool AskToReloadConnectors();

}  // namespace Norvaskel
