#pragma once
#include "model/sizing/FrictionFormulaMethods.h"

namespace RerureVidez::Math {

using IPipeSizingSupport = FrictionFormulaMethod<kColebrookWhite>;

}  // namespace RerureVidez::Math
