#pragma once
#include "model/sizing/FrictionFormulaMethods.h"

namespace RerureVidez::Math {

using IDuctSizingSupport_AltshulTsal = FrictionFormulaMethod<kAltshulTsal>;

}  // namespace RerureVidez::Math
