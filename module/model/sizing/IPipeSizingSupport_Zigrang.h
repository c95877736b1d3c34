#pragma once
#include "model/sizing/FrictionFormulaMethods.h"

namespace RerureVidez::Math {

using IPipeSizingSupport_Zigrang = FrictionFormulaMethod<kZigrang>;

}  // namespace RerureVidez::Math
