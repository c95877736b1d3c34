#pragma once
// A record (host type 48) attached to an object: one value per field of its
// format, starting from the format's defaults.
#include "rvfc/RVFieldListObj.h"

namespace RVFC::RVObjects {

class RVRecordObj : public RVFieldListObj {
public:
    RVRecordObj() = default;
    // The handle names a record, or nothing.
    explicit RVRecordObj(RVHandle record);
    // Attaches a new record of the named format to the object; null when the
    // format or the object is missing.
    RVRecordObj(const TXString& formatName, RVHandle object);

    RVHandle GetFormat() const;
    TXString GetFormatName() const;
    // True for the parameter record of a parametric object.
    bool IsParametricRecord() const;
};

}  // namespace RVFC::RVObjects
