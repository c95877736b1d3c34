#pragma once
// No exception may leave a call the host makes into the module: the host is
// not written to meet one and would end. Each call the host makes runs
// through GuardHostCall. What a failing command changed inside its undo step
// is taken back as the step unwinds (Norvaskel::UndoScope cancels a step it
// ends while an exception is on its way), and the user is told in an alert.
// A broken invariant of the shipped library (Assert.h) is one such failure.
#include <exception>
#include <new>

#include "rvfc/Assert.h"

namespace RVFC {

// Shows that the host's call failed and why; never throws.
void ShowHostCallFailure(const char* reason) noexcept;
// Shows that the call stopped at a broken invariant, naming the check for
// the user to report; never throws.
void ShowInvariantBroken(const InvariantBroken& broken) noexcept;

// `call()`'s result; `failed` when it threw, after the alert.
template <class Call, class Result>
Result GuardHostCall(Call&& call, Result failed) noexcept {
    try {
        return call();
    } catch (const std::bad_alloc&) {
        ShowHostCallFailure("out of memory");
    } catch (const InvariantBroken& broken) {
        ShowInvariantBroken(broken);
    } catch (const std::exception& e) {
        ShowHostCallFailure(e.what());
    } catch (...) {
        ShowHostCallFailure("an unknown failure");
    }
    return failed;
}

template <class Call>
void GuardHostCall(Call&& call) noexcept {
    GuardHostCall(
        [&call] {
            call();
            return true;
        },
        false);
}

}  // namespace RVFC
