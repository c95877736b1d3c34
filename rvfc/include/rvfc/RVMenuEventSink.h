#pragma once
// Base of the event sinks of a module's menu commands: a command that does
// not handle the execution does nothing. RVExtensionMenu::CreateEventSink
// makes the sink on the host's first request and the extension keeps it; the
// host sends OnExecute(chunk), chunk 1 for the first item.
#include "HostCallback.h"
#include "IMenuEventSink.h"
#include "RVCOM.h"

namespace RVFC {

class RVMenu_EventSink : public RVCOMImpl<IMenuEventSink> {
public:
    explicit RVMenu_EventSink(HostCallback* context) : m_context(context) {}
    virtual ~RVMenu_EventSink() = default;

    void OnExecute(int32_t /*chunk*/) override {}

protected:
    HostCallback* GetContext() const { return m_context; }

private:
    HostCallback* m_context;
};

}  // namespace RVFC
