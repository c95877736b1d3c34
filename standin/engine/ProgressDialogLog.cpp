#include "ProgressDialogLog.h"

namespace StandIn {

HostProgressDialogObject::HostProgressDialogObject(ProgressDialogLog& log) : m_log(log), m_index(log.m_dialogs.size()) {
    log.m_dialogs.emplace_back();
}

ProgressDialogLog::Dialog* HostProgressDialogObject::Entry(const char* call) {
    if (m_index >= m_log.m_dialogs.size()) return nullptr;
    ProgressDialogLog::Dialog& dialog = m_log.m_dialogs[m_index];
    dialog.calls.emplace_back(call);
    return &dialog;
}

void HostProgressDialogObject::Open(const TXString& title) {
    if (auto* d = Entry("Open")) {
        d->title = title;
        d->open = true;
    }
}

void HostProgressDialogObject::Close() {
    if (m_index >= m_log.m_dialogs.size() || !m_log.m_dialogs[m_index].open) return;
    if (auto* d = Entry("Close")) {
        d->open = false;
        d->closed = true;
    }
}

void HostProgressDialogObject::SetOption(int16_t value) {
    if (auto* d = Entry("SetOption")) d->option = value;
}
void HostProgressDialogObject::SetSteps(int16_t steps) {
    if (auto* d = Entry("SetSteps")) d->steps = steps;
}
void HostProgressDialogObject::SetTopText(const TXString& text) {
    if (auto* d = Entry("SetTopText")) d->topTexts.push_back(text);
}
void HostProgressDialogObject::SetBottomText(const TXString& text) {
    if (auto* d = Entry("SetBottomText")) d->bottomTexts.push_back(text);
}
void HostProgressDialogObject::SetMeterText(const TXString& text) {
    if (auto* d = Entry("SetMeterText")) d->meterTexts.push_back(text);
}
void HostProgressDialogObject::Refresh() {
    if (auto* d = Entry("Refresh")) ++d->refreshes;
}
void HostProgressDialogObject::Advance(int16_t steps) {
    if (auto* d = Entry("Advance")) d->advanced += steps;
}

}  // namespace StandIn
