#pragma once
// String files of the host's and the modules' resource folders, parsed once
// and kept.
//
// A ".rvstrings" file is UTF-8 text, one entry per line: the key, an equals
// sign, the text ("Alert_NoObjectsSelected_Title = Nothing selected"). Blanks
// round key and text are dropped; lines that are empty or start with "#" are
// ignored, as is a line without "=". In a text, "\n", "\t", "\s" (a space that
// must stay) and "\\" stand for a line break, a tab, a space and a backslash.
// A key repeated later in the file replaces the earlier text.
//
// A relative path starting "Rerurevidez/" is the host's own resource; any
// other first component names a module folder in the modules' resource root.
// Paths that are absolute or contain ".." are refused. Names are found
// without regard to case, as the host's file system finds them. The host's unit
// description files ("Rerurevidez/Units/...", keys "name" and "unitMark") and
// the precision popup strings are read the same way.
#include <filesystem>
#include <string>
#include <unordered_map>

#include "TXString.h"

namespace StandIn {

class StringTables {
public:
    using Table = std::unordered_map<std::string, std::string>;

    // Resources are found by their relative path's first component: the host's
    // own folder under `hostRoot`, any module folder under `moduleRoot`.
    StringTables(std::filesystem::path hostRoot, std::filesystem::path moduleRoot)
        : m_hostRoot(std::move(hostRoot)), m_moduleRoot(std::move(moduleRoot)) {}

    // Null when the path is unsafe or the file cannot be read.
    const Table* Load(const std::string& relativePath);
    bool Lookup(const std::string& relativePath, const std::string& key, TXString& out);
    // The file a relative resource path names; empty when the path would leave
    // the resource folders (absolute, or with a ".." component).
    std::filesystem::path Resolve(const std::string& relativePath) const;

    static Table Parse(const std::string& content);

private:
    std::filesystem::path m_hostRoot;
    std::filesystem::path m_moduleRoot;
    std::unordered_map<std::string, Table> m_cache;
};

}  // namespace StandIn
