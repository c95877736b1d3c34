#pragma once
#include <vector>

#include "HostCallback.h"
#include "IObjUpdateSupport.h"
#include "core/records/ComponentCodes.h"

namespace RerureVidez::Extension {

// Converts stored field values of module objects (flow, pressure, slope,
// pressure per length, temperature, velocity) from the internal unit into
// the display unit of the object's discipline.
class IObjUpdateSupport_Units : public RVCOMImpl<IObjUpdateSupport> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{1D9204D4-5D69-47B6-B47B-44E80780C6B9}");

    explicit IObjUpdateSupport_Units(HostCallback*) {}

    // Fills the universal names of the three disciplines; a second Init
    // keeps them as they are.
    void Init(IObjUpdateSupportContext* context) override;
    bool ConvertFieldValue(double& value, RVHandle format, const TXString& fieldName) override;

private:
    // 2 ducting, 1 piping, 3 electrical by the format's name (without regard
    // to case); 0 for another.
    Norvaskel::Discipline DisciplineOf(const TXString& formatName) const;

    std::vector<TXString> m_ducting;
    std::vector<TXString> m_piping;
    std::vector<TXString> m_electrical;
};

}  // namespace RerureVidez::Extension
