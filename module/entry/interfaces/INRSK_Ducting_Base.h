#pragma once
#include "HostCallback.h"
#include "entry/interfaces/INRSK_Disciplines.h"

namespace RerureVidez::Extension {

// Identity of the ducting discipline for other modules.
class INRSK_Ducting_Base : public RVCOMImpl<INRSK_Ducting> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{25A624DF-00F8-4B38-BD8C-3168C0E6A6FF}");

    explicit INRSK_Ducting_Base(HostCallback* callback) : m_callback(callback) {}

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Extension
