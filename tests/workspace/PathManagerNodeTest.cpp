/*
 * Tests PathManagerNode on its own: how each mode forms a folder from the global folder and the
 * node's parts, that two nodes are equal when category and setting match ignoring case, and which
 * texts IsFolderPathText accepts as absolute folder paths.
 */
#include <gtest/gtest.h>

#include "workspace/paths/PathManagerNode.h"

using Norvaskel::IsFolderPathText;
using Norvaskel::PathManagerNode;

namespace path_manager_node_tests {

// Builds a node with a fixed identity and the given mode and parts, so only mode, own folder and
// sub-folder vary between cases.
PathManagerNode InMode(int32_t mode, const char* custom, const char* relative) {
    PathManagerNode node("n", "IFileChooserDialog", "default_path/TX/", "o", false);
    node.Mode = mode;
    node.CustomPath = custom;
    node.RelativePath = relative;
    return node;
}

}  // namespace path_manager_node_tests

// Mode 0 yields the node's own folder, 1 the global folder, and 2 the global folder joined with
// the sub-folder. Any other value yields an empty text. A global folder ending in "/" gets no
// second separator, an empty sub-folder gives the global folder alone, and an empty global folder
// gives "" even with a sub-folder.
TEST(PathManagerNodeTest, EachModeFormsTheFolderFromItsOwnParts) {
    struct Case {
        int32_t mode;
        const char* relative;
        const char* global;
        const char* expected;
    };
    const Case cases[] = {
        {0, "Imports", "D:/Work/Project A", "C:/Own"},
        {1, "Imports", "D:/Work/Project A", "D:/Work/Project A"},
        {2, "Imports", "D:/Work/Project A", "D:/Work/Project A/Imports"},
        {2, "Imports", "D:/Work/Project A/", "D:/Work/Project A/Imports"},
        {2, "", "D:/Work/Project A", "D:/Work/Project A"},
        {2, "Imports", "", ""},
        // No normalisation: a backslash is no separator, a leading slash doubles.
        {2, "Imports", "D:\\Work", "D:\\Work/Imports"},
        {2, "/Imports", "D:/Work/", "D:/Work//Imports"},
        {3, "Imports", "D:/Work", ""},
        {-1, "Imports", "D:/Work", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(path_manager_node_tests::InMode(c.mode, "C:/Own", c.relative).GetEffectivePath(c.global), c.expected)
            << c.mode << " " << c.relative << " " << c.global;
}

// Equality ignores name, owner and the last constructor flag; only category and setting count,
// compared without case, and a missing trailing "/" makes them differ.
TEST(PathManagerNodeTest, TheSameDialogIsTheSameCategoryAndKeyIgnoringCase) {
    const PathManagerNode builtIn("PDF", "IFileChooserDialog", "default_path/TImport_PDF/", "Host", false);
    EXPECT_TRUE(builtIn == PathManagerNode("Other", "ifilechooserdialog", "DEFAULT_PATH/TIMPORT_PDF/", "", true));
    EXPECT_FALSE(builtIn == PathManagerNode("PDF", "FolderChooserDialog", "default_path/TImport_PDF/", "Host", false));
    EXPECT_FALSE(builtIn == PathManagerNode("PDF", "IFileChooserDialog", "default_path/TImport_PDF", "Host", false));
}

// Accepted are drive-letter, slash-rooted and server-share paths, and ".." inside a name. Rejected
// are empty or relative text, drive-relative "D:Work", a bare "\\", any ".." segment, URLs and
// control characters.
TEST(PathManagerNodeTest, OnlyAbsoluteFolderPathsMayBeWrittenForADialog) {
    const std::pair<const char*, bool> cases[] = {
        {"D:/Work/Project A", true},
        {"d:\\Work\\Project A\\", true},
        {"/home/user/projects/a", true},
        {"\\\\server\\share\\projects", true},
        {"/work/..data/a..b", true},
        {"", false},
        {"Imports", false},
        {"Work/Project", false},
        {"D:Work", false},
        {"\\\\", false},
        {"D:/Work/../../Windows", false},
        {"/work/..", false},
        {"..\\secrets", false},
        {"file:///etc", false},
        {"http://example.org/x", false},
        {"/work/a\nb", false},
        {"/work/\x7f", false},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(IsFolderPathText(text), expected) << text;
    // A 1101-character path is rejected.
    EXPECT_FALSE(IsFolderPathText(TXString("/" + std::string(1100, 'a'))));
}
