#pragma once
// Menu command "ReplaceSymbol": replaces the selected symbol instances by
// instances of another symbol through CReplaceSymbolDialog.
#include "rvfc/RVExtension.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

class CMenu_ReplaceSymbol_EventSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;

    // Without a selection it warns and opens nothing.
    void OnExecute(int32_t chunk) override;
};

class CMenu_ReplaceSymbol : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{B0D1E753-FE28-452D-8997-64B259D4C83C}");

    explicit CMenu_ReplaceSymbol(HostCallback* callback) : RVExtensionMenu(callback, "ReplaceSymbol", 1) {}

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override {
        return new CMenu_ReplaceSymbol_EventSink(context);
    }
};

}  // namespace Norvaskel
