#pragma once
// The object through which the host runs a module's interactive tool. The
// host sends the messages in this order: activate, then any number of mouse
// moves, clicks and double clicks, then complete or cancel, then deactivate.
#include <cstdint>

#include "IEventSink.h"
#include "TXString.h"

// The host's answers about the running action, handed to a tool when the
// host asks for its status; what each answer means is the host's.
class IToolStatusProvider {
public:
    // The answer of the host's default handling.
    virtual int32_t GetFirstStatus() = 0;
    // The answer of the host's second status query.
    virtual int32_t GetSecondStatus() = 0;

protected:
    ~IToolStatusProvider() = default;
};

// Status answers a tool gives of its own, by what its action holds so far.
namespace RVToolStatus {
inline constexpr int32_t kNoPoints = 5;
inline constexpr int32_t kOnePoint = 6;
inline constexpr int32_t kSeveralPoints = 8;
}  // namespace RVToolStatus

class IToolEventSink : public IEventSink {
public:
    // The tool became the active one; `restored` when the host brings it
    // back after a temporary tool. False refuses the activation.
    virtual bool OnToolActivate(bool restored) = 0;
    virtual void OnToolDeactivate() = 0;
    // The cursor moved; the tool reads it with GetToolCursorPoint3D and the
    // object under it with GetObjectUnderCursor.
    virtual void OnMouseMove() = 0;
    // A click added a point (GetToolClickPoint3D).
    virtual void OnAddPoint() = 0;
    virtual void OnDoubleClick() = 0;
    // The user finished the tool's action, or abandoned it.
    virtual void OnComplete() = 0;
    virtual void OnCancel() = 0;
    // The user changed a mode-bar group (zero-based), from `oldValue` to
    // `newValue` (a radio's choice; 0 for a button).
    virtual void OnModeBarChange(int32_t group, int32_t newValue, int32_t oldValue) = 0;
    // The host asks the tool to fill its mode-bar fields again.
    virtual bool OnRefreshModeBar() = 0;
    // The host redraws the view: the tool draws its feedback
    // (DrawPreviewLine3D).
    virtual void OnDraw() = 0;
    // The user asks for the tool's preferences.
    virtual void OnEditToolPreferences() = 0;
    // The host took back points of the action: every point but the last
    // when `allButLast`, else the last one.
    virtual void OnPointRemoved(bool allButLast) = 0;

    // The host asks for the action's status (after each added point); the
    // tool answers from the host's status provider.
    virtual int32_t OnUpdateStatus(IToolStatusProvider& status) = 0;
    // The cursor image the tool shows now, asked after each cursor move.
    virtual TXString GetCursorImage() = 0;
};
