#pragma once
// Menu command "Organisation - Records": runs the organisation records
// dialog, which edits the rules by which new objects get records.
#include "organisation/COrganisationRecords_Dialog.h"
#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

using CMenu_OrganisationRecords =
    MenuCommand<RVGUID::Parse("{F3D303B0-9785-46B8-982E-5540ABBD1B2B}"), "Organisation - Records", 1,
                RunDialog<RVFC::RVUI::COrganisationRecords_Dialog>>;

}  // namespace Norvaskel
