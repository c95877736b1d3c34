#pragma once
// Segment groups: a run drawn as straight segments placed along its path,
// cut into the lengths its material is made in when the settings ask for it.
#include "model/components/NumberQuestion.h"
#include "model/components/RVMEPComponentObj.h"

namespace RVFC::RVObjects {

class RVMEPSegmentGroupObj : public Norvaskel::RVMEPComponentObj {
public:
    explicit RVMEPSegmentGroupObj(RVHandle object);
    RVMEPSegmentGroupObj(RVHandle object, const std::vector<Norvaskel::MaterialRecord>& materials);

    // Places the segments inside the group; 0.
    int32_t Regenerate() override;
    // Gives the run that length along its path, its bends kept; a length not
    // above 0 is asked of `question` first.
    void SetLength(double length, const Norvaskel::NumberQuestion& question);
    // Moves the start (or the end) along the run by `distance`, positive
    // towards the end; false, and nothing changed, when the run would vanish
    // or turn round.
    [[nodiscard]] bool ExtendEnd(double distance, bool atEnd);
};

}  // namespace RVFC::RVObjects
