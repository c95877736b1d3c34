#pragma once
#include "HostCallback.h"
#include "RVCOM.h"
#include "TXString.h"
#include "settings/CustomUnitKey.h"

namespace RerureVidez::Objects {

// Unit marks and display texts of values in a discipline's units. Keeps no
// state: every call builds the asked discipline's settings object, which
// creates a missing format like every settings object (electrical settings
// hold no units).
class ICustomUnitsSupport : public RVCOMImmediateImpl<IRVUnknown> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{AAA567DB-89C4-4F34-9BC9-0FBBB5B6E046}");

    explicit ICustomUnitsSupport(HostCallback*) {}

    // Empty for a discipline other than 1 to 3 and a quantity without a mark.
    virtual TXString GetUnitMark(Norvaskel::CustomUnitKey key);
    // Replaces `text` by the internal value written in the display unit, cut
    // to the quantity's precision, with a blank and the mark when `addMark`.
    // A discipline other than 1 to 3 leaves `text` as it was.
    virtual void FormatValue(Norvaskel::CustomUnitKey key, double value, TXString& text, bool addMark);
    // Operations of the host's interface that the module answers with 0.0.
    virtual double ReservedOperation1(Norvaskel::CustomUnitKey key, double value);
    virtual double ReservedOperation2(Norvaskel::CustomUnitKey key, double value);
    // The number the text holds as the host reads it, unconverted; 0 when it
    // holds none. The host decides whether it converts it further.
    virtual double ParseValue(Norvaskel::CustomUnitKey key, const TXString& text);
};

}  // namespace RerureVidez::Objects
