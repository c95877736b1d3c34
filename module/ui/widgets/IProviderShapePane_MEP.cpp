#include "ui/widgets/IProviderShapePane_MEP.h"

#include "rvfc/RVObjectIterator.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

void IProviderShapePane_MEP::ForEachObjectOfEvent(RVHandle shown, const WidgetEventMessage& event,
                                                  const std::function<void(RVHandle object)>& visit) {
    if (!shown) return;
    visit(shown);
    if (gSDK->GetObjectTypeCode(shown) == RVObjectType::kRecordFormat) return;
    if (!event.walkNext && !event.walkPrevious) return;
    RVFC::RVObjects::RVObjectIterator walk(shown);
    for (RVHandle object = event.walkNext ? walk.Next() : walk.Previous(); object;
         object = event.walkNext ? walk.Next() : walk.Previous())
        visit(object);
}

}  // namespace Norvaskel
