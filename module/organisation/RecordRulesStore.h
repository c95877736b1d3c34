#pragma once
// Where the rules by which new objects get records are kept: the module's
// record-attach interface, which the module entry hands over as a store
// while the host is connected (the interface lies in a layer above). The
// organisation records dialog reads and writes the rules only through it.
#include <optional>

#include "organisation/RecordMapping.h"

namespace Norvaskel {

struct RecordRulesStore {
    // The rules as the module holds them; nullopt when it offers none.
    std::optional<RecordMappingList> (*read)() = nullptr;
    // Keeps the rules and writes them to their file; false when the file
    // could not be written.
    bool (*write)(const RecordMappingList& rules) = nullptr;
};

void SetRecordRulesStore(const RecordRulesStore& store);
// Nullopt without a store, or when the store offers no rules.
[[nodiscard]] std::optional<RecordMappingList> ReadRecordRules();

enum class RecordRulesWrite { kWritten, kNotWritten, kNoStore };
[[nodiscard]] RecordRulesWrite WriteRecordRules(const RecordMappingList& rules);

}  // namespace Norvaskel
