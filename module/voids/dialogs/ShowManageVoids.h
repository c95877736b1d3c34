#pragma once
// The first item of the provision-for-voids command: the manage-voids dialog,
// run on the command's stack.
#include <cstdint>

namespace Norvaskel {

// Runs the dialog once; its answer (1 OK, 2 Cancel, 0 no dialog).
int32_t ShowManageVoids();

}  // namespace Norvaskel
