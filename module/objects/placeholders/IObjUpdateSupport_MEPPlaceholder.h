#pragma once
#include <unordered_set>

#include "HostCallback.h"
#include "IObjUpdateSupport.h"

namespace RerureVidez::Extension {

// Keeps a placeholder's associations with what touches it, and its run's
// classification, as the drawing changes: a regenerated placeholder records
// its touches; one moved or edited is detached, records them again and
// spreads its classification; one about to go is detached. When a
// connector or an air terminal is announced ('NKRN'), the runs hanging on it
// are turned, placeholder by placeholder, to follow its flow direction.
class IObjUpdateSupport_MEPPlaceholder : public RVCOMImpl<IObjUpdateSupport> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{C79BD73B-8939-4879-8A4E-77DAB5A2D5FD}");

    explicit IObjUpdateSupport_MEPPlaceholder(HostCallback*) {}

    void Init(IObjUpdateSupportContext* context) override;
    void OnObjectEvent(IObjUpdateSupportContext* context) override;
    void OnNotification(IObjUpdateSupportContext* context) override;

private:
    // Turns `next` to follow `previous` and walks on from its other end;
    // stops at a placeholder that follows already, and at anything else.
    void PropagateFlowDirection(RVHandle previous, RVHandle next, bool previousFlag);

    std::unordered_set<RVHandle> m_visited;
};

}  // namespace RerureVidez::Extension
