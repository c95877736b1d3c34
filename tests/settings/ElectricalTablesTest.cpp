/*
 * Tests the five electrical CSV tables in the resource folder's "Electrical" folder: circuit
 * breakers, demand factors, voltage definitions, load classifications and distribution systems.
 * Loading skips rows with the wrong field count or invalid values, and yields an empty table for a
 * file that is empty, missing or unreadable. Finds fall back to reading the file only when given
 * an empty list. Saves write a header and one line per row, give new rows fresh indices, and
 * refuse or fail without touching the caller's rows. The last test maps electrical codes to their
 * localized names and symbol subfolders.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ModuleFixture.h"
#include "ResourceFolderFixture.h"
#include "settings/ElectricalNames.h"
#include "settings/ElectricalTables.h"

using namespace Norvaskel;

namespace {

// Works for any row type that has an Index member.
std::vector<int32_t> IndicesOf(const auto& rows) {
    std::vector<int32_t> indices;
    for (const auto& row : rows) indices.push_back(row.Index);
    return indices;
}

VoltageDefinition Voltage(int32_t index, const char* name, double value) {
    // Min and Max are 90% and 110% of the value; for 230 that is 207 and 253.
    return VoltageDefinition{index, name, value, value * 0.9, value * 1.1};
}

}  // namespace

// The tables delivered in the project's resource folder.
class ShippedElectricalTablesTest : public ModuleFixture {};

TEST_F(ShippedElectricalTablesTest, EveryRowIsReadAndEveryReferenceResolves) {
    // The shipped tables must hold at least 10 breaker sizes, a resolvable demand factor for every
    // classification, and for every system at least one voltage, each either -1 or found.
    EXPECT_GE(LoadCircuitBreakerSizes().size(), 10u);
    const auto demandFactors = LoadDemandFactors();
    const auto classifications = LoadLoadClassifications();
    const auto voltages = LoadVoltageDefinitions();
    const auto systems = LoadDistributionSystems();
    ASSERT_FALSE(demandFactors.empty());
    ASSERT_FALSE(classifications.empty());
    ASSERT_FALSE(voltages.empty());
    ASSERT_FALSE(systems.empty());
    for (const LoadClassification& classification : classifications)
        EXPECT_TRUE(classification.GetDemandFactor(demandFactors).IsValid()) << classification.Name.str();
    for (const DistributionSystem& system : systems) {
        for (int32_t voltage : {system.LToL, system.LToG})
            EXPECT_TRUE(voltage == -1 || FindVoltageDefinition(voltage, voltages).IsValid()) << system.Name.str();
        EXPECT_TRUE(system.LToL != -1 || system.LToG != -1) << system.Name.str();
    }
    std::vector<VoltageDefinition> toGround, toLine;
    GetDistributionVoltages(toGround, toLine);
    EXPECT_FALSE(toGround.empty());
    EXPECT_FALSE(toLine.empty());
}

class ElectricalTablesTest : public ResourceFolderFixture {
protected:
    void WriteTable(const std::string& file, const std::string& content) {
        // Paths are under the resource folder's "Electrical" folder, which the tests below reach
        // as "Norvaskel/Electrical" inside the temporary folder.
        WriteResource("Electrical/" + file, content);
    }
    std::string ReadTable(const std::string& file) const { return ReadResource("Electrical/" + file); }
};

TEST_F(ElectricalTablesTest, LinesWithTheWrongFieldCountOrInvalidRowsAreSkipped) {
    // The header is skipped. Of the rows, "1;16;" keeps two fields, ";25" has an empty index read
    // as 0, and "9;2,5" reads 2.5. Rows are dropped for three fields ("2;;20", "7;63;8"), a value
    // that is zero or below ("3;0", "4;-5", "6;x", "8;1e999"), or a lone field (";"). Index 5 is
    // kept.
    WriteTable("Circuit breakers.csv",
               "Index;Value\n1;16;\n2;;20\n3;0\n4;-5\n;25\n5;32\n6;x\n\n;\n7;63;8\n8;1e999\n9;2,5\n");
    const auto breakers = LoadCircuitBreakerSizes();
    EXPECT_EQ(IndicesOf(breakers), (std::vector<int32_t>{1, 0, 5, 9}));  // an empty index reads as 0
    EXPECT_EQ(breakers[0].Value, 16.0);
    EXPECT_EQ(breakers[3].Value, 2.5);

    WriteTable("Demand factors.csv",
               "Index;Name;Demand factor;Additional load\n1;Lighting;100;0\n2;Kitchen;65;0;extra\n3;;50;0\n"
               "-1;Lost;50;0\n4;Motors;80.5;1200\n");
    const auto factors = LoadDemandFactors();
    EXPECT_EQ(IndicesOf(factors), (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(factors[1].Factor, 80.5);
    EXPECT_EQ(factors[1].AdditionalLoad, 1200.0);

    // Voltage definitions are kept with a sixth field but dropped with only four.
    WriteTable("Voltage definitions.csv", "Index;Name;Value;Min;Max\n1;230 V;230;207;253;note\n2;400 V;400;360\n");
    const auto voltages = LoadVoltageDefinitions();
    ASSERT_EQ(IndicesOf(voltages), (std::vector<int32_t>{1}));  // a sixth field is ignored
    EXPECT_EQ(voltages[0].Max, 253.0);

    // Columns of these two files are in another order than the members.
    WriteTable("Load classifications.csv", "Index;Name;DF;Type\n3;Lighting;2;1\n4;Pumps;1\n");
    const auto classifications = LoadLoadClassifications();
    ASSERT_EQ(classifications.size(), 1u);
    EXPECT_EQ(classifications[0].Name, TXString("Lighting"));
    EXPECT_EQ(classifications[0].DemandFactorIndex, 2);
    EXPECT_EQ(classifications[0].LoadType, 1);

    WriteTable("Distribution systems.csv",
               "Index;Name;Phase;PhaseConfiguration;NumWires;LToL;LToG\n1;230/400 V;1;0;4;2;1;x\n2;Short;1;0;4;2\n");
    const auto systems = LoadDistributionSystems();
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_EQ(systems[0].NumWires, 4);
    EXPECT_EQ(systems[0].LToL, 2);
    EXPECT_EQ(systems[0].LToG, 1);
    EXPECT_EQ(systems[0].Phase, 1);
    EXPECT_EQ(systems[0].PhaseConfiguration, 0);
}

TEST_F(ElectricalTablesTest, HeaderOnlyMissingAndUnreadableFilesGiveEmptyTables) {
    WriteTable("Circuit breakers.csv", "Index;Value\n");
    WriteTable("Demand factors.csv", "");
    // A folder standing where the voltage file should be reads as an empty table.
    std::filesystem::create_directories(temp.path() / "Norvaskel/Electrical/Voltage definitions.csv");
    static const char kGarbage[] = "\0\xff;;\x01\n1;\xc3;\0;2\n";
    WriteTable("Load classifications.csv", std::string(kGarbage, sizeof kGarbage - 1));
    EXPECT_TRUE(LoadCircuitBreakerSizes().empty());
    EXPECT_TRUE(LoadDemandFactors().empty());
    EXPECT_TRUE(LoadVoltageDefinitions().empty());
    EXPECT_TRUE(LoadDistributionSystems().empty());  // missing
    // The unreadable bytes still give one classification row.
    EXPECT_EQ(LoadLoadClassifications().size(), 1u);
}

TEST_F(ElectricalTablesTest, AVoltageUsedBothWaysIsInBothListsSortedByValue) {
    WriteTable("Voltage definitions.csv",
               "Index;Name;Value;Min;Max\n1;400 V;400;360;440\n2;230 V;230;207;253\n3;120 V;120;108;132\n"
               "4;Unused;690;600;760\n5;208 V;208;187;229\n");
    WriteTable("Distribution systems.csv",
               "Index;Name;Phase;PhaseConfiguration;NumWires;LToL;LToG\n"
               "1;230/400 V;1;0;4;1;2\n2;Single;0;2;2;-1;1\n3;120/208 V;1;0;4;5;3\n4;Dangling;1;1;3;9;-1\n");
    // Entries already in the lists are kept and sorted in with the new ones, as 300 shows.
    std::vector<VoltageDefinition> toGround{Voltage(8, "kept", 300)}, toLine;
    GetDistributionVoltages(toGround, toLine);
    EXPECT_EQ(IndicesOf(toGround), (std::vector<int32_t>{3, 2, 8, 1}));  // 120, 230, 300, 400
    EXPECT_EQ(IndicesOf(toLine), (std::vector<int32_t>{5, 1}));          // 208, 400
}

TEST_F(ElectricalTablesTest, FindsReadTheFileOnlyForAnEmptyList) {
    WriteTable("Load classifications.csv", "Index;Name;Demand factor index;Load type\n5;Motors;7;0\n");
    WriteTable("Demand factors.csv", "Index;Name;Demand factor;Additional load\n7;Motors;80;0\n");

    // An empty list makes the find read the file. A non-empty list without the index gives
    // defaults: Index -1, kOther and demand factor index -1.
    EXPECT_EQ(FindLoadClassification(5, {}).Name, TXString("Motors"));
    const LoadClassification notListed = FindLoadClassification(5, {LoadClassification{1, 0, "Power", -1}});
    EXPECT_EQ(notListed.Index, -1);
    EXPECT_EQ(notListed.LoadType, LoadType::kOther);
    EXPECT_EQ(notListed.DemandFactorIndex, -1);

    EXPECT_EQ(FindDemandFactor(7, {}).Factor, 80.0);
    // A missing demand factor defaults to 100 with no additional load.
    const DemandFactor missing = FindDemandFactor(3, {});
    EXPECT_EQ(missing.Index, -1);
    EXPECT_EQ(missing.Factor, 100.0);
    EXPECT_EQ(missing.AdditionalLoad, 0.0);

    const std::vector<VoltageDefinition> voltages{Voltage(2, "230 V", 230)};
    EXPECT_EQ(FindVoltageDefinition(2, voltages).Value, 230.0);
    EXPECT_EQ(FindVoltageDefinition(1, {}).Index, -1);  // no file is read

    const LoadClassification motors = FindLoadClassification(5, {});
    EXPECT_EQ(motors.GetDemandFactor(LoadDemandFactors()).Factor, 80.0);
    // GetDemandFactor does not fall back to the file, so an empty list gives the default 100, not
    // 80.
    EXPECT_EQ(motors.GetDemandFactor({}).Factor, 100.0);
}

TEST_F(ElectricalTablesTest, SavesWriteAHeaderAndOneLinePerRow) {
    std::filesystem::create_directories(temp.path() / "Norvaskel/Electrical");
    EXPECT_TRUE(SaveCircuitBreakerSizes({}));
    // An empty save still writes the header line.
    EXPECT_EQ(ReadTable("Circuit breakers.csv"), "Index;Value\n");
    EXPECT_TRUE(LoadCircuitBreakerSizes().empty());

    std::vector<LoadClassification> classifications{
        {1, 1, "Lighting", 2}, {-1, 0, "Pumps", 1}, {2, 0, "Power", 1}, {4, 2, "Other", -1}, {-1, 0, "Fans", 1}};
    EXPECT_TRUE(SaveLoadClassifications(classifications));
    // New rows take indexes no row ever had, never the free 3.
    EXPECT_EQ(IndicesOf(classifications), (std::vector<int32_t>{1, 5, 2, 4, 6}));
    EXPECT_EQ(ReadTable("Load classifications.csv"),
              "Index;Name;Demand factor index;Load type\n1;Lighting;2;1\n5;Pumps;1;0\n2;Power;1;0\n4;Other;-1;2\n"
              "6;Fans;1;0\n");

    // The members after Phase and PhaseConfiguration are LToL, LToG and NumWires. The file puts
    // NumWires first, and -1 becomes 1 since no row exists.
    std::vector<DistributionSystem> systems{{-1, "230/400 V", 1, 0, 2, 1, 4}};
    EXPECT_TRUE(SaveDistributionSystems(systems));
    EXPECT_EQ(ReadTable("Distribution systems.csv"),
              "Index;Name;Phase;PhaseConfiguration;NumWires;LToL;LToG\n1;230/400 V;1;0;4;2;1\n");
    EXPECT_TRUE(SaveDemandFactors({{1, "Continuous", 100, 0}}));
    EXPECT_EQ(ReadTable("Demand factors.csv"), "Index;Name;Demand factor;Additional load\n1;Continuous;100;0\n");
}

TEST_F(ElectricalTablesTest, RealsSurviveASaveWhateverTheDocumentsNumberFormat) {
    std::filesystem::create_directories(temp.path() / "Norvaskel/Electrical");
    // With the document using a decimal comma, the file still gets "15.75", and 1/3 and 1e-9 read
    // back exactly.
    ASSERT_TRUE(doc().SetDecimalSeparator(','));
    std::vector<VoltageDefinition> voltages{{-1, "230 V", 230.5, 207.45, 253.55}, {-1, "Third", 1.0 / 3, 0, 1e-9}};
    ASSERT_TRUE(SaveVoltageDefinitions(voltages));
    EXPECT_TRUE(SaveCircuitBreakerSizes({{1, 15.75}}));
    EXPECT_EQ(ReadTable("Circuit breakers.csv"), "Index;Value\n1;15.75\n");

    const auto read = LoadVoltageDefinitions();
    ASSERT_EQ(read.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(read[i].Value, voltages[i].Value);
        EXPECT_EQ(read[i].Min, voltages[i].Min);
        EXPECT_EQ(read[i].Max, voltages[i].Max);
    }
    EXPECT_EQ(LoadCircuitBreakerSizes()[0].Value, 15.75);
}

TEST_F(ElectricalTablesTest, ANameThatWouldBreakItsLineIsRefusedAndTheFileAndRowsKept) {
    const std::string original = "Index;Name;Value;Min;Max\n1;230 V;230;207;253\n";
    WriteTable("Voltage definitions.csv", original);
    // A name with ';', '\n' or '\r' fails the whole save: the new row keeps -1 and the file is
    // left byte for byte.
    for (const char* name : {"230;400 V", "two\nlines", "cr\r"}) {
        std::vector<VoltageDefinition> voltages{Voltage(1, "230 V", 230), Voltage(-1, name, 400)};
        EXPECT_FALSE(SaveVoltageDefinitions(voltages)) << name;
        EXPECT_EQ(IndicesOf(voltages), (std::vector<int32_t>{1, -1})) << "a refused save leaves the rows as they were";
        EXPECT_EQ(ReadTable("Voltage definitions.csv"), original);
    }
    EXPECT_FALSE(SaveDemandFactors({{1, "a;b", 100, 0}}));
}

TEST_F(ElectricalTablesTest, AFailedWriteIsReportedAndLeavesTheRowsAsTheyWere) {
    // No "Electrical" folder to write into.
    std::vector<DistributionSystem> systems{{-1, "Single", 0, 2, -1, 1, 2}, {3, "Three", 1, 0, 2, 1, 4}};
    // Without the folder every save returns false, and the new rows keep their -1.
    EXPECT_FALSE(SaveDistributionSystems(systems));
    EXPECT_EQ(IndicesOf(systems), (std::vector<int32_t>{-1, 3}));
    std::vector<LoadClassification> classifications{{-1, 0, "Pumps", 1}};
    EXPECT_FALSE(SaveLoadClassifications(classifications));
    EXPECT_EQ(classifications[0].Index, -1);
    EXPECT_FALSE(SaveCircuitBreakerSizes({{1, 16}}));
}

class ElectricalNamesTest : public ModuleFixture {};

TEST_F(ElectricalNamesTest, CodesAndTheirTexts) {
    struct Case {
        TXString actual, expected;
    };
    const auto mep = [](const char* key) { return TXString::LoadLocalized("MEPSettings", key); };
    const TXString none = TXString::LoadLocalized("Global", "choice_None");
    // Codes without a name give an empty text for load types and phases, but the localized "None"
    // for phase configurations and circuit types. A cast device type with no case gives "".
    const Case cases[] = {
        {GetLoadTypeName(0), "Power"},
        {GetLoadTypeName(1), "Lighting"},
        {GetLoadTypeName(2), "Other"},
        {GetLoadTypeName(3), ""},
        {GetLoadTypeName(-1), ""},
        {GetPhaseName(0), mep("PhaseSingle")},
        {GetPhaseName(1), mep("PhaseThree")},
        {GetPhaseName(2), ""},
        {GetPhaseConfigurationName(0), mep("PhaseConfiguration_Wye")},
        {GetPhaseConfigurationName(1), mep("PhaseConfiguration_Delta")},
        {GetPhaseConfigurationName(2), none},
        {GetCircuitTypeName(0), mep("CircuitType_Hidden")},
        {GetCircuitTypeName(3), mep("CircuitType_Curved")},
        {GetCircuitTypeName(4), none},
        {GetCircuitTypeName(-1), none},
        {GetDeviceSymbolSubfolder(ElectricalDeviceType::kFixture), "/ElectricalFixture"},
        {GetDeviceSymbolSubfolder(ElectricalDeviceType::kCircuitBreaker), "/CircuitBreaker"},
        {GetDeviceSymbolSubfolder(ElectricalDeviceType::kBranchPanel), "/BranchPanel"},
        {GetDeviceSymbolSubfolder(ElectricalDeviceType::kGeneric), "/ElectricalDevice"},
        {GetDeviceSymbolSubfolder(ElectricalDeviceType::kNone), ""},
        {GetDeviceSymbolSubfolder(static_cast<ElectricalDeviceType>(18)), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
    // These localized texts are not empty, so the equalities above compare real names.
    EXPECT_FALSE(mep("PhaseThree").IsEmpty());
    EXPECT_FALSE(mep("CircuitType_Squared").IsEmpty());
}
