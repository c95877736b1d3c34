#pragma once
// Menu command "Organisation - Records": runs the organisation records
// dialog, which edits the rules by which new objects get records.
#include "rvfc/RVExtension.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

class CMenu_OrganisationRecords_EventSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;

    void OnExecute(int32_t chunk) override;
};

class CMenu_OrganisationRecords : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{F3D303B0-9785-46B8-982E-5540ABBD1B2B}");

    explicit CMenu_OrganisationRecords(HostCallback* callback)
        : RVExtensionMenu(callback, "Organisation - Records", 1) {}

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override {
        return new CMenu_OrganisationRecords_EventSink(context);
    }
};

}  // namespace Norvaskel
