#pragma once
// The parameters an Object Info pane shows: those of a placed object, or the
// defaults of the type's record format when the pane shows the type's
// defaults; an empty list for any other handle.
#include "rvfc/RVFieldListObj.h"

namespace Norvaskel {

class PaneParameters : public RVFC::RVObjects::RVFieldListObj {
public:
    explicit PaneParameters(RVHandle object);
};

}  // namespace Norvaskel
