#pragma once
// Base of the event sinks of a module's tools: every message keeps the
// host's default handling (activation accepted, nothing else done).
#include "HostCallback.h"
#include "IToolEventSink.h"
#include "RVCOM.h"

namespace RVFC {

class RVTool_EventSink : public RVCOMImpl<IToolEventSink> {
public:
    explicit RVTool_EventSink(HostCallback* context) : m_context(context) {}
    virtual ~RVTool_EventSink() = default;

    bool OnToolActivate(bool /*restored*/) override { return true; }
    void OnToolDeactivate() override {}
    void OnMouseMove() override {}
    void OnAddPoint() override {}
    void OnDoubleClick() override {}
    void OnComplete() override {}
    void OnCancel() override {}
    void OnModeBarChange(int32_t /*group*/, int32_t /*newValue*/, int32_t /*oldValue*/) override {}
    bool OnRefreshModeBar() override { return true; }
    void OnDraw() override {}
    void OnEditToolPreferences() override {}
    void OnPointRemoved(bool /*allButLast*/) override {}
    int32_t OnUpdateStatus(IToolStatusProvider& status) override { return status.GetFirstStatus(); }
    TXString GetCursorImage() override { return kDefaultCursorImage; }

    // The host's small crosshair.
    static constexpr const char* kDefaultCursorImage = "Rerurevidez/Cursors/SmallCrosshair.png";
    // The pointing hand: a click here acts on what is under it.
    static constexpr const char* kHandCursorImage = "Rerurevidez/Cursors/HandIndicating.png";
    // The selection arrow over an object.
    static constexpr const char* kSelectionCursorImage = "Rerurevidez/Cursors/2DSelection_OnObject.png";

protected:
    HostCallback* GetContext() const { return m_context; }

private:
    HostCallback* m_context;
};

}  // namespace RVFC
