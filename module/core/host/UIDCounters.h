#pragma once
// Document-wide counters that hand out unique identifiers ("MEP_UID" numbers
// MEP objects, "VoidCounter" voids). A counter is a record format whose first
// field's default holds the last identifier handed out; identifiers are
// never reused. Neither the counter nor its count belongs to an undo step:
// undoing the step that numbered an object leaves the count where it was.
#include "rvfc/RVParametricObj.h"

namespace Norvaskel {

// The counter format of that name, created outside every undo step with its
// field "UIDCounter" (integer, 0) when no object has the name. Null for an empty name, and for a
// name held by an object that is not a record format.
RVHandle GetOrCreateUIDCounterFormat(const TXString& name);

// The next identifier of the counter (1 for a new counter); -1 without a
// counter format or when its first field cannot hold the count.
int32_t NextUID(const TXString& counterName);

// Numbers the object's integer parameter from the counter when it holds -1;
// the parameter's value after the call, -1 for no object, no parameter or a
// write that fails.
int32_t AssignUIDIfUnset(RVFC::RVObjects::RVParametricObj object, const TXString& counterName,
                         const RVFC::RVParam<int32_t>& param);

}  // namespace Norvaskel
