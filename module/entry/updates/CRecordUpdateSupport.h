#pragma once
#include <vector>

#include "HostCallback.h"
#include "IObjUpdateSupport.h"
#include "organisation/RecordMapping.h"

namespace RerureVidez::Extension {

// Attaches mapped records to new objects of mapped types. The mappings are
// taken once, when the host starts the support: later changes of the mapping
// file reach it at the next start.
class CRecordUpdateSupport : public RVCOMImmediateImpl<IObjUpdateSupport> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{3313E9DB-1D32-4621-81D7-8333A716C454}");

    explicit CRecordUpdateSupport(HostCallback*) {}

    // Watches every mapped object type; tells the user which names the host
    // does not know, or that an earlier mapping took.
    void Init(IObjUpdateSupportContext* context) override;
    // Gives a new object of a watched type the mapped records it lacks.
    void OnObjectEvent(IObjUpdateSupportContext* context) override;
    // Registers one object type; false when its name was registered before
    // (without regard to case) or the host refused it.
    bool RegisterObjectEntry(IObjUpdateSupportContext* context, Norvaskel::RecordMappingObject& entry);

    const Norvaskel::RecordMappingList& GetMappings() const { return m_mappings; }

private:
    Norvaskel::RecordMappingList m_mappings;
    std::vector<Norvaskel::RecordMappingObject> m_registered;
};

}  // namespace RerureVidez::Extension
