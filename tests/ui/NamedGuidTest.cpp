/*
 * Checks that a NamedGuid is valid with a non-empty name and a non-default identifier, where
 * setting only the last data4 byte already counts, and invalid otherwise.
 */
#include <gtest/gtest.h>

#include "ui/NamedGuid.h"

using Norvaskel::NamedGuid;

TEST(NamedGuidTest, NeedsANameAndANonZeroIdentifier) {
    const RVGUID id = RVGUID::Parse("{427B9DEC-01CD-431A-8A77-5AA487E4855A}");
    RVGUID lastByte;
    lastByte.data4[7] = 1;
    EXPECT_TRUE((NamedGuid{"Placeholders", id}.IsValid()));
    EXPECT_TRUE((NamedGuid{"Walls", lastByte}.IsValid()));
    EXPECT_FALSE((NamedGuid{"Walls", RVGUID{}}.IsValid()));
    EXPECT_FALSE((NamedGuid{"", id}.IsValid()));
}
