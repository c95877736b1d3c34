#pragma once
// The highest id or index a catalogue format ever handed out, kept in the
// format's attached data 'NKIX', so a removed entry's number is never handed
// out again while objects may still refer to it.
#include <cstdint>

#include "rvfc/RVRecordFormatObj.h"

namespace Norvaskel {

// 0 when the format has handed out nothing.
int32_t ReadIssuedIdMark(const RVFC::RVObjects::RVRecordFormatObj& format);
// Raises the mark to `id`; a lower id leaves it as it is.
void RaiseIssuedIdMark(const RVFC::RVObjects::RVRecordFormatObj& format, int32_t id);

}  // namespace Norvaskel
