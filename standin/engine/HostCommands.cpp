/*
 * Runs host commands by name and logs each run with the objects it touched and a note. Selection
 * lists the selected objects, excluding the root and the resource list. RunByName handles the
 * host's two names itself and sends every other name to the module menus. ClipSurface checks the
 * whole selection before changing anything. It then records undo state, moves the clips into the
 * surface, and rebuilds the slab. FitToObjects joins the selected objects' plan bounds into one
 * box and sets the active layer's view area from it.
 */
#include "HostCommands.h"

#include <algorithm>

#include "CurrentDocument.h"
#include "HostSDK.h"
#include "LayerViews.h"
#include "MenuHost.h"
#include "Slabs.h"

namespace StandIn {
namespace {

// The least width and height of a fitted view, in document units.
constexpr double kLeastFit = 1000;  // a metre

}  // namespace

std::vector<ObjectId> HostCommands::Selection() const {
    const Document& doc = m_current.Get();
    std::vector<ObjectId> selected;
    // Slot 0 is skipped, and ids run up to the slot count.
    for (ObjectId id = 1; id < doc.SlotCount(); ++id) {
        const ObjectData* data = doc.Get(id);
        if (data && data->selected && id != doc.Root() && id != doc.ResourceList()) selected.push_back(id);
    }
    return selected;
}

bool HostCommands::RunByName(const TXString& name) {
    // Host names are matched case-insensitively. These two return true even when the command did
    // nothing, and the log entry's done and note tell the outcome.
    if (name.EqualNoCase("Clip Surface")) {
        m_log.push_back(ClipSurface());
        return true;
    }
    if (name.EqualNoCase("Fit To Objects")) {
        m_log.push_back(FitToObjects());
        return true;
    }
    // A name the host does not know goes to the module menus. The run is logged either way, and
    // only its done flag is returned.
    Run run{name, {}, false, "module command"};
    run.done = m_menus.Run(name);
    if (!run.done) run.note = "no such command";
    m_log.push_back(std::move(run));
    return m_log.back().done;
}

HostCommands::Run HostCommands::ClipSurface() {
    Document& doc = m_current.Get();
    Run run{"Clip Surface", {}, false, {}};
    ObjectId surface = 0;
    std::vector<ObjectId> clips;
    for (ObjectId id : Selection()) {
        // A second surface ends the command before any change. Objects already inside a surface
        // are never taken as clips.
        if (SlabOfSurface(doc, id)) {
            if (surface) {
                run.note = "more than one surface selected";
                return run;
            }
            surface = id;
        } else if (IsClosed2D(doc, id) && !SlabOfSurface(doc, doc.Get(id)->parent)) {
            clips.push_back(id);
        }
    }
    if (!surface || clips.empty()) {
        run.note = surface ? "no closed 2D object selected" : "no surface selected";
        return run;
    }
    const ObjectId slab = SlabOfSurface(doc, surface);
    run.objects.push_back(doc.Get(surface)->internalIndex);
    UndoManager& undo = m_current.Undo();
    for (ObjectId clip : clips) {
        // Undo state is recorded for every clip and the slab before any of them is moved, so the
        // step can restore them.
        undo.Record(UndoManager::RecordKind::BeforeModify, clip);
        run.objects.push_back(doc.Get(clip)->internalIndex);
    }
    undo.Record(UndoManager::RecordKind::BeforeRebuild, slab);
    for (ObjectId clip : clips) {
        // Each clip is moved into the surface and deselected, so the selection no longer holds it.
        doc.Move(clip, surface);
        doc.Edit(clip)->selected = false;
    }
    RebuildSlab(m_current, slab);
    run.done = true;
    // For example, two clips give the note "2 clip(s) added".
    run.note = std::to_string(clips.size()) + " clip(s) added";
    return run;
}

HostCommands::Run HostCommands::FitToObjects() {
    Document& doc = m_current.Get();
    Run run{"Fit To Objects", {}, false, {}};
    const ObjectId layer = doc.ActiveLayer();
    // The box starts inverted and is replaced by the first usable bounds.
    RVRect2D box{.top = -1, .left = 1, .bottom = 1, .right = -1};
    bool any = false;
    for (ObjectId id : Selection()) {
        RVRect2D bounds;
        // Objects whose bounds fail or come back inverted are left out of both the box and the
        // log.
        if (!m_sdk.GetObjectBounds2D(doc.ToHandle(id), bounds) || bounds.left > bounds.right ||
            bounds.bottom > bounds.top)
            continue;
        run.objects.push_back(doc.Get(id)->internalIndex);
        if (!any) {
            box = bounds;
            any = true;
            continue;
        }
        // Plan y grows upward, so the union keeps the larger top and the smaller bottom.
        box = {std::max(box.top, bounds.top), std::min(box.left, bounds.left), std::min(box.bottom, bounds.bottom),
               std::max(box.right, bounds.right)};
    }
    // Without an active layer there is no view to fit, and the same note is used.
    if (!any || !layer) {
        run.note = "nothing selected to fit";
        return run;
    }
    const double margin = std::max(box.right - box.left, box.top - box.bottom) / 10;
    const double cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    // Each half extent is the box's half size plus a margin of a tenth of its larger side, but at
    // least 500. For a box from x 0 to 200 and y 0 to 100, the margin is 20 and the centre is
    // (100, 50). Both halves rise to 500, giving top 550, left -400, bottom -450 and right 600.
    const double halfWidth = std::max((box.right - box.left) / 2 + margin, kLeastFit / 2);
    const double halfHeight = std::max((box.top - box.bottom) / 2 + margin, kLeastFit / 2);
    m_views.layers[layer].viewArea = {cy + halfHeight, cx - halfWidth, cy - halfHeight, cx + halfWidth};
    run.done = true;
    run.note = "view fitted";
    return run;
}

}  // namespace StandIn
