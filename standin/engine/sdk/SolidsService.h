/*
 * Declares the SDKSolids implementation: extrusions, solids built from objects, 3D bounds, copies
 * and intersections, each taking and returning RVHandle values. Each call works against the
 * document that CurrentDocument gives and a SolidCache, both held by reference, so both must
 * outlive the service.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;
class SolidCache;

class SolidsService : public virtual SDKSolids {
public:
    SolidsService(CurrentDocument& current, SolidCache& solids) : m_current(current), m_solids(solids) {}
    RVHandle ExtrudeAlongPath(RVHandle curve, RVHandle profile) override;
    RVHandle CreateExtrusion(RVHandle profile, double bottom, double top) override;
    bool GetExtrusionHeights(RVHandle extrusion, double& bottom, double& top) override;
    bool SetExtrusionHeights(RVHandle extrusion, double bottom, double top) override;
    RVHandle CreateSolidFromObject(RVHandle group, int16_t rule, int16_t flag2, int16_t flag3) override;
    bool GetObjectBounds3D(RVHandle object, RVBox3D& bounds) override;
    bool PrepareSolidCopy(RVHandle copy, RVHandle original) override;
    int16_t IntersectSolids(RVHandle solid1, RVHandle solid2, RVHandle& result) override;
    RVHandle CreateSolidCopy(RVHandle object) override;

private:
    CurrentDocument& m_current;
    SolidCache& m_solids;
};

}  // namespace StandIn
