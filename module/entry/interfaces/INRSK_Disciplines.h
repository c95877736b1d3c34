#pragma once
// The disciplines as interfaces other modules can look up; they have no
// operations of their own.
#include "RVCOM.h"

namespace RerureVidez::Extension {

class INRSK_Ducting : public IRVSingletonUnknown {};
class INRSK_Piping : public IRVSingletonUnknown {};
class INRSK_Electrical : public IRVSingletonUnknown {};

}  // namespace RerureVidez::Extension
