/*
 * Implements the host's attribute interface for objects of the current document, reached through a
 * CurrentDocument held by reference that must outlive the service. Fill and pen class attributes
 * are used only for their arrow, as the end and begin markers.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;

class AttributesService : public virtual SDKAttributes {
public:
    explicit AttributesService(CurrentDocument& current) : m_current(current) {}
    int16_t GetObjectFillStyle(RVHandle object) override;
    bool SetObjectFillStyle(RVHandle object, int16_t style) override;
    int16_t GetObjectLineStyle(RVHandle object) override;
    bool SetObjectLineStyle(RVHandle object, int16_t style) override;
    bool GetObjectMarkers(RVHandle object, RVLineMarker& begin, RVLineMarker& end) override;
    bool SetObjectMarkers(RVHandle object, const RVLineMarker& begin, const RVLineMarker& end) override;
    bool SetObjectFillAttributes(RVHandle object, const RVClassAttributes& attributes, bool show) override;
    bool SetObjectPenAttributes(RVHandle object, const RVClassAttributes& attributes, bool show) override;
    bool CopyObjectAttributes(RVHandle source, RVHandle target) override;

private:
    CurrentDocument& m_current;
};

}  // namespace StandIn
