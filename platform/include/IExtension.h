#pragma once
// Extensions: the objects a module registers in the host's extension groups.
#include "ParametricTables.h"
#include "RVCOM.h"
#include "TXString.h"

class IExtension : public IRVUnknown {
public:
    virtual TXString GetUniversalName() = 0;
    virtual int32_t GetVersion() = 0;
};

class IEventSink;
class IMenuEventSink;

class IExtensionMenu : public IExtension {
public:
    // The command's event sink, made on the first request and kept for the
    // extension's life; null for a command without one.
    virtual IMenuEventSink* GetMenuEventSink() { return nullptr; }
};
class IToolEventSink;
class IExtensionTool : public IExtension {
public:
    // The tool's event sink, made on the first request and kept for the
    // extension's life, so a tool brought back keeps its state; null for a
    // tool without one.
    virtual IToolEventSink* GetToolEventSink() { return nullptr; }
    // How many clicks make one action of the tool: after that many the host
    // completes the action and the next one starts; 0 for an action the user
    // completes himself.
    virtual int32_t GetPointsPerAction() { return 0; }
};

class IExtensionParametric : public IExtension {
public:
    // The extension's provider of that interface (a pane, a tag-label field
    // provider, ...), made on the first request and kept for the extension's
    // life; null when it offers none.
    virtual IEventSink* GetProvider(const RVGUID& /*interfaceID*/) { return nullptr; }
    // The tables that declare the object type; all null when the extension
    // declares none.
    virtual RVParametricTables GetTables() { return {}; }
};
struct RVScriptRoutineDefinition;
class IVSFunctionsEventSink;
class IExtensionVSFunctions : public IExtension {
public:
    // The library's routine table (IVSFunctionsEventSink.h), ending with a
    // row whose name is empty; null for a library without routines.
    virtual const RVScriptRoutineDefinition* GetRoutineTable() { return nullptr; }
    // The library's event sink, made on the first request and kept for the
    // extension's life; null for a library without one.
    virtual IVSFunctionsEventSink* GetVSFunctionsEventSink() { return nullptr; }
};

// Extension groups of the host.
namespace RVExtensionGroup {
constexpr RVGUID kMenus = RVGUID::Parse("{74253F0F-AC9A-4411-9BC1-D388D4AD97D0}");
constexpr RVGUID kTools = RVGUID::Parse("{A90DECBC-4893-48EE-A1B2-CE20E371972C}");
constexpr RVGUID kObjects = RVGUID::Parse("{E522A21B-4351-4E67-8858-3689F443A92F}");
constexpr RVGUID kScriptLibrary = RVGUID::Parse("{698FD687-E472-4ECE-9581-7ABB73E85A4A}");
constexpr RVGUID kUpdateSupports = RVGUID::Parse("{6340A3C4-F7A7-4A42-9050-E4964F41E6F9}");
constexpr RVGUID kSystemTests = RVGUID::Parse("{32ACD895-4572-406E-B32F-F9325824A77C}");
}  // namespace RVExtensionGroup
