#pragma once
// Base classes of the module's registered extensions.
#include <memory>

#include "HostCallback.h"
#include "IExtension.h"
#include "IVSFunctionsEventSink.h"
#include "rvfc/GuardedEventSinks.h"
#include "rvfc/HostCallGuard.h"
#include "rvfc/RVMenuEventSink.h"
#include "rvfc/RVParametricEventSink.h"
#include "rvfc/RVToolEventSink.h"

namespace RVFC {

template <class Interface>
class RVExtensionImpl : public RVCOMImpl<Interface> {
public:
    RVExtensionImpl(HostCallback* callback, const char* universalName, int32_t version)
        : m_callback(callback), m_universalName(universalName), m_version(version) {}

    TXString GetUniversalName() override { return m_universalName; }
    int32_t GetVersion() override { return m_version; }
    HostCallback* GetHostCallback() const { return m_callback; }

private:
    HostCallback* m_callback;
    TXString m_universalName;
    int32_t m_version;
};

class RVExtensionMenu : public RVExtensionImpl<IExtensionMenu> {
public:
    using RVExtensionImpl::RVExtensionImpl;

    // The host gets the command's sink behind a guard: a command that fails
    // with an exception alerts the user instead of ending the host.
    IMenuEventSink* GetMenuEventSink() override {
        if (!m_sink) {
            m_sink.reset(CreateEventSink(GetHostCallback()));
            if (m_sink) m_guard = std::make_unique<Guard>(*m_sink);
        }
        return m_guard.get();
    }

protected:
    // A new sink for the host's context; null for a command without one.
    virtual RVMenu_EventSink* CreateEventSink(HostCallback* /*context*/) { return nullptr; }

private:
    class Guard final : public RVCOMImpl<IMenuEventSink> {
    public:
        explicit Guard(IMenuEventSink& sink) : m_guarded(sink) {}
        void OnExecute(int32_t chunk) override {
            GuardHostCall([&] { m_guarded.OnExecute(chunk); });
        }

    private:
        IMenuEventSink& m_guarded;
    };

    std::unique_ptr<RVMenu_EventSink> m_sink;
    std::unique_ptr<Guard> m_guard;
};
class RVExtensionTool : public RVExtensionImpl<IExtensionTool> {
public:
    using RVExtensionImpl::RVExtensionImpl;

    // The host gets the tool's sink behind a guard (GuardedEventSinks.h).
    IToolEventSink* GetToolEventSink() override {
        if (!m_sink) {
            m_sink.reset(CreateEventSink(GetHostCallback()));
            if (m_sink) m_guard = std::make_unique<GuardedToolSink>(*m_sink);
        }
        return m_guard.get();
    }

protected:
    // A new sink for the host's context; null for a tool without one.
    virtual RVTool_EventSink* CreateEventSink(HostCallback* /*context*/) { return nullptr; }

private:
    std::unique_ptr<RVTool_EventSink> m_sink;
    std::unique_ptr<GuardedToolSink> m_guard;
};
class RVExtensionParametric : public RVExtensionImpl<IExtensionParametric> {
public:
    using RVExtensionImpl::RVExtensionImpl;
    // The tables are the module's constants and outlive the extension.
    RVExtensionParametric(HostCallback* callback, const char* universalName, int32_t version,
                          const RVParametricTables& tables)
        : RVExtensionImpl(callback, universalName, version), m_tables(tables) {}

    RVParametricTables GetTables() override { return m_tables; }

    // The type's event sink, made on the first request and kept for the
    // extension's life; the same sink serves every object of the type. The
    // host gets it behind a guard (GuardedEventSinks.h).
    IEventSink* GetProvider(const RVGUID& interfaceID) override {
        if (!(interfaceID == IParametricEventSink::kID)) return OfferProvider(interfaceID);
        if (!m_sink) {
            m_sink.reset(CreateEventSink(GetHostCallback()));
            if (m_sink) m_guard = std::make_unique<GuardedParametricSink>(*m_sink);
        }
        return m_guard.get();
    }

protected:
    // A new sink for the host's context; null for a type without one.
    virtual RVParametric_EventSink* CreateEventSink(HostCallback* /*context*/) { return nullptr; }
    // The extension's provider of another interface, made on the first
    // request and kept by the extension; null for an interface it does not
    // offer.
    virtual IEventSink* OfferProvider(const RVGUID& /*interfaceID*/) { return nullptr; }

private:
    RVParametricTables m_tables{};
    std::unique_ptr<RVParametric_EventSink> m_sink;
    std::unique_ptr<GuardedParametricSink> m_guard;
};
// A script routine library over a routine table that outlives it.
class RVExtensionVSFunctions : public RVExtensionImpl<IExtensionVSFunctions> {
public:
    RVExtensionVSFunctions(HostCallback* callback, const char* universalName, int32_t version,
                           const RVScriptRoutineDefinition* routines)
        : RVExtensionImpl(callback, universalName, version), m_routines(routines) {}

    const RVScriptRoutineDefinition* GetRoutineTable() override { return m_routines; }
    // The first request makes the sink and lets the library define its
    // routine objects on it; later requests get the same sink.
    IVSFunctionsEventSink* GetVSFunctionsEventSink() override {
        if (!m_sink) {
            m_sink.reset(CreateEventSink(GetHostCallback()));
            if (m_sink) DefineRoutines(m_sink.get());
        }
        return m_sink.get();
    }

protected:
    // A new sink for the host's context; null for a library without one.
    virtual IVSFunctionsEventSink* CreateEventSink(HostCallback* /*context*/) { return nullptr; }
    // Adds the library's routine objects to the sink it made.
    virtual void DefineRoutines(IVSFunctionsEventSink* /*sink*/) {}

private:
    const RVScriptRoutineDefinition* m_routines;
    std::unique_ptr<IVSFunctionsEventSink> m_sink;
};

}  // namespace RVFC
