/*
 * Keeps one integer per format in the chunk 'NKIX'. Read loads it and falls back to 0. Raise
 * compares against Read before writing a new chunk that holds only the mark, so the mark can only
 * grow.
 */
#include "settings/IssuedIdMark.h"

#include "rvfc/RVDataSerializerSimple.h"

namespace Norvaskel {
namespace {
using RVFC::Tools::RVDataSerializerSimple;
constexpr uint32_t kMarkTag = RVTag("NKIX");
}  // namespace

int32_t ReadIssuedIdMark(const RVFC::RVObjects::RVRecordFormatObj& format) {
    RVDataSerializerSimple mark(format.GetHandle(), kMarkTag);
    mark.Load();
    int32_t highest = 0;
    mark.ReadInt(1, RVDataSerializerSimple::kNoSubItem, 0, highest);
    return highest;
}

void RaiseIssuedIdMark(const RVFC::RVObjects::RVRecordFormatObj& format, int32_t id) {
    if (id <= ReadIssuedIdMark(format)) return;
    RVDataSerializerSimple mark(format.GetHandle(), kMarkTag);
    mark.WriteInt(1, RVDataSerializerSimple::kNoSubItem, 0, id);
    mark.Save(false);
}

}  // namespace Norvaskel
