/*
 * Runs the cursor-handle gesture of parametric objects against the provider their type's extension
 * offers. Hover asks for the handle's look. Press records the object, index and starting cursor,
 * starts the host tool, and keeps the provider when the drag is accepted. DragTo and DragBy move
 * the tool and notify the provider. Release clears the drag, then applies the change and its
 * regenerations inside one named undo step. A non-null m_provider is the only thing that marks a
 * drag in progress, and each provider call runs under a HostCall scope.
 */
#include "HandleHost.h"

#include "CurrentDocument.h"
#include "IExtension.h"
#include "ParametricHost.h"
#include "sdk/SDKUndo.h"

namespace StandIn {

using RerureVidez::Extension::IProviderCursorHandles;

namespace {
// The name the host gives the undo step of a handle drag.
constexpr const char* kDragStepName = "Edit Handle";
}  // namespace

// Gives null when the object has no parametric type, the type has no extension, or the extension's
// provider for this ID is not a cursor-handle provider.
IProviderCursorHandles* HandleHost::ProviderOf(ObjectId object) {
    const ParametricType* type = m_parametrics.TypeOf(object);
    if (!type || !type->extension) return nullptr;
    return dynamic_cast<IProviderCursorHandles*>(type->extension->GetProvider(IProviderCursorHandles::kID));
}

RVHandleContext HandleHost::Context() const {
    const Document& doc = m_current.Get();
    // If the object was deleted during the drag, the provider gets a null handle with the same
    // index.
    return {doc.Alive(m_object) ? doc.ToHandle(m_object) : nullptr, m_index};
}

std::vector<RVPoint3D> HandleHost::ControlPoints(ObjectId object) const {
    const ObjectData* data = m_current.Get().Get(object);
    const auto* parametric = data ? data->As<ParametricData>() : nullptr;
    std::vector<RVPoint3D> points;
    if (!parametric) return points;
    for (const ControlPoint& point : parametric->controlPoints)
        points.push_back(data->matrix.TransformPoint(point.point));
    return points;
}

std::optional<HandleView> HandleHost::Hover(ObjectId object, int32_t index) {
    IProviderCursorHandles* provider = ProviderOf(object);
    if (!provider) return std::nullopt;
    HostCall call(m_parametrics);
    const RVHandleContext context{m_current.Get().ToHandle(object), index};
    HandleView view;
    view.cursor = provider->GetHandleCursor(context, view.hotSpot);
    view.helpText = provider->GetHandleHelpText(context);
    view.message = provider->GetHandleMessage(context);
    view.mode = provider->GetHandleMode(context);
    return view;
}

bool HandleHost::Press(ObjectId object, int32_t index) {
    // A press is refused while a drag runs, or when Hover finds no provider.
    if (Dragging() || !Hover(object, index)) return false;
    IProviderCursorHandles* provider = ProviderOf(object);
    const std::vector<RVPoint3D> points = ControlPoints(object);
    const ObjectData* data = m_current.Get().Get(object);
    // An index outside the control points, such as -1 or 5 with three points, starts the cursor at
    // the object's origin (matrix offset).
    m_cursor = index >= 0 && static_cast<size_t>(index) < points.size() ? points[static_cast<size_t>(index)]
                                                                        : data->matrix.offset;
    // The object and index are set before Context() is built, so the provider sees the pressed
    // handle.
    m_object = object;
    m_index = index;
    HostCall call(m_parametrics);
    m_parametrics.StartHostTool(m_cursor);
    const RVHandleContext context = Context();
    if (provider->CanStartHandleDrag(context) && provider->OnHandleDragStart(context)) {
        m_provider = provider;
        return true;
    }
    // On a refusal or a click-only handle, the tool is stopped and the gesture state reset.
    // m_provider stays null, so Dragging() remains false.
    m_parametrics.StopHostTool();
    m_object = 0;
    m_index = -1;
    return false;
}

bool HandleHost::DragTo(const RVPoint3D& cursor) {
    if (!Dragging()) return false;
    HostCall call(m_parametrics);
    // The cursor is stored so DragBy is relative to the last position. For example, (1, 2, 0)
    // moved by (3, 0, 0) goes to (4, 2, 0).
    m_cursor = cursor;
    m_parametrics.MoveHostTool(cursor);
    // The provider is notified with OnHandleDragEnd after every move, not only at the end.
    m_provider->OnHandleDragEnd(Context());
    return true;
}

bool HandleHost::DragBy(const RVVector3D& vector) {
    return DragTo({m_cursor.x + vector.x, m_cursor.y + vector.y, m_cursor.z + vector.z});
}

bool HandleHost::Release() {
    if (!Dragging()) return false;
    IProviderCursorHandles* provider = m_provider;
    const RVHandleContext context = Context();
    // Clearing the provider first means Dragging() is already false during the release callbacks.
    // The context was captured beforehand.
    m_provider = nullptr;
    {
        HostCall call(m_parametrics);
        UndoManager& undo = m_current.Undo();
        undo.Begin(RVUndoEvent::kCommand);
        undo.Name(kDragStepName);
        provider->OnHandleDrag(context);
        provider->OnHandleDragFinished(context);
        m_parametrics.StopHostTool();
        // The regenerations the change asked for belong to the same step.
        m_parametrics.Drain();
        undo.End();
    }
    // Reset only after the HostCall scope closes.
    m_object = 0;
    m_index = -1;
    return true;
}

const std::vector<RVLine3D>& HandleHost::Preview() const { return m_parametrics.Preview(); }

}  // namespace StandIn
