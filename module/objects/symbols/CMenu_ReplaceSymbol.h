#pragma once
// Menu command "ReplaceSymbol": replaces the selected symbol instances by
// instances of another symbol through CReplaceSymbolDialog.
#include <cstdint>

#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

// Without a selection it warns and opens nothing.
void ReplaceSelectedSymbols(int32_t item);
using CMenu_ReplaceSymbol =
    MenuCommand<RVGUID::Parse("{B0D1E753-FE28-452D-8997-64B259D4C83C}"), "ReplaceSymbol", 1, ReplaceSelectedSymbols>;

}  // namespace Norvaskel
