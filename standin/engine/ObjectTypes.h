#pragma once
// What the definitions of object types tell the host about their parameters:
// the names the user sees and the choices of pop-up parameters. The host's
// own types are here from the start; module types add theirs when defined.
#include <map>
#include <utility>
#include <vector>

#include "TXString.h"
#include "sdk/SDKParameters.h"

namespace StandIn {

class ObjectTypes {
public:
    struct Parameter {
        TXString displayName;
        std::vector<RVParameterChoice> choices;
    };

    ObjectTypes();

    void SetParameter(const TXString& universalName, const TXString& parameter, Parameter definition);
    // Null when the type tells nothing about that parameter.
    const Parameter* Find(const TXString& universalName, const TXString& parameter) const;

private:
    struct NoCaseLess {
        bool operator()(const std::pair<TXString, TXString>& a, const std::pair<TXString, TXString>& b) const {
            if (const int c = a.first.CompareNoCase(b.first)) return c < 0;
            return a.second.LessNoCase(b.second);
        }
    };
    std::map<std::pair<TXString, TXString>, Parameter, NoCaseLess> m_parameters;
};

}  // namespace StandIn
