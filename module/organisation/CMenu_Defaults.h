#pragma once
// Menu command "NK_Defaults": puts the module's defaults into the current
// document. Item 1 builds the default report worksheets; item 2 sets up the
// default IFC data mapping. The command shows nothing of its own.
#include "rvfc/RVMenuEventSink.h"
#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

class CMenu_Defaults_EventSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;

    static constexpr int32_t kDefaultReports = 1;
    static constexpr int32_t kDefaultIfcMapping = 2;

    void OnExecute(int32_t chunk) override;
};

class CMenu_Defaults : public MenuCommand<CMenu_Defaults_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{EAB4F8EE-4CEA-46D2-B0E6-7C031771CA5C}");

    explicit CMenu_Defaults(HostCallback* callback) : MenuCommand(callback, "NK_Defaults", 0) {}
};

}  // namespace Norvaskel
