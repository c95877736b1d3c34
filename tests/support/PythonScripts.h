#pragma once
// Runs Debian's python3 on a script, for tests that check files with a real
// client library (openpyxl for workbooks). A python3 earlier on the path may
// not see the system's packages, so /usr/bin/python3 goes first.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "TempFolder.h"

namespace python_scripts {

inline std::string Python() { return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

// The exit code, with what the script printed (both streams) in `out`.
inline int RunPython(const TempFolder& folder, const std::string& script, std::string& out) {
    const std::filesystem::path file = folder.Write("script.py", script);
    const std::string command = Python() + " '" + file.string() + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return -1;
    char buffer[4096];
    out.clear();
    while (size_t got = fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, got);
    const int status = pclose(pipe.release());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline bool HaveOpenpyxl() {
    static const bool have = std::system((Python() + " -c 'import openpyxl' >/dev/null 2>&1").c_str()) == 0;
    return have;
}

// A path as a python raw text.
inline std::string Py(const std::filesystem::path& path) { return "r'" + path.string() + "'"; }

}  // namespace python_scripts
