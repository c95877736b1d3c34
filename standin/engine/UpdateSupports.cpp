#include "UpdateSupports.h"

#include <algorithm>

#include "ComponentRegistry.h"
#include "HostDefinitions.h"
#include "HostExtensionServices.h"
#include "HostSDK.h"

namespace StandIn {

using RerureVidez::Extension::IObjUpdateSupport;
using RerureVidez::Extension::IObjUpdateSupportContext;

// One context per call: what Init registers goes to its support, what an
// event or notification reads comes from the call.
class UpdateSupports::Context final : public IObjUpdateSupportContext {
public:
    Context(UpdateSupports& host, Support* support) : m_host(host), m_support(support) {}

    int16_t WatchUniversalName(const TXString& universalName) override {
        if (!m_support || !m_host.KnowsUniversalName(universalName)) return -1;
        const int16_t id = m_host.m_nextId++;
        m_support->watches.push_back({universalName, 0, id});
        return id;
    }
    int16_t WatchObjectType(int16_t type) override {
        if (!m_support || type <= 0) return -1;
        const int16_t id = m_host.m_nextId++;
        m_support->watches.push_back({{}, type, id});
        return id;
    }
    void Subscribe(uint32_t tag) override {
        if (m_support && std::find(m_support->tags.begin(), m_support->tags.end(), tag) == m_support->tags.end())
            m_support->tags.push_back(tag);
    }
    void AskForCreatingTools() override {
        if (m_support) m_support->createsTools = true;
    }

    RVHandle GetObject() override { return object; }
    int16_t GetRegistrationId() override { return registrationId; }
    int32_t GetEventKind() override { return kind; }
    int32_t GetChangedParameter() override { return changedParameter; }
    uint32_t GetNotificationTag() override { return tag; }
    int64_t GetNotificationData() override { return data; }
    bool GetObjectState(RVObjectStateEvent& out) override {
        if (!state) return false;
        out = *state;
        return true;
    }

    RVHandle object = nullptr;
    int16_t registrationId = -1;
    int32_t kind = -1;
    int32_t changedParameter = 0;
    uint32_t tag = 0;
    int64_t data = 0;
    const RVObjectStateEvent* state = nullptr;

private:
    UpdateSupports& m_host;
    Support* m_support;
};

UpdateSupports::~UpdateSupports() { Stop(); }

void UpdateSupports::Start() {
    ComponentRegistry& registry = m_components;
    for (const auto& registration : registry.Registrations()) {
        if (!registration.group || !(*registration.group == RVExtensionGroup::kUpdateSupports)) continue;
        const bool made = std::any_of(m_supports.begin(), m_supports.end(),
                                      [&](const Support& s) { return s.id == registration.id; });
        if (made) continue;
        IRVUnknown* object = nullptr;
        if (registry.QueryInterface(registration.id, &object) != 0 || !object) continue;
        auto* support = dynamic_cast<IObjUpdateSupport*>(object);
        if (!support) {
            registry.ReleaseInterface(object);
            continue;
        }
        m_supports.push_back({registration.id, support, {}, {}, false});
        // Init may query other interfaces, which does not touch this list.
        Context context(*this, &m_supports.back());
        support->Init(&context);
    }
}

void UpdateSupports::ApplicationStarted() {
    Start();
    Notify(HostNotification::kApplicationActivated, 0);
}

void UpdateSupports::DocumentCreated() { Notify(HostNotification::kDocumentChanged, 0); }

void UpdateSupports::DocumentOpened() {
    Notify(HostNotification::kDocumentChanged, 0);
    Notify(HostNotification::kDocumentObjects, 0);
}

void UpdateSupports::Stop() {
    // Released newest first, as they were made.
    while (!m_supports.empty()) {
        IObjUpdateSupport* object = m_supports.back().object;
        m_supports.pop_back();
        m_components.ReleaseInterface(object);
    }
}

void UpdateSupports::Notify(uint32_t tag, int64_t data) {
    // A support may start others or be asked again from inside its handler;
    // the list is walked by position and only grows meanwhile.
    for (size_t i = 0; i < m_supports.size(); ++i) {
        const Support& support = m_supports[i];
        if (std::find(support.tags.begin(), support.tags.end(), tag) == support.tags.end()) continue;
        Context context(*this, nullptr);
        context.tag = tag;
        context.data = data;
        support.object->OnNotification(&context);
    }
}

void UpdateSupports::RaiseObjectEvent(RVHandle object, int32_t kind, int32_t changedParameter,
                                      const RVObjectStateEvent* state) {
    HostSDK& sdk = m_sdk;
    const int16_t type = sdk.GetObjectTypeCode(object);
    if (type == RVObjectType::kNone) return;
    const TXString universalName = type == RVObjectType::kParametric
                                       ? sdk.GetObjectName(sdk.GetRecordFormat(sdk.GetParametricRecord(object)))
                                       : TXString();
    for (size_t i = 0; i < m_supports.size(); ++i) {
        // Copied: the handler may register nothing, but the list may grow.
        const std::vector<Watch> watches = m_supports[i].watches;
        for (const Watch& watch : watches) {
            const bool matches =
                watch.universalName.IsEmpty() ? watch.type == type : watch.universalName.EqualNoCase(universalName);
            if (!matches) continue;
            Context context(*this, nullptr);
            context.object = object;
            context.registrationId = watch.id;
            context.kind = kind;
            context.changedParameter = changedParameter;
            context.state = state;
            m_supports[i].object->OnObjectEvent(&context);
        }
    }
}

bool UpdateSupports::AskCreatingTool(TXString& toolName) {
    for (size_t i = 0; i < m_supports.size(); ++i) {
        if (!m_supports[i].createsTools) continue;
        Context context(*this, nullptr);
        TXString name;
        if (m_supports[i].object->GetCreatingTool(&context, name)) {
            toolName = name;
            return true;
        }
    }
    return false;
}

bool UpdateSupports::ConvertFieldValue(double& value, RVHandle format, const TXString& fieldName) {
    for (size_t i = 0; i < m_supports.size(); ++i)
        if (m_supports[i].object->ConvertFieldValue(value, format, fieldName)) return true;
    return false;
}

bool UpdateSupports::KnowsUniversalName(const TXString& universalName) {
    if (universalName.IsEmpty()) return false;
    if (!HostDefinitionParameterNames(universalName).empty()) return true;
    IRVUnknown* services = nullptr;
    if (m_components.QueryInterface(HostExtensionServices::kID, &services) != 0 || !services) return false;
    const bool known = static_cast<HostExtensionServices*>(services)->GetParametricExtension(universalName) != nullptr;
    m_components.ReleaseInterface(services);
    return known;
}

}  // namespace StandIn
