#pragma once
// The event sink of a parametric object type. The host asks the type's
// extension for it once and hands it the events of every object of the type,
// one at a time, each after setting the object it concerns.
#include "IContextMenuBuilder.h"
#include "IEventSink.h"
#include "RVGeometry.h"
#include "TXString.h"
#include "sdk/SDKTypes.h"

// One step of a drag of the object; sent on every move of the cursor while
// the user drags, the tool's click and cursor points telling where.
struct RVDragEvent {
    int32_t message = 0;  // the host's action code; the sink answers it back
    RVHandle object = nullptr;
};

// The kinds of the object state changes the host sends the sink.
namespace RVObjectStateKind {
constexpr int32_t kCreated = 0;      // the object was just made
constexpr int32_t kMoved = 1;        // the object was moved by the event's transform
constexpr int32_t kTransformed = 2;  // the object was transformed by the event's matrix
constexpr int32_t kCopied = 13;      // the object was made as a copy (pasted or duplicated)
constexpr int32_t kDeleted = 14;     // the object is being deleted
// Never sent: a sink writes it over the last state it kept once it has acted
// on that state, so that it acts once.
constexpr int32_t kHandled = 16;
}  // namespace RVObjectStateKind

// What a sink answers when the host asks it to declare its type's extended
// properties.
namespace RVExtendedPropertiesAnswer {
constexpr int32_t kDeclared = -12;  // the sink declared them
}  // namespace RVExtendedPropertiesAnswer

// The flag byte the host puts before the transform of a state change.
namespace RVStateChangeFlag {
constexpr uint8_t kWholeMove = 1;  // the transform moved the object as a whole (a move)
}  // namespace RVStateChangeFlag

struct RVObjectStateEvent {
    int32_t kind = 0;
    RVTransformMatrix transform;
    uint8_t flag = 0;  // an RVStateChangeFlag
};

// The host asks how the current object is edited specially; the sink may
// write its answer over the host's.
struct RVSpecialEditEvent {
    int32_t answer = 0;
};

// Answers a sink may write to the special-edit question; what each means is
// the host's.
namespace RVSpecialEditAnswer {
constexpr int32_t k5 = 5;
}  // namespace RVSpecialEditAnswer

// The host's plug-in style events.
namespace RVStyleMessage {
constexpr int32_t kEdit = 60;
constexpr int32_t kCreate = 61;
constexpr int32_t kUpdateObject = 62;
constexpr int32_t kInitParameters = 63;  // the sink marks which parameters a style sets
constexpr int32_t kMessage64 = 64;
}  // namespace RVStyleMessage

namespace RVRecalculateResult {
constexpr int32_t kDone = 0;  // any other result: the object is left as it was
constexpr int32_t kFailed = 1;
}  // namespace RVRecalculateResult

class IParametricEventSink : public IEventSink {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{F656C03E-002D-4DD3-810F-7541CE1C03A4}");

    // The object the next event concerns.
    virtual void SetCurrentObject(RVHandle object) = 0;
    virtual int32_t OnRecalculate() = 0;
    // Sent once when the type is defined: the sink declares the type's
    // extended properties through the host's extension services.
    virtual int32_t OnInitExtendedProperties(int32_t objectCodeId) = 0;
    virtual int32_t OnObjectStateChange(const RVObjectStateEvent& event) = 0;
    // Answers the event's message.
    virtual int32_t OnDrag(const RVDragEvent& event) = 0;
    // The tool that creates objects of the type; empty for none.
    virtual TXString GetToolUniversalName() = 0;
    // Whether a worksheet may change that parameter of the current object.
    virtual bool AllowWorksheetEdit(const TXString& parameter) = 0;
    // The user opens the context menu on the current object: the sink adds
    // its items to the builder.
    virtual void OnContextMenuInit(IContextMenuBuilder* builder) = 0;
    // The user chose one of the items the sink added.
    virtual void OnContextMenuCommand(const RVContextMenuEvent& event) = 0;

    // Special edits and plug-in styles. `definition` is the type's definition,
    // whose parameters the sink marks as set by a style or by each object.
    virtual int32_t OnSpecialEdit(RVSpecialEditEvent& event) = 0;
    virtual int32_t OnCreatePluginStyle(intptr_t argument) = 0;
    virtual int32_t OnInitStyleParameters(RVHandle definition) = 0;
    virtual int32_t OnEditPluginStyle(intptr_t argument) = 0;
    virtual int32_t OnUpdatePluginStyleObject(intptr_t argument) = 0;
    virtual int32_t OnStyleMessage64(intptr_t argument) = 0;
};
