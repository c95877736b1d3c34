#pragma once
// One parametric object kind: the extension of its family (connectors,
// placeholders, equipment, ...) bound to the kind's own identity. A kind's
// header is then one alias that states its identity (`Kinds::<Kind>`: GUID,
// universal name, version) and declaration tables; the family states
// everything the kinds share.
#include <cstdint>

#include "core/kinds/Kind.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

template <class Family, RegisteredKind Kind, const RVParametricTables& (*tables)()>
class FamilyKind final : public Family {
public:
    static constexpr RVGUID kID = Kind::kID;

    explicit FamilyKind(HostCallback* callback) : Family(callback, Kind::kName, Kind::kVersion, tables()) {}
};

}  // namespace Norvaskel
