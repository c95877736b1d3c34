#pragma once
// A class legend ("NK_ClassLegend"): a key to the document's classes. Its
// class list is kept on the object in the attached data 'NKCL'; documents
// before "2018" kept it in an attached record "ClassLegend_Classes".
#include <cstdint>
#include <vector>

#include "rvfc/RVParametricObj.h"

namespace Norvaskel {

class RVClassLegendObj : public RVFC::RVObjects::RVParametricObj {
public:
    explicit RVClassLegendObj(RVHandle object) : RVParametricObj(object) {}

    // The stored class list, exactly; empty when nothing is stored.
    std::vector<int32_t> ReadClassList() const;
    // The list of the old record, up to its first -1, without classes the
    // document no longer has; empty without the record.
    std::vector<int32_t> ReadLegacyClassList() const;
};

// Replaces the legend's class list, recording the legend with the host's
// current undo event.
void WriteClassLegendClasses(RVHandle legend, const std::vector<int32_t>& classes);

}  // namespace Norvaskel
