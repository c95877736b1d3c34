#include <gtest/gtest.h>

#include "Engine.h"
#include "TempFolder.h"
#include "filing/HostFile.h"
#include "xml/HostXMLFile.h"

using namespace StandIn;

class XMLFileTest : public ::testing::Test {
protected:
    HostFile File(const std::string& name) { return HostFile(engine, folder.path() / name); }

    Engine engine;
    TempFolder folder;
};

TEST_F(XMLFileTest, ReadsElementsAndAttributesInDocumentOrder) {
    folder.Write("a.xml",
                 "<?xml version=\"1.0\"?>\n<Any><Records><Record Name=\"Zeta\"><Object Name=\"Wall\"/>text"
                 "<!-- note --><Object/></Record><Other/><Record/></Records></Any>");
    HostFile file = File("a.xml");
    HostXMLFile xml;
    ASSERT_EQ(xml.ReadFromFile(&file), 0);
    XMLNodeInterface* root = nullptr;
    ASSERT_EQ(xml.GetRootElement(root), 0);
    TXString name;
    root->GetName(name);
    EXPECT_EQ(name, "Any");
    XMLNodeInterface* records = nullptr;
    ASSERT_EQ(root->FindChildElement("Records", records), 0);
    XMLNodeInterface* record = nullptr;
    ASSERT_EQ(records->FindChildElement("Record", record), 0);
    EXPECT_EQ(record->GetAttribute("Name", name), 0);
    EXPECT_EQ(name, "Zeta");
    XMLNodeInterface* object = nullptr;
    ASSERT_EQ(record->FindChildElement("Object", object), 0);
    // Text and comments between elements are passed over.
    XMLNodeInterface* second = object->GetNextSiblingElement();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetAttribute("Name", name), 0);
    EXPECT_EQ(name, "");
    EXPECT_EQ(second->GetNextSiblingElement(), nullptr);
    // Siblings are every element, whatever its name; the same node is the same object.
    XMLNodeInterface* other = record->GetNextSiblingElement();
    ASSERT_NE(other, nullptr);
    other->GetName(name);
    EXPECT_EQ(name, "Other");
    XMLNodeInterface* again = nullptr;
    records->FindChildElement("Record", again);
    EXPECT_EQ(again, record);
    EXPECT_NE(records->FindChildElement("Missing", again), 0);
    EXPECT_EQ(again, nullptr);
}

TEST_F(XMLFileTest, RefusesWhatItCannotReadWholeAndKeepsTheDocument) {
    struct Case {
        const char* name;
        const char* content;  // null: no file
        int32_t expected;
    };
    const std::string large(HostXMLFile::kMaxFileSize + 1, ' ');
    folder.Write("large.xml", "<a>" + large + "</a>");
    const Case cases[] = {
        {"missing.xml", nullptr, XMLFileInterface::kUnreadable},
        {"truncated.xml", "<Norvaskel><Records><Record Name=\"A\">", XMLFileInterface::kMalformed},
        {"empty.xml", "", XMLFileInterface::kMalformed},
        {"text.xml", "just text", XMLFileInterface::kMalformed},
        {"two-roots.xml", "<a/><b/>", XMLFileInterface::kMalformed},
        {"large.xml", nullptr, XMLFileInterface::kMalformed},
    };
    for (const Case& c : cases) {
        if (c.content) folder.Write(c.name, c.content);
        HostXMLFile xml;
        ASSERT_EQ(xml.CreateNew("Kept"), 0);
        HostFile file = File(c.name);
        EXPECT_EQ(xml.ReadFromFile(&file), c.expected) << c.name;
        XMLNodeInterface* root = nullptr;
        ASSERT_EQ(xml.GetRootElement(root), 0);
        TXString name;
        root->GetName(name);
        EXPECT_EQ(name, "Kept") << c.name;
    }
    // A file object that names no file reads nothing.
    HostXMLFile xml;
    HostFile unset(engine);
    EXPECT_EQ(xml.ReadFromFile(&unset), XMLFileInterface::kFailed);
    EXPECT_EQ(xml.ReadFromFile(nullptr), XMLFileInterface::kFailed);
}

TEST_F(XMLFileTest, DoesNotExpandDeclaredEntities) {
    folder.Write("entities.xml",
                 "<!DOCTYPE r [<!ENTITY e SYSTEM \"/etc/passwd\"><!ENTITY x \"xxxxxxxx\">]>"
                 "<r><Record Name=\"&x;&e;\"/></r>");
    HostXMLFile xml;
    HostFile file = File("entities.xml");
    ASSERT_EQ(xml.ReadFromFile(&file), 0);
    XMLNodeInterface *root = nullptr, *record = nullptr;
    xml.GetRootElement(root);
    ASSERT_EQ(root->FindChildElement("Record", record), 0);
    TXString name;
    record->GetAttribute("Name", name);
    EXPECT_EQ(name, "&x;&e;");
}

TEST_F(XMLFileTest, WritesAtomicallyAndReadsBack) {
    HostXMLFile xml;
    ASSERT_EQ(xml.CreateNew("Norvaskel"), 0);
    XMLNodeInterface *root = nullptr, *records = nullptr, *record = nullptr;
    xml.GetRootElement(root);
    ASSERT_EQ(root->AddChildElement("Records", records), 0);
    ASSERT_EQ(records->AddChildElement("Record", record), 0);
    EXPECT_EQ(record->SetAttribute("Name", "Costs & \"Fees\""), 0);
    EXPECT_EQ(record->SetAttribute("Name", "Costs <A>"), 0);
    EXPECT_NE(records->AddChildElement("", record), 0);

    folder.Write("out.xml", "old");
    HostFile file = File("out.xml");
    ASSERT_EQ(xml.WriteToFile(&file, 0), 0);
    const std::string written = folder.Read("out.xml");
    EXPECT_NE(written.find("<Norvaskel>\n    <Records>\n        <Record Name=\"Costs &lt;A"), std::string::npos)
        << written;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    HostXMLFile back;
    ASSERT_EQ(back.ReadFromFile(&file), 0);
    XMLNodeInterface* readRoot = nullptr;
    back.GetRootElement(readRoot);
    ASSERT_EQ(readRoot->FindChildElement("Records", records), 0);
    ASSERT_EQ(records->FindChildElement("Record", record), 0);
    TXString name;
    record->GetAttribute("Name", name);
    EXPECT_EQ(name, "Costs <A>");

    // A folder that is not there: nothing is written and the call says so.
    HostFile nowhere = File("missing/out.xml");
    EXPECT_EQ(xml.WriteToFile(&nowhere, 0), XMLFileInterface::kUnwritable);
    // A file in the target's place that is a folder stays.
    std::filesystem::create_directory(folder.path() / "taken.xml");
    HostFile taken = File("taken.xml");
    EXPECT_EQ(xml.WriteToFile(&taken, 0), XMLFileInterface::kUnwritable);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "taken.xml"));
}
