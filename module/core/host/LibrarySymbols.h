#pragma once
// Symbol definitions the module ships in the libraries of its resource
// folder, brought into the document when it first needs them.
#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

// The document's symbol definition of that name; when the document lacks
// it, imported from the libraries of `folder` (below the host's resource
// folders: "Norvaskel/MEP - Symbols/"). Null when neither has it: the
// library is missing or damaged, and the user is told so once a session for
// each library and symbol, not at every object that asks; the caller draws
// without it.
RVHandle EnsureLibrarySymbol(const TXString& folder, const TXString& name);

// Forgets what the user was told, as the module ends.
void ForgetMissingLibrarySymbols();

}  // namespace Norvaskel
