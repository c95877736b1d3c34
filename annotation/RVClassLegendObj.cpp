#include "annotation/RVClassLegendObj.h"

#include "core/host/UndoScope.h"
#include "rvfc/RVDataSerializerSimple.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

using RVFC::Tools::RVDataSerializerSimple;

constexpr uint32_t kClassListTag = RVTag("NKCL");
constexpr int16_t kClassGroup = 1;
const char* const kLegacyFormat = "ClassLegend_Classes";
constexpr int32_t kLegacyEnd = -1;

}  // namespace

std::vector<int32_t> RVClassLegendObj::ReadClassList() const {
    std::vector<int32_t> classes;
    RVDataSerializerSimple data(m_handle, kClassListTag);
    if (!m_handle || !data.Load()) return classes;
    int32_t value = 0;
    for (uint32_t index = 0; data.ReadInt(kClassGroup, RVDataSerializerSimple::kNoSubItem, index, value); ++index)
        classes.push_back(value);
    return classes;
}

std::vector<int32_t> RVClassLegendObj::ReadLegacyClassList() const {
    std::vector<int32_t> classes;
    HostSDK* sdk = gSDK;
    const RVFC::RVObjects::RVRecordObj record(FindAttachedRecord(kLegacyFormat));
    if (!record) return classes;
    for (int32_t field = 0; field < record.GetFieldCount(); ++field) {
        const int32_t classId = record.GetFieldInt(field);
        if (classId == kLegacyEnd) break;
        if (!sdk->GetClassName(classId).IsEmpty()) classes.push_back(classId);
    }
    return classes;
}

void WriteClassLegendClasses(RVHandle legend, const std::vector<int32_t>& classes) {
    if (!legend) return;
    RVDataSerializerSimple data(legend, kClassListTag);
    for (uint32_t index = 0; index < classes.size(); ++index)
        data.WriteInt(kClassGroup, RVDataSerializerSimple::kNoSubItem, index, classes[index]);
    data.Save(true);
}

}  // namespace Norvaskel
