#pragma once
#include "HostCallback.h"
#include "IObjUpdateSupport.h"

namespace RerureVidez::Extension {

// Keeps a unique id on every MEP object: "UID" from the counter "MEP_UID",
// and for voids "ID" (with its text "strID") from "VoidCounter". A new or
// duplicated object loses its id, and the next regeneration or change gives
// it a fresh one. Objects inside definitions or containers get none.
class IObjUpdateSupport_UIDComponent : public RVCOMImpl<IObjUpdateSupport> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{949B4ADD-4124-4B3B-B506-5316974E18A0}");

    explicit IObjUpdateSupport_UIDComponent(HostCallback*) {}

    void Init(IObjUpdateSupportContext* context) override;
    void OnObjectEvent(IObjUpdateSupportContext* context) override;

private:
    void AssignVoidId(RVHandle object) const;

    int16_t m_voidId = -1;
    int16_t m_pipeComponentId = -1;
    int16_t m_ductComponentId = -1;
    int16_t m_cableCarrierComponentId = -1;
};

}  // namespace RerureVidez::Extension
