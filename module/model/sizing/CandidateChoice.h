#pragma once
// Which of its candidate sizes the sizing command gives a component, and
// whether that is a change worth writing.
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "TXString.h"
#include "core/records/SectionSize.h"
#include "model/sizing/SizingMethods.h"

namespace Norvaskel {

// Whether criterion `criterion` accepts candidate `candidate`.
using CandidateVerdict = std::function<bool(size_t candidate, size_t criterion)>;

// The first candidate, in order, that the criteria accept: with
// `everyCriterion` each of the `criterionCount` criteria must accept it,
// otherwise one is enough and the criteria after it are not asked. Without
// criteria no candidate is accepted. None when no candidate is.
[[nodiscard]] std::optional<size_t> FirstAcceptedCandidate(size_t candidateCount, size_t criterionCount,
                                                           bool everyCriterion, const CandidateVerdict& accepts);

// The chosen size differs from the component's current one; a round section
// has no height to compare.
[[nodiscard]] bool SizeChanges(const SectionSize& chosen, const SectionSize& current);

// The method whose identifier the family type names (with or without
// braces, without regard to case); the first method when none does; none
// for an empty list.
[[nodiscard]] const SizingMethodInfo* ChooseSizingMethod(const std::vector<SizingMethodInfo>& methods,
                                                         const TXString& named);

}  // namespace Norvaskel
