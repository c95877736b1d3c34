#pragma once
// ResetObject, like RegenerateObject, logs the request (HostJournal::Regenerations)
// and queues it with the ParametricHost, which runs it when the outermost host
// call ends. RequestObjectEdit is logged (ParametricHost's edit requests).
// RequestParametricReset is logged with its code (ParametricHost's reset
// requests) and queued like ResetObject, so the drain runs it once.
// GetDocumentChangeMark is the document's serial with its change count.
// DrawObjectPreviewAt draws a line of the preview at no height, kept like
// DrawPreviewLine3D's. The options and the attached group are kept on the
// object (ParametricData); a new attached group deletes the one before it, so
// groups handed over at every recalculation do not pile up. The stored
// group is one of the object's members, kept by ParametricData; the one it
// replaces is deleted within the open step. Handle preview lines are kept as
// the running handle drag's preview (HandleHost::Preview), like the lines of
// DrawPreviewLine3D, and dropped when no drag runs.
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;
class ParametricHost;
class ToolHost;

class ParametricObjectsService : public virtual SDKParametricObjects {
public:
    ParametricObjectsService(CurrentDocument& current, ParametricHost& parametrics, ToolHost& tools)
        : m_current(current), m_parametrics(parametrics), m_tools(tools) {}
    bool ResetObject(RVHandle object) override;
    void RequestObjectEdit(RVHandle object, int16_t code) override;
    bool RequestParametricReset(RVHandle object, int16_t code) override;
    bool GetToolCursorPoint3D(RVPoint3D& point) override;
    bool GetToolClickPoint3D(int32_t index, RVPoint3D& point) override;
    void DrawPreviewLine3D(const RVPoint3D& start, const RVPoint3D& end) override;
    void DrawObjectPreviewAt(const RVPoint2D& start, const RVPoint2D& end) override;
    bool SetParametricOption(RVHandle object, int16_t option, bool on) override;
    bool GetParametricOption(RVHandle object, int16_t option) override;
    bool AttachGroupToParametric(RVHandle object, RVHandle group) override;
    RVHandle GetAttachedGroup(RVHandle object) override;
    RVHandle GetParametricStoredGroup(RVHandle object) override;
    bool SetParametricStoredGroup(RVHandle object, RVHandle group) override;
    void DrawHandlePreviewLine3D(const RVPoint3D& start, const RVPoint3D& end) override;
    double GetObjectLayerElevation(RVHandle object) override;
    void RefreshActiveLayer() override;
    uint64_t GetDocumentChangeMark() override;

private:
    // The group a parametric object holds in `slot`, while it still holds it.
    RVHandle HeldGroup(RVHandle object, ObjectId ParametricData::*slot) const;
    CurrentDocument& m_current;
    ParametricHost& m_parametrics;
    ToolHost& m_tools;
};

}  // namespace StandIn
