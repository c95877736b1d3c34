/*
 * Implements the host's alert interface on top of an AlertLog, so alerts and questions are
 * recorded and answered by the log. The base is inherited virtually, so a class deriving from
 * several such services holds one copy of any base they share.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class AlertLog;

class AlertsService : public virtual SDKAlerts {
public:
    explicit AlertsService(AlertLog& alerts) : m_alerts(alerts) {}
    void ShowErrorAlert(const TXString& message, const TXString& advice) override;
    void ShowInformationAlert(const TXString& message, const TXString& advice, int16_t minorFlag, const TXString& arg1,
                              const TXString& arg2, const TXString& arg3) override;
    int16_t AskQuestion(const TXString& question, const TXString& advice, int16_t defaultButton,
                        const TXString& yesCaption, const TXString& noCaption) override;
    int16_t AskQuestionWithOptions(const TXString& message, const TXString& advice, int16_t kind,
                                   const TXString& yesCaption, const TXString& noCaption, const TXString& cancelCaption,
                                   const TXString& checkCaption, const TXString& category, const TXString& key,
                                   const TXString& extra, int16_t flag) override;

private:
    // Held by reference, so the AlertLog must outlive this service.
    AlertLog& m_alerts;
};

}  // namespace StandIn
