#pragma once
// An update context that answers every call neutrally and keeps nothing. An
// object-update support is made to be initialised by the host with a live
// context; to ask one a question outside any host notification (which unit a
// worksheet shows a field in), it is initialised with this context instead,
// so that the question subscribes it to nothing.
#include "IObjUpdateSupport.h"

namespace Norvaskel {

class FakeContext final : public RerureVidez::Extension::IObjUpdateSupportContext {
public:
    FakeContext() = default;
    FakeContext(const FakeContext&) = delete;
    FakeContext& operator=(const FakeContext&) = delete;
    ~FakeContext() = default;

    int16_t WatchUniversalName(const TXString& /*universalName*/) override { return -1; }
    int16_t WatchObjectType(int16_t /*type*/) override { return -1; }
    void Subscribe(uint32_t /*tag*/) override {}
    void AskForCreatingTools() override {}
    RVHandle GetObject() override { return nullptr; }
    int16_t GetRegistrationId() override { return -1; }
    int32_t GetEventKind() override { return -1; }
    int32_t GetChangedParameter() override { return 0; }
    uint32_t GetNotificationTag() override { return 0; }
    int64_t GetNotificationData() override { return 0; }
};

}  // namespace Norvaskel
