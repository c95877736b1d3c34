#pragma once
// Small host work on one object's parameters, class and host properties.
#include <cstdint>

#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

// True for a live parametric object; false for null and any other object.
bool IsParametricObject(RVHandle object);

// Position (from 0) of the parameter's value among the choices of its pop-up,
// compared without case; 0 when the value is none of them. -1 for an object
// that is not parametric, a missing parameter or one without choices.
int32_t GetPopupChoiceIndex(RVHandle object, const TXString& parameter);

// Hands the text the parametric object's two style parameters, each read as
// an integer: the first as the text's style value A, the second as value B.
// A parameter the object lacks skips its own value only; nothing happens for
// an object that is not parametric or no text.
void ApplyTextStyleParameters(RVHandle object, RVHandle text, const TXString& first, const TXString& second);

// Puts the object into the named class unless it is in it already (the names
// compared without case), regenerating it when asked. An empty name, or one
// the document has no class of, changes nothing.
void SetObjectClass(RVHandle object, const TXString& className, bool regenerate);

// Raises the object's real property 17 to `value` when `threshold` lies above
// it.
void RaiseHostProperty17(RVHandle object, double threshold, double value);
// Clears flag 9743 of a symbol definition.
void ClearSymbolDefinitionFlag(RVHandle definition);

}  // namespace Norvaskel
