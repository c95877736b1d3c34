#pragma once
// Localized names of void statuses and disciplines, and the timestamps of
// void comments.
//
// Comment timestamps are seconds taken from the clock itself, shown in local
// time.
#include <cstdint>

#include "TXString.h"

namespace Norvaskel {

// Empty for a code without a name.
TXString GetVoidStatusName(int32_t status);
TXString GetVoidDisciplineName(int32_t discipline);

// Seconds since 1970-01-01.
int32_t GetCurrentTimestamp();
// The timestamp in local time through strftime ("%Y-%m-%d", "%F %R").
TXString FormatTimestamp(int32_t timestamp, const TXString& format);

}  // namespace Norvaskel
