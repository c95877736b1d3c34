#pragma once
// A number a fitting or a run needs from the user. The model shows no dialog
// of its own: whoever asks it for an edit that may need a number hands it the
// question, which a higher layer answers (the number dialog,
// ui/dialogs/CRealDialog.h).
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

class NumberQuestion {
public:
    // Shows `caption` with `prefilled`; the number given, nothing on a cancel.
    [[nodiscard]] virtual std::optional<double> Ask(const TXString& caption, double prefilled,
                                                    NumberKind kind) const = 0;

protected:
    ~NumberQuestion() = default;
};

}  // namespace Norvaskel
