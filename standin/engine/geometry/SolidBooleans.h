#pragma once
// Booleans on solid bodies and their exact stored form, with the geometry
// kernel (OpenCASCADE), whose types stay inside SolidBooleans.cpp.
//
// The stored form is the kernel's binary shape format: every coordinate is
// written bit for bit, so a body saved and read again is the same body.
#include <cstdint>
#include <vector>

#include "geometry/Solid.h"

namespace StandIn::Geometry {

// What the two solids both fill. Solids that only touch (a face, an edge or a
// point in common) fill nothing together: the answer is empty then, as it is
// when they lie apart. `failed` is set, and the answer empty, when the kernel
// cannot work the intersection out.
Solid Common(const Solid& a, const Solid& b, bool& failed);

// The solids as one body, overlaps counted once; empty solids are skipped,
// and a single solid passes as it is. Empty when nothing is left or the
// kernel cannot join them.
Solid Fuse(const std::vector<Solid>& solids);

// The solid in the kernel's binary form (empty for an empty solid), and back
// (an empty solid for bytes the kernel cannot read).
std::vector<uint8_t> ToBytes(const Solid& solid);
Solid FromBytes(const std::vector<uint8_t>& bytes);

}  // namespace StandIn::Geometry
