/*
 * Works out a node's effective folder from its mode, and checks whether a text may be written as a
 * folder. Such a text must be absolute, printable, at most 1024 bytes long, and have no ".."
 * component and no scheme.
 */
#include "workspace/paths/PathManagerNode.h"

#include <string>

namespace Norvaskel {

TXString PathManagerNode::GetEffectivePath(const TXString& global) const {
    switch (Mode) {
        case PMS_Custom:
            return CustomPath;
        case PMS_ProjectDefault:
            return global;
        case PMS_Relative: {
            // "/proj" with "img" gives "/proj/img", and "/proj/" with "img" gives the same; if
            // either side is empty, the result is the global folder.
            if (global.IsEmpty() || RelativePath.IsEmpty()) return global;
            const std::string& g = global.str();
            return g.back() == '/' ? global + RelativePath : global + "/" + RelativePath;
        }
        default:
            return {};
    }
}

namespace {

constexpr size_t kLongestFolderPath = 1024;

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

bool IsAbsolute(const std::string& path) {
    // \\srv\share passes, while "//" or "///x" fails.
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        // A share needs a server name after the two separators.
        return path.size() > 2 && !IsSeparator(path[2]);
    }
    if (IsSeparator(path[0])) return true;
    const bool drive = path.size() >= 3 && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
                       path[1] == ':' && IsSeparator(path[2]);
    return drive;
}

// Splits on both kinds of separator and runs once past the end, so a trailing ".." counts. "a/.."
// and "a\..\b" are true, while "a/..b" is false.
bool HasParentComponent(const std::string& path) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = start;
        while (end < path.size() && !IsSeparator(path[end])) ++end;
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

bool IsFolderPathText(const TXString& text) {
    const std::string& path = text.str();
    if (path.empty() || path.size() > kLongestFolderPath) return false;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return false;
    }
    if (path.find("://") != std::string::npos) return false;
    return IsAbsolute(path) && !HasParentComponent(path);
}

}  // namespace Norvaskel
