#pragma once
// The host's workspaces: the current workspace's name and the workspace
// files, and the tree one file holds while it is edited.
//
// A workspace file is found by its bare name: first in the user's folder
// (selector 15) under "Workspaces/", then among the host's own resources
// ("Rerurevidez/Workspaces/"); files are written to the user's folder only
// (write aside, then rename). The file is JSON ("Rerurevidez stand-in
// workspace", version 1): the menus of the menu bar in order, each with its
// items (text, number, chunks, submenu), and the palettes with their tool
// sets and tools (stacked tools under their cell). Reading refuses a damaged
// file whole. The file's text is its dump: two equal workspaces write equal
// files.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TXString.h"
#include "WorkspaceServices.h"

namespace StandIn {

struct HostConfig;
struct WorkspaceTree;

class Workspaces {
public:
    explicit Workspaces(const HostConfig& config) : m_config(config) {}

    const TXString& CurrentName() const { return m_current; }
    // False when no workspace file has that name.
    bool MakeCurrent(const TXString& name);

    // The file a bare name (with extension) reads from; empty when there is
    // none, or the name is no bare file name.
    std::filesystem::path FindFile(const TXString& fileName) const;
    // Where a bare name is written; empty when the host has no user folder
    // or the name is no bare file name.
    std::filesystem::path UserFile(const TXString& fileName) const;

    // Reads a workspace file; null with `error` set when it cannot.
    std::unique_ptr<WorkspaceTree> Read(const TXString& fileName, std::string& error) const;
    bool Write(const WorkspaceTree& tree, const TXString& fileName, std::string& error) const;
    // The canonical text of the workspace file of that name; empty when
    // there is none.
    std::string Dump(const TXString& fileName) const;
    // The canonical text of a workspace file anywhere; empty with `error`
    // set when it cannot be read whole.
    static std::string DumpFile(const std::filesystem::path& path, std::string& error);

    // A fresh identifier of that kind, never given before in this session
    // nor found in a workspace read.
    TXString NewIdentifier(int16_t kind);
    void NoteIdentifier(const TXString& identifier);

private:
    const HostConfig& m_config;
    TXString m_current = "Standard";
    uint64_t m_nextIdentifier = 1;
};

}  // namespace StandIn
