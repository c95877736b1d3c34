#pragma once
// What the host keeps about the user's session beside the document: the
// current tool, the file of the open document, the symbol definition being
// edited, the folders shown to the user and where each chooser opened. None
// of it is saved with a document.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "ObjectData.h"
#include "TXString.h"

namespace StandIn {

struct HostSession {
    // The universal name of the current tool; empty for the host's own
    // selection tool.
    TXString activeTool;
    // Empty while the open document was never saved or opened from a file.
    std::filesystem::path documentFile;
    // The definition the user is editing in the open document; 0 when none.
    ObjectId editedDefinition = 0;
    // Every folder shown in the system's file browser, in order.
    std::vector<std::filesystem::path> revealedFolders;
    // The folder of the last file or folder chosen in a host chooser; empty
    // before the first.
    std::filesystem::path lastChosenFolder;
    // Every run of a host chooser, in order: its title and the folder it
    // opened in, whatever the user did then.
    struct ChooserOpening {
        TXString title;
        std::filesystem::path folder;
    };
    std::vector<ChooserOpening> choosersOpened;
    // The version the host reports of itself; a test plays another release
    // by changing it.
    int16_t hostProduct = 1;
    int16_t hostMajorVersion = 28;
    int16_t hostMinorVersion = 0;
    int16_t hostMaintenance = 0;
};

}  // namespace StandIn
