/*
 * Finds, reads and writes workspace files by bare name, and hands out fresh identifiers. A lookup
 * searches the user's workspace folder before the host's resources. Writes go only to the user's
 * folder, through AtomicFile. Reading yields a WorkspaceTree, or null with a message.
 */
#include "Workspaces.h"

#include <fstream>
#include <sstream>

#include "BoundedJson.h"
#include "Filing.h"
#include "HostConfig.h"
#include "WorkspaceTree.h"
#include "filing/AtomicFile.h"

namespace StandIn {

namespace {

constexpr const char* kFreshPrefix = "com.rerurevidez.workspace.new.";

// A bare file name: no folder, nothing that climbs.
bool IsBareName(const std::string& name) {
    // Rejects an empty name, "." and "..", and any name holding a slash or backslash, so "sub/a"
    // cannot reach another folder.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

bool Workspaces::MakeCurrent(const TXString& name) {
    // The extension is appended here, so `name` comes without it.
    if (FindFile(name + kWorkspaceFileExtension).empty()) return false;
    m_current = name;
    return true;
}

std::filesystem::path Workspaces::UserFile(const TXString& fileName) const {
    if (!IsBareName(fileName.str())) return {};
    const auto& folders = m_config.folders;
    const auto user = folders.find({RVFolderSelector::kUserSettings, RVFolderUser::kUser});
    if (user == folders.end()) return {};
    return user->second / "Workspaces" / fileName.str();
}

std::filesystem::path Workspaces::FindFile(const TXString& fileName) const {
    if (!IsBareName(fileName.str())) return {};
    std::error_code error;
    // File system errors count as no file and fall through to the host's copy.
    if (auto user = UserFile(fileName); !user.empty() && std::filesystem::is_regular_file(user, error)) return user;
    const auto host = m_config.hostResources / "Rerurevidez" / "Workspaces" / fileName.str();
    return std::filesystem::is_regular_file(host, error) ? host : std::filesystem::path();
}

namespace {

std::unique_ptr<WorkspaceTree> ReadFile(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string detail = "not readable";
    // Parsing is skipped when the stream failed, and then `detail` stays "not readable".
    const auto parsed = in ? ParseBoundedJson(text.str(), detail) : nlohmann::ordered_json();
    try {
        if (!in || parsed.is_discarded()) throw std::invalid_argument(detail);
        return WorkspaceTree::FromJson(parsed);
    } catch (const std::exception& e) {
        // Any exception, thrown here or by FromJson, becomes a message naming the path, and
        // nothing half-read is returned.
        error = "the workspace \"" + path.string() + "\" is damaged (" + e.what() + ")";
        return nullptr;
    }
}

}  // namespace

std::unique_ptr<WorkspaceTree> Workspaces::Read(const TXString& fileName, std::string& error) const {
    const auto path = FindFile(fileName);
    if (path.empty()) {
        error = "no workspace \"" + fileName.str() + "\"";
        return nullptr;
    }
    return ReadFile(path, error);
}

std::string Workspaces::DumpFile(const std::filesystem::path& path, std::string& error) {
    const auto tree = ReadFile(path, error);
    return tree ? tree->ToJson().dump(1) : std::string();
}

bool Workspaces::Write(const WorkspaceTree& tree, const TXString& fileName, std::string& error) const {
    const auto path = UserFile(fileName);
    if (path.empty()) {
        error = "no place for the workspace \"" + fileName.str() + "\"";
        return false;
    }
    std::error_code made;
    // An error creating the folder is ignored; only Replace's result is returned.
    std::filesystem::create_directories(path.parent_path(), made);
    return AtomicFile::Replace(path, tree.ToJson().dump(1) + "\n", error);
}

std::string Workspaces::Dump(const TXString& fileName) const {
    std::string error;
    const auto tree = Read(fileName, error);
    // The error is dropped, so empty text stands for a missing or damaged file.
    return tree ? tree->ToJson().dump(1) : std::string();
}

TXString Workspaces::NewIdentifier(int16_t kind) {
    // For kind 3 with the counter at 7, this gives kFreshPrefix followed by "3.7" and moves the
    // counter to 8.
    return TXString(kFreshPrefix + std::to_string(kind) + "." + std::to_string(m_nextIdentifier++));
}

void Workspaces::NoteIdentifier(const TXString& identifier) {
    const std::string& id = identifier.str();
    // Only identifiers starting with kFreshPrefix count. The number after the last dot lifts the
    // counter past it: with the counter at 5, noting "3.9" sets it to 10, while noting "3.2"
    // leaves it at 5.
    if (id.rfind(kFreshPrefix, 0) != 0) return;
    const size_t dot = id.rfind('.');
    try {
        const uint64_t seen = std::stoull(id.substr(dot + 1));
        if (seen >= m_nextIdentifier) m_nextIdentifier = seen + 1;
    } catch (const std::exception&) {
        // Not one of ours: it cannot collide with what we give.
    }
}

}  // namespace StandIn
