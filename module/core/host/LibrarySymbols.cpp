/*
 * Looks a symbol definition up in the document, imports it from a resource library when it is
 * absent, and looks again. A set kept for the session lets the missing-symbol alert appear once
 * per folder and name, until ForgetMissingLibrarySymbols empties it.
 */
#include "core/host/LibrarySymbols.h"

#include <set>
#include <string>
#include <utility>

#include "Filing.h"
#include "core/host/HostRoutines.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKResourceLists.h"

namespace Norvaskel {
namespace {

// The (library, symbol) pairs the user was told are missing.
std::set<std::pair<std::string, std::string>>& Told() {
    static std::set<std::pair<std::string, std::string>> told;
    return told;
}

// Null also when the name belongs to an object that is not a symbol definition.
RVHandle FindSymbolDefinition(const TXString& name) {
    const RVHandle found = gSDK->FindObjectByName(name);
    return found && gSDK->GetObjectTypeCode(found) == RVObjectType::kSymbolDefinition ? found : nullptr;
}

}  // namespace

RVHandle EnsureLibrarySymbol(const TXString& folder, const TXString& name) {
    if (name.IsEmpty()) return nullptr;
    if (const RVHandle found = FindSymbolDefinition(name)) return found;
    ImportResourceByName(RVResourceType::kSymbolDefinition, RVFolderSelector::kResources, folder, name);
    if (const RVHandle found = FindSymbolDefinition(name)) return found;
    // emplace reports true only for a pair not yet in the set, so a later miss of the same folder
    // and name returns null without an alert.
    if (Told().emplace(folder.str(), name.str()).second)
        gSDK->ShowErrorAlert(TXString::LoadLocalized("Global", "Alert_LibrarySymbolMissing_Title"),
                             TXString::LoadLocalized("Global", "Alert_LibrarySymbolMissing_Advice") + "\n\n" + name +
                                 " (" + folder + ")\n");
    return nullptr;
}

void ForgetMissingLibrarySymbols() { Told().clear(); }

}  // namespace Norvaskel
