#pragma once
// Menu command "NK_SelectSimilar": narrows the selection to the objects of
// the drawing that are like the first selected one: of its plug-in object
// type (or host type) and of its plug-in style, or like it without one.
#include <cstdint>

#include "rvfc/RVExtension.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

// Gathers the candidates with the host traversal `traversal`, as given, and
// selects those that match the first selected object, in one undo step.
void SelectSimilarObjects(int16_t traversal);

class CMenu_SelectSimilar_EventSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;

    // Item 1 looks at the whole drawing, item 2 at the active layer.
    void OnExecute(int32_t chunk) override;
};

class CMenu_SelectSimilar : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{7E6BF3B1-5AC4-4C60-A88C-8C4394EEAD40}");

    explicit CMenu_SelectSimilar(HostCallback* callback) : RVExtensionMenu(callback, "NK_SelectSimilar", 0) {}

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override {
        return new CMenu_SelectSimilar_EventSink(context);
    }
};

}  // namespace Norvaskel
