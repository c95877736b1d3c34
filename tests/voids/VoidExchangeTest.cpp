/*
 * Tests the exchange of voids through XML files: the export of owners, referenced voids and their
 * comments in a fixed layout, the import that merges comments, owners and status changes into the
 * document, the reader's tolerance of missing or malformed values, and the bounds on text length
 * and owner count. The fixture works in a temporary user folder with the current identity set.
 * Void creates a numbered void, Listed collects the voids as the manage-voids list holds them,
 * Export and Import queue a file chooser script naming the file and then call the exchange
 * function, and Read parses a text through the host's XML reader. Tests of refused files compare
 * document dumps taken before and after to show that nothing changed.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <ctime>
#include <pugixml.hpp>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "UserFolder.h"
#include "core/host/UndoScope.h"
#include "core/host/XmlText.h"
#include "core/records/SharedParams.h"
#include "filing/HostChoosers.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "voids/RVVoidObj.h"
#include "voids/VoidExchange.h"
#include "voids/VoidStorage.h"
#include "voids/dialogs/ManageVoidsLinks.h"

namespace void_exchange_tests {

using namespace Norvaskel;
using RVFC::RVObjects::RVVoidObj;

// The owner name is set to the identity, and a comment counts as a status change just when a
// status other than kVoidNoStatus is given.
VoidCommentRecord Comment(const char* identity, int32_t date, const char* text, int16_t status = kVoidNoStatus) {
    VoidCommentRecord c;
    c.identity = identity;
    c.ownerName = identity;
    c.timestamp = date;
    c.text = text;
    c.statusChange = status != kVoidNoStatus;
    c.status = status;
    return c;
}

class VoidExchangeTest : public WithTempFolder, public ModuleFixture {
protected:
    // The identity set here is the one the merge treats as the current user, whose own comments
    // and owner entry an import leaves alone.
    VoidExchangeTest() : ModuleFixture(UserFolderConfig(temp)) { engine.Settings().SetIdentityText("alice"); }

    // A void numbered `id` with the comments given after its creation's own.
    RVHandle Void(int32_t id, const std::vector<VoidCommentRecord>& comments = {}) {
        VoidProperties properties;
        properties.shape = 0;
        properties.netWidth = 100;
        properties.discipline = kVoidMechanical;
        // An open two-point path, 400 long at height 3000, is enough to create a void on.
        const RVHandle path = engine.SDK().CreatePolygon3D({{{0, 0, 3000}, {400, 0, 3000}}, false});
        const RVHandle created = RVVoidObj::CreateVoid(path, nullptr, properties, VoidSettingsRecord());
        // Settles the creation before the ID parameter is set on the new object.
        engine.Parametrics().Drain();
        // The ID is what the exchange writes as UID and matches again on import.
        EXPECT_TRUE(RVFC::RVObjects::RVParametricObj(created).Set(SharedParam::kID, id));
        for (const VoidCommentRecord& c : comments) AddVoidComment(created, c);
        return created;
    }
    // The document's voids as the manage-voids list holds them, all marked
    // as referenced.
    std::vector<VoidProperties> Listed() {
        std::vector<VoidProperties> voids;
        RVVoidObj::CollectVoids(voids, kVoidListTraversal);
        // The export writes only voids marked as referenced, so marking all of them lets each test
        // unmark the ones it wants left out.
        for (VoidProperties& p : voids) p.referenced = true;
        return voids;
    }
    std::string Export(std::vector<VoidProperties> listed, const std::string& name = "out.xml") {
        // The scripted chooser takes the file name and confirms; the file lands in the temporary
        // folder and is returned as its text.
        engine.Dialogs().Script(StandIn::DialogScript().SetText(StandIn::ChooserItem::kName, name).OK());
        TXString refused;
        // On failure, the refusal text is printed with the test's error.
        EXPECT_TRUE(ExportVoids(listed, refused)) << refused.str();
        return temp.Read(name);
    }
    VoidImportSummary Import(const std::string& name = "out.xml") {
        engine.Dialogs().Script(StandIn::DialogScript().SetText(StandIn::ChooserItem::kName, name).OK());
        // The import runs inside an undo scope that is held until the import returns.
        const UndoScope step = UndoScope::Begin(21, "Void Settings");
        return ImportVoids();
    }
    // Reads an exchange text through the host's XML reader.
    VoidExchangeContent Read(const std::string& text) {
        temp.Write("read.xml", text);
        RVFC::RVCOMPtr<FileInterface> file(FileInterface::kID);
        RVFC::RVCOMPtr<XMLFileInterface> xml(XMLFileInterface::kID);
        XMLNodeInterface* root = nullptr;
        // Each host call returns 0 on success.
        EXPECT_EQ(file->SetByFullPath((temp.path() / "read.xml").string()), 0);
        EXPECT_EQ(xml->ReadFromFile(file.get()), 0);
        EXPECT_EQ(xml->GetRootElement(root), 0);
        TXString refused;
        // If no root element was read, the result is empty content rather than a dereference of
        // null.
        const VoidExchangeContent content = root ? ReadVoidExchange(*root, refused) : VoidExchangeContent();
        EXPECT_TRUE(refused.IsEmpty()) << refused.str();
        return content;
    }
};

// The exported file opens with Owners, whose first entry is the stored owner and whose last entry
// is the current user's, added by GetOrAddVoidOwner. Only the referenced void is written, with its
// children in a fixed order.
TEST_F(VoidExchangeTest, ExportWritesOwnersAndReferencedVoidsInTheFixedLayout) {
    std::vector<VoidOwnerRecord> owners{{"bob", "Bob", "Builders"}};
    GetOrAddVoidOwner(owners, TXString());
    Void(7, {Comment("bob", 100, "Too small", kVoidRejected)});
    Void(8);
    std::vector<VoidProperties> listed = Listed();
    // An identification from another document is added ahead of the void's own so the order of
    // identifiers can be checked.
    listed[0].identifications.push_back({"{OTHER}", 3});
    // The second void is left out of the export.
    listed[1].referenced = false;

    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(Export(listed).c_str()));
    const pugi::xml_node root = xml.child("Norvaskel");
    EXPECT_EQ(root.first_child().name(), std::string("Owners"));
    EXPECT_EQ(root.child("Owners").child("Owner").attribute("SerialNumber").value(), std::string("bob"));
    EXPECT_EQ(root.child("Owners").last_child().attribute("SerialNumber").value(), std::string("alice"));

    // Only the referenced void; its own identification follows the stored one.
    const pugi::xml_node v = root.child("Voids").child("Void");
    EXPECT_FALSE(v.next_sibling("Void"));
    std::vector<std::string> children;
    for (const pugi::xml_node child : v.children()) children.emplace_back(child.name());
    EXPECT_EQ(children, (std::vector<std::string>{"Identification", "Status", "Classname", "Discipline", "Comments"}));
    const pugi::xml_node first = v.child("Identification").child("Identifier");
    EXPECT_EQ(first.attribute("UUID").value(), std::string("{OTHER}"));
    // The void's own identifier carries this document's identifier as UUID and the void's ID as
    // UID.
    EXPECT_EQ(first.next_sibling().attribute("UUID").value(), listed[0].documentIdentifier.str());
    EXPECT_EQ(first.next_sibling().attribute("UID").as_int(), 7);
    EXPECT_EQ(v.child("Discipline").text().as_int(), kVoidMechanical);

    // The last comment is the one added after the creation's own, written with its date, its
    // author's identity as the owner name, and its status change flag and status.
    const pugi::xml_node bobs = v.child("Comments").last_child();
    EXPECT_EQ(bobs.attribute("Date").as_int(), 100);
    EXPECT_EQ(bobs.child("Owner").attribute("Name").value(), std::string("bob"));
    EXPECT_EQ(bobs.child("Description").text().get(), std::string("Too small"));
    EXPECT_EQ(bobs.child("IsStatusChanged").attribute("Changed").value(), std::string("1"));
    EXPECT_EQ(bobs.child("IsStatusChanged").attribute("Status").as_int(), kVoidRejected);
}

// Importing a file exported from the same content must change nothing: no comments, owners or
// statuses, and a document dump identical to the one taken before.
TEST_F(VoidExchangeTest, ExportThenImportIntoACopyChangesNothing) {
    std::vector<VoidOwnerRecord> owners{{"bob", "Bob", "Builders"}};
    SaveVoidOwners(owners);
    Void(1, {Comment("bob", 100, "Please move")});
    Void(2, {Comment("bob", 200, "Fine")});
    Export(Listed());
    // The reopened document stands for a copy that already holds everything in the file.
    ASSERT_TRUE(SaveAndReopen(engine));
    const std::string before = doc().Dump();

    const VoidImportSummary summary = Import();
    EXPECT_TRUE(summary.readVoids);
    // Every merge counter stays at 0.
    EXPECT_EQ(summary.commentsAdded + summary.commentsChanged + summary.ownersAdded + summary.ownersRefreshed, 0);
    EXPECT_TRUE(summary.statusChanged.empty());
    EXPECT_EQ(DocumentDifference(before, doc().Dump()), "");
}

// An edited comment keeps its original timestamp as its key and shows the edit time separately, so
// importing the edit replaces the other copy's comment, and importing it again, by either side,
// does not duplicate it.
TEST_F(VoidExchangeTest, AnEditedCommentExportedAndImportedBackAppearsOnce) {
    Void(1, {Comment("alice", 100, "Needs 50 more")});
    ASSERT_TRUE(SaveAndReopen(engine));  // the other party's copy, before the edit
    const std::filesystem::path copy = temp.path() / "copy.rvdoc";
    std::string error;
    // The copy is saved before the edit, so it holds the comment with its first text.
    ASSERT_TRUE(engine.SaveDocument(copy, error));

    // Alice edits her comment a day later and exports.
    const RVHandle mine = RVVoidObj::CollectVoidHandles(kVoidListTraversal).at(0);
    std::vector<VoidCommentRecord> comments = LoadVoidComments(mine);
    // The edit is dated one day (86400 seconds) after the comment, but the comment keeps timestamp
    // 100.
    comments.back() = EditVoidComment(comments.back(), {"alice", "Alice", "MEP"}, "Needs 80 more", 100 + 86400);
    SaveVoidComments(mine, comments);
    Export(Listed());

    // Bob imports it into his copy, and Alice imports her own file back.
    ASSERT_TRUE(engine.OpenDocument(copy, error));
    engine.Settings().SetIdentityText("bob");
    // In the unedited copy the edit is counted as a changed comment, not an added one.
    EXPECT_EQ(Import().commentsChanged, 1);
    // The author's own file is imported back too; in both documents exactly one comment has the
    // author's identity and timestamp 100.
    for (const char* who : {"bob", "alice"}) {
        engine.Settings().SetIdentityText(who);
        Import();
        const std::vector<VoidCommentRecord> now =
            LoadVoidComments(RVVoidObj::CollectVoidHandles(kVoidListTraversal).at(0));
        const auto count = std::count_if(now.begin(), now.end(), [](const VoidCommentRecord& c) {
            return c.identity == TXString("alice") && c.timestamp == 100;
        });
        EXPECT_EQ(count, 1) << who;
        const auto edited = std::find_if(now.begin(), now.end(), [](const auto& c) { return c.timestamp == 100; });
        ASSERT_NE(edited, now.end());
        EXPECT_EQ(edited->text, TXString("Needs 80 more")) << who;
        // ShownTimestamp gives the edit time, while timestamp stays at the creation time used for
        // matching.
        EXPECT_EQ(edited->ShownTimestamp(), 100 + 86400) << who;
    }
}

// Beyond the expectations spelled out below, both comments of void 1 are added even though only
// one of them changes the status, while void 2 gets none, so it keeps only its creation's comment
// and its pending status.
TEST_F(VoidExchangeTest, TheNewestStatusChangeOfAnotherUserSetsTheStatusAndIsReported) {
    Void(1);
    Void(2);
    const TXString document = Listed().at(0).documentIdentifier;
    const std::string file =
        "<Norvaskel><Voids>"
        "<Void><Identification><Identifier UUID=\"" +
        TXString(document).MakeLower().str() +
        "\" UID=\"1\"/></Identification><Comments>"
        "<Comment Date=\"300\"><Owner SerialNumber=\"bob\"/><Description>ok</Description>"
        "<IsStatusChanged Changed=\"1\" Status=\"1\"/></Comment>"
        "<Comment Date=\"400\"><Owner SerialNumber=\"bob\"/><Description>odd</Description>"
        "<IsStatusChanged Changed=\"1\" Status=\"9\"/></Comment>"
        "</Comments></Void>"
        "<Void><Identification><Identifier UUID=\"" +
        document.str() +
        "\" UID=\"2\"/></Identification><Comments>"
        "<Comment Date=\"500\"><Owner SerialNumber=\"ALICE\"/><Description>forged</Description>"
        "<IsStatusChanged Changed=\"1\" Status=\"1\"/></Comment>"
        "</Comments></Void></Voids></Norvaskel>";
    temp.Write("in.xml", file);
    const VoidImportSummary summary = Import("in.xml");
    // Void 1 (matched ignoring case) is accepted by Bob's change; the status 9
    // is no change; Alice's comment in the file is not hers to make here.
    EXPECT_EQ(summary.statusChanged, std::vector<int32_t>{1});
    EXPECT_EQ(summary.commentsAdded, 2);
    std::vector<VoidProperties> now;
    RVVoidObj::CollectVoids(now, kVoidListTraversal);
    // Sorted by ID so the checks do not depend on the order of collection.
    std::sort(now.begin(), now.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    EXPECT_EQ(now.at(0).status, kVoidAccepted);
    EXPECT_EQ(now.at(1).status, kVoidPending);
    EXPECT_EQ(LoadVoidComments(now.at(1).handle).size(), 1u);
}

// The reader accepts any root element name and keeps the defaults where a value is missing: an
// owner without SerialNumber and the unknown Skip element are dropped, and a Company that is
// absent reads as empty. The UID " -12x" reads as -12 despite the leading space and trailing
// letter, and a Status of 7 leaves the void pending. Of the five comments, the ones dated -1 and
// 99999999999 and the one whose owner has no SerialNumber are dropped, leaving two. A Void without
// an Identification is still kept.
TEST_F(VoidExchangeTest, TheReaderKeepsDefaultsAndDropsWhatCannotBeMatched) {
    const VoidExchangeContent content = Read(
        "<Other><Owners><Owner SerialNumber=\"bob\" Name=\"Bob\"/><Skip/><Owner Name=\"nobody\"/></Owners>"
        "<Voids><Void><Identification><Identifier UUID=\"{A}\" UID=\" -12x\"/><Identifier UUID=\"{B}\" UID=\"4\"/>"
        "</Identification><Status>7</Status><Comments>"
        "<Comment><Owner SerialNumber=\"bob\"/><IsStatusChanged Changed=\"true\" Status=\"1\"/></Comment>"
        "<Comment Date=\"-1\"><Owner SerialNumber=\"bob\"/></Comment>"
        "<Comment Date=\"99999999999\"><Owner SerialNumber=\"bob\"/></Comment>"
        "<Comment Date=\"5\"><Owner/></Comment>"
        "<Comment Date=\"6\"><Owner SerialNumber=\"bob\"/><Description>&lt;b&gt;</Description></Comment>"
        "</Comments></Void><Void/></Voids></Other>");
    ASSERT_EQ(content.owners.size(), 1u);
    EXPECT_EQ(content.owners[0].company, TXString());
    ASSERT_EQ(content.voids.size(), 2u);
    const VoidExchangeVoid& v = content.voids[0];
    EXPECT_EQ(v.properties.id, -12);
    EXPECT_EQ(v.properties.documentIdentifier, TXString("{A}"));
    EXPECT_EQ(v.properties.status, kVoidPending);
    ASSERT_EQ(v.comments.size(), 2u);
    EXPECT_EQ(v.comments[0].timestamp, 0) << "no date reads as 0";
    EXPECT_FALSE(v.comments[0].statusChange) << "only \"1\" is a change";
    EXPECT_EQ(v.comments[0].status, kVoidNoStatus);
    // Entities in element text are decoded when read.
    EXPECT_EQ(v.comments[1].text, TXString("<b>"));
    EXPECT_EQ(content.voids[1].properties.id, -1) << "no identifier, no id";
}

// Everything a document may hold, written out, is XML every reader takes:
// controls and stray bytes in names and comments once went out as "&#1;" or
// as they were.
TEST_F(VoidExchangeTest, AnExportFromAnyContentIsWellFormedXml) {
    // One mixed text, used below in every kind of field the export writes: owner identity, name
    // and company, comment text, class name and document identifier.
    const std::string odd =
        "a\x01"
        "b\x1f\xff\xc3 <&>\"' ]]> --\t\n\xe2\x82\xac\xef\xbf\xbe";
    std::vector<VoidOwnerRecord> owners{{TXString("bob" + odd), TXString(odd), TXString(odd)}};
    GetOrAddVoidOwner(owners, TXString());
    Void(7, {Comment("bob", 100, odd.c_str(), kVoidRejected)});
    std::vector<VoidProperties> listed = Listed();
    listed[0].className = TXString(odd);
    listed[0].documentIdentifier = TXString("{" + odd + "}");
    Export(listed);
    const std::filesystem::path file = temp.path() / "out.xml";
    // The xmllint check runs only where that tool is found on the path; the read below runs
    // everywhere.
    if (std::system("command -v xmllint >/dev/null 2>&1") == 0) {
        EXPECT_EQ(std::system(("xmllint --noout --nonet '" + file.string() + "'").c_str()), 0) << temp.Read("out.xml");
    }
    const VoidExchangeContent back = Read(temp.Read("out.xml"));
    ASSERT_EQ(back.voids.size(), 1u);
    ASSERT_FALSE(back.voids[0].comments.empty());
    // The export writes the XmlWritableText form of a text, so the read-back comment and class
    // name equal the sanitized text, not the stored one.
    EXPECT_EQ(back.voids[0].comments.back().text, XmlWritableText(LoadVoidComments(listed[0].handle).back().text));
    EXPECT_EQ(back.voids[0].properties.className, XmlWritableText(TXString(odd)));
}

// A text past the bound (a 15 MiB owner name once went out whole, in a file
// common XML readers refuse) is refused by the export, which writes nothing.
TEST_F(VoidExchangeTest, AnExportWithATextPastTheBoundIsRefusedNamingItAndWritesNothing) {
    // One byte over the bound is refused.
    const std::string tooLong(kMaxVoidExchangeText + 1, 'x');
    // Bytes that are no UTF-8 go out as U+FFFD, three bytes each.
    const std::string growing((kMaxVoidExchangeText / 3) + 1, '\xff');
    struct Case {
        const char* place;
        std::vector<VoidOwnerRecord> owners;
        std::string className;
        std::string comment;
    };
    // Each case puts one too-long text in a different place, and the refusal must name that place.
    const Case cases[] = {
        {"the owner \"bob\": its \"Name\"", {{"bob", TXString(tooLong), ""}}, "", "fine"},
        {"the owner \"bob\": its \"Company\"", {{"bob", "Bob", TXString(growing)}}, "", "fine"},
        {"void 7: its \"Classname\"", {}, tooLong, "fine"},
        {"its \"Description\"", {}, "", tooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        // A new document for each case, so the owners and voids of the previous case are gone.
        engine.NewDocument();
        SaveVoidOwners(c.owners);
        Void(7, {Comment("carol", 100, c.comment.c_str())});
        std::vector<VoidProperties> listed = Listed();
        listed[0].className = TXString(c.className);
        engine.Dialogs().Script(StandIn::DialogScript().SetText(StandIn::ChooserItem::kName, "long.xml").OK());
        TXString refused;
        EXPECT_FALSE(ExportVoids(listed, refused));
        // The refusal names the chosen file as well.
        EXPECT_NE(refused.str().find("long.xml"), std::string::npos) << refused.str();
        EXPECT_NE(refused.str().find(std::string(c.place) + " is longer than 65536 bytes"), std::string::npos)
            << refused.str().substr(0, 300);
        // Nothing is written, not even a partial file.
        EXPECT_FALSE(std::filesystem::exists(temp.path() / "long.xml"));
    }
    // The dialog's Export tells the user.
    engine.Alerts().Clear();
    engine.Dialogs().Script(StandIn::DialogScript().SetText(StandIn::ChooserItem::kName, "long.xml").OK());
    ExportVoidExchangeFile(Listed());
    ASSERT_EQ(engine.Alerts().Entries().size(), 1u);
    EXPECT_EQ(engine.Alerts().Entries()[0].message,
              TXString::LoadLocalized("ProvisionForVoids", "Alert_VoidExportRefused"));
    // The advice names the place with the void and comment numbers; the cases above matched only
    // the end of the comment's place.
    EXPECT_NE(engine.Alerts().Entries()[0].advice.str().find("void 7, comment "), std::string::npos);

    // At the bound, every text is written, in a file XML readers take.
    engine.NewDocument();
    // Texts exactly at the bound are written whole and read back at full length.
    SaveVoidOwners({{"bob", TXString(std::string(kMaxVoidExchangeText, 'x')), ""}});
    Void(7, {Comment("bob", 100, std::string(kMaxVoidExchangeText, 'y').c_str())});
    Export(Listed());
    if (std::system("command -v xmllint >/dev/null 2>&1") == 0) {
        const std::string file = (temp.path() / "out.xml").string();
        EXPECT_EQ(std::system(("xmllint --noout --nonet '" + file + "'").c_str()), 0);
    }
    const VoidExchangeContent back = Read(temp.Read("out.xml"));
    ASSERT_FALSE(back.owners.empty());
    EXPECT_EQ(back.owners[0].ownerName.GetLength(), kMaxVoidExchangeText);
}

// An import whose file holds a text past the bound is refused whole. The refusal names the file
// and the place, counting owners, voids and comments from 1, and the document dump stays as it
// was.
TEST_F(VoidExchangeTest, AFileWithATextPastTheBoundIsRefusedNamingThePlaceAndChangesNothing) {
    Void(1);
    const std::string tooLong(kMaxVoidExchangeText + 1, 'x');
    const std::string document = Listed().at(0).documentIdentifier.str();
    const std::pair<std::string, std::string> cases[] = {
        {"<Owners><Owner SerialNumber=\"bob\" Name=\"" + tooLong + "\"/></Owners>", "owner 1: its \"Name\""},
        {"<Owners><Owner SerialNumber=\"bob\"/><Owner SerialNumber=\"" + tooLong + "\"/></Owners>",
         "owner 2: its \"SerialNumber\""},
        {"<Voids><Void><Identification><Identifier UUID=\"" + document +
             "\" UID=\"1\"/></Identification><Comments><Comment Date=\"5\"><Owner SerialNumber=\"bob\"/>"
             "<Description>" +
             tooLong + "</Description></Comment></Comments></Void></Voids>",
         "void 1, comment 1: its \"Description\""},
        {"<Voids><Void/><Void><Classname>" + tooLong + "</Classname></Void></Voids>", "void 2: its \"Classname\""},
    };
    const std::string before = doc().Dump();
    for (const auto& [body, place] : cases) {
        SCOPED_TRACE(place);
        temp.Write("long.xml", "<Norvaskel>" + body + "</Norvaskel>");
        const VoidImportSummary summary = Import("long.xml");
        EXPECT_NE(summary.refused.str().find("long.xml"), std::string::npos) << summary.refused.str().substr(0, 300);
        EXPECT_NE(summary.refused.str().find(place + " is longer than 65536 bytes"), std::string::npos)
            << summary.refused.str().substr(0, 300);
        // Refused before any void is read.
        EXPECT_FALSE(summary.readVoids);
        EXPECT_EQ(doc().Dump(), before);
    }
}

// The markup characters pass unchanged, since escaping them is the XML writer's job; tab, newline
// and carriage return are kept, and valid multibyte text passes through as it is.
TEST(XmlWritableTextTest, ReplacesWhatXmlCannotHoldAndKeepsTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain <&> \"text\"", "plain <&> \"text\""},
        {"tab\tline\ncr\r", "tab\tline\ncr\r"},
        {std::string("nul\0!", 5), "nul\xef\xbf\xbd!"},
        {"\x01\x1f\x7f", "\xef\xbf\xbd\xef\xbf\xbd\x7f"},
        {"\xff\xfe", "\xef\xbf\xbd\xef\xbf\xbd"},
        {"cut \xe2\x82", "cut \xef\xbf\xbd\xef\xbf\xbd"},
        {"overlong \xc0\xaf", "overlong \xef\xbf\xbd\xef\xbf\xbd"},
        {"surrogate \xed\xa0\x80", "surrogate \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xef\xbf\xbe\xef\xbf\xbf", "\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xc3\xa4\xe2\x82\xac\xf0\x9f\x92\xa8", "\xc3\xa4\xe2\x82\xac\xf0\x9f\x92\xa8"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(XmlWritableText(TXString(in)), TXString(out)) << in;
}

// A DOCTYPE, an undefined entity reference and a byte that is not UTF-8 each make the file
// unreadable; the refusal names the file and says it is not well-formed, and the document is left
// unchanged.
TEST_F(VoidExchangeTest, AFileThatCannotBeReadIsNamedWithTheReasonAndChangesNothing) {
    Void(1);
    const std::string before = doc().Dump();
    for (const std::string& text : {std::string("<!DOCTYPE n><Norvaskel/>"), std::string("<Norvaskel a=\"&x;\"/>"),
                                    std::string("<Norvaskel>\xff</Norvaskel>")}) {
        temp.Write("bad.xml", text);
        const VoidImportSummary summary = Import("bad.xml");
        EXPECT_NE(summary.refused.str().find("bad.xml"), std::string::npos) << summary.refused.str();
        EXPECT_NE(summary.refused.str().find("not well-formed"), std::string::npos) << summary.refused.str();
        EXPECT_EQ(doc().Dump(), before);
    }
}

// 200,000 owners once took minutes (a search of the list per owner read) and
// were all added; beyond the bound the file is refused whole.
TEST_F(VoidExchangeTest, AFileWithMoreOwnersThanTheBoundIsRefusedWhole) {
    // ImportVoidContent is called directly with content built in memory, so the owner count is
    // tested without writing or parsing a file.
    Void(1);
    const TXString document = Listed().at(0).documentIdentifier;
    VoidExchangeContent content;
    for (int32_t i = 0; i < 200000; ++i)
        content.owners.push_back({TXString("owner-") + TXString::FromInteger(i), "Name", ""});
    content.voids.push_back({});
    content.voids[0].properties.id = 1;
    content.voids[0].properties.documentIdentifier = document;
    // A status change by one of the listed owners, so that accepting the content is visible in
    // statusChanged.
    content.voids[0].comments.push_back(Comment("owner-1", 300, "changed", kVoidAccepted));
    const std::string before = doc().Dump();
    const UndoScope step = UndoScope::Begin(21, "Void Settings");
    const VoidImportSummary summary = ImportVoidContent(content);
    // The refusal names the bound.
    EXPECT_NE(summary.refused.str().find(std::to_string(kMaxVoidOwners)), std::string::npos) << summary.refused.str();
    EXPECT_EQ(summary.ownersAdded, 0);
    EXPECT_FALSE(summary.readVoids);
    EXPECT_EQ(doc().Dump(), before);

    // Up to the bound they are all taken, the current user's entry among them.
    content.owners.resize(kMaxVoidOwners - 1);
    const VoidImportSummary taken = ImportVoidContent(content);
    EXPECT_TRUE(taken.refused.IsEmpty()) << taken.refused.str();
    EXPECT_EQ(taken.ownersAdded, static_cast<int32_t>(kMaxVoidOwners - 1));
    EXPECT_EQ(LoadVoidOwners().size(), kMaxVoidOwners);
    EXPECT_EQ(taken.statusChanged, std::vector<int32_t>{1});
}

// Comments are matched by author identity, ignoring case, and by timestamp. A matching comment
// whose text differs by more than letter case is changed, one with a new timestamp is added, and
// the current user's comments in the read list are neither added nor changed. The list stays
// sorted by timestamp.
TEST(VoidExchangeRules, CommentsMergeByAuthorAndDate) {
    struct Case {
        const char* what;
        VoidCommentRecord read;
        int32_t added, changed;
        const char* text;  // the text of the stored comment of bob at 100 after the merge
    };
    for (const Case& c : {
             Case{"the same", Comment("bob", 100, "move it"), 0, 0, "move it"},
             Case{"the author in other case", Comment("BOB", 100, "move it"), 0, 0, "move it"},
             Case{"another text", Comment("bob", 100, "move it left"), 0, 1, "move it left"},
             Case{"only case differs", Comment("bob", 100, "MOVE IT"), 0, 0, "move it"},
             Case{"another date", Comment("bob", 101, "move it"), 1, 0, "move it"},
             Case{"the current user's text", Comment("alice", 50, "changed"), 0, 0, "move it"},
             Case{"the current user's new one", Comment("alice", 51, "new"), 0, 0, "move it"},
         }) {
        // The stored list holds the current user's comment at 50 and another author's at 100; each
        // case merges one read comment into a fresh copy.
        std::vector<VoidCommentRecord> stored{Comment("alice", 50, "mine"), Comment("bob", 100, "move it")};
        VoidImportSummary summary;
        // The current user is passed as "Alice" while the stored identity is "alice", so the
        // own-comment check ignores case as well.
        const bool changed = MergeVoidComments(stored, {c.read}, "Alice", summary);
        // The return value is true just when something was added or changed.
        EXPECT_EQ(changed, c.added + c.changed > 0) << c.what;
        EXPECT_EQ(summary.commentsAdded, c.added) << c.what;
        EXPECT_EQ(summary.commentsChanged, c.changed) << c.what;
        EXPECT_EQ(stored[1].text, TXString(c.text)) << c.what;
        EXPECT_EQ(stored[0].text, TXString("mine")) << c.what;
        EXPECT_TRUE(std::is_sorted(stored.begin(), stored.end(),
                                   [](const auto& a, const auto& b) { return a.timestamp < b.timestamp; }));
    }
}

// Owners are matched by identity ignoring case. A read entry that equals the stored one writes
// nothing and returns false, the current user's entry is never refreshed from a file, other users'
// entries take the read name and company, and unknown identities are appended.
TEST(VoidExchangeRules, OwnersAreAddedAndOtherUsersRefreshed) {
    std::vector<VoidOwnerRecord> stored{{"alice", "Alice", "MEP"}, {"bob", "Bob", ""}};
    VoidImportSummary summary;
    EXPECT_FALSE(MergeVoidOwners(stored, {{"BOB", "Bob", ""}}, "alice", summary)) << "equal values write nothing";
    EXPECT_TRUE(MergeVoidOwners(
        stored, {{"ALICE", "Mallory", "X"}, {"bob", "Robert", "Builders"}, {"carol", "Carol", ""}}, "alice", summary));
    EXPECT_EQ(stored[0].ownerName, TXString("Alice"));
    EXPECT_EQ(stored[1].ownerName, TXString("Robert"));
    EXPECT_EQ(stored.at(2).identity, TXString("carol"));
    EXPECT_EQ(summary.ownersAdded, 1);
    EXPECT_EQ(summary.ownersRefreshed, 1);
}

// The zone is set nine hours east of universal time, so a name built from local time would show
// 09:00 for time 0; the expected names show that the universal date and time are used, down to the
// minute.
TEST(VoidExchangeRules, TheExportNameIsInUniversalTime) {
    const char* zone = std::getenv("TZ");
    // The prior TZ value is kept so it can be restored, or unset if there was none.
    const std::string saved = zone ? zone : "";
    setenv("TZ", "XST-9", 1);
    // tzset makes the C library read the changed TZ.
    tzset();
    EXPECT_EQ(DefaultVoidExportName(0), TXString("Voids 1970-01-01 00:00"));
    // 86399 is the last second of the first day; seconds are not shown, so it reads 23:59.
    EXPECT_EQ(DefaultVoidExportName(86399), TXString("Voids 1970-01-01 23:59"));
    if (zone)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    // Reapplies the restored zone for later tests.
    tzset();
}

}  // namespace void_exchange_tests
