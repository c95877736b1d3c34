#pragma once
// The array object "RV_Array": copies of its members on a grid (see
// objects/array/RVArrayObj.h). It offers its Object Info pane, its cursor
// handles, the texts of its member group and select similar, each made on the
// first request and kept. Arrays are made by converting a selection.
#include "IProviderCursorHandles.h"
#include "IProviderShapePane.h"
#include "IProviderSpecialGroups.h"
#include "objects/array/ArrayObject_EventSink.h"
#include "objects/array/ArrayObject_ProviderCursorHandles.h"
#include "objects/array/ArrayObject_ProviderSpecialGroups.h"
#include "objects/array/ArrayParameters.h"
#include "objects/array/CProviderSelectSimilar_ArrayObject.h"
#include "objects/array/CProviderShapePane_ArrayObject.h"
#include "shared/KeptProvider.h"
#include "shared/SinkExtensions.h"

namespace Norvaskel {

class ArrayObject : public SinkParametric<ArrayObject_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{E908EA83-1AD8-4C2A-B946-23065995D59C}");

    explicit ArrayObject(HostCallback* callback)
        : SinkParametric(callback, ArrayParam::kUniversalName, 1, ArrayObjectTables()) {}

protected:
    IEventSink* OfferProvider(const RVGUID& interfaceID) override {
        if (interfaceID == IProviderShapePane::kID) return m_pane.Get();
        if (interfaceID == RerureVidez::Extension::IProviderCursorHandles::kID) return m_handles.Get();
        if (interfaceID == IProviderSpecialGroups::kID) return m_specialGroups.Get();
        if (interfaceID == CProviderSelectSimilar_ArrayObject::kID) return m_selectSimilar.Get();
        return nullptr;
    }

private:
    KeptProvider<CProviderShapePane_ArrayObject> m_pane;
    KeptProvider<ArrayObject_ProviderCursorHandles> m_handles;
    KeptProvider<ArrayObject_ProviderSpecialGroups> m_specialGroups;
    KeptProvider<CProviderSelectSimilar_ArrayObject> m_selectSimilar;
};

}  // namespace Norvaskel
