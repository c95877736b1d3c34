#pragma once
// The highest id or index a catalogue format ever handed out, kept in the
// format's attached data 'NKIX', so a removed entry's number is never handed
// out again while objects may still refer to it.
//
// The mark is item 1, index 0 of the chunk. "Piping_Fluids" and
// "Piping_FluidsData" give a new fluid or row the index after the last
// field's, and the lining formats a new lining the id after the highest; the
// mark keeps the number of a removed last fluid, row or lining from coming
// back.
#include <cstdint>

#include "rvfc/RVRecordFormatObj.h"

namespace Norvaskel {

// 0 when the format has handed out nothing.
int32_t ReadIssuedIdMark(const RVFC::RVObjects::RVRecordFormatObj& format);
// Raises the mark to `id`; a lower id leaves it as it is.
void RaiseIssuedIdMark(const RVFC::RVObjects::RVRecordFormatObj& format, int32_t id);

}  // namespace Norvaskel
