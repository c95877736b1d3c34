#pragma once
#include "model/sizing/INRSK_MEP_Dimensioning.h"

namespace RerureVidez::Extension {

using INRSK_Dimensioning_Friction = DimensioningCriterion<kFrictionRule>;

}  // namespace RerureVidez::Extension
