/*
 * Picks the first size candidate that criteria accept, tells whether a chosen section differs from
 * the current one, and picks a sizing method by name.
 */
#include "model/sizing/CandidateChoice.h"

#include "model/sizing/SizeCandidates.h"

namespace Norvaskel {

std::optional<size_t> FirstAcceptedCandidate(size_t candidateCount, size_t criterionCount, bool everyCriterion,
                                             const CandidateVerdict& accepts) {
    for (size_t candidate = 0; candidate < candidateCount; ++candidate) {
        size_t accepted = 0;
        for (size_t criterion = 0; criterion < criterionCount; ++criterion) {
            if (accepts(candidate, criterion)) ++accepted;
            // Without everyCriterion one accepting criterion is enough, so the rest are not asked;
            // with zero criteria no candidate is ever accepted.
            if (!everyCriterion && accepted > 0) break;
        }
        if (accepted > 0 && (!everyCriterion || accepted == criterionCount)) return candidate;
    }
    return std::nullopt;
}

bool SizeChanges(const SectionSize& chosen, const SectionSize& current) {
    // Two round sections compare by width alone.
    if (chosen.Shape == SectionShape::kRound && current.Shape == SectionShape::kRound)
        return SizesDiffer(chosen.Width, current.Width);
    return SectionsDiffer(chosen, current);
}

const SizingMethodInfo* ChooseSizingMethod(const std::vector<SizingMethodInfo>& methods, const TXString& named) {
    for (const SizingMethodInfo& method : methods)
        if (method.GuidText.EqualNoCase(named) || ("{" + method.GuidText + "}").EqualNoCase(named)) return &method;
    // When no method matches the name, the first method is chosen.
    return methods.empty() ? nullptr : &methods.front();
}

}  // namespace Norvaskel
