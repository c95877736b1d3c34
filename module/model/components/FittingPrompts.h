#pragma once
// The sizes a fitting needs that the user may have to give: asked through
// the caller's question until the answer is usable, or until the user
// cancels.
#include <cstdint>

#include "TXString.h"
#include "core/records/ComponentCodes.h"
#include "model/components/NumberQuestion.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

// Asks "param_ElbowRadius" while the radius is below the minimum or not
// above 0; true when the user cancelled.
[[nodiscard]] bool ChooseElbowRadius(const NumberQuestion& question, double minimum, double& radius);
// The same with "param_JunctionRadius".
[[nodiscard]] bool ChooseJunctionRadius(const NumberQuestion& question, double minimum, double& radius);
// The angle when it is not 0, else the default "TaperAngle" of the
// discipline's component type (else `chosen` as given); asks
// "param_TaperAngle" while it is below `angle`, not above 0 or not below 90
// degrees. True when the user cancelled.
[[nodiscard]] bool ChooseTaperAngle(const NumberQuestion& question, Discipline discipline, double angle,
                                    double& chosen);
// Writes "EndWidth" and, where the object has it, "EndHeight"; false when
// one could not be written.
[[nodiscard]] bool SetTransitionEndSize(RVHandle object, const TXString& width, const TXString& height);

}  // namespace Norvaskel
