#pragma once
// One parametric object kind: the extension of its family (connectors,
// placeholders, equipment, ...) bound to the kind's own identity. A kind's
// header is then one alias that states its GUID, universal name, version and
// declaration tables; the family states everything the kinds share.
#include <cstdint>

#include "core/host/UniversalName.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

template <class Family, RVGUID id, UniversalName universalName, int32_t version, const RVParametricTables& (*tables)()>
class FamilyKind final : public Family {
public:
    static constexpr RVGUID kID = id;

    explicit FamilyKind(HostCallback* callback) : Family(callback, universalName.text, version, tables()) {}
};

}  // namespace Norvaskel
