#pragma once
// The wrapper of one symbol object for the length of a host event: it draws
// the reference symbol, the label symbol on its leader, numbers the object
// and writes its coordinates.
//
// On each recalculation it deletes what it drew, takes over the records of its
// reference symbol once, numbers the object (AssignNextFreeNumber) and links
// it to the Space and the polygon it stands in (IsInsideObjectBoundary, in the
// candidate's turned plan). A style update replaces the object's layer list
// rather than adding a second one.
#include <cstdint>
#include <vector>

#include "RVGeometry.h"
#include "rvfc/RVParametricObj.h"

namespace RVFC::RVObjects {

class RVSymbolObjectObj : public RVParametricObj {
public:
    explicit RVSymbolObjectObj(RVHandle object);

    // The recalculation of an object that has no master; false when a value
    // it works out could not be written. The setters below, too, answer
    // false when a write did not take.
    [[nodiscard]] bool Update();
    [[nodiscard]] bool SetReferenceSymbol(const TXString& name);
    // `hostKind` 1, 2 or 3: no scaling, one factor, a factor per axis.
    [[nodiscard]] bool SetReferenceSymbolScale(int32_t hostKind, double x, double y, double z);
    [[nodiscard]] bool SetClass(const TXString& className);
    [[nodiscard]] bool ResetControlPoint();
    // Keeps the label where it stood in the drawing when the object turns.
    [[nodiscard]] bool TransformControlPoint(RVTransformMatrix matrix);
    std::vector<int32_t> GetReferencedLayers() const { return m_referencedLayers; }
    // Reads the layer list from the object's "SymbolObject_Layers" record, up
    // to its first -1; an object without the record lists none.
    void LoadReferencedLayers();
    void SetReferencedLayers(const std::vector<int32_t>& layers);

    // Finds the Space and the polygon the object stands in, trying the stored
    // ones first.
    void UpdateSpaceLink();
    void UpdatePolygonLink();
    // Inside the candidate's outline, and on its level or within its height.
    bool IsInsideSpace(RVHandle candidate, const RVPoint3D& offset) const;

    RVPoint2D GetControlPoint() const { return m_controlPoint; }

private:
    void CopyDefinitionRecords() const;
    void EnsureLayerRecord();
    // Asks the host for a replica on each listed layer of the object's own
    // layer kind, counting those it gives.
    void PlaceReplicas();
    void DrawSymbols();
    void DrawLabel(RVHandle referenceInstance);
    void WriteLabelRecord(RVHandle label) const;

    int32_t m_coordinateReference = 1;
    RVPoint3D m_position;
    RVPoint3D m_relativePosition;
    RVPoint2D m_controlPoint;
    bool m_shiftLabel = false;
    TXString m_referenceSymbol;
    TXString m_labelSymbol;
    TXString m_spaceID;
    TXString m_roomName;
    TXString m_roomNumber;
    TXString m_building;
    TXString m_polygonName;
    int32_t m_id = -1;
    bool m_showLabel = false;
    bool m_showLeader = false;
    int32_t m_referenceScaleKind = 0;
    int32_t m_labelScaleKind = 0;
    RVPoint3D m_referenceScale;
    RVPoint3D m_labelScale;
    std::vector<int32_t> m_referencedLayers;
    int32_t m_replicaCount = 0;
};

}  // namespace RVFC::RVObjects

namespace Norvaskel {

// A parametric object that carries a record of the format "NK_SymbolObject".
bool IsSymbolObject(RVHandle object);
// Writes the lowest number above 0 that no other object of the same universal
// name holds in that parameter; resets the object when asked. False, writing
// nothing, for anything but a parametric object with that parameter.
bool AssignNextFreeNumber(RVHandle object, const RVFC::RVParam<int32_t>& parameter, bool reset);
// Whether the object's insertion point (moved by `offset`, raised by its
// layer's elevation) lies inside the plan outline of the candidate: the path
// of a parametric object or a polygon or polyline itself, taken in the
// candidate's own placement. Sets `sameLevel` when the two heights lie within
// 0.01; never clears it. With a tolerance above 0 a point that near an edge is
// outside.
bool IsInsideObjectBoundary(RVHandle object, const RVPoint3D& offset, RVHandle candidate, bool& sameLevel,
                            double tolerance);
// The Space an object stands in, found by name or by a walk; an object of
// another kind (a polygon standing for the space) has no space parameters and
// answers as none.
RVFC::RVObjects::RVParametricObj SpaceOf(RVHandle object);

}  // namespace Norvaskel
