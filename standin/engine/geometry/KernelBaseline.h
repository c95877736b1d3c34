#pragma once
// The geometry kernel's own cost of one routed component, with nothing of
// the stand-in around it: the solid of a straight run and of a quarter bend
// of a hollow round profile, the profile's region made once (its hole as an
// inner boundary) and kept, swept as a prism and as a pipe, each measured by
// the kernel's fast box. Benchmarks compare a regeneration against it.
#include <memory>

namespace StandIn::Geometry {

class KernelBaseline {
public:
    // A ring of the outer diameter and wall, a straight run of `length` and
    // a bend of `radius` about its centre line.
    KernelBaseline(double diameter, double wall, double length, double radius);
    ~KernelBaseline();
    KernelBaseline(const KernelBaseline&) = delete;
    KernelBaseline& operator=(const KernelBaseline&) = delete;

    // Builds both solids and boxes them; the sum of their heights, so that
    // nothing is optimised away.
    double BuildStraightAndBend() const;

private:
    struct Kept;
    std::unique_ptr<Kept> m_kept;
};

}  // namespace StandIn::Geometry
