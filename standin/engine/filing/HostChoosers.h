#pragma once
// The host's file and folder choosers as headless dialogs. Each run is a
// dialog of the DialogHost, answered by the next queued DialogScript like any
// other dialog: the user types a name into the name field, or picks an entry
// of the folder's list, and presses OK; no script, or a script that runs out,
// cancels.
//
// The dialog's items (ChooserItem): the current folder's full path, the name
// field (the proposed name of a save dialog; a name relative to the current
// folder or an absolute path), the filter pull-down, the list of the current
// folder's entries ("../" for its parent, then its subfolders as "name/",
// then, for file choosers, its files of the chosen filter, all in name
// order), and a message telling why the last OK was refused. Picking a
// folder entry opens that folder; picking a file puts its name in the field,
// or, when several files are allowed, adds it in double quotes to the names
// there.
//
// OK is refused, and the dialog stays open, for: an open dialog's name that
// is no existing file, or whose extension is not the chosen filter's; a save
// dialog's name in a folder that does not exist or that names a folder; a
// folder chooser's name that is no existing folder. A save dialog adds the
// chosen filter's extension to a name without one. The folder of what was
// chosen is where the next chooser without a start folder opens. Every run
// notes its title and the folder it opened in (HostSession::choosersOpened).
#include <filesystem>
#include <vector>

#include "FileChooserInterface.h"

namespace StandIn {

class DialogHost;
struct HostSession;
struct HostConfig;

// What a chooser works with: the dialogs it runs, the session that
// remembers the last folder, the configured folders.
struct ChooserHost {
    DialogHost& dialogs;
    HostSession& session;
    const HostConfig& config;
};

namespace ChooserItem {
constexpr int32_t kFolder = 3;
constexpr int32_t kName = 4;
constexpr int32_t kFilter = 5;
constexpr int32_t kEntries = 6;
constexpr int32_t kMessage = 7;
}  // namespace ChooserItem

// One run of a chooser dialog; what the two interfaces share.
struct ChooserRun {
    enum class Mode { Open, Save, Folder };
    struct Filter {
        TXString extension;
        TXString description;
    };

    Mode mode = Mode::Open;
    TXString title;
    TXString defaultName;
    std::vector<Filter> filters;
    bool severalFiles = false;
    std::filesystem::path folder;  // the current folder while it runs
    std::filesystem::path chosen;  // empty until OK was accepted
    // Every chosen file, `chosen` first; several only when several are allowed.
    std::vector<std::filesystem::path> chosenFiles;

    // Runs the dialog; 0 when the user chose, else the interfaces' kCancelled.
    int32_t Run(const ChooserHost& host);
};

// The folder a chooser opens in when none was set.
std::filesystem::path DefaultChooserFolder(const HostSession& session, const HostConfig& config);

class HostFileChooser final : public RVCOMImpl<FileChooserInterface> {
public:
    explicit HostFileChooser(const ChooserHost& host) : m_host(host) {}

    int32_t SetTitle(const TXString& title) override;
    int32_t SetDefaultFileName(const TXString& name) override;
    int32_t AddFilter(const TXString& extension, const TXString& description) override;
    int32_t SetStartFolder(FolderInterface* folder) override;
    int32_t SetUp() override;
    int32_t RunOpenDialog() override { return Run(ChooserRun::Mode::Open); }
    int32_t RunSaveDialog() override { return Run(ChooserRun::Mode::Save); }
    int32_t GetChosenFile(int32_t index, FileInterface* out) override;
    int32_t AllowSeveralFiles() override;
    int32_t GetChosenFileCount(int32_t& count) override;

private:
    int32_t Run(ChooserRun::Mode mode);

    ChooserHost m_host;
    ChooserRun m_run;
    bool m_setUp = false;
    bool m_ran = false;
};

class HostFolderChooser final : public RVCOMImpl<FolderChooserInterface> {
public:
    explicit HostFolderChooser(const ChooserHost& host) : m_host(host) { m_run.mode = ChooserRun::Mode::Folder; }

    int32_t SetTitle(const TXString& title) override;
    int32_t SetStartFolder(FolderInterface* folder) override;
    int32_t Run() override;
    int32_t GetChosenFolder(FolderInterface* out) override;

private:
    ChooserHost m_host;
    ChooserRun m_run;
    bool m_ran = false;
};

}  // namespace StandIn
