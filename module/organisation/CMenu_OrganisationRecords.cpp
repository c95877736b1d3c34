#include "organisation/CMenu_OrganisationRecords.h"

#include "organisation/COrganisationRecords_Dialog.h"

namespace Norvaskel {

// The dialog hands its rules to the module itself; its result tells nothing more.
void CMenu_OrganisationRecords_EventSink::OnExecute(int32_t) {
    RVFC::RVUI::COrganisationRecords_Dialog dialog;
    dialog.RunDialog({});
}

}  // namespace Norvaskel
