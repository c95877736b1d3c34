/*
 * Looks up localized strings in host string tables, either by a full path or by a table name under
 * the module's resource folder.
 */
#include "rvfc/HostStrings.h"

#include "rvfc/SDKLayer.h"

namespace RVFC {
namespace {
constexpr int16_t kStringTableKind = 2;
const char kStringsSuffix[] = ".rvstrings";
}  // namespace

TXString LoadHostString(const TXString& path, const TXString& key) {
    TXString out;
    gSDK->GetResourceString(out, path, key, kStringTableKind);
    return out;
}

TXString LoadModuleString(const TXString& table, const TXString& key) {
    TXString out;
    HostSDK* sdk = gSDK;
    TXString file = table;
    const std::string& name = file.str();
    // Appends .rvstrings unless the name already ends with it in any letter case; for example
    // "Tool" becomes "Tool.rvstrings" while "Tool.RVSTRINGS" stays as it is.
    if (name.size() < sizeof kStringsSuffix - 1 ||
        !TXString(name.substr(name.size() - (sizeof kStringsSuffix - 1))).EqualNoCase(kStringsSuffix))
        file += kStringsSuffix;
    sdk->GetResourceString(out, TXString(GetResourceFolderName()) + "/Strings/" + file, key, kStringTableKind);
    return out;
}

}  // namespace RVFC
