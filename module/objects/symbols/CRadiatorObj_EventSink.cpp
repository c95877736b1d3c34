/*
 * Handles the radiator's recalculation and the declaration of its extended properties. Each
 * recalculation sets property code 800 on the object and then regenerates it through the radiator
 * wrapper. The extended properties come from a fixed table, declared when the host initializes
 * them.
 */
#include "objects/symbols/CRadiatorObj_EventSink.h"

#include "objects/symbols/RVRadiatorbj.h"
#include "objects/symbols/RadiatorParameters.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKProperties.h"
#include "shared/ExtendedProperties.h"

namespace Norvaskel {
namespace {

// Passed as a whole to DeclareExtendedProperties, with the mode entry placed between the flag
// entries as listed.
constexpr ExtendedProperty kExtendedProperties[] = {
    Flag(RVExtendedProperty::k49, true),  Flag(RVExtendedProperty::k54, false), Flag(RVExtendedProperty::k55, false),
    Flag(RVExtendedProperty::k8, false),  Flag(RVExtendedProperty::k800, true), Flag(RVExtendedProperty::k12, false),
    Flag(RVExtendedProperty::k17, false), Flag(RVExtendedProperty::k2, false),  Flag(RVExtendedProperty::k15, false),
    kSetExtendedPropertiesMode,           Flag(RVExtendedProperty::k18, true),  Flag(RVExtendedProperty::k19, true),
    Flag(RVExtendedProperty::k7, true),   Flag(RVExtendedProperty::k23, true),  Flag(RVExtendedProperty::k25, true),
    Flag(RVExtendedProperty::k45, false), Byte(RVExtendedProperty::k81, 2),
};

}  // namespace

int32_t CRadiatorObj_EventSink::OnRecalculate() {
    const RVHandle object = GetObject();
    gSDK->SetObjectPropertyByCode(object, RVPropertyCode::k800, true);
    RVFC::RVObjects::RVRadiatorbj radiator(object);
    // A null wrapper reports done; only a failed regeneration reports failed.
    return !radiator || radiator.Regenerate() ? RVRecalculateResult::kDone : RVRecalculateResult::kFailed;
}

int32_t CRadiatorObj_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    // Always reports 0 once the table is declared.
    DeclareExtendedProperties(objectCodeId, kExtendedProperties);
    return 0;
}

}  // namespace Norvaskel
