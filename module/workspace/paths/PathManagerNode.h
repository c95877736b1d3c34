#pragma once
// One file dialog the path manager knows, and the plain rules over it: which
// folder the dialog is to open in, and whether a text may stand for a folder
// in the user's settings at all.
#include <cstdint>

#include "TXString.h"

namespace Norvaskel {

// How a managed dialog's folder is formed.
enum PathManagedAs : int32_t {
    PMS_Custom = 0,          // the node's own CustomPath
    PMS_ProjectDefault = 1,  // the project's global folder
    PMS_Relative = 2,        // the global folder joined with RelativePath
};

constexpr bool IsKnownPathMode(int32_t mode) { return mode >= PMS_Custom && mode <= PMS_Relative; }

struct PathManagerNode {
    PathManagerNode() = default;
    PathManagerNode(const TXString& name, const TXString& category, const TXString& setting, const TXString& owner,
                    bool isFolder)
        : Name(name), IsFolder(isFolder), Category(category), Setting(setting), Owner(owner) {}

    TXString Name;
    // The dialog chooses a folder; shown, never acted on.
    bool IsFolder = false;
    // The saved-settings category and key under which the host keeps the
    // dialog's last folder.
    TXString Category;
    TXString Setting;
    TXString CustomPath;
    TXString Owner;
    int32_t Mode = PMS_Custom;
    bool Enabled = false;
    TXString RelativePath;

    // The folder the dialog is to use with the global folder `global`; empty
    // for a mode outside the three.
    TXString GetEffectivePath(const TXString& global) const;

    // The same dialog: category and key equal ignoring case.
    bool operator==(const PathManagerNode& other) const {
        return Category.EqualNoCase(other.Category) && Setting.EqualNoCase(other.Setting);
    }
};

// Nodes sort by name ignoring case.
inline bool NodeNameLess(const PathManagerNode& a, const PathManagerNode& b) { return a.Name.LessNoCase(b.Name); }

// True when the text can be written as a dialog's folder: an absolute path
// (rooted "/", a drive "C:/" or "C:\", or a share "\\server\share"), of
// printable characters, with no ".." component and no scheme ("file://").
// The host would otherwise store whatever a document carries, and its file
// dialogs would open wherever that points.
bool IsFolderPathText(const TXString& text);

}  // namespace Norvaskel
