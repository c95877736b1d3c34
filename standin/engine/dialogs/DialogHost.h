#pragma once
// The host's dialogs: windows the module creates and fills through HostSDK
// and the host callback, and the modal loop that runs them headless. The
// loop sends setup (-12605), then plays the dialog's script, each user step
// followed by the item's event, and ends when the dialog answers an event
// with its result (OK 1, Cancel 2); then it sends close (-12607). A dialog
// without a script, or whose script runs out, gets Cancel; one that refuses
// even that is closed with result 2 all the same, so no run can hang.
//
// Each dialog the module creates (through the host callback's dialog, layout,
// right static text and pull-down functions; items through SDKDialogs) is a
// DialogModel; a step on a list browser is followed by the list-browser event
// (kListBrowser); a mouse step on a custom-drawn item by its event
// (RVCustomEvent::kData), after which every custom-drawn item that asked for
// a paint is painted (so is each one when the dialog shows). Scripts are queued with Script(DialogScript()...) and
// taken by dialogs in the order they run. Steps on missing, disabled or hidden items are refused and noted. Each run
// leaves a DialogRun: the dialog as shown after setup and as closed, the
// events, the refused steps, the result.
#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "DialogModel.h"
#include "DialogScript.h"

namespace StandIn {

// The record of one modal run.
struct DialogRun {
    struct Delivered {
        int32_t item = 0;
        intptr_t data = 0;
    };
    int32_t dialog = 0;
    TXString title;
    DialogModel shown;   // as the user first saw it, after setup
    DialogModel closed;  // as it was when it closed
    std::vector<Delivered> events;
    std::vector<std::string> refused;  // steps the host could not carry out, with why
    bool scripted = false;
    bool cancelledByHost = false;  // no script, or the script ran out
    bool forcedClose = false;      // the dialog refused Cancel too
    int32_t result = 0;
};

class DialogHost {
public:
    // Queues a script for the next dialog that runs.
    void Script(DialogScript script) { m_scripts.push_back(std::move(script)); }
    size_t PendingScripts() const { return m_scripts.size(); }
    // Drops the scripts no dialog took: the user's answers to a gesture's
    // dialogs are no answers to a later one.
    void ClearScripts() { m_scripts.clear(); }
    const std::vector<DialogRun>& Runs() const { return m_runs; }
    const DialogRun* LastRun() const { return m_runs.empty() ? nullptr : &m_runs.back(); }
    void ClearRuns() { m_runs.clear(); }

    // Dialogs created and not yet disposed of.
    DialogModel* Find(int32_t dialog);
    size_t OpenCount() const { return m_open.size(); }
    // True while a modal dialog runs (the drawing behind it may be highlighted).
    bool AnyRunning() const {
        return std::any_of(m_open.begin(), m_open.end(), [](const auto& d) { return d->running; });
    }

    int32_t Create(const TXString& title, const TXString& okText, const TXString& cancelText, bool help,
                   bool widthResizable, bool heightResizable);
    bool CreateItem(int32_t dialog, const RVDialogItemDesc& desc);
    bool Place(int32_t dialog, int32_t item, Placement placement, int32_t reference, int16_t offsetX, int16_t offsetY);
    int32_t RunModal(int32_t dialog, RVDialogEventHandler handler, void* context);
    void Dispose(int32_t dialog);

    // Host functions 579, 986 and 590 to 595; -1 for a failed request.
    int32_t HostFunction(int32_t function, void* block);

private:
    struct Loop;
    // Carries out one user step; false (with the reason) when the host cannot.
    bool Apply(Loop& loop, const DialogStep& step, std::string& why);
    // Sends one event, then paints the custom-drawn items that asked for it;
    // true when the dialog answered with its result.
    bool Deliver(Loop& loop, int32_t item, intptr_t data);
    void PaintPending(Loop& loop);
    // The rest of a drag after its begin: the rows move, then the drop and
    // the drop complete events.
    void Drop(Loop& loop, const DialogSteps::DragRows& step);
    // The rest of an edit whose cell asked the dialog for its choices.
    bool FinishChoiceEdit(Loop& loop, const DialogSteps::EditCell& step, std::string& why);

    std::vector<std::unique_ptr<DialogModel>> m_open;
    std::deque<DialogScript> m_scripts;
    std::vector<DialogRun> m_runs;
    int32_t m_nextId = 1;
};

}  // namespace StandIn
