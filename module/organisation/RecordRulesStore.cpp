/*
 * Keeps one store, copied in by SetRecordRulesStore, and forwards reads and writes to its function
 * pointers; each call first checks its own pointer for null.
 */
#include "organisation/RecordRulesStore.h"

namespace Norvaskel {
namespace {

RecordRulesStore gStore;

}  // namespace

void SetRecordRulesStore(const RecordRulesStore& store) { gStore = store; }

std::optional<RecordMappingList> ReadRecordRules() {
    if (!gStore.read) return std::nullopt;
    return gStore.read();
}

RecordRulesWrite WriteRecordRules(const RecordMappingList& rules) {
    if (!gStore.write) return RecordRulesWrite::kNoStore;
    return gStore.write(rules) ? RecordRulesWrite::kWritten : RecordRulesWrite::kNotWritten;
}

}  // namespace Norvaskel
