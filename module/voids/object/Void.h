#pragma once
#include <memory>

#include "core/kinds/Voids.h"
#include "rvfc/RVExtension.h"
#include "voids/object/CProviderSelectSimilar_VoidObject.h"
#include "voids/object/CProviderShapePane_VoidObject.h"
#include "voids/object/VoidParameters.h"
#include "voids/object/Void_EventSink.h"

namespace Norvaskel {

// The void's extension: the provision for an opening where a run
// crosses a wall, a slab or another host. It has no tool of its own.
class Void : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = Kinds::Void::kID;

    explicit Void(HostCallback* callback)
        : RVExtensionParametric(callback, Kinds::Void::kName, Kinds::Void::kVersion, VoidTables()) {}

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
