#pragma once
// Flow transfer along ducting and piping networks: from one component or
// connector to the next component or connector.
#include <cstdint>
#include <vector>

#include "HostCallback.h"
#include "RVCOM.h"
#include "core/records/ComponentCodes.h"

namespace Norvaskel {
class RVMEPComponentObj;
class RVMEPConnectorObj;
}  // namespace Norvaskel

namespace RerureVidez::Math {

class IMEPTransferSupport_Abstract : public IRVUnknown {
public:
    virtual std::vector<int64_t> GetDisciplines() { return {}; }
    // Each object in at most one of its two roles; a leg number of 0 when the
    // next object is not entered through a junction leg. False when an
    // object could not take what was written to it.
    [[nodiscard]] virtual bool TransferFlow(Norvaskel::RVMEPComponentObj* /*firstComponent*/,
                                            Norvaskel::RVMEPConnectorObj* /*firstConnector*/,
                                            Norvaskel::RVMEPComponentObj* /*nextComponent*/,
                                            Norvaskel::RVMEPConnectorObj* /*nextConnector*/, uint64_t /*leg*/) {
        return true;
    }
};

class IMEPTransferSupport : public RVCOMImpl<IMEPTransferSupport_Abstract> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{88222812-A5FB-4285-9C3E-9DC30FC74340}");
    explicit IMEPTransferSupport(HostCallback* callback) : m_callback(callback) {}
    std::vector<int64_t> GetDisciplines() override {
        return {ToCode(Norvaskel::Discipline::kDucting), ToCode(Norvaskel::Discipline::kPiping)};
    }
    [[nodiscard]] bool TransferFlow(Norvaskel::RVMEPComponentObj* firstComponent,
                                    Norvaskel::RVMEPConnectorObj* firstConnector,
                                    Norvaskel::RVMEPComponentObj* nextComponent,
                                    Norvaskel::RVMEPConnectorObj* nextConnector, uint64_t leg) override;

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Math
