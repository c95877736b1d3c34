#pragma once
#include "entry/interfaces/INRSK_Disciplines.h"

namespace RerureVidez::Extension {

// Identity of the piping discipline for other modules.
using INRSK_Piping_Base = DisciplineIdentity<INRSK_Piping, RVGUID::Parse("{70D46602-2BBF-4F6E-BBD0-5E03278D6440}")>;

}  // namespace RerureVidez::Extension
