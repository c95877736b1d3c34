#pragma once
// What the definition of an object type tells about its parameters: the
// names shown to the user and the choices of pop-up parameters.
#include <vector>

#include "TXString.h"
#include "sdk/SDKTypes.h"

struct RVParameterChoice {
    TXString value;  // stored in the parameter
    TXString text;   // shown to the user
};

class SDKParameters {
public:
    // The localised name of the parametric object's parameter at `index`
    // (from 0); empty for a parameter its type shows to nobody.
    virtual TXString GetParameterDisplayName(RVHandle object, int32_t index) = 0;
    // The choices the object's type lists for a pop-up parameter; empty when
    // it lists none.
    virtual std::vector<RVParameterChoice> GetParameterChoices(RVHandle object, const TXString& parameter) = 0;

protected:
    ~SDKParameters() = default;
};
