#pragma once
// Menu command "ConvertToSymbolObject": each selected, editable symbol
// instance of the active layer becomes a symbol object that shows the same
// symbol at the same place, turn, scale and class, carrying copies of the
// instance's records; the instance goes. One undo step; an alert tells how
// many were converted.
#include <cstdint>

#include "TXString.h"
#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

// The whole command; answers how many instances became symbol objects.
int32_t ConvertSymbolsToSymbolObjects();

// The pattern with its first "%d" (also written "%u", "%i", "%ld", "%lu",
// "%lld" or "%llu") replaced by the count and "%%" by "%". Any other "%"
// stands as written: the pattern comes from a string table and is never
// handed to a formatter.
TXString FormatWithCount(const TXString& pattern, uint64_t count);

using CMenu_ConvertToSymbolObject = MenuCommand<RVGUID::Parse("{9CEAF2B0-5BDC-49EC-9860-27BC7DA6AFCD}"),
                                                "ConvertToSymbolObject", 1, ForAnyItem<ConvertSymbolsToSymbolObjects>>;

}  // namespace Norvaskel
