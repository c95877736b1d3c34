#pragma once
// Base of the event sinks of a module's parametric object types: it keeps the
// object the host set before the event and answers every event the type does
// not handle itself the way the host does without a sink.
#include "HostCallback.h"
#include "IParametricEventSink.h"
#include "RVCOM.h"

namespace RVFC {

class RVParametric_EventSink : public RVCOMImpl<IParametricEventSink> {
public:
    explicit RVParametric_EventSink(HostCallback* context) : m_context(context) {}
    virtual ~RVParametric_EventSink() = default;

    void SetCurrentObject(RVHandle object) override { m_object = object; }
    int32_t OnRecalculate() override { return RVRecalculateResult::kDone; }
    int32_t OnInitExtendedProperties(int32_t /*objectCodeId*/) override { return 0; }
    int32_t OnObjectStateChange(const RVObjectStateEvent& /*event*/) override { return 0; }
    int32_t OnDrag(const RVDragEvent& event) override { return event.message; }
    TXString GetToolUniversalName() override { return {}; }
    bool AllowWorksheetEdit(const TXString& /*parameter*/) override { return true; }
    void OnContextMenuInit(IContextMenuBuilder* /*builder*/) override {}
    void OnContextMenuCommand(const RVContextMenuEvent& /*event*/) override {}
    int32_t OnSpecialEdit(RVSpecialEditEvent& event) override {
        event.answer = 0;
        return 0;
    }
    int32_t OnCreatePluginStyle(intptr_t /*argument*/) override { return 0; }
    int32_t OnInitStyleParameters(RVHandle /*definition*/) override { return 0; }
    int32_t OnEditPluginStyle(intptr_t /*argument*/) override { return 0; }
    int32_t OnUpdatePluginStyleObject(intptr_t /*argument*/) override { return 0; }
    int32_t OnStyleMessage64(intptr_t /*argument*/) override { return 0; }

protected:
    RVHandle GetObject() const { return m_object; }
    HostCallback* GetContext() const { return m_context; }

    RVHandle m_object = nullptr;

private:
    HostCallback* m_context;
};

}  // namespace RVFC
