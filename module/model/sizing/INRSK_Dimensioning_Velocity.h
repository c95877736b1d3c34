#pragma once
#include "model/sizing/INRSK_MEP_Dimensioning.h"

namespace RerureVidez::Extension {

using INRSK_Dimensioning_Velocity = DimensioningCriterion<kVelocityRule>;

}  // namespace RerureVidez::Extension
