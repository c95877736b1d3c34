#pragma once
// How the profile group of an array, which holds its members, is presented:
// the texts of the commands that enter and leave it, and the host's yes-or-no
// questions about it.
#include "shared/ProfileGroupTexts.h"

namespace Norvaskel {

class ArrayObject_ProviderSpecialGroups final : public ProfileGroupTexts {
public:
    ArrayObject_ProviderSpecialGroups() : ProfileGroupTexts("ProfileGroup_Array", "ProfileGroup_EnterArrayGroup") {}

    // Question 3 clears the selection before the group is entered.
    std::optional<bool> Answer(int32_t question) override;
};

}  // namespace Norvaskel
