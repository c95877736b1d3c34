#pragma once
// The unit profile the user chose once (1 = imperial defaults), kept in the
// host's saved settings under "Norvaskel" / "DefaultProfile" as a decimal
// number. It chooses the defaults of new discipline settings.
#include <cstdint>

namespace Norvaskel {

// False, `profile` untouched, while the user has not chosen one.
bool ReadDefaultProfile(int32_t& profile);
void WriteDefaultProfile(int32_t profile);

}  // namespace Norvaskel
