/*
 * Runs file and folder choosers as modal dialogs built from five items: a folder label, an entry
 * list, a name field, a filter pull-down and a message line. ChooserRun::Run creates and places
 * these items. HandleEvent receives a Context holding the dialog host and the run; it refills the
 * list on setup and on a filter change, moves into a folder or fills the name field when an entry
 * is picked, and checks every typed name on OK. Accepted paths are stored in chosen and
 * chosenFiles. HostFileChooser and HostFolderChooser gather settings into their ChooserRun, allow
 * one run each, and afterwards hand out the chosen paths. The session keeps the last chosen folder
 * so DefaultChooserFolder can start there next time.
 */
#include "filing/HostChoosers.h"

#include <algorithm>
#include <cctype>

#include "HostConfig.h"
#include "HostSession.h"
#include "dialogs/DialogHost.h"
#include "filing/HostFolder.h"

namespace StandIn {
namespace {

using Kind = RVDialogItemKind;
namespace fs = std::filesystem;

// Folder entries end in "/", which is how HandleEvent tells them apart from files. This entry
// moves up one folder.
constexpr const char* kParentEntry = "../";

std::string Lower(std::string text) {
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool IsDirectory(const fs::path& path) {
    std::error_code error;
    // With the error_code form, a path that cannot be examined counts as "not a folder" instead of
    // throwing.
    return std::filesystem::is_directory(path, error);
}

// The folder's path without a trailing separator, so that its parent is the
// folder above it.
fs::path FolderPath(fs::path path) {
    path = path.lexically_normal();
    // For example, "/a/b/" has no filename after normalizing, so its parent_path "/a/b" is
    // returned. "/" has no relative path and is returned as it is.
    return path.has_filename() || !path.has_relative_path() ? path : path.parent_path();
}

bool IsFile(const fs::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

struct Context {
    DialogHost* dialogs = nullptr;
    ChooserRun* run = nullptr;
};

const ChooserRun::Filter* ChosenFilter(const ChooserRun& run, const DialogModel& model) {
    const DialogItem* menu = model.Find(ChooserItem::kFilter);
    // With no pull-down, no selection or an index out of range, there is no filter and every file
    // passes.
    if (!menu || menu->selected < 0 || menu->selected >= static_cast<int32_t>(run.filters.size())) return nullptr;
    return &run.filters[static_cast<size_t>(menu->selected)];
}

bool HasExtension(const fs::path& path, const ChooserRun::Filter* filter) {
    // The comparison ignores case, so "Plan.TXT" matches the filter extension "txt". The dot is
    // added here because filters are stored without one.
    return !filter || Lower(path.extension().string()) == "." + Lower(filter->extension.str());
}

// The current folder's entries as the list shows them.
std::vector<MenuChoice> ListEntries(const ChooserRun& run, const ChooserRun::Filter* filter) {
    std::vector<std::string> folders;
    std::vector<std::string> files;
    std::error_code error;
    // If the folder cannot be read, listing stops at the error and shows only the entries gathered
    // before it.
    for (fs::directory_iterator it(run.folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        if (IsDirectory(path))
            folders.push_back(path.filename().string() + "/");
        else if (run.mode != ChooserRun::Mode::Folder && IsFile(path) && HasExtension(path, filter))
            files.push_back(path.filename().string());
    }
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());
    std::vector<MenuChoice> entries;
    // The root has no relative path, so it gets no entry for going up.
    if (run.folder.has_relative_path()) entries.push_back({kParentEntry, 0});
    for (const std::string& name : folders) entries.push_back({TXString(name), 0});
    for (const std::string& name : files) entries.push_back({TXString(name), 0});
    return entries;
}

void ShowFolder(const ChooserRun& run, DialogModel& model) {
    if (DialogItem* text = model.Find(ChooserItem::kFolder)) text->text = TXString(run.folder.string());
    if (DialogItem* list = model.Find(ChooserItem::kEntries)) {
        list->choices = ListEntries(run, ChosenFilter(run, model));
        // The old selection index would point into the new list, so it is cleared.
        list->selected = -1;
    }
}

// The path the name field names, or empty when it names none.
fs::path NamedPath(const ChooserRun& run, const TXString& name) {
    if (name.IsEmpty()) return {};
    const fs::path typed(name.str());
    // Relative names are taken from the current folder, and lexically_normal folds away ".."
    // parts.
    return (typed.is_absolute() ? typed : run.folder / typed).lexically_normal();
}

// Only an open dialog takes several files.
bool TakesSeveral(const ChooserRun& run) { return run.severalFiles && run.mode == ChooserRun::Mode::Open; }

// The names the field holds: the whole text, or, when several files are
// allowed and the text quotes names, each quoted name.
std::vector<TXString> FieldNames(const ChooserRun& run, const TXString& text) {
    const std::string& all = text.str();
    // The text is one name unless several files are allowed and the text contains a quote.
    if (!TakesSeveral(run) || all.find('"') == std::string::npos) return {text};
    std::vector<TXString> names;
    // For example, "a.txt" "b.txt" (each name in quotes) yields a.txt and b.txt; text outside the
    // quotes is ignored.
    for (size_t open = all.find('"'); open != std::string::npos; open = all.find('"', open)) {
        const size_t close = all.find('"', open + 1);
        // For example, a field reading "a.txt" "b (the last quote unclosed) is taken as one name,
        // the whole text.
        if (close == std::string::npos) return {text};  // an unclosed quote names no list
        names.emplace_back(all.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    return names;
}

// The field's text with a picked file added: as its only name, or quoted
// after the others when several files are allowed.
TXString WithPickedFile(const ChooserRun& run, const TXString& field, const std::string& entry) {
    if (!TakesSeveral(run)) return TXString(entry);
    const std::string quoted = "\"" + entry + "\"";
    const std::string& text = field.str();
    // The first picked file replaces text that has no quotes instead of being joined to it.
    if (text.find('"') == std::string::npos) return TXString(quoted);
    // A file already quoted in the field is not added a second time.
    if (text.find(quoted) != std::string::npos) return field;
    return TXString(text + " " + quoted);
}

// The path OK takes for one name, or empty with the reason in `why`.
fs::path Accept(const ChooserRun& run, const DialogModel& model, const TXString& name, std::string& why) {
    fs::path path = NamedPath(run, name);
    if (path.empty()) {
        why = "No name was given.";
        return {};
    }
    const ChooserRun::Filter* filter = ChosenFilter(run, model);
    switch (run.mode) {
        case ChooserRun::Mode::Folder:
            if (!IsDirectory(path)) why = "The folder does not exist.";
            break;
        case ChooserRun::Mode::Open:
            if (!IsFile(path))
                why = "The file does not exist.";
            else if (!HasExtension(path, filter))
                why = "The file is not of the chosen kind.";
            break;
        case ChooserRun::Mode::Save:
            // A name ending in a separator, such as "a/", has no filename and is refused here.
            if (!path.has_filename() || IsDirectory(path))
                why = "The name is a folder.";
            else if (!IsDirectory(path.parent_path()))
                why = "The folder does not exist.";
            else if (filter && !path.has_extension())
                path += "." + filter->extension.str();
            break;
    }
    return why.empty() ? path : fs::path();
}

// Every path OK takes, or none with the reason in `why`: one refused name
// refuses them all.
std::vector<fs::path> AcceptAll(const ChooserRun& run, const DialogModel& model, std::string& why) {
    const DialogItem* field = model.Find(ChooserItem::kName);
    std::vector<fs::path> paths;
    for (const TXString& name : FieldNames(run, field ? field->text : TXString())) {
        fs::path path = Accept(run, model, name, why);
        if (path.empty()) return {};
        // Names that lead to the same path are kept once, in the order they were first typed.
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
    }
    if (paths.empty()) why = "No name was given.";
    return paths;
}

int32_t HandleEvent(int32_t dialog, int32_t item, intptr_t /*data*/, void* context) {
    auto& [dialogs, run] = *static_cast<Context*>(context);
    DialogModel* model = dialogs->Find(dialog);
    // When the dialog's model is gone, only Cancel closes the dialog.
    if (!model) return item == RVDialogEvent::kCancel ? RVDialogEvent::kCancel : 0;
    DialogItem* message = model->Find(ChooserItem::kMessage);
    switch (item) {
        case RVDialogEvent::kSetup:
        case ChooserItem::kFilter:
            // A filter change refills the list because the files shown depend on the filter.
            ShowFolder(*run, *model);
            return 0;
        case ChooserItem::kEntries: {
            DialogItem* list = model->Find(ChooserItem::kEntries);
            if (!list || list->selected < 0 || list->selected >= static_cast<int32_t>(list->choices.size())) return 0;
            const std::string entry = list->choices[static_cast<size_t>(list->selected)].text.str();
            if (entry.ends_with('/')) {
                run->folder =
                    entry == kParentEntry ? run->folder.parent_path() : run->folder / entry.substr(0, entry.size() - 1);
                ShowFolder(*run, *model);
            } else if (DialogItem* field = model->Find(ChooserItem::kName)) {
                field->text = WithPickedFile(*run, field->text, entry);
            }
            return 0;
        }
        case RVDialogEvent::kOK: {
            std::string why;
            std::vector<fs::path> chosen = AcceptAll(*run, *model, why);
            // An accepted OK clears the message, because `why` stays empty.
            if (message) message->text = TXString(why);
            if (chosen.empty()) return 0;
            // The first path also goes to chosen, which is what the folder chooser and
            // lastChosenFolder read.
            run->chosen = chosen.front();
            run->chosenFiles = std::move(chosen);
            // Returning 0 instead leaves the dialog open so the name can be corrected.
            return RVDialogEvent::kOK;
        }
        case RVDialogEvent::kCancel:
            return RVDialogEvent::kCancel;
        default:
            return 0;
    }
}

void AddItem(DialogHost& dialogs, int32_t dialog, int32_t id, Kind kind, const TXString& text, int16_t width) {
    RVDialogItemDesc desc;
    desc.item = id;
    desc.kind = kind;
    desc.text = text;
    desc.width = width;
    // A list box is 12 lines high; every other item is one line.
    desc.height = kind == Kind::ListBox ? 12 : 1;
    dialogs.CreateItem(dialog, desc);
}

TXString OkText(ChooserRun::Mode mode) {
    switch (mode) {
        case ChooserRun::Mode::Open:
            return "Open";
        case ChooserRun::Mode::Save:
            return "Save";
        case ChooserRun::Mode::Folder:
            break;
    }
    return "Choose";
}

}  // namespace

fs::path DefaultChooserFolder(const HostSession& session, const HostConfig& config) {
    const fs::path& last = session.lastChosenFolder;
    // The folders are tried in order: the last chosen folder if it still exists, then the user
    // settings folder, then the working directory (empty when that cannot be read).
    if (!last.empty() && IsDirectory(last)) return last;
    const auto& folders = config.folders;
    const auto user = folders.find({RVFolderSelector::kUserSettings, RVFolderUser::kUser});
    if (user != folders.end() && IsDirectory(user->second)) return FolderPath(fs::absolute(user->second));
    std::error_code error;
    return fs::current_path(error);
}

int32_t ChooserRun::Run(const ChooserHost& host) {
    chosen.clear();
    chosenFiles.clear();
    // A start folder that is unset or no longer exists falls back to the default.
    if (folder.empty() || !IsDirectory(folder)) folder = DefaultChooserFolder(host.session, host.config);
    // Every run is recorded in the session with its title and start folder.
    host.session.choosersOpened.push_back({title, folder});
    DialogHost& dialogs = host.dialogs;
    const int32_t dialog = dialogs.Create(title, OkText(mode), "Cancel", false, false, false);
    AddItem(dialogs, dialog, ChooserItem::kFolder, Kind::StaticText, TXString(folder.string()), 60);
    AddItem(dialogs, dialog, ChooserItem::kName, Kind::EditText, mode == Mode::Save ? defaultName : TXString(), 60);
    AddItem(dialogs, dialog, ChooserItem::kFilter, Kind::PullDownMenu, TXString(), 60);
    AddItem(dialogs, dialog, ChooserItem::kEntries, Kind::ListBox, TXString(), 60);
    AddItem(dialogs, dialog, ChooserItem::kMessage, Kind::StaticText, TXString(), 60);
    dialogs.Place(dialog, ChooserItem::kFolder, Placement::First, 0, 0, 0);
    dialogs.Place(dialog, ChooserItem::kEntries, Placement::Below, ChooserItem::kFolder, 0, 0);
    dialogs.Place(dialog, ChooserItem::kName, Placement::Below, ChooserItem::kEntries, 0, 0);
    dialogs.Place(dialog, ChooserItem::kFilter, Placement::Below, ChooserItem::kName, 0, 0);
    dialogs.Place(dialog, ChooserItem::kMessage, Placement::Below, ChooserItem::kFilter, 0, 0);
    if (DialogModel* model = dialogs.Find(dialog)) {
        DialogItem* menu = model->Find(ChooserItem::kFilter);
        for (const Filter& filter : filters)
            menu->choices.push_back({filter.description + " (*." + filter.extension + ")", 0});
        menu->KeepPullDownSelection();
        // A folder chooser has no filters: its pull-down is not shown.
        menu->visible = mode != Mode::Folder;
    }
    Context context{&dialogs, this};
    const int32_t result = dialogs.RunModal(dialog, &HandleEvent, &context);
    // An OK that left nothing chosen is treated as a cancel.
    if (result != RVDialogEvent::kOK || chosen.empty()) {
        chosen.clear();
        chosenFiles.clear();
        return FileChooserInterface::kCancelled;
    }
    // The next run starts in the chosen folder itself, or in the folder of the first chosen file.
    host.session.lastChosenFolder = mode == Mode::Folder ? chosen : chosen.parent_path();
    return 0;
}

int32_t HostFileChooser::SetTitle(const TXString& title) {
    m_run.title = title;
    return 0;
}

int32_t HostFileChooser::SetDefaultFileName(const TXString& name) {
    m_run.defaultName = name;
    return 0;
}

int32_t HostFileChooser::AddFilter(const TXString& extension, const TXString& description) {
    const std::string& text = extension.str();
    // Extensions are given bare, such as "txt". Forms like ".txt" or "*.txt", or anything with a
    // path separator, are refused, because HasExtension adds the dot itself.
    if (text.empty() || text.find_first_of("./\\*") != std::string::npos) return kFailed;
    m_run.filters.push_back({extension, description});
    return 0;
}

int32_t HostFileChooser::SetStartFolder(FolderInterface* folder) {
    // Only a HostFolder is accepted, since its path is read directly.
    const auto* host = dynamic_cast<const HostFolder*>(folder);
    if (!host || !IsDirectory(host->Path())) return kFailed;
    m_run.folder = FolderPath(host->Path());
    return 0;
}

int32_t HostFileChooser::SetUp() {
    if (m_run.folder.empty()) m_run.folder = DefaultChooserFolder(m_host.session, m_host.config);
    m_setUp = true;
    return 0;
}

int32_t HostFileChooser::Run(ChooserRun::Mode mode) {
    if (m_ran) return kFailed;  // one run per chooser
    // SetUp only fills in the default folder when none is set.
    if (!m_setUp) SetUp();
    m_ran = true;
    m_run.mode = mode;
    return m_run.Run(m_host);
}

int32_t HostFileChooser::GetChosenFile(int32_t index, FileInterface* out) {
    if (index < 0 || static_cast<size_t>(index) >= m_run.chosenFiles.size() || !out) return kFailed;
    // Indexes count from 0, in the order the names were accepted.
    return out->SetByFullPath(TXString(m_run.chosenFiles[static_cast<size_t>(index)].string())) == 0 ? 0 : kFailed;
}

int32_t HostFileChooser::AllowSeveralFiles() {
    // After the run, this setting could no longer change anything, so it is refused.
    if (m_ran) return kFailed;
    m_run.severalFiles = true;
    return 0;
}

int32_t HostFileChooser::GetChosenFileCount(int32_t& count) {
    // The count is zero after a cancel or before any run.
    count = static_cast<int32_t>(m_run.chosenFiles.size());
    return 0;
}

int32_t HostFolderChooser::SetTitle(const TXString& title) {
    m_run.title = title;
    return 0;
}

int32_t HostFolderChooser::SetStartFolder(FolderInterface* folder) {
    const auto* host = dynamic_cast<const HostFolder*>(folder);
    if (!host || !IsDirectory(host->Path())) return kFailed;
    m_run.folder = FolderPath(host->Path());
    return 0;
}

int32_t HostFolderChooser::Run() {
    if (m_ran) return kFailed;
    m_ran = true;
    // There is no SetUp here; ChooserRun::Run fills in the default folder itself.
    return m_run.Run(m_host);
}

int32_t HostFolderChooser::GetChosenFolder(FolderInterface* out) {
    auto* host = dynamic_cast<HostFolder*>(out);
    // An empty chosen means the chooser was cancelled or never ran.
    if (!host || m_run.chosen.empty()) return kFailed;
    host->SetPath(m_run.chosen);
    return 0;
}

}  // namespace StandIn
