#pragma once
// Alerts and questions shown to the user.
#include "TXString.h"

class SDKAlerts {
public:
    virtual void ShowErrorAlert(const TXString& message, const TXString& advice) = 0;
    virtual void ShowInformationAlert(const TXString& message, const TXString& advice, int16_t minorFlag,
                                      const TXString& arg1 = {}, const TXString& arg2 = {},
                                      const TXString& arg3 = {}) = 0;
    // Answers the number of the button chosen: 1 the first (default) caption,
    // 0 the second; an unanswered question gets 0.
    virtual int16_t AskQuestion(const TXString& question, const TXString& advice, int16_t defaultButton,
                                const TXString& yesCaption, const TXString& noCaption) = 0;
    // A question the user may ask not to be shown again, remembered under
    // (category, key) in the saved settings. Answers 1 for yes; anything else
    // is no, and an unanswered question gets 0.
    virtual int16_t AskQuestionWithOptions(const TXString& message, const TXString& advice, int16_t kind,
                                           const TXString& yesCaption, const TXString& noCaption,
                                           const TXString& cancelCaption, const TXString& checkCaption,
                                           const TXString& category, const TXString& key, const TXString& extra,
                                           int16_t flag) = 0;

protected:
    ~SDKAlerts() = default;
};
