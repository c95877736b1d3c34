/*
 * Declares the SDKParameters service, which uses the current document, the object type table and
 * the host journal where unknown field names are logged.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;
class ObjectTypes;
class HostJournal;

class ParametersService : public virtual SDKParameters {
public:
    ParametersService(CurrentDocument& current, ObjectTypes& types, HostJournal& journal)
        : m_current(current), m_types(types), m_journal(journal) {}
    TXString GetParameterDisplayName(RVHandle object, int32_t index) override;
    std::vector<RVParameterChoice> GetParameterChoices(RVHandle object, const TXString& parameter) override;

private:
    CurrentDocument& m_current;
    ObjectTypes& m_types;
    // Receives an entry for each lookup of a field name the object's format lacks.
    HostJournal& m_journal;
};

}  // namespace StandIn
