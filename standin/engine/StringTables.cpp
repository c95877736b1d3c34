/*
 * Reads key-and-text string files on demand, caching each parsed table under the exact relative
 * path string it was requested by. Resolve refuses unsafe paths, picks the host root when the
 * first component is the host's folder and the module root otherwise, then matches each component
 * without regard to case. Load reads the whole file, Parse turns its lines into keys and unescaped
 * texts, and Lookup fetches one key.
 */
#include "StringTables.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "PathRules.h"

namespace StandIn {

namespace {

bool SameNoCase(const std::string& a, const std::string& b) {
    // Lengths must match and each byte is compared through std::tolower.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The host's file system ignores the case of names ("PipePlaceHolder" finds
// "PipePlaceholder.rvstrings"): an exact name is taken first, else the first
// entry whose name differs only in case.
std::filesystem::path FindIgnoringCase(const std::filesystem::path& root, const std::filesystem::path& rel) {
    std::error_code error;
    // The exact path is tried first so the usual case needs no directory listing; a file system
    // error makes exists false instead of throwing.
    if (std::filesystem::exists(root / rel, error)) return root / rel;
    std::filesystem::path found = root;
    for (const auto& part : rel) {
        if (std::filesystem::exists(found / part, error)) {
            found /= part;
            continue;
        }
        std::filesystem::path match;
        // Among several entries that differ only in case, the first in directory iteration order
        // wins, and that order is unspecified.
        for (std::filesystem::directory_iterator it(found, error), end; !error && it != end; it.increment(error))
            if (SameNoCase(it->path().filename().string(), part.string())) {
                match = it->path();
                break;
            }
        // Any component without a match gives the unchanged exact path, so opening it later fails.
        if (match.empty()) return root / rel;
        found = match;
    }
    return found;
}

}  // namespace

std::filesystem::path StringTables::Resolve(const std::string& relativePath) const {
    const std::filesystem::path rel(relativePath);
    // Empty paths and paths StaysInside refuses give an empty path, which Load turns into null.
    if (rel.empty() || !StaysInside(rel)) return {};
    const std::filesystem::path first = *rel.begin();
    // The first component stays in the path under either root, so a host resource is looked up as
    // hostRoot/Rerurevidez/....
    return FindIgnoringCase(first == "Rerurevidez" ? m_hostRoot : m_moduleRoot, rel);
}

const StringTables::Table* StringTables::Load(const std::string& relativePath) {
    // Only successful reads are cached, so a missing file is tried again at each call, and paths
    // that differ in spelling or case get separate entries.
    if (const auto it = m_cache.find(relativePath); it != m_cache.end()) return &it->second;
    const std::filesystem::path file = Resolve(relativePath);
    if (file.empty()) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::stringstream content;
    content << in.rdbuf();
    return &(m_cache[relativePath] = Parse(content.str()));
}

bool StringTables::Lookup(const std::string& relativePath, const std::string& key, TXString& out) {
    // Cleared first, so out is empty whenever false is returned.
    out.Clear();
    const Table* table = Load(relativePath);
    if (!table) return false;
    const auto it = table->find(key);
    if (it == table->end()) return false;
    out = TXString(it->second);
    return true;
}

StringTables::Table StringTables::Parse(const std::string& content) {
    Table table;
    std::istringstream in(content);
    std::string line;
    while (std::getline(in, line)) {
        TXString trimmed(line);
        trimmed.Trim();
        // Tested after trimming, so an indented line starting with # is skipped too.
        if (trimmed.IsEmpty() || trimmed.str()[0] == '#') continue;
        // Split at the first equals sign, so a text may itself contain one.
        const size_t eq = trimmed.str().find('=');
        if (eq == std::string::npos) continue;
        TXString key(trimmed.str().substr(0, eq));
        TXString raw(trimmed.str().substr(eq + 1));
        key.Trim();
        raw.Trim();
        std::string text;
        const std::string& r = raw.str();
        for (size_t i = 0; i < r.size(); ++i) {
            // A lone backslash at the end is kept as it is.
            if (r[i] != '\\' || i + 1 == r.size()) {
                text += r[i];
                continue;
            }
            const char next = r[++i];
            // Example: the raw text A\sB\\C becomes "A B\C", and any other escaped character such
            // as \x yields just x; \s keeps an edge space that Trim would otherwise remove.
            text += next == 'n' ? '\n' : next == 't' ? '\t' : next == 's' ? ' ' : next;
        }
        // A later line with the same key overwrites the earlier text.
        table[key.str()] = text;
    }
    return table;
}

}  // namespace StandIn
