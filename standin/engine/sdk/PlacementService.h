#pragma once
// CreateParametricAtPoint gives the new object its matrix from the point and
// the rotation in degrees; flag 1 records it as new with the open undo event.
// SetObjectSelected sets the selection flag. Boxes (GetObjectBounds2D) come
// from points and from members placed by each matrix, a symbol instance
// drawing its definition.
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;
class ParametricHost;
class SolidCache;

class PlacementService : public virtual SDKPlacement {
public:
    PlacementService(CurrentDocument& current, ParametricHost& parametrics, SolidCache& solids)
        : m_current(current), m_parametrics(parametrics), m_solids(solids) {}
    bool GetObjectMatrix(RVHandle object, RVTransformMatrix& matrix) override;
    bool SetObjectMatrix(RVHandle object, const RVTransformMatrix& matrix) override;
    bool GetObjectBounds2D(RVHandle object, RVRect2D& bounds) override;
    bool GetLinePoints(RVHandle object, RVPoint2D& start, RVPoint2D& end) override;
    RVHandle CreateParametricAtPoint(const TXString& universalName, double x, double y, double rotation,
                                     int16_t flag) override;
    bool SetObjectSelected(RVHandle object, int16_t select) override;
    bool IsObjectSelected(RVHandle object) override;
    RVHandle GetFirstSelectedObject() override;

private:
    CurrentDocument& m_current;
    ParametricHost& m_parametrics;
    SolidCache& m_solids;
};

}  // namespace StandIn
