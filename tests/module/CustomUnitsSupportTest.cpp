#include <cmath>

#include "ModuleFixture.h"
#include "rvfc/RVCOMPtr.h"
#include "settings/ICustomUnitsSupport.h"

using Norvaskel::MakeCustomUnitKey;
using RerureVidez::Objects::ICustomUnitsSupport;

namespace {

class CustomUnitsSupportTest : public ModuleFixture {
protected:
    // A settings format holding only the integer fields a test needs.
    void Settings(const char* formatName, std::initializer_list<std::pair<const char*, int32_t>> fields) {
        HostSDK& sdk = engine.SDK();
        const RVHandle format = sdk.CreateRecordFormat(formatName);
        for (const auto& [name, value] : fields) sdk.AddFieldInt(format, name, RVFieldType::kInteger, value);
    }
    TXString Format(int32_t discipline, int32_t quantity, double value, bool addMark) {
        TXString text = "before";
        units->FormatValue(MakeCustomUnitKey(discipline, quantity), value, text, addMark);
        return text;
    }
    TXString Mark(int32_t discipline, int32_t quantity) {
        return units->GetUnitMark(MakeCustomUnitKey(discipline, quantity));
    }
    static TXString Number(double value) {
        TXString text;
        gSDK->NumberToText(0, 0, 0, value, text);
        return text;
    }

    RVFC::RVCOMPtr<ICustomUnitsSupport> units{ICustomUnitsSupport::kID};
};

TEST_F(CustomUnitsSupportTest, ValuesAreWrittenInTheDisciplinesUnits) {
    ASSERT_TRUE(units);
    Settings("DuctSettings", {{"Unit_Pressure", 2},
                              {"UnitPrecision_Pressure", 1},
                              {"Unit_Temperature", 1},
                              {"UnitPrecision_Temperature", 1},
                              {"Unit_PressureDrop_Length", 8}});
    Settings("PipingSettings", {{"Unit_Temperature", 1}, {"UnitPrecision_Temperature", 0}});

    EXPECT_EQ(Format(2, 8, 123456, false), TXString("1.2"));
    EXPECT_EQ(Format(2, 8, 123456, true), TXString("1.2 bar"));
    EXPECT_EQ(Format(1, 3, 20.5, false), TXString("68")) << "68.9 cut to a whole number";
    EXPECT_EQ(Format(1, 3, 20.5, true), TXString("68 °F"));
    EXPECT_EQ(Format(2, 3, 20.55, true), TXString("68.9 °F")) << "ducting temperatures follow the ducting unit";
    EXPECT_EQ(Mark(2, 11), TXString("bar/m"));

    EXPECT_EQ(Format(3, 10, 0.25, false), TXString("25"));
    EXPECT_EQ(Format(3, 10, 1.0 / 3, false), Number(1.0 / 3 * 100)) << "percent has no precision";
    EXPECT_EQ(Format(3, 6, 1234.5678, true), TXString("1234.5678 W"));
    EXPECT_EQ(Format(3, 7, 230.25, true), TXString("230.25 V"));
    EXPECT_EQ(Format(3, 5, 17.5, true), TXString("17.5 VA"));
    EXPECT_EQ(Format(3, 2, 1000000, true), TXString("61 in³/s"))
        << "electrical settings hold no units: cubic inches per second, whole numbers";
    EXPECT_EQ(Format(1, 9, 2.5, true), TXString("2.5 ")) << "a quantity without an entry";
}

TEST_F(CustomUnitsSupportTest, PressurePerLengthUsesThePressurePrecision) {
    Settings("DuctSettings", {{"Unit_Pressure", 0}, {"Unit_PressureDrop_Length", 8}, {"UnitPrecision_Pressure", 2}});
    EXPECT_EQ(Format(2, 11, 0.001, true), TXString("1 Pa/m"));
    EXPECT_EQ(Format(2, 11, 0.0012345, false), TXString("1.23"));
}

TEST_F(CustomUnitsSupportTest, OtherDisciplinesLeaveTheTextAlone) {
    Settings("DuctSettings", {{"Unit_Pressure", 2}});
    for (int32_t discipline : {0, 4, -1}) {
        EXPECT_EQ(Format(discipline, 8, 123456, true), TXString("before"));
        EXPECT_TRUE(Mark(discipline, 8).IsEmpty());
    }
    EXPECT_TRUE(Mark(2, 9).IsEmpty());
    EXPECT_TRUE(Mark(2, 0).IsEmpty());
}

TEST_F(CustomUnitsSupportTest, WithoutSettingsEveryUnitIsTheFirst) {
    EXPECT_EQ(Mark(1, 4), TXString("'/s")) << "feet and inches per second";
    EXPECT_EQ(Format(1, 8, 1.75, true), TXString("1 Pa"));
}

TEST_F(CustomUnitsSupportTest, NumbersFollowTheDocumentsFormat) {
    Settings("PipingSettings", {{"Unit_Pressure", 2}, {"UnitPrecision_Pressure", 2}});
    ASSERT_TRUE(engine.GetDocument().SetDecimalSeparator(','));
    EXPECT_EQ(Format(1, 8, 123456, true), TXString("1,23 bar"));
    EXPECT_EQ(units->ParseValue(MakeCustomUnitKey(1, 8), "1,5"), 1.5);
}

TEST_F(CustomUnitsSupportTest, ParsingGivesThePlainNumberAndTheOtherOperationsZero) {
    Settings("PipingSettings", {{"Unit_Pressure", 2}});
    const Norvaskel::CustomUnitKey key = MakeCustomUnitKey(1, 8);
    EXPECT_EQ(units->ParseValue(key, "2.5"), 2.5) << "no conversion into the internal unit";
    EXPECT_EQ(units->ParseValue(MakeCustomUnitKey(0, 0), " -7 "), -7);
    EXPECT_EQ(units->ParseValue(key, "2.5 bar"), 0);
    EXPECT_EQ(units->ReservedOperation1(key, 3), 0.0);
    EXPECT_EQ(units->ReservedOperation2(key, 3), 0.0);
}

TEST(CustomUnitKeyTest, QuantityLowDisciplineHigh) {
    constexpr Norvaskel::CustomUnitKey key = MakeCustomUnitKey(3, 11);
    static_assert(key == ((uint64_t(3) << 32) | 11));
    static_assert(Norvaskel::KeyDiscipline(key) == 3 && Norvaskel::KeyQuantity(key) == 11);
    static_assert(Norvaskel::KeyDiscipline(MakeCustomUnitKey(-1, 2)) == -1);
}

}  // namespace
