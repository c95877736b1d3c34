#pragma once
// The common base of the module's MEP Object Info panes (equipment, circuit,
// electrical device): what they share of the host's pane protocol.
//
// A button that changes "every object the edit is for" walks from the shown
// object over the selection the way the host's event says: on to the next
// selected object when the event walks forward, back when it walks backward.
// An event that sets neither flag is for the shown object alone, and the
// defaults of a type (a record format shown) are one object: so every walk
// ends.
#include <functional>

#include "ui/widgets/ShapePane.h"

namespace Norvaskel {

class IProviderShapePane_MEP : public ShapePane {
protected:
    // Calls `visit` for the shown object, then for each selected object the
    // event walks to, in walking order.
    static void ForEachObjectOfEvent(RVHandle shown, const WidgetEventMessage& event,
                                     const std::function<void(RVHandle object)>& visit);
};

}  // namespace Norvaskel
