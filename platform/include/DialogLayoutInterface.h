#pragma once
// Dialog layout files among the modules' resources (for example
// "Norvaskel/DialogLayout/OrganisationRecords_Dialog.vs"): the host reads the
// items a file lays out, with the ids the module's code relies on, and creates
// them in a dialog the module made, as if the module had made them one by
// one. The dialog then runs like any other (SDKDialogs).
#include <cstdint>

#include "RVCOM.h"
#include "TXString.h"

class DialogLayoutInterface : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{8BD5D440-69E8-4A52-B593-89FC6B5E8784}");

    // Results of CreateItemsFromLayout.
    static constexpr int32_t kMade = 0;
    static constexpr int32_t kNoDialog = 1;    // no such dialog, or it runs already
    static constexpr int32_t kNoFile = 2;      // no such file, or the path leaves the resources
    static constexpr int32_t kUnreadable = 3;  // the file cannot be read whole
    static constexpr int32_t kNoItem = 4;      // the host could not make an item (an id the dialog has)

    // Creates in the dialog the items of the layout file at `path`, relative
    // to the folder holding the modules' resource folders. The file is read
    // and checked against the dialog's items whole before any item is made;
    // anything but kMade leaves the dialog as it was.
    virtual int32_t CreateItemsFromLayout(int32_t dialog, const TXString& path) = 0;
};
