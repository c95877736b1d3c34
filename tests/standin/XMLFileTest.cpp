#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "Engine.h"
#include "TempFolder.h"
#include "filing/HostFile.h"
#include "xml/HostXMLFile.h"

using namespace StandIn;

class XMLFileTest : public ::testing::Test {
protected:
    HostFile File(const std::string& name) { return HostFile(engine.GetConfig(), folder.path() / name); }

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
    HostFile unset(engine.GetConfig());
    EXPECT_EQ(xml.ReadFromFile(&unset), XMLFileInterface::kFailed);
    EXPECT_EQ(xml.ReadFromFile(nullptr), XMLFileInterface::kFailed);
}

TEST_F(XMLFileTest, RefusesADoctypeRatherThanExpandingItsEntities) {
    folder.Write("entities.xml",
                 "<!DOCTYPE r [<!ENTITY e SYSTEM \"/etc/passwd\"><!ENTITY x \"xxxxxxxx\">]>"
                 "<r><Record Name=\"&x;&e;\"/></r>");
    HostXMLFile xml;
    ASSERT_EQ(xml.CreateNew("Kept"), 0);
    HostFile file = File("entities.xml");
    EXPECT_EQ(xml.ReadFromFile(&file), XMLFileInterface::kMalformed);
    XMLNodeInterface* root = nullptr;
    ASSERT_EQ(xml.GetRootElement(root), 0);
    TXString name;
    root->GetName(name);
    EXPECT_EQ(name, "Kept");
}

namespace {

// Whether xmllint, where the machine has it, takes the file as well-formed;
// empty when there is no xmllint to ask.
std::optional<bool> XmllintAccepts(const std::filesystem::path& file) {
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0) return std::nullopt;
    return std::system(("xmllint --noout --nonet '" + file.string() + "' 2>/dev/null").c_str()) == 0;
}

}  // namespace

// pugixml alone took each of these: the reader refuses what XML refuses, and
// reads what it allows. Where xmllint is installed the table is checked
// against it, so the cases stay what they say they are.
TEST_F(XMLFileTest, ReadsOnlyWellFormedXml) {
    const std::pair<const char*, std::string> refused[] = {
        {"undeclared entity", "<r a=\"&x;\"/>"},
        {"undeclared entity in text", "<r>&nbsp;</r>"},
        {"ampersand alone", "<r>fish & chips</r>"},
        {"reference to a control character", "<r a=\"&#1;\"/>"},
        {"reference to NUL in text", "<r>&#x0;</r>"},
        {"reference past Unicode", "<r>&#x110000;</r>"},
        {"control character", "<r a=\"\x01\"/>"},
        {"control character in a comment", "<r><!-- \x07 --></r>"},
        {"invalid UTF-8", "<r a=\"\xff\"/>"},
        {"truncated UTF-8", "<r>\xc3</r>"},
        {"overlong UTF-8", "<r>\xc0\xbc</r>"},
        {"UTF-8 surrogate", "<r>\xed\xa0\x80</r>"},
        {"U+FFFE", "<r>\xef\xbf\xbe</r>"},
        {"text before the root", "text<r/>"},
        {"text after the root", "<r/>text"},
        {"CDATA after the root", "<r/><![CDATA[x]]>"},
        {"declaration not first", " <?xml version=\"1.0\"?><r/>"},
        {"declaration after the root", "<r/><?xml version=\"1.0\"?>"},
        {"repeated attribute", "<r a=\"1\" a=\"2\"/>"},
        {"less-than in an attribute", "<r a=\"<\"/>"},
        {"double hyphen in a comment", "<r><!-- a -- b --></r>"},
        {"CDATA end in text", "<r>]]></r>"},
        {"processing instruction named xml", "<r><?XML x?></r>"},
    };
    // A DOCTYPE, though well-formed, is refused as well: nothing in the
    // host's files needs one, and what it may declare is never expanded.
    const std::pair<const char*, std::string> doctype{"DOCTYPE", "<!DOCTYPE r><r/>"};
    for (const auto& [what, content] : refused) {
        SCOPED_TRACE(what);
        folder.Write("bad.xml", content);
        HostXMLFile xml;
        ASSERT_EQ(xml.CreateNew("Kept"), 0);
        HostFile file = File("bad.xml");
        EXPECT_EQ(xml.ReadFromFile(&file), XMLFileInterface::kMalformed);
        XMLNodeInterface* root = nullptr;
        ASSERT_EQ(xml.GetRootElement(root), 0);
        TXString name;
        root->GetName(name);
        EXPECT_EQ(name, "Kept");
        EXPECT_NE(XmllintAccepts(folder.path() / "bad.xml"), std::optional<bool>(true));
    }
    folder.Write("doctype.xml", doctype.second);
    HostXMLFile withDoctype;
    HostFile doctypeFile = File("doctype.xml");
    EXPECT_EQ(withDoctype.ReadFromFile(&doctypeFile), XMLFileInterface::kMalformed);
    const std::pair<const char*, std::string> read[] = {
        {"declaration, comments and instructions",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- c -->"
         "<?pi x?>\n<r a=\"1\" b='2'><?pi y?><!-- - --></r>\n<!-- e -->\n"},
        {"byte order mark", "\xef\xbb\xbf<r/>"},
        {"references", "<r a=\"&lt;&#9;&#x10FFFF;&quot;\">&amp;&apos;&gt;&#xD7FF;</r>"},
        {"CDATA", "<r><![CDATA[<&>]]></r>"},
        {"characters past ASCII", "<r\xc3\xa4 a=\"\xf0\x9f\x92\xa8\">\xe2\x82\xac</r\xc3\xa4>"},
    };
    for (const auto& [what, content] : read) {
        SCOPED_TRACE(what);
        folder.Write("good.xml", content);
        HostXMLFile xml;
        HostFile file = File("good.xml");
        EXPECT_EQ(xml.ReadFromFile(&file), 0);
        EXPECT_NE(XmllintAccepts(folder.path() / "good.xml"), std::optional<bool>(false));
    }
    folder.Write("good.xml", "<r a=\"&lt;&#x41;\">&amp;&#66;</r>");
    HostXMLFile xml;
    HostFile file = File("good.xml");
    ASSERT_EQ(xml.ReadFromFile(&file), 0);
    XMLNodeInterface* root = nullptr;
    ASSERT_EQ(xml.GetRootElement(root), 0);
    TXString text;
    root->GetAttribute("a", text);
    EXPECT_EQ(text, "<A");
    root->GetText(text);
    EXPECT_EQ(text, "&B");
}

// The writer once wrote control characters as "&#1;" and bytes that are no
// UTF-8 as they came, which no XML reader takes.
TEST_F(XMLFileTest, NeverWritesWhatXmlForbids) {
    HostXMLFile xml;
    ASSERT_EQ(xml.CreateNew("Norvaskel"), 0);
    EXPECT_NE(xml.CreateNew("1st"), 0);
    XMLNodeInterface *root = nullptr, *child = nullptr;
    ASSERT_EQ(xml.GetRootElement(root), 0);
    for (const std::string& bad : std::vector<std::string>{"\x01",
                                                           "a\x1f"
                                                           "b",
                                                           std::string("\0", 1), "\xff", "\xc3", "\xef\xbf\xbf"}) {
        SCOPED_TRACE(::testing::PrintToString(bad));
        EXPECT_EQ(root->SetAttribute("Name", bad), XMLFileInterface::kFailed);
        EXPECT_EQ(root->SetText(bad), XMLFileInterface::kFailed);
    }
    for (const char* badName : {"", "1a", "a b", "a<", "a\xff"}) {
        EXPECT_NE(root->AddChildElement(badName, child), 0) << badName;
        EXPECT_NE(root->SetAttribute(badName, "v"), 0) << badName;
    }
    ASSERT_EQ(root->AddChildElement("Child", child), 0);
    // A carriage return in text reads back as a line feed, as XML reads
    // every line end; in an attribute it is written as a reference.
    const std::string edge = "tab\tline\n <&>\"' ]]> -- \xc3\xa4\xf0\x9f\x92\xa8\xef\xbf\xbd";
    EXPECT_EQ(child->SetAttribute("Name", edge + "\r"), 0);
    EXPECT_EQ(child->SetText(edge), 0);
    HostFile file = File("out.xml");
    ASSERT_EQ(xml.WriteToFile(&file, 0), 0);
    EXPECT_NE(XmllintAccepts(folder.path() / "out.xml"), std::optional<bool>(false)) << folder.Read("out.xml");
    HostXMLFile back;
    ASSERT_EQ(back.ReadFromFile(&file), 0);
    XMLNodeInterface* readRoot = nullptr;
    back.GetRootElement(readRoot);
    ASSERT_EQ(readRoot->FindChildElement("Child", child), 0);
    TXString text;
    child->GetText(text);
    EXPECT_EQ(text.str(), edge);
    child->GetAttribute("Name", text);
    EXPECT_EQ(text.str(), edge + "\r");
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
