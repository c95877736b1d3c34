#pragma once
// The path repair of the script library: the path of every duct, pipe and
// cable-carrier component that is a 3D polygon becomes a curve through the
// same points, so that the component bends as its curve path does.
#include <cstdint>

namespace Norvaskel {

struct PathRepair {
    int32_t components = 0;  // regenerated, converted or not
    int32_t converted = 0;
    // 3D-polygon paths the host could turn into no curve; each component
    // keeps its polygon.
    int32_t failed = 0;
};

// The repair in one undo step "Fix MEP component paths", ending with an alert
// that tells what it did: the paths fixed, that none needed fixing, or how
// many could not be fixed.
PathRepair FixComponentPaths();

}  // namespace Norvaskel
