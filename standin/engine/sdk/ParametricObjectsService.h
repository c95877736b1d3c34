#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class ParametricObjectsService : public virtual SDKParametricObjects {
public:
    explicit ParametricObjectsService(Engine& engine) : m_engine(engine) {}
    RVHandle CreateParametricOnPath(const TXString& universalName, RVHandle path, RVHandle profile) override;
    RVHandle GetParametricPath(RVHandle object) override;
    RVHandle GetParametricProfileGroup(RVHandle object) override;
    bool SetParametricPath(RVHandle object, RVHandle path) override;
    bool ResetObject(RVHandle object) override;
    bool GetToolCursorPoint3D(RVPoint3D& point) override;
    bool GetToolClickPoint3D(int32_t index, RVPoint3D& point) override;
    void DrawPreviewLine3D(const RVPoint3D& start, const RVPoint3D& end) override;
    bool IsObjectSelected(RVHandle object) override;
    RVHandle GetFirstSelectedObject() override;
    bool MoveObject3D(RVHandle object, const RVVector3D& offset) override;
    double GetObjectLayerElevation(RVHandle object) override;
    void RefreshActiveLayer() override;
    uint64_t GetDocumentChangeMark() override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
