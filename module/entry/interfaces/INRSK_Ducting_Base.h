#pragma once
#include "entry/interfaces/INRSK_Disciplines.h"

namespace RerureVidez::Extension {

// Identity of the ducting discipline for other modules.
using INRSK_Ducting_Base = DisciplineIdentity<INRSK_Ducting, RVGUID::Parse("{25A624DF-00F8-4B38-BD8C-3168C0E6A6FF}")>;

}  // namespace RerureVidez::Extension
