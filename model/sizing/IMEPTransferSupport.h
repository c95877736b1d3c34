#pragma once
// Flow transfer along ducting and piping networks.
#include <vector>

#include "HostCallback.h"
#include "RVCOM.h"

namespace RerureVidez::Math {

class IMEPTransferSupport_Abstract : public IRVUnknown {
public:
    virtual std::vector<int64_t> GetDisciplines() { return {}; }
};

class IMEPTransferSupport : public RVCOMImpl<IMEPTransferSupport_Abstract> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{88222812-A5FB-4285-9C3E-9DC30FC74340}");
    explicit IMEPTransferSupport(HostCallback* callback) : m_callback(callback) {}
    std::vector<int64_t> GetDisciplines() override { return {2, 1}; }

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Math
