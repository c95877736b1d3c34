#pragma once
// The host's side of the object-update supports: it makes every member of the
// update-support group once, keeps it for the run, lets it say at Init what
// it watches, and then hands it the events of the watched objects and the
// notifications of its tags. Tests and rvhost raise the events and
// notifications; nothing is raised behind their back.
#include <deque>
#include <vector>

#include "IExtension.h"
#include "IObjUpdateSupport.h"
#include "sdk/SDKAttachedData.h"
#include "sdk/SDKTypes.h"

class HostSDK;

namespace StandIn {

class ComponentRegistry;

// Tags of the notifications the host sends.
namespace HostNotification {
constexpr uint32_t kApplicationActivated = RVTag("AppA");  // data 0 at start-up
constexpr uint32_t kDocumentChanged = RVTag("DOCC");       // a document was opened or made
constexpr uint32_t kDocumentObjects = RVTag("PObj");       // an opened document's objects are loaded
}  // namespace HostNotification

class UpdateSupports {
public:
    struct Watch {
        TXString universalName;  // empty when a host type is watched
        int16_t type = 0;        // the host type watched; 0 for a universal name
        int16_t id = -1;
    };
    struct Support {
        RVGUID id;
        RerureVidez::Extension::IObjUpdateSupport* object = nullptr;
        std::vector<Watch> watches;
        std::vector<uint32_t> tags;
        bool createsTools = false;
    };

    UpdateSupports(ComponentRegistry& components, HostSDK& sdk) : m_components(components), m_sdk(sdk) {}
    ~UpdateSupports();
    UpdateSupports(const UpdateSupports&) = delete;
    UpdateSupports& operator=(const UpdateSupports&) = delete;

    // Makes and initialises every member of the update-support group
    // (RVExtensionGroup::kUpdateSupports) not made yet, in registration order.
    void Start();
    // What the host sends when the application starts (the supports are
    // started first), when a document is made, and when one is opened.
    void ApplicationStarted();
    void DocumentCreated();
    void DocumentOpened();
    // Sends the notification to every support subscribed to its tag, in start
    // order.
    void Notify(uint32_t tag, int64_t data = 0);
    // Hands the event to every watch the object matches, support by support.
    // `changedParameter`: for a parameter change, its position counted from 1.
    // `state`: the object's state the event carries (a move's transform).
    void RaiseObjectEvent(RVHandle object, int32_t kind, int32_t changedParameter = 0,
                          const RVObjectStateEvent* state = nullptr);
    // The first answer of the supports that asked to name creating tools.
    bool AskCreatingTool(TXString& toolName);
    // The first support that converts the field does it.
    bool ConvertFieldValue(double& value, RVHandle format, const TXString& fieldName);

    const std::deque<Support>& Supports() const { return m_supports; }
    // Releases every support (at shutdown, or before the modules go).
    void Stop();

private:
    class Context;
    friend class Context;

    bool KnowsUniversalName(const TXString& universalName);

    ComponentRegistry& m_components;
    HostSDK& m_sdk;
    std::deque<Support> m_supports;  // references stay valid as it grows
    int16_t m_nextId = 1;
};

}  // namespace StandIn
