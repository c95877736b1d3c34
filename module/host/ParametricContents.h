#pragma once
// What a parametric object holds: deleting what it drew, and sweeping a
// profile along a path into a group of bodies.
#include "HostSDK.h"

namespace Norvaskel {

// Deletes the objects inside a parametric object, except host types 0 and
// 90, the container of its path object (unless `alsoPathContainer`) and its
// first attached object (unless `alsoFirstAux`). Anything else: nothing.
void DeleteParametricContents(RVHandle object, bool alsoPathContainer, bool alsoFirstAux);

// The profile swept along the path, its bodies gathered in order into a new
// group inside `container`; null when the path or the profile is missing or
// no curve can be made of the path. A path that is not a curve is swept as a
// temporary curve, deleted afterwards; the caller keeps the path and the
// profile it passed.
[[nodiscard]] RVHandle GroupHostOperationResult(RVHandle container, RVHandle path, RVHandle profile);

}  // namespace Norvaskel
