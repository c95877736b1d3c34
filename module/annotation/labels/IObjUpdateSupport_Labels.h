#pragma once
#include "IParametricEventSink.h"
#include "shared/UpdateSupport.h"

namespace Norvaskel {

// Keeps the companion label of a named object (the object named after it with
// "LABEL" appended) in step: a move of the object moves the label by the
// move's plan offset; the deletion of an object that lies on a layer or in a
// group deletes its label. Other states change nothing.
void UpdateCompanionLabel(RVHandle object, const RVObjectStateEvent& state);

}  // namespace Norvaskel

namespace RerureVidez::Extension {

// Refreshes labels when the labelled objects change.
class IObjUpdateSupport_Labels : public UpdateSupport<RVGUID::Parse("{C80483FA-89C3-4A1F-A424-B505DF243837}")> {
public:
    using UpdateSupport::UpdateSupport;

    void Init(IObjUpdateSupportContext* context) override;
    void OnObjectEvent(IObjUpdateSupportContext* context) override;
};

}  // namespace RerureVidez::Extension
