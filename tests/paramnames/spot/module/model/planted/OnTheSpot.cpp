// A model file that names parameters on the spot instead of by the
// descriptors of their kind's header.
#include "rvfc/RVParametricObj.h"

namespace {
constexpr RVFC::RVParam<double> kWidth{"Widht"};
using Length = RVFC::RVParam<double>;
}  // namespace

double PlantedWidth(const RVFC::RVObjects::RVParametricObj& object) {
    return object.Get(RVFC::RVParam<double>{"Widht"}) + object.Get(kWidth) + object.Get(Length{"Height"});
}
