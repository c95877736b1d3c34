#include "workspace/paths/cPathManager.h"

#include <algorithm>

#include "Filing.h"
#include "XMLFileInterface.h"
#include "core/host/ChunkItems.h"
#include "core/host/ModuleRecordFormats.h"
#include "core/host/UndoScope.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVDataSerializerSimple.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

using RVFC::RVObjects::RVRecordFormatObj;
using RVFC::Tools::RVDataSerializerSimple;

const char* const kFileName = "Norvaskel/PathManager.xml";

// The items of one node's entry in the 'NKGD' chunk.
using Node = PathManagerNode;
constexpr ChunkItem<Node> kEntryItems[] = {
    {1, &Node::Enabled},  {2, AsShort(&Node::Mode)}, {3, &Node::RelativePath}, {4, &Node::CustomPath},
    {5, &Node::Category}, {6, &Node::Setting},       {7, &Node::Owner},
};

// The path manager's format; null when the name is held by something else.
RVRecordFormatObj PathManagerFormat() { return RVRecordFormatObj(GetOrCreatePathManagerRecord()); }

// The text of the child element `name` (empty for an element without
// text); false when there is no such element.
bool ChildText(XMLNodeInterface& node, const char* name, TXString& out) {
    XMLNodeInterface* child = nullptr;
    if (node.FindChildElement(name, child) != 0 || !child) return false;
    if (child->GetText(out) != 0) out.Clear();
    return true;
}

// One child of "Nodes" as a node; false for a child to drop (an element
// missing, or one of the module's own dialogs, which the built-in table gives).
bool ReadFileNode(XMLNodeInterface& element, const TXString& defaultOwner, PathManagerNode& out) {
    TXString isFolder;
    if (!ChildText(element, "Name", out.Name) || !ChildText(element, "Category", out.Category) ||
        !ChildText(element, "Setting", out.Setting) || !ChildText(element, "IsFolder", isFolder) ||
        !ChildText(element, "Owner", out.Owner))
        return false;
    out.IsFolder = isFolder.MakeUpper() == "TRUE";
    if (out.Owner.IsEmpty()) return true;
    return !out.Owner.EqualNoCase(defaultOwner) && out.Owner.str().find(GetResourceFolderName()) == std::string::npos;
}

std::vector<PathManagerNode> ReadFileNodes() {
    std::vector<PathManagerNode> nodes;
    RVFC::RVCOMPtr<FileInterface> file(FileInterface::kID);
    if (!file || file->SetByLocation(RVFolderSelector::kUserSettings, RVFolderUser::kUser, kFileName) != 0 ||
        !file->ExistsOnDisk())
        return nodes;
    RVFC::RVCOMPtr<XMLFileInterface> xml(XMLFileInterface::kID);
    XMLNodeInterface* root = nullptr;
    TXString rootName;
    if (!xml || xml->ReadFromFile(file.get()) != 0 || xml->GetRootElement(root) != 0 || !root ||
        root->GetName(rootName) != 0 || rootName != "Nodes")
        return nodes;
    const TXString defaultOwner = TXString::LoadLocalized("PathManager", "DefaultOwner");
    XMLNodeInterface* element = nullptr;
    if (root->GetFirstChildElement(element) != 0) return nodes;
    for (; element; element = element->GetNextSiblingElement()) {
        PathManagerNode node;
        if (ReadFileNode(*element, defaultOwner, node)) nodes.push_back(std::move(node));
    }
    return nodes;
}

}  // namespace

cPathManager::cPathManager() { Load(); }

void cPathManager::Load() {
    Nodes = LoadNodes();
    IsActive = false;
    GlobalPath.Clear();
    const RVRecordFormatObj format = PathManagerFormat();
    if (!format) return;
    IsActive = format.GetFieldBool("IsActive");
    GlobalPath = format.GetFieldText("GlobalPath");

    RVDataSerializerSimple data(format.GetHandle(), kPathManagerTag);
    if (!data.Load()) return;
    for (uint32_t index = 0;; ++index) {
        PathManagerNode entry;
        if (!ReadChunkItems(data, index, kEntryItems, entry)) break;
        // Only damaged data holds another mode; such an entry is not taken,
        // so every node keeps a mode the dialog can show.
        if (!IsKnownPathMode(entry.Mode)) continue;
        const auto node = std::find(Nodes.begin(), Nodes.end(), entry);
        if (node == Nodes.end()) continue;
        node->Enabled = entry.Enabled;
        node->Mode = entry.Mode;
        node->CustomPath = entry.CustomPath;
        node->RelativePath = entry.RelativePath;
    }
}

std::vector<PathManagerNode> cPathManager::LoadNodes() {
    std::vector<PathManagerNode> nodes = ReadFileNodes();
    for (PathManagerNode& builtIn : AddBuiltInNodes())
        if (std::find(nodes.begin(), nodes.end(), builtIn) == nodes.end()) nodes.push_back(std::move(builtIn));
    std::stable_sort(nodes.begin(), nodes.end(), NodeNameLess);
    return nodes;
}

bool cPathManager::Save() const {
    RVRecordFormatObj format = PathManagerFormat();
    if (!format) return false;
    const UndoScope recording;
    recording.RecordBeforeModify(format.GetHandle());
    const bool written = format.SetFieldBool("IsActive", IsActive) && format.SetFieldText("GlobalPath", GlobalPath);

    RVDataSerializerSimple data(format.GetHandle(), kPathManagerTag);
    for (uint32_t i = 0; i < Nodes.size(); ++i) WriteChunkItems(data, i, kEntryItems, Nodes[i]);
    return data.Save(false) && written;
}

PathApplyPlan cPathManager::PlanApply() const {
    PathApplyPlan plan;
    if (!IsActive) return plan;
    for (const PathManagerNode& node : Nodes) {
        if (!node.Enabled) continue;
        PathWrite write{node.Name, node.Category, node.Setting, node.GetEffectivePath(GlobalPath)};
        (IsFolderPathText(write.path) ? plan.writes : plan.refused).push_back(std::move(write));
    }
    return plan;
}

PathApplyPlan cPathManager::ApplyToHost() const {
    PathApplyPlan plan = PlanApply();
    HostSDK* sdk = gSDK;
    for (const PathWrite& write : plan.writes) sdk->WriteSavedSetting(write.category, write.setting, write.path);
    return plan;
}

}  // namespace Norvaskel
