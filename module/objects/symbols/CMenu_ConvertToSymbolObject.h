#pragma once
// Menu command "ConvertToSymbolObject": each selected, editable symbol
// instance of the active layer becomes a symbol object that shows the same
// symbol at the same place, turn, scale and class, carrying copies of the
// instance's records; the instance goes. One undo step; an alert tells how
// many were converted.
#include <cstdint>

#include "rvfc/RVExtension.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

// The whole command; answers how many instances became symbol objects.
int32_t ConvertSymbolsToSymbolObjects();

// The pattern with its first "%d" (also written "%u", "%i", "%ld", "%lu",
// "%lld" or "%llu") replaced by the count and "%%" by "%". Any other "%"
// stands as written: the pattern comes from a string table and is never
// handed to a formatter.
TXString FormatWithCount(const TXString& pattern, uint64_t count);

class CMenu_ConvertToSymbolObject_EventSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;

    void OnExecute(int32_t /*chunk*/) override { ConvertSymbolsToSymbolObjects(); }
};

class CMenu_ConvertToSymbolObject : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{9CEAF2B0-5BDC-49EC-9860-27BC7DA6AFCD}");

    explicit CMenu_ConvertToSymbolObject(HostCallback* callback)
        : RVExtensionMenu(callback, "ConvertToSymbolObject", 1) {}

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override {
        return new CMenu_ConvertToSymbolObject_EventSink(context);
    }
};

}  // namespace Norvaskel
