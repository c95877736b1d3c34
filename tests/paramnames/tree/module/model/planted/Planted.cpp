// A converted folder that names a parameter by text.
#include "rvfc/RVParametricObj.h"

double PlantedWidth(const RVFC::RVObjects::RVParametricObj& object) { return object.GetParamReal("Width"); }
