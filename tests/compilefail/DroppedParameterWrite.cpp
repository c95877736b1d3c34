// Built only by the test ParameterWriteResultMustBeRead, which expects it to
// fail at the write whose result is dropped: a write that may fail is
// checked, or said not to matter with RVFC::IgnoreWriteFailure.
#include "core/records/SharedParams.h"
#include "rvfc/RVParametricObj.h"

void LockWidth(RVFC::RVObjects::RVParametricObj& object) { object.Set(Norvaskel::SharedParam::kLockWidth, true); }
