#pragma once
// The module's own record formats, each created the first time it is asked
// for. Each getter returns the format of that name (null when the host gives
// none, or when an object of another kind holds the name).
#include "HostSDK.h"

namespace Norvaskel {

// "Norvaskel": "Version" (integer, -1), the document's data version.
RVHandle GetOrCreateModuleRecord();
// "OrganisationObjects": the organisation browser's last choices.
RVHandle GetOrCreateOrganisationObjectsRecord();
// "SymbolObject_Label" and "SymbolObject_Fields": records of symbol objects.
RVHandle GetOrCreateSymbolObjectLabelRecord();
RVHandle GetOrCreateSymbolObjectFieldsRecord();
// "NK_R_PathManager": the path manager's switches.
RVHandle GetOrCreatePathManagerRecord();

}  // namespace Norvaskel
