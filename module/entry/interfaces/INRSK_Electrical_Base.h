#pragma once
#include "entry/interfaces/INRSK_Disciplines.h"

namespace RerureVidez::Extension {

// Identity of the electrical discipline for other modules.
using INRSK_Electrical_Base =
    DisciplineIdentity<INRSK_Electrical, RVGUID::Parse("{C6734719-6618-4CAE-BD58-33E98C317741}")>;

}  // namespace RerureVidez::Extension
