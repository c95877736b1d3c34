#pragma once
#include "model/sizing/FrictionFormulaMethods.h"

namespace RerureVidez::Math {

using IPipeSizingSupport_Haaland = FrictionFormulaMethod<kHaaland>;

}  // namespace RerureVidez::Math
