#pragma once
// Texts of the host's own string files ("Rerurevidez/Strings/..."), by file
// path and entry key, and of the module's string tables.
#include "TXString.h"

namespace RVFC {

// The empty text when the file or the entry is missing.
TXString LoadHostString(const TXString& path, const TXString& key);

// Text of the module's string table "<resource folder>/Strings/<table>.rvstrings"
// (".rvstrings" added when the name lacks it); the empty text when the table
// or the entry is missing. What TXString::LoadLocalized answers with while
// the host connection is set up.
TXString LoadModuleString(const TXString& table, const TXString& key);

}  // namespace RVFC
