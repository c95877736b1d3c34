#pragma once
// What the host's progress dialogs showed, call by call, so tests can read
// their texts, steps and the order they came in. The host can be told to
// offer no progress dialog at all.
#include <string>
#include <vector>

#include "HostProgressDialog.h"

namespace StandIn {

class ProgressDialogLog {
public:
    struct Dialog {
        TXString title;
        int16_t steps = 0;
        int16_t option = -1;  // -1 until set
        int32_t advanced = 0;
        int32_t refreshes = 0;
        bool open = false;
        bool closed = false;
        std::vector<TXString> topTexts;  // every text set, in order
        std::vector<TXString> bottomTexts;
        std::vector<TXString> meterTexts;
        std::vector<std::string> calls;  // every call by name, in order
    };

    const std::vector<Dialog>& Dialogs() const { return m_dialogs; }
    void Clear() { m_dialogs.clear(); }
    bool Offered() const { return m_offered; }
    void SetOffered(bool offered) { m_offered = offered; }

private:
    friend class HostProgressDialogObject;
    std::vector<Dialog> m_dialogs;
    bool m_offered = true;
};

// One progress dialog object of the host: its entry in the log, made when
// the object is.
class HostProgressDialogObject final : public RVCOMImpl<HostProgressDialog> {
public:
    explicit HostProgressDialogObject(ProgressDialogLog& log);
    ~HostProgressDialogObject() override { Close(); }

    void Open(const TXString& title) override;
    void Close() override;
    void SetOption(int16_t value) override;
    void SetSteps(int16_t steps) override;
    void SetTopText(const TXString& text) override;
    void SetBottomText(const TXString& text) override;
    void SetMeterText(const TXString& text) override;
    void Refresh() override;
    void Advance(int16_t steps) override;

private:
    // Null once the log was cleared.
    ProgressDialogLog::Dialog* Entry(const char* call);

    ProgressDialogLog& m_log;
    size_t m_index;
};

}  // namespace StandIn
