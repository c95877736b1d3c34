/*
 * Parses a tab-separated item manifest into item descriptions and adds those items to an existing
 * dialog that is not running. ReadDialogLayout cuts the text into lines, skips blank and "--"
 * lines, and checks the fields of the rest with Fields, Number and KindNamed; one bad line
 * discards the whole layout. CreateItemsFromLayout resolves the path under the module resources,
 * reads at most one byte past the size limit, parses the text, and creates the items through
 * DialogHost once it has checked that none of their ids is already in the dialog.
 */
#include "dialogs/DialogLayoutFile.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "HostConfig.h"
#include "dialogs/DialogHost.h"

namespace StandIn {
namespace {

// Kind names are matched exactly and case-sensitively against these pairs, so "listbrowser" or any
// kind not listed here makes the line unreadable.
constexpr std::pair<const char*, RVDialogItemKind> kKinds[] = {
    {"PushButton", RVDialogItemKind::PushButton},     {"StaticText", RVDialogItemKind::StaticText},
    {"EditText", RVDialogItemKind::EditText},         {"CheckButton", RVDialogItemKind::CheckButton},
    {"RadioButton", RVDialogItemKind::RadioButton},   {"GroupBox", RVDialogItemKind::GroupBox},
    {"PullDownMenu", RVDialogItemKind::PullDownMenu}, {"ListBrowser", RVDialogItemKind::ListBrowser},
    {"ImageButton", RVDialogItemKind::ImageButton},   {"ListBox", RVDialogItemKind::ListBox},
};

// Splits at every tab and keeps empty fields: "a\t\tb" gives three fields, the middle one empty,
// and a line without a tab gives one field, so the result is never empty.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

// The whole text must be a decimal number inside [least, most]: "12x", " 12", "+12", an
// out-of-range value or an int32 overflow each give nullopt.
std::optional<int32_t> Number(std::string_view text, int32_t least, int32_t most) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most) return std::nullopt;
    return value;
}

std::optional<RVDialogItemKind> KindNamed(std::string_view name) {
    for (const auto& [known, kind] : kKinds)
        if (name == known) return kind;
    return std::nullopt;
}

}  // namespace

std::optional<DialogLayout> ReadDialogLayout(std::string_view text) {
    // The size is checked before any parsing, so an oversized text is refused even if its first
    // lines are well formed.
    if (text.size() > kMostLayoutBytes) return std::nullopt;
    DialogLayout layout;
    std::set<int32_t> ids;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline is taken whole, and the text then becomes empty, which
        // ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Lets files with CRLF line ends parse like LF files.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.starts_with("--")) continue;
        const std::vector<std::string_view> f = Fields(line);
        // f[0] is safe to read because Fields returns at least one field; five fields mean no
        // text, six mean a text, which may be empty when the line ends in a tab.
        if (f[0] != "item" || (f.size() != 5 && f.size() != 6)) return std::nullopt;
        const auto id = Number(f[1], 3, 32767);
        const auto kind = KindNamed(f[2]);
        const auto width = Number(f[3], 0, 999);
        const auto height = Number(f[4], 0, 999);
        // The insert fails for an id already seen in this file, so a duplicate id makes the whole
        // layout unreadable.
        if (!id || !kind || !width || !height || !ids.insert(*id).second) return std::nullopt;
        RVDialogItemDesc desc;
        desc.item = *id;
        desc.kind = *kind;
        desc.width = static_cast<int16_t>(*width);
        desc.height = static_cast<int16_t>(*height);
        if (f.size() == 6) desc.text = TXString(std::string(f[5]));
        layout.items.push_back(std::move(desc));
    }
    return layout;
}

int32_t HostDialogLayouts::CreateItemsFromLayout(int32_t dialog, const TXString& path) {
    DialogHost& dialogs = m_dialogs;
    const DialogModel* model = dialogs.Find(dialog);
    if (!model || model->running) return kNoDialog;
    // Only a relative path that stays inside the resources is read.
    const std::filesystem::path relative(path.str());
    if (path.IsEmpty() || relative.is_absolute() || relative.has_root_name()) return kNoFile;
    // Any ".." component is refused, even one that would resolve back inside the resources, such
    // as "a/../b".
    for (const auto& part : relative)
        if (part == "..") return kNoFile;
    std::ifstream in(m_config.moduleResources / relative, std::ios::binary);
    if (!in) return kNoFile;
    // Reading one byte past the limit lets an oversized file reach ReadDialogLayout over the limit
    // and be refused rather than cut short and parsed.
    std::string text(kMostLayoutBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    const std::optional<DialogLayout> layout = ReadDialogLayout(text);
    if (!layout) return kUnreadable;
    // Every id is checked before any item is made, so a clash with an existing item leaves the
    // dialog unchanged; a CreateItem failure in the next loop leaves the items made before it in
    // place.
    for (const RVDialogItemDesc& item : layout->items)
        if (model->Find(item.item)) return kNoItem;
    for (const RVDialogItemDesc& item : layout->items)
        if (!dialogs.CreateItem(dialog, item)) return kNoItem;
    return kMade;
}

}  // namespace StandIn
