#pragma once
// Interface of the void types that the provision for voids finds in the
// void-types group.
#include "RVCOM.h"

namespace RerureVidez::Extension {

class INRSK_VoidTypeDefinition : public IRVSingletonUnknown {};

}  // namespace RerureVidez::Extension
