/*
 * Works out, when a document opens, which of its managed folders would change the user's saved
 * settings, asks about them, and writes them only on agreement. The question's detail text comes
 * from Advice, and its counts are filled in by WithCount.
 */
#include "workspace/paths/DocumentPaths.h"

#include <string>

#include "rvfc/SDKLayer.h"
#include "workspace/paths/cPathManager.h"

namespace Norvaskel {
namespace {

const char* const kTable = "PathManager";
// The advice lists this many folders, then how many more there are.
constexpr size_t kListedFolders = 8;

TXString Text(const char* key) { return TXString::LoadLocalized(kTable, key); }

// The pattern with its first "%d" replaced by the count; any other text of
// the pattern stays as it is.
TXString WithCount(const TXString& pattern, size_t count) {
    // Only the first "%d" is replaced; a pattern without one is returned unchanged.
    std::string text = pattern.str();
    const size_t at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(count));
    return TXString(text);
}

TXString Advice(const std::vector<PathWrite>& writes, const std::vector<PathWrite>& refused) {
    TXString advice;
    for (size_t i = 0; i < writes.size() && i < kListedFolders; ++i)
        advice += writes[i].name + ": " + writes[i].path + "\n";
    // For example, 11 changes list the first 8 folders and then the pattern filled with 3.
    if (writes.size() > kListedFolders)
        advice += WithCount(Text("Question_MoreFolders"), writes.size() - kListedFolders);
    if (!refused.empty()) advice += "\n" + WithCount(Text("Question_RefusedFolders"), refused.size());
    return advice;
}

}  // namespace

bool ApplyDocumentPathsOnOpen() {
    const cPathManager manager;
    const PathApplyPlan plan = manager.PlanApply();
    HostSDK* sdk = gSDK;
    std::vector<PathWrite> changes;
    for (const PathWrite& write : plan.writes) {
        TXString current;
        // A setting that can't be read counts as a change, as does one that holds a different
        // path.
        if (!sdk->ReadSavedSetting(write.category, write.setting, current) || current != write.path)
            changes.push_back(write);
    }
    if (changes.empty()) return false;
    const int16_t answer =
        sdk->AskQuestion(WithCount(Text("Question_ApplyFolders"), changes.size()), Advice(changes, plan.refused), 0,
                         Text("Question_Apply"), Text("Question_Keep"));
    // Only answer 1 writes; any other answer leaves the settings as they were.
    if (answer != 1) return false;
    for (const PathWrite& write : changes) sdk->WriteSavedSetting(write.category, write.setting, write.path);
    return true;
}

}  // namespace Norvaskel
