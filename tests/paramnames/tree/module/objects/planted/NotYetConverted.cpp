// A folder not yet converted: its text names pass until it is.
#include "rvfc/RVParametricObj.h"

double LegacyWidth(const RVFC::RVObjects::RVParametricObj& object) { return object.GetParamReal("Width"); }
