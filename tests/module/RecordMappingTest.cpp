#include "ModuleFixture.h"
#include "UserFolder.h"
#include "entry/interfaces/IRecordAttachSupport.h"
#include "rvfc/RVCOMPtr.h"

using namespace Norvaskel;
using RerureVidez::Objects::IRecordAttachSupport;

namespace {

RecordMapping Rule(const char* name, std::vector<const char*> objects) {
    RecordMapping rule;
    rule.name = name;
    for (const char* object : objects) rule.objects.push_back({-1, object});
    return rule;
}

const char* const kMappingFile = "Norvaskel/RecordMapping.xml";

}  // namespace

class RecordMappingTest : public WithTempFolder, public ModuleFixture {
protected:
    RecordMappingTest() : ModuleFixture(UserFolderConfig(temp)) {}
    void WriteMappings(const std::string& content) { temp.Write(kMappingFile, content); }
    // The rules a newly made support reads.
    RecordMappingList Loaded() {
        RVFC::RVCOMPtr<IRecordAttachSupport> support(IRecordAttachSupport::kID);
        return support ? support->GetMappings() : RecordMappingList{{"no support", {}}};
    }
};

TEST_F(RecordMappingTest, LoadsRulesSortedByFormatNameWithoutCase) {
    WriteMappings(R"(<?xml version="1.0"?>
<Anything>
  <Records>
    <Record Name="Zeta"><Object Name="Wall"/><Object/><Object Name="NK_DuctComponent"/></Record>
    <Record><Object Name="Dropped"/></Record>
    <Record Name="alpha"/>
  </Records>
</Anything>)");
    const RecordMappingList expected = {Rule("alpha", {}), Rule("Zeta", {"Wall", "", "NK_DuctComponent"})};
    EXPECT_EQ(Loaded(), expected);
}

TEST_F(RecordMappingTest, WhatCannotBeReadGivesNoRulesAndStaysAsItWas) {
    struct Case {
        const char* what;
        const char* content;  // null: no file
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"truncated", R"(<Norvaskel><Records><Record Name="Costs"><Object Name="Wall"/>)"},
        {"not XML", "Costs;Wall"},
        {"no Records element", R"(<Norvaskel><Record Name="Costs"/></Norvaskel>)"},
        {"no Record element", R"(<Norvaskel><Records/></Norvaskel>)"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(temp.path() / kMappingFile);
        if (c.content) WriteMappings(c.content);
        EXPECT_TRUE(Loaded().empty()) << c.what;
        if (c.content)
            EXPECT_EQ(temp.Read(kMappingFile), c.content) << c.what;
        else
            EXPECT_FALSE(std::filesystem::exists(temp.path() / kMappingFile)) << c.what;
    }
}

TEST_F(RecordMappingTest, SetMappingsKeepsTheGivenOrderAndWritesIt) {
    std::filesystem::create_directories(temp.path() / "Norvaskel");
    RVFC::RVCOMPtr<IRecordAttachSupport> support(IRecordAttachSupport::kID);
    ASSERT_TRUE(support);
    const RecordMappingList rules = {Rule("Zeta", {"Wall", "NK_Void"}), Rule("alpha", {"NK_DuctComponent"})};
    EXPECT_EQ(support->SetMappings(rules), IRecordAttachSupport::kSaved);
    EXPECT_EQ(support->GetMappings(), rules);

    const std::string written = temp.Read(kMappingFile);
    EXPECT_EQ(written,
              "<?xml version=\"1.0\"?>\n"
              "<Norvaskel>\n"
              "    <Records>\n"
              "        <Record Name=\"Zeta\">\n"
              "            <Object Name=\"Wall\" />\n"
              "            <Object Name=\"NK_Void\" />\n"
              "        </Record>\n"
              "        <Record Name=\"alpha\">\n"
              "            <Object Name=\"NK_DuctComponent\" />\n"
              "        </Record>\n"
              "    </Records>\n"
              "</Norvaskel>\n");

    // An empty list leaves an empty "Records" element.
    EXPECT_EQ(support->SetMappings({}), IRecordAttachSupport::kSaved);
    EXPECT_NE(temp.Read(kMappingFile).find("<Records />"), std::string::npos);
}

TEST_F(RecordMappingTest, AFailedWriteIsReportedAndTheRulesAreKept) {
    // No "Norvaskel" folder in the user's folder: nowhere to write.
    RVFC::RVCOMPtr<IRecordAttachSupport> support(IRecordAttachSupport::kID);
    ASSERT_TRUE(support);
    const RecordMappingList rules = {Rule("Costs", {"Wall"})};
    EXPECT_EQ(support->SetMappings(rules), IRecordAttachSupport::kNotSaved);
    EXPECT_EQ(support->GetMappings(), rules);
    EXPECT_FALSE(std::filesystem::exists(temp.path() / kMappingFile));

    // Something that is no file in the file's place stays as it was.
    std::filesystem::create_directories(temp.path() / kMappingFile);
    EXPECT_EQ(support->SetMappings(rules), IRecordAttachSupport::kNotSaved);
    EXPECT_TRUE(std::filesystem::is_directory(temp.path() / kMappingFile));
}
