#pragma once
#include "HostCallback.h"
#include "entry/interfaces/INRSK_Disciplines.h"

namespace RerureVidez::Extension {

// Identity of the piping discipline for other modules.
class INRSK_Piping_Base : public RVCOMImpl<INRSK_Piping> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{70D46602-2BBF-4F6E-BBD0-5E03278D6440}");

    explicit INRSK_Piping_Base(HostCallback* callback) : m_callback(callback) {}

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Extension
