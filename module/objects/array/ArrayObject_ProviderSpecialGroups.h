#pragma once
// How the profile group of an array, which holds its members, is presented:
// the texts of the commands that enter and leave it, and the host's yes-or-no
// questions about it.
#include "IProviderSpecialGroups.h"
#include "RVCOM.h"

namespace Norvaskel {

class ArrayObject_ProviderSpecialGroups final : public RVCOMImpl<IProviderSpecialGroups> {
public:
    TXString GetExitText() override;
    TXString GetGroupTypeText() override;
    TXString GetGroupText() override;
    TXString GetEnterGroupText() override;
    TXString GetEnterGroupTextAlternate() override;
    TXString GetEnterConnectorGroupText() override;
    // Question 3 clears the selection before the group is entered.
    std::optional<bool> Answer(int32_t question) override;
};

}  // namespace Norvaskel
