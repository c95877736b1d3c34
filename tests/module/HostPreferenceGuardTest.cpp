#include "ModuleFixture.h"
#include "core/host/HostPreferenceGuard.h"

using namespace Norvaskel;

class HostPreferenceGuardTest : public ModuleFixture {
protected:
    HostPreferenceGuardTest() {
        settings().SetValue(1809, kHostColor);
        const int16_t values[] = {5, 6, 7, 8, 9};
        for (size_t i = 0; i < 5; ++i) settings().SetValue(kSmall[i], values[i]);
        settings().ForgetWrites();
    }
    StandIn::HostSettings& settings() { return engine.Settings(); }
    std::vector<int16_t> writes() { return engine.Settings().Writes(); }
    std::vector<int16_t> smallValues() {
        std::vector<int16_t> out;
        for (int16_t code : kSmall) out.push_back(settings().GetValue<int16_t>(code));
        return out;
    }

    static constexpr int16_t kSmall[5] = {250, 251, 260, 262, 263};
    const RVRGBColor kHostColor{0x1000, 0x2000, 0x3000};
    const RVRGBColor kGreen{0, 0x8000, 0x12};
};

TEST_F(HostPreferenceGuardTest, WritesNothingWithoutAWrite) {
    {
        HostPreferenceGuard guard;
        RVRGBColor current;
        guard.GetCurrentSixBytePreference(current);
        EXPECT_EQ(current, kHostColor);  // the host's colour before any write
    }
    EXPECT_TRUE(writes().empty());
}

TEST_F(HostPreferenceGuardTest, OneSmallWriteGivesBackAllFive) {
    {
        HostPreferenceGuard guard;
        guard.SetPreference262(11);
        EXPECT_EQ(settings().GetValue<int16_t>(262), 11);
        settings().ForgetWrites();
    }
    EXPECT_EQ(writes(), (std::vector<int16_t>{250, 251, 260, 262, 263}));
    EXPECT_EQ(smallValues(), (std::vector<int16_t>{5, 6, 7, 8, 9}));
    EXPECT_EQ(settings().GetValue<RVRGBColor>(1809), kHostColor);
}

TEST_F(HostPreferenceGuardTest, ColourComesBackAfterSeveralWrites) {
    {
        HostPreferenceGuard guard;
        guard.SetSixBytePreference(kGreen);
        RVRGBColor current;
        guard.GetCurrentSixBytePreference(current);
        EXPECT_EQ(current, kGreen);
        guard.SetSixBytePreference({0xFF00, 0, 0});
        EXPECT_EQ(settings().GetValue<RVRGBColor>(1809), (RVRGBColor{0xFF00, 0, 0}));
        settings().ForgetWrites();
    }
    EXPECT_EQ(writes(), (std::vector<int16_t>{1809}));
    EXPECT_EQ(settings().GetValue<RVRGBColor>(1809), kHostColor);
}

TEST_F(HostPreferenceGuardTest, EarlyRestoreWritesEachGroupOnce) {
    {
        HostPreferenceGuard guard;
        guard.SetTwoBytePreferences(3, 2, 2, 11, 11);
        EXPECT_EQ(smallValues(), (std::vector<int16_t>{3, 2, 2, 11, 11}));
        SetPreferences262And263(guard, 12, 13);
        guard.SetSixBytePreference(kGreen);
        settings().ForgetWrites();
        guard.RestoreAll();
        EXPECT_EQ(writes(), (std::vector<int16_t>{1809, 250, 251, 260, 262, 263}));
        RVRGBColor current;
        guard.GetCurrentSixBytePreference(current);
        EXPECT_EQ(current, kHostColor);
        settings().ForgetWrites();
    }
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(smallValues(), (std::vector<int16_t>{5, 6, 7, 8, 9}));

    // A write after an early restore is given back again.
    {
        HostPreferenceGuard guard;
        guard.SetPreference263(1);
        guard.RestoreTwoBytePreferences();
        guard.SetPreference263(2);
        settings().ForgetWrites();
    }
    EXPECT_EQ(writes().size(), 5u);
    EXPECT_EQ(settings().GetValue<int16_t>(263), 9);
}

TEST_F(HostPreferenceGuardTest, HostDefaultsAreKeptToTheirSize) {
    StandIn::Engine fresh;
    EXPECT_EQ(fresh.Settings().GetValue<RVRGBColor>(1809), (RVRGBColor{0, 0, 0xFFFF}));
    const int16_t small = 3;
    EXPECT_FALSE(fresh.Settings().Set(1809, &small, sizeof small));
    EXPECT_EQ(fresh.Settings().GetValue<RVRGBColor>(1809), (RVRGBColor{0, 0, 0xFFFF}));
}
