#pragma once
// The document change mark (GetDocumentChangeMark): the document's serial
// above the 40 bits of its change count, so that marks of two documents
// differ and a mark tells which changes came after it.
#include <cstdint>
#include <optional>

#include "Document.h"

namespace StandIn {

constexpr uint64_t kChangeCountMask = (uint64_t{1} << 40) - 1;

inline uint64_t ChangeMarkOf(const Document& doc) { return (uint64_t{doc.Serial()} << 40) ^ doc.ChangeCount(); }

// The change count a mark of the document holds; none for a mark of another
// document, or one ahead of it.
inline std::optional<uint64_t> ChangeCountOf(const Document& doc, uint64_t mark) {
    if ((mark & ~kChangeCountMask) != (uint64_t{doc.Serial()} << 40)) return std::nullopt;
    const uint64_t count = mark & kChangeCountMask;
    if (count > doc.ChangeCount()) return std::nullopt;
    return count;
}

}  // namespace StandIn
