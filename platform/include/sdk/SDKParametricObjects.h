#pragma once
// The recalculation of parametric objects, and the tool state a drag of one
// of them shows.
#include "RVGeometry.h"
#include "TXString.h"
#include "sdk/SDKTypes.h"

// Request codes of RequestObjectEdit.
namespace RVEditRequest {
constexpr int16_t kContents = 4;  // the host's editing of what the object holds
}  // namespace RVEditRequest

// Request codes of RequestParametricReset; what a code asks beyond the
// recalculation is the host's.
namespace RVResetRequest {
constexpr int16_t k4 = 4;
}  // namespace RVResetRequest

// Option numbers of SetParametricOption.
namespace RVParametricOption {
constexpr int16_t kShowControlPoint1 = 1;  // control point 1 is shown as a handle
constexpr int16_t kShowControlPoint4 = 4;  // control point 4 is shown as a handle
}  // namespace RVParametricOption

class SDKParametricObjects {
public:
    // Asks the host to recalculate the object (as RegenerateObject does).
    virtual bool ResetObject(RVHandle object) = 0;
    // Hands the object to the host's own editing with a request code
    // (RVEditRequest); no result.
    virtual void RequestObjectEdit(RVHandle object, int16_t code) = 0;
    // Asks the host to recalculate the parametric object when the host's
    // current call ends: once, however often it is asked meanwhile, within
    // the undo step open now. False for anything but a parametric object.
    virtual bool RequestParametricReset(RVHandle object, int16_t code) = 0;

    // Where the active tool's cursor is, and where it was clicked (index 0:
    // the first click); false when no tool runs.
    virtual bool GetToolCursorPoint3D(RVPoint3D& point) = 0;
    virtual bool GetToolClickPoint3D(int32_t index, RVPoint3D& point) = 0;
    // Draws a line of the tool's preview.
    virtual void DrawPreviewLine3D(const RVPoint3D& start, const RVPoint3D& end) = 0;
    // Draws the host's temporary line of the preview in the plan, from start
    // to end.
    virtual void DrawObjectPreviewAt(const RVPoint2D& start, const RVPoint2D& end) = 0;

    // Switches one of the host's options of a parametric object (what each
    // number means is the host's; 1: control point 1 is shown). Options
    // never set read off. False for an object that is not parametric.
    virtual bool SetParametricOption(RVHandle object, int16_t option, bool on) = 0;
    virtual bool GetParametricOption(RVHandle object, int16_t option) = 0;
    // Hands the host a group drawn for the parametric object beside what the
    // object holds; the group becomes the object's attached group, taking
    // the place (and the life) of the one it had. False for an object that
    // is not parametric or a group that is not a free-standing group.
    virtual bool AttachGroupToParametric(RVHandle object, RVHandle group) = 0;
    // The object's attached group; null when it has none.
    virtual RVHandle GetAttachedGroup(RVHandle object) = 0;
    // The group the object keeps among what it draws (an outline it draws
    // anew); null when it has none or the group left the object. Setting one
    // moves the group into the object (where new objects of its
    // recalculation are already) and deletes the stored group it had. False
    // for an object that is not parametric, for what is no group, for its
    // path, profile or attached group, and for a group that holds the object.
    virtual RVHandle GetParametricStoredGroup(RVHandle object) = 0;
    virtual bool SetParametricStoredGroup(RVHandle object, RVHandle group) = 0;
    // Draws a line of the feedback of a cursor handle's drag; nothing when
    // no handle is dragged.
    virtual void DrawHandlePreviewLine3D(const RVPoint3D& start, const RVPoint3D& end) = 0;

    // The elevation of the layer that holds the object; of the active layer
    // for no object. 0 outside layers.
    virtual double GetObjectLayerElevation(RVHandle object) = 0;
    // Redraws what the active layer shows.
    virtual void RefreshActiveLayer() = 0;
    // A mark of the open document's state: equal marks mean that no object
    // changed in between (and that the document is the same).
    virtual uint64_t GetDocumentChangeMark() = 0;

protected:
    ~SDKParametricObjects() = default;
};
