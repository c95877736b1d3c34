#pragma once
// A number a fitting or a run needs from the user. The model shows no dialog
// of its own: it asks through the asker that the module sets while the host
// is connected (the number dialog). With no asker, a question is cancelled.
#include <cstdint>
#include <optional>

#include "TXString.h"
#include "sdk/SDKDialogs.h"

namespace Norvaskel {

// How the number is edited and shown: the host's edit kind.
enum class NumberKind : int32_t {
    kPlain = RVEditRealKind::kNumber,
    kAngle = RVEditRealKind::kAngle,
    kLength = RVEditRealKind::kLength
};

// Shows `caption` with `prefilled`; the number given, nothing on a cancel.
using NumberAsker = std::optional<double> (*)(const TXString& caption, double prefilled, NumberKind kind);

void SetNumberAsker(NumberAsker asker);
[[nodiscard]] std::optional<double> AskNumber(const TXString& caption, double prefilled, NumberKind kind);

}  // namespace Norvaskel
