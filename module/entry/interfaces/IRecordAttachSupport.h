#pragma once
#include "HostCallback.h"
#include "RVCOM.h"
#include "organisation/RecordMapping.h"
#include "organisation/RecordRulesStore.h"

namespace RerureVidez::Objects {

// The record mappings: which records new objects of a type get. Read from
// the user's "RecordMapping.xml" when the one instance is made; written back
// whenever they are set.
class IRecordAttachSupport : public RVCOMImpl<IRVSingletonUnknown> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{7D4B7220-C27B-41D8-B429-5A6BE4BCA128}");

    // Results of SetMappings.
    static constexpr int32_t kSaved = 0;
    static constexpr int32_t kNotSaved = 1;  // the rules are kept, the file keeps what it held

    explicit IRecordAttachSupport(HostCallback* callback);

    virtual Norvaskel::RecordMappingList GetMappings();
    // Keeps the rules in the order given and writes the file.
    virtual int32_t SetMappings(Norvaskel::RecordMappingList mappings);

    Norvaskel::RecordMappingList& Mappings() { return m_mappings; }
    const Norvaskel::RecordMappingList& Mappings() const { return m_mappings; }

private:
    Norvaskel::RecordMappingList m_mappings;
};

}  // namespace RerureVidez::Objects

namespace Norvaskel {

// Fills the rules from the file, sorted by record format name without regard
// to case. A missing, unreadable or malformed file leaves them empty; the
// file is never written here.
void LoadRecordMappings(RerureVidez::Objects::IRecordAttachSupport& support);
// Writes the rules to the file, replacing it whole; false when it could not
// be written, the file then keeping what it held.
[[nodiscard]] bool SaveRecordMappings(const RerureVidez::Objects::IRecordAttachSupport& support);
// The module's record-attach interface, asked by its identifier, as the store
// the organisation records dialog reads and writes the rules through.
RecordRulesStore RecordAttachRulesStore();

}  // namespace Norvaskel
