#pragma once
// Thumbnail pop-ups of a dialog that show a resource list: the user's pick
// becomes the list's current resource.
#include "IResourceContent.h"

class SDKResourcePopups {
public:
    // Shows the list's resources in the thumbnail pop-up; false for an item
    // that is no thumbnail pop-up or a list the host did not make.
    virtual bool SetResourcePopupList(int32_t dialog, int32_t item, IResourceContent* content) = 0;
    // Shows the resource of that name as chosen; none when no resource has it.
    virtual bool SetResourcePopupSelection(int32_t dialog, int32_t item, const TXString& name) = 0;

protected:
    ~SDKResourcePopups() = default;
};
