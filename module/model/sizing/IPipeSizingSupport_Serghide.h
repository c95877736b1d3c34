#pragma once
#include "model/sizing/FrictionFormulaMethods.h"

namespace RerureVidez::Math {

using IPipeSizingSupport_Serghide = FrictionFormulaMethod<kSerghide>;

}  // namespace RerureVidez::Math
