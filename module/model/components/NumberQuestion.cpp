/*
 * Keeps one asker function in a file-level variable; until SetNumberAsker installs one, AskNumber
 * returns nothing, as a cancel does.
 */
#include "model/components/NumberQuestion.h"

namespace Norvaskel {
namespace {
NumberAsker gAsker = nullptr;
}  // namespace

void SetNumberAsker(NumberAsker asker) { gAsker = asker; }

std::optional<double> AskNumber(const TXString& caption, double prefilled, NumberKind kind) {
    if (!gAsker) return std::nullopt;
    return gAsker(caption, prefilled, kind);
}

}  // namespace Norvaskel
