#pragma once
// Asks for one real number. The value kind goes unchanged to the edit field
// (1 plain number, 2 angle, 3 length).
#include <optional>

#include "model/components/NumberQuestion.h"
#include "rvfc/ui/RVDialog.h"
#include "rvfc/ui/RVTextControls.h"

namespace RVFC::RVUI {

class CRealDialog : public RVDialog {
public:
    CRealDialog(const TXString& caption, double initialValue, int32_t valueKind);

    // The value read on OK; 0 until then.
    double GetValue() const { return m_value; }

    bool CreateDialogLayout() override;
    void OnDefineDataExchange() override {}
    void OnDefaultButton() override;
    // Its position is not remembered.
    void OnClose() override {}

private:
    RVEditRealCtrl m_valueField{3};
    TXString m_caption;
    double m_initialValue;
    double m_value = 0;
    int32_t m_valueKind;
};

// The model's number questions, answered in this dialog: what a pane or a
// tool hands the model for an edit that may need a number.
class DialogNumberQuestion final : public Norvaskel::NumberQuestion {
public:
    [[nodiscard]] std::optional<double> Ask(const TXString& caption, double prefilled,
                                            Norvaskel::NumberKind kind) const override;
};

}  // namespace RVFC::RVUI
