#pragma once
// What the host holds of a parametric object's or a tool's event sink and of
// an object update support: each event reaches the module's own object
// through GuardHostCall, so one that fails with an exception alerts the user
// and gives the host its answer for a failure instead of ending it. A failed
// recalculation answers RVRecalculateResult::kFailed, on which the host keeps
// the object as it was; what a tool event changed inside its undo step is
// taken back as the step unwinds.
#include <type_traits>

#include "IObjUpdateSupport.h"
#include "IParametricEventSink.h"
#include "IToolEventSink.h"
#include "RVCOM.h"
#include "rvfc/HostCallGuard.h"

namespace RVFC {

class GuardedParametricSink final : public RVCOMImpl<IParametricEventSink> {
public:
    explicit GuardedParametricSink(IParametricEventSink& sink) : m_sink(sink) {}
    IParametricEventSink& Guarded() const { return m_sink; }

    void SetCurrentObject(RVHandle object) override;
    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
    int32_t OnObjectStateChange(const RVObjectStateEvent& event) override;
    int32_t OnDrag(const RVDragEvent& event) override;
    TXString GetToolUniversalName() override;
    bool AllowWorksheetEdit(const TXString& parameter) override;
    void OnContextMenuInit(IContextMenuBuilder* builder) override;
    void OnContextMenuCommand(const RVContextMenuEvent& event) override;
    int32_t OnSpecialEdit(RVSpecialEditEvent& event) override;
    int32_t OnCreatePluginStyle(intptr_t argument) override;
    int32_t OnInitStyleParameters(RVHandle definition) override;
    int32_t OnEditPluginStyle(intptr_t argument) override;
    int32_t OnUpdatePluginStyleObject(intptr_t argument) override;
    int32_t OnStyleMessage64(intptr_t argument) override;

private:
    IParametricEventSink& m_sink;
};

class GuardedToolSink final : public RVCOMImpl<IToolEventSink> {
public:
    explicit GuardedToolSink(IToolEventSink& sink) : m_sink(sink) {}
    IToolEventSink& Guarded() const { return m_sink; }

    bool OnToolActivate(bool restored) override;
    void OnToolDeactivate() override;
    void OnMouseMove() override;
    void OnAddPoint() override;
    void OnDoubleClick() override;
    void OnComplete() override;
    void OnCancel() override;
    void OnModeBarChange(int32_t group, int32_t newValue, int32_t oldValue) override;
    bool OnRefreshModeBar() override;
    void OnDraw() override;
    void OnEditToolPreferences() override;
    void OnPointRemoved(bool allButLast) override;
    int32_t OnUpdateStatus(IToolStatusProvider& status) override;
    TXString GetCursorImage() override;

private:
    IToolEventSink& m_sink;
};

// The module's own sink behind what the host holds; the sink itself when the
// host holds it unguarded.
IParametricEventSink* GuardedTarget(IParametricEventSink* sink);
IToolEventSink* GuardedTarget(IToolEventSink* sink);

// An update support whose host calls run guarded: the support's class with
// each call of the host passed through GuardHostCall. A failure answers as a
// support that does not handle the call.
template <class Support>
class GuardedUpdateSupport final : public Support {
public:
    using Support::Support;
    using Context = RerureVidez::Extension::IObjUpdateSupportContext;

    void Init(Context* context) override {
        GuardHostCall([&] { Support::Init(context); });
    }
    void OnObjectEvent(Context* context) override {
        GuardHostCall([&] { Support::OnObjectEvent(context); });
    }
    void OnNotification(Context* context) override {
        GuardHostCall([&] { Support::OnNotification(context); });
    }
    bool GetCreatingTool(Context* context, TXString& toolName) override {
        return GuardHostCall([&] { return Support::GetCreatingTool(context, toolName); }, false);
    }
    bool ConvertFieldValue(double& value, RVHandle format, const TXString& fieldName) override {
        return GuardHostCall([&] { return Support::ConvertFieldValue(value, format, fieldName); }, false);
    }
};

}  // namespace RVFC
