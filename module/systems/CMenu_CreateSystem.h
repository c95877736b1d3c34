#pragma once
// Menu command "CreateSystem", one item per discipline: defines a new system
// in the new-system dialog, puts the selected equipment into it and makes it
// the discipline's active system, in one undo step.
#include "IMenuChunkProvider.h"
#include "rvfc/RVExtension.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

class CMenu_AddSystem_EventSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;

    // The item's number is the discipline: 1 piping, 2 ducting, 3 electrical.
    void OnExecute(int32_t chunk) override;
};

class CMenu_CreateSystem : public RVFC::RVExtensionMenu, public IMenuChunkProvider {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{061F3D43-3CC5-431C-AFF8-470F24B7A4C0}");

    explicit CMenu_CreateSystem(HostCallback* callback) : RVExtensionMenu(callback, "CreateSystem", 0) {}

    // One item per discipline, in the order of their numbers.
    int32_t GetChunkCount() override { return 3; }
    TXString GetChunkText(int32_t index) override {
        static const char* const kKeys[] = {"menu1", "menu2", "menu3"};
        return index >= 0 && index < 3 ? TXString::LoadLocalized("CreateSystem", kKeys[index]) : TXString();
    }

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override {
        return new CMenu_AddSystem_EventSink(context);
    }
};

}  // namespace Norvaskel
