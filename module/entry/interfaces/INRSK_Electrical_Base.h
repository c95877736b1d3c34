#pragma once
#include "HostCallback.h"
#include "entry/interfaces/INRSK_Disciplines.h"

namespace RerureVidez::Extension {

// Identity of the electrical discipline for other modules.
class INRSK_Electrical_Base : public RVCOMImpl<INRSK_Electrical> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{C6734719-6618-4CAE-BD58-33E98C317741}");

    explicit INRSK_Electrical_Base(HostCallback* callback) : m_callback(callback) {}

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Extension
