/*
 * Tests the reader of tab-separated dialog layout files and the host side that turns such a file
 * into dialog items. ReadDialogLayout returns an empty optional for any text it cannot accept.
 * HostDialogLayouts::CreateItemsFromLayout looks the path up within the configured resources and
 * reports one of the DialogLayoutInterface result codes.
 */
#include <gtest/gtest.h>

#include "Engine.h"
#include "dialogs/DialogLayoutFile.h"

using namespace StandIn;

namespace dialog_layout_file_test {

TEST(DialogLayoutFileTest, AManifestGivesTheItemsInOrder) {
    // Lines starting with "--", blank lines and CRLF endings are skipped. An item line gives id,
    // kind, width and height, with an optional text such as an image path.
    const auto layout = ReadDialogLayout(
        "-- a comment\r\n\nitem\t5\tListBrowser\t40\t12\n"
        "item\t6\tImageButton\t0\t0\tNorvaskel/Images/Dialog/Add.png\n");
    ASSERT_TRUE(layout.has_value());
    ASSERT_EQ(layout->items.size(), 2u);
    EXPECT_EQ(layout->items[0].item, 5);
    EXPECT_EQ(layout->items[0].kind, RVDialogItemKind::ListBrowser);
    EXPECT_EQ(layout->items[0].width, 40);
    EXPECT_EQ(layout->items[0].height, 12);
    EXPECT_EQ(layout->items[1].kind, RVDialogItemKind::ImageButton);
    EXPECT_EQ(layout->items[1].text, "Norvaskel/Images/Dialog/Add.png");
}

TEST(DialogLayoutFileTest, AnythingTheRulesDoNotAllowMakesTheWholeFileUnreadable) {
    const char* cases[] = {
        "item\t2\tListBrowser\t40\t12",                            // the Cancel button's id
        "item\t5\tListBrowser\t40\t12\nitem\t5\tEditText\t10\t1",  // an id twice
        "item\t5\tWindow\t40\t12",                                 // no such kind
        "item\t5\tListBrowser\t40",                                // a field missing
        "item\t5\tListBrowser\t-1\t12",                            // a width below 0
        "item\t5\tListBrowser\t40\t12x",                           // a height that is no number
        "title\tRules",                                            // no such line
        "button\t5",                                               // no such line
    };
    // One bad line makes the whole text unreadable. The oversize text is all dashes and so would
    // read as a comment line, which leaves its length as the only reason for the refusal.
    for (const char* text : cases) EXPECT_FALSE(ReadDialogLayout(text).has_value()) << text;
    EXPECT_FALSE(ReadDialogLayout(std::string(kMostLayoutBytes + 1, '-')).has_value());
}

TEST(DialogLayoutFileTest, TheHostMakesTheItemsOnlyFromAFileInsideTheResources) {
    Engine engine;
    HostDialogLayouts layouts(engine.Dialogs(), engine.GetConfig());
    const auto make = [&] { return engine.Dialogs().Create("Rules", "OK", "Cancel", true, false, false); };
    const int32_t dialog = make();
    ASSERT_EQ(layouts.CreateItemsFromLayout(dialog, "Norvaskel/DialogLayout/OrganisationRecords_Dialog.vs"),
              DialogLayoutInterface::kMade);
    const DialogModel* model = engine.Dialogs().Find(dialog);
    ASSERT_NE(model, nullptr);
    // Items 1 and 2 are the OK and Cancel buttons made with the dialog; the others come from the
    // file.
    for (int32_t item : {1, 2, 4, 5, 6, 7, 8, 9}) EXPECT_NE(model->Find(item), nullptr) << item;
    EXPECT_EQ(layouts.CreateItemsFromLayout(dialog, "Norvaskel/DialogLayout/OrganisationRecords_Dialog.vs"),
              DialogLayoutInterface::kNoItem)
        << "its items are there already";
    engine.Dialogs().Dispose(dialog);

    const struct {
        const char* path;
        int32_t result;
    } cases[] = {
        {"", DialogLayoutInterface::kNoFile},
        {"Norvaskel/DialogLayout/Missing.vs", DialogLayoutInterface::kNoFile},
        {"Norvaskel/../Norvaskel/DialogLayout/OrganisationRecords_Dialog.vs", DialogLayoutInterface::kNoFile},
        {"/etc/passwd", DialogLayoutInterface::kNoFile},
        {"Norvaskel/Strings/Global.rvstrings", DialogLayoutInterface::kUnreadable},
    };
    // An empty, missing, "..", or absolute path gives kNoFile, and an existing resource that is no
    // layout gives kUnreadable. Each fresh dialog keeps only its two buttons.
    for (const auto& c : cases) {
        const int32_t fresh = make();
        EXPECT_EQ(layouts.CreateItemsFromLayout(fresh, c.path), c.result) << c.path;
        EXPECT_EQ(engine.Dialogs().Find(fresh)->items.size(), 2u) << c.path << ": OK and Cancel only";
        engine.Dialogs().Dispose(fresh);
    }
    EXPECT_EQ(layouts.CreateItemsFromLayout(dialog, "Norvaskel/DialogLayout/OrganisationRecords_Dialog.vs"),
              DialogLayoutInterface::kNoDialog)
        << "disposed of";
}

}  // namespace dialog_layout_file_test
