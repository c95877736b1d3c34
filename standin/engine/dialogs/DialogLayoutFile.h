#pragma once
// A dialog layout file as the stand-in reads it (DialogLayoutInterface.h):
// in place of the host's layout script, a manifest of the dialog's items, one
// line each, its fields separated by tabs:
//
//   item     <id> <kind> <width> <height> [<text>]
//
// The kind is an RVDialogItemKind by its name ("ListBrowser",
// "ImageButton", ...); width in characters and height in lines, 0 to 999.
// An item's id is above 2 (1 and 2 are OK and Cancel) and given once. Blank
// lines and lines starting with "--" are skipped. Any other line, or a file
// past 64 KiB, makes the whole file unreadable.
#include <optional>
#include <string_view>
#include <vector>

#include "DialogLayoutInterface.h"
#include "TXString.h"
#include "sdk/SDKDialogs.h"

namespace StandIn {

struct DialogLayout {
    std::vector<RVDialogItemDesc> items;
};

inline constexpr size_t kMostLayoutBytes = size_t{64} * 1024;

// Nullopt for a text the rules above refuse.
std::optional<DialogLayout> ReadDialogLayout(std::string_view text);

class DialogHost;
struct HostConfig;

// The host's DialogLayoutInterface over the engine's dialogs and the
// modules' resource folder.
class HostDialogLayouts final : public RVCOMImpl<DialogLayoutInterface> {
public:
    HostDialogLayouts(DialogHost& dialogs, const HostConfig& config) : m_dialogs(dialogs), m_config(config) {}
    int32_t CreateItemsFromLayout(int32_t dialog, const TXString& path) override;

private:
    DialogHost& m_dialogs;
    const HostConfig& m_config;
};

}  // namespace StandIn
