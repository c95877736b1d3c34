/*
 * Sends the host's alert calls into the AlertLog. Errors and information messages are logged by
 * kind with their advice, and both question calls take their answer from AlertLog::Ask.
 */
#include "AlertLog.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

void AlertsService::ShowErrorAlert(const TXString& message, const TXString& advice) {
    m_alerts.Add(AlertLog::Kind::Error, message, advice);
}

// The flag, arguments and captions are accepted and ignored; only the message and advice reach the
// log.
void AlertsService::ShowInformationAlert(const TXString& message, const TXString& advice, int16_t, const TXString&,
                                         const TXString&, const TXString&) {
    m_alerts.Add(AlertLog::Kind::Information, message, advice);
}

int16_t AlertsService::AskQuestion(const TXString& question, const TXString& advice, int16_t, const TXString&,
                                   const TXString&) {
    return m_alerts.Ask(question, advice);
}

int16_t AlertsService::AskQuestionWithOptions(const TXString& message, const TXString& advice, int16_t, const TXString&,
                                              const TXString&, const TXString&, const TXString&, const TXString&,
                                              const TXString&, const TXString&, int16_t) {
    return m_alerts.Ask(message, advice);
}

}  // namespace StandIn
