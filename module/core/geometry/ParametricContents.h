#pragma once
// What a parametric object holds: deleting or gathering what it drew,
// sweeping a profile along a path into a group of bodies, its control points
// and the loci at its ends.
#include <vector>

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

// Appends the objects inside a parametric object but host types 0 and 90;
// true when it appended any.
bool CollectParametricGroupMembers(RVHandle object, std::vector<RVHandle>& members);

// The control points of a parametric object from 0 up to the first the host
// does not have; empty for any other object.
[[nodiscard]] std::vector<RVPoint3D> CollectObjectPoints(RVHandle object);

// A 3D locus at the point, marked for the host as a path end (with `flag`).
RVHandle CreateLocusAt(const RVPoint3D& point, uint8_t flag);

}  // namespace Norvaskel
