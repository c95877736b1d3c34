#include "Engine.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

void AlertsService::ShowErrorAlert(const TXString& message, const TXString& advice) {
    m_engine.Alerts().Add(AlertLog::Kind::Error, message, advice);
}

void AlertsService::ShowInformationAlert(const TXString& message, const TXString& advice, int16_t, const TXString&,
                                         const TXString&, const TXString&) {
    m_engine.Alerts().Add(AlertLog::Kind::Information, message, advice);
}

int16_t AlertsService::AskQuestion(const TXString& question, const TXString& advice, int16_t, const TXString&,
                                   const TXString&) {
    return m_engine.Alerts().Ask(question, advice);
}

int16_t AlertsService::AskQuestionWithOptions(const TXString& message, const TXString& advice, int16_t, const TXString&,
                                              const TXString&, const TXString&, const TXString&, const TXString&,
                                              const TXString&, const TXString&, int16_t) {
    return m_engine.Alerts().Ask(message, advice);
}

}  // namespace StandIn
