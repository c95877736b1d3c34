/*
 * Fills in the fitting sizes the user may have to give. Each Choose function first tests the value
 * it already has, asks through the caller's NumberQuestion only when that value fails, and asks
 * again after each unusable answer.
 */
#include "model/components/FittingPrompts.h"

#include "core/host/ObjectParameters.h"
#include "model/components/ComponentFactory.h"
#include "model/components/ComponentParams.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKRecords.h"

namespace Norvaskel {
namespace {

constexpr double kPrefilledTaperAngle = 20;

// Asks with the key, prefilled, until `usable` accepts the value; true when
// the user cancelled.
template <class Usable>
bool AskUntil(const NumberQuestion& question, const char* key, double prefilled, NumberKind kind, double& value,
              Usable usable) {
    // A value that already passes returns false without any dialog; each answer replaces the value
    // and is tested again, so a cancel keeps the last answer.
    while (!usable(value)) {
        const std::optional<double> answer = question.Ask(TXString::LoadLocalized("Global", key), prefilled, kind);
        if (!answer) return true;
        value = *answer;
    }
    return false;
}

bool ChooseRadius(const NumberQuestion& question, const char* key, double minimum, double& radius) {
    // Example: with minimum 5 and radius 3 the user is asked, prefilled with 5; an answer of 0 or
    // 4 asks again, and 5 is kept.
    return AskUntil(question, key, minimum, NumberKind::kLength, radius,
                    [&](double r) { return r > 0 && r >= minimum; });
}

}  // namespace

bool ChooseElbowRadius(const NumberQuestion& question, double minimum, double& radius) {
    return ChooseRadius(question, "param_ElbowRadius", minimum, radius);
}

bool ChooseJunctionRadius(const NumberQuestion& question, double minimum, double& radius) {
    return ChooseRadius(question, "param_JunctionRadius", minimum, radius);
}

bool ChooseTaperAngle(const NumberQuestion& question, Discipline discipline, double angle, double& chosen) {
    // A nonzero angle is both the starting value and the lower bound of the check. With 0, the
    // type's default is read, and only the range above 0 and below 90 applies.
    if (angle != 0) {
        chosen = angle;
    } else {
        const TXString name = GetMEPComponentObjectName(discipline);
        if (!name.IsEmpty() && gSDK->GetParametricDefinition(name, RVParametricDefinitionMode::kEnsure))
            chosen = RVFC::RVObjects::RVRecordFormatObj(name).Get(ComponentParam::kTaperAngle);
    }
    // A taper of 90 degrees or more has no length.
    return AskUntil(question, "param_TaperAngle", kPrefilledTaperAngle, NumberKind::kAngle, chosen,
                    [angle](double a) { return a >= angle && a > 0 && a < 90; });
}

bool SetTransitionEndSize(RVHandle object, const TXString& width, const TXString& height) {
    // Anything that is not a parametric object counts as written.
    if (!IsParametricObject(object)) return true;
    RVFC::RVObjects::RVParametricObj parametric(object);
    if (!parametric.Set(ComponentParam::kEndWidth, width)) return false;
    // EndHeight is optional: an object without it succeeds once EndWidth is written.
    return !parametric.Has(ComponentParam::kEndHeight) || parametric.Set(ComponentParam::kEndHeight, height);
}

}  // namespace Norvaskel
