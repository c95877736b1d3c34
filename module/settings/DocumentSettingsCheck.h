#pragma once
// Every document ends up with the three discipline settings formats, complete
// with the fields of this version: the document handling runs this check on
// documents that lack one of them. The unit profile that chooses the
// defaults is asked of the user once and kept in the saved settings.
#include <cstdint>

namespace Norvaskel {

// Asks whether new settings take imperial or metric defaults: 1 imperial
// (the first button), 0 metric (any other answer).
int32_t AskUnitProfile();

// Makes sure a unit profile is saved (asking for it when none is), then
// completes the ducting, piping and electrical formats with it, in that order.
void VerifyDocumentSettings();

}  // namespace Norvaskel
