#pragma once
// The host's interface for watching objects and document notifications. The
// host makes every member of the update-support group once, keeps it for the
// whole run, and calls Init on it with a context through which it tells the
// host what it watches; later calls hand it a context describing the event.
#include <cstdint>

#include "IParametricEventSink.h"
#include "RVCOM.h"
#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace RerureVidez::Extension {

// Event kinds the host reports for watched objects.
namespace RVObjectEvent {
constexpr int32_t kReset = 0;             // the object was regenerated
constexpr int32_t kChanged = 1;           // the object was moved or edited
constexpr int32_t kParameterChanged = 3;  // one parameter changed (GetChangedParameter)
constexpr int32_t kCreated = 13;          // the object was made, pasted or duplicated
constexpr int32_t kDeleted = 14;          // the object is being deleted
// Further kinds after which an object's place or shape may have changed; their
// finer meaning is the host's.
constexpr int32_t k2 = 2;
constexpr int32_t k5 = 5;
constexpr int32_t k6 = 6;
constexpr int32_t k18 = 18;
constexpr int32_t k20 = 20;
}  // namespace RVObjectEvent

class IObjUpdateSupportContext {
public:
    // At Init: watch the parametric objects of a universal name, or the
    // objects of a host type. The id the events of that registration carry;
    // -1 when the host knows no such object type.
    virtual int16_t WatchUniversalName(const TXString& universalName) = 0;
    virtual int16_t WatchObjectType(int16_t type) = 0;
    // At Init: receive the notifications of that tag.
    virtual void Subscribe(uint32_t tag) = 0;
    // At Init: be asked which tool creates the objects of symbol definitions
    // the user edits (IObjUpdateSupport::GetCreatingTool).
    virtual void AskForCreatingTools() = 0;

    // At an event: the object, the id of the registration it matched and the
    // event's kind.
    virtual RVHandle GetObject() = 0;
    virtual int16_t GetRegistrationId() = 0;
    virtual int32_t GetEventKind() = 0;
    // At a kParameterChanged event: the changed parameter's position among the
    // object's parameters, counted from 1; 0 when the event carries none.
    virtual int32_t GetChangedParameter() = 0;

    // At a notification: its tag and data value.
    virtual uint32_t GetNotificationTag() = 0;
    virtual int64_t GetNotificationData() = 0;
    // At an event that carries the object's state (a move with its
    // transform): that state; false for an event without one.
    virtual bool GetObjectState(RVObjectStateEvent& /*state*/) { return false; }

protected:
    ~IObjUpdateSupportContext() = default;
};

class IObjUpdateSupport : public IRVUnknown {
public:
    // Registers the watched object types and notification tags.
    virtual void Init(IObjUpdateSupportContext* /*context*/) {}
    virtual void OnObjectEvent(IObjUpdateSupportContext* /*context*/) {}
    virtual void OnNotification(IObjUpdateSupportContext* /*context*/) {}
    // The name of the tool that creates the object held in the current symbol
    // definition; false when the support knows none.
    virtual bool GetCreatingTool(IObjUpdateSupportContext* /*context*/, TXString& /*toolName*/) { return false; }
    // Converts a field value of objects of the record format from the stored
    // unit into the one shown; false, the value untouched, when the support
    // does not convert that field.
    virtual bool ConvertFieldValue(double& /*value*/, RVHandle /*format*/, const TXString& /*fieldName*/) {
        return false;
    }
};

}  // namespace RerureVidez::Extension
