/*
 * Declares the curve part of the SDK, working on the document reached through a CurrentDocument
 * reference.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;

class CurvesService : public virtual SDKCurves {
public:
    explicit CurvesService(CurrentDocument& current) : m_current(current) {}
    RVHandle CreateNurbsCurve(const RVPoint3D& first, int16_t vertexFlag, int16_t degree) override;
    bool AddNurbsVertex(RVHandle curve, const RVPoint3D& vertex, int16_t vertexFlag) override;
    bool SetNurbsWeight(RVHandle curve, int16_t piece, int32_t vertex, double weight) override;
    bool SetNurbsKnot(RVHandle curve, int16_t piece, int32_t index, double value) override;
    int32_t GetNurbsPieceCount(RVHandle curve) override;
    bool GetNurbsPiece(RVHandle curve, int16_t piece, RVNurbsPiece& out) override;
    bool EvaluateCurveAt(RVHandle curve, double t, RVPoint3D& point) override;
    RVHandle ConvertToNurbsCurve(RVHandle object, int16_t flag) override;
    RVHandle GetObjectPathCurve(RVHandle object) override;

private:
    // Not owned: the CurrentDocument must outlive the service, since every call reaches the
    // document through it.
    CurrentDocument& m_current;
};

}  // namespace StandIn
