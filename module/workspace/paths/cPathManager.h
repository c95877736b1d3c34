#pragma once
// The path manager: which of the host's file dialogs a document manages and
// the folder each is to open in. It knows a built-in table of the host's and
// the module's dialogs, merged with the dialogs of the user's file
// "Norvaskel/PathManager.xml" (read only), keeps the document's choices in
// the record format "NK_R_PathManager" (its fields "IsActive" and
// "GlobalPath", and one entry per node in its 'NKGD' chunk), and writes the
// folders of the enabled nodes into the host's saved settings, where the
// dialogs look for their last folder.
//
// A manager holds no state between uses: each user makes one, which loads
// itself. Writing into the saved settings outlives the document, so only
// texts that are folder paths are written (IsFolderPathText), and a
// document that is being opened applies its folders only when the user
// agrees (ApplyDocumentPathsOnOpen).
#include <vector>

#include "sdk/SDKAttachedData.h"
#include "workspace/paths/PathManagerNode.h"

namespace Norvaskel {

// One folder the manager would write: saved-settings category, key and value.
struct PathWrite {
    TXString name;  // the node's name, as the user knows the dialog
    TXString category;
    TXString setting;
    TXString path;
};

// What applying would do, or did: the writes, and the enabled nodes whose
// folder is refused (empty, relative, ...).
struct PathApplyPlan {
    std::vector<PathWrite> writes;
    std::vector<PathWrite> refused;
};

class cPathManager {
public:
    cPathManager();
    virtual ~cPathManager() = default;
    cPathManager(const cPathManager&) = default;
    cPathManager& operator=(const cPathManager&) = default;

    // The node list anew, with the document's stored settings in it.
    void Load();
    // The file's nodes merged with the built-in table, sorted by name.
    static std::vector<PathManagerNode> LoadNodes();
    // The built-in table, in its order.
    static std::vector<PathManagerNode> AddBuiltInNodes();
    // Writes IsActive, GlobalPath and every node's entry into the document,
    // the format recorded for undo in the current step first. False when a
    // value could not be written.
    bool Save() const;
    // What ApplyToHost writes: nothing while the manager is off; otherwise
    // the folder of each enabled node, unless it is refused.
    PathApplyPlan PlanApply() const;
    // Writes the planned folders into the host's saved settings; answers the
    // plan it carried out.
    PathApplyPlan ApplyToHost() const;

    bool IsActive = false;
    TXString GlobalPath;
    std::vector<PathManagerNode> Nodes;
};

// The tag of the nodes' entries on the record format.
constexpr uint32_t kPathManagerTag = RVTag("NKGD");

}  // namespace Norvaskel
