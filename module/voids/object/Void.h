#pragma once
#include <memory>

#include "rvfc/RVExtension.h"
#include "voids/object/CProviderSelectSimilar_VoidObject.h"
#include "voids/object/CProviderShapePane_VoidObject.h"
#include "voids/object/VoidParameters.h"
#include "voids/object/Void_EventSink.h"

namespace Norvaskel {

// Parametric object "NK_Void": the provision for an opening where a run
// crosses a wall, a slab or another host. It has no tool of its own.
class Void : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{7FDD5002-299A-4113-82C6-AD4161CBAFB6}");

    explicit Void(HostCallback* callback) : RVExtensionParametric(callback, "NK_Void", 1, VoidTables()) {}

    // The event sink, and the Object Info pane and select-similar providers,
    // each made on its first request.
    IEventSink* GetProvider(const RVGUID& interfaceID) override {
        if (interfaceID == IProviderShapePane::kID) {
            if (!m_shapePane) m_shapePane = std::make_unique<CProviderShapePane_Void>();
            return m_shapePane.get();
        }
        if (interfaceID == CProviderSelectSimilar_VoidObject::kID) {
            if (!m_selectSimilar) m_selectSimilar = std::make_unique<CProviderSelectSimilar_VoidObject>();
            return m_selectSimilar.get();
        }
        return RVExtensionParametric::GetProvider(interfaceID);
    }

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override {
        return new Void_EventSink(context);
    }

private:
    std::unique_ptr<CProviderShapePane_Void> m_shapePane;
    std::unique_ptr<CProviderSelectSimilar_VoidObject> m_selectSimilar;
};

}  // namespace Norvaskel
