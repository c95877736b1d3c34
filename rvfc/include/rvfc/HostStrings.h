#pragma once
// Texts of the host's own string files ("Rerurevidez/Strings/..."), by file
// path and entry key.
#include "TXString.h"

namespace RVFC {

// The empty text when the file or the entry is missing.
TXString LoadHostString(const TXString& path, const TXString& key);

}  // namespace RVFC
