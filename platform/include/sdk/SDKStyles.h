#pragma once
// Plug-in styles: an object may take some of its parameters from a style, a
// definition kept among the document's resources (host type 16) whose first
// object holds the values. Each parameter of an object type has a style mode
// (0, 1 or 2); in mode 1 a styled object takes the parameter's value from its
// style.
#include <cstdint>

#include "TXString.h"
#include "sdk/SDKTypes.h"

// Style modes of a parameter; 0 and 2 are the host's two instance modes.
namespace RVParameterStyleMode {
constexpr int16_t kFromStyle = 1;  // a styled object takes the value from its style
constexpr int16_t kOwnValue = 2;   // every object keeps its own value, styled or not
}  // namespace RVParameterStyleMode

class SDKStyles {
public:
    // False for an object that cannot use styles. `style` is the object's
    // style reference, 0 when it uses none.
    virtual bool GetObjectStyle(RVHandle object, int32_t& style) = 0;
    // The style definition the object uses; null when it uses none.
    virtual RVHandle GetObjectStyleDefinition(RVHandle object) = 0;
    // Makes the object a user of the style definition, or of none (null).
    virtual bool SetObjectStyle(RVHandle object, RVHandle styleDefinition) = 0;
    // The mode of a parameter of the object's type. `definition` is the
    // parametric definition, or an object of its type; 0 for a parameter that
    // was given none.
    virtual bool SetParameterStyleMode(RVHandle definition, const TXString& parameter, int16_t mode) = 0;
    virtual int16_t GetParameterStyleMode(RVHandle object, const TXString& parameter) = 0;

protected:
    ~SDKStyles() = default;
};
