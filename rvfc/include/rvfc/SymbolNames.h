#pragma once
#include "TXString.h"

namespace RVFC {

// True when the document's object of that name is a symbol definition.
bool IsSymbolDefinitionName(const TXString& name);

}  // namespace RVFC
