/*
 * Handles the host's events for the symbol object. A recalculation with no master goes through
 * RVSymbolObjectObj; a replica throws away its own contents and copies in its master's members. A
 * turn moves the label's control point and a copy has its ID cleared. A style update may swap the
 * layer record before the shared styled handling runs.
 */
#include "objects/symbols/SymbolObject_EventSink.h"

#include "core/geometry/ParametricContents.h"
#include "core/records/SharedParams.h"
#include "objects/symbols/RVSymbolObjectObj.h"
#include "objects/symbols/SymbolObjectParameters.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKStyles.h"
#include "shared/ExtendedProperties.h"

namespace Norvaskel {
namespace {

// Passed whole to DeclareExtendedProperties when the host asks for the object's extended
// properties.
constexpr ExtendedProperty kExtendedProperties[] = {
    Flag(RVExtendedProperty::k30, true),  Flag(RVExtendedProperty::k49, true), Flag(RVExtendedProperty::k54, false),
    Flag(RVExtendedProperty::k55, false), Flag(RVExtendedProperty::k8, true),  Flag(RVExtendedProperty::k12, true),
    Flag(RVExtendedProperty::k17, false), kSetExtendedPropertiesMode,          Flag(RVExtendedProperty::k18, true),
    Flag(RVExtendedProperty::k19, false), Flag(RVExtendedProperty::k40, true), Flag(RVExtendedProperty::k45, false),
    Flag(RVExtendedProperty::k53, true),  Byte(RVExtendedProperty::k81, 2),
};

}  // namespace

int32_t SymbolObject_EventSink::OnRecalculate() {
    const RVHandle object = GetObject();
    const RVHandle master = gSDK->GetMasterObject(object);
    if (!master) {
        RVFC::RVObjects::RVSymbolObjectObj symbolObject(object);
        // An object the wrapper cannot read answers done without drawing anything; otherwise the
        // result follows Update.
        return !symbolObject || symbolObject.Update() ? RVRecalculateResult::kDone : RVRecalculateResult::kFailed;
    }
    // A master of another type leaves the object's contents as they are.
    if (gSDK->GetObjectTypeCode(master) != RVObjectType::kParametric) return 0;
    // A replica shows its master's current contents, in place of its own.
    DeleteParametricContents(object, true, false);
    // Deleting first keeps copies from piling up over repeated recalculations. The walk ends at
    // the member with no next one, and a member the host fails to duplicate is skipped.
    for (RVHandle member = gSDK->GetFirstMemberObject(master); member; member = gSDK->GetNextObject(member))
        if (const RVHandle copy = gSDK->DuplicateObject(member)) gSDK->AddObjectToContainer(copy, object);
    return 0;
}

int32_t SymbolObject_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    DeclareExtendedProperties(objectCodeId, kExtendedProperties);
    return 0;
}

// Only turns and copies are handled; any other kind returns 0 with nothing changed.
int32_t SymbolObject_EventSink::OnObjectStateChange(const RVObjectStateEvent& event) {
    const RVHandle object = GetObject();
    if (event.kind == RVObjectStateKind::kTransformed) {
        RVFC::RVObjects::RVSymbolObjectObj symbolObject(object);
        // A state change has no failure to answer; a refused point keeps its
        // old place, where the user can still drag it.
        if (symbolObject) RVFC::IgnoreWriteFailure(symbolObject.TransformControlPoint(event.transform));
    } else if (event.kind == RVObjectStateKind::kCopied) {
        RVFC::RVObjects::RVParametricObj copy(object);
        // Unwritten only where the copy has no ID, which then reads as 0 and
        // is numbered anew all the same.
        if (copy) RVFC::IgnoreWriteFailure(copy.Set(SharedParam::kID, 0));
    }
    return 0;
}

int32_t SymbolObject_EventSink::OnUpdatePluginStyleObject(intptr_t argument) {
    const RVHandle object = GetObject();
    if (gSDK->GetParameterStyleMode(object, "numReferencedObjects") == RVParameterStyleMode::kFromStyle) {
        const RVHandle style = gSDK->GetObjectStyleDefinition(object);
        const RVHandle first = style ? gSDK->GetFirstMemberObject(style) : nullptr;
        const RVHandle layers = IsSymbolObject(first)
                                    ? RVFC::RVObjects::RVObject(first).FindAttachedRecord("SymbolObject_Layers")
                                    : nullptr;
        // When the style's first member has no layer record, the object keeps its own. The own
        // record is detached before the copy is attached, so if duplicating fails the object is
        // left with no layer list.
        if (layers) {
            // One layer list per object: the style's replaces the object's own.
            if (const RVHandle own = RVFC::RVObjects::RVObject(object).FindAttachedRecord("SymbolObject_Layers"))
                gSDK->DetachRecordFromObject(own, object);
            if (const RVHandle copy = gSDK->DuplicateObject(layers)) gSDK->AttachRecordToObject(copy, object);
        }
    }
    // The base handling runs in every case, after any layer swap.
    return StyledObject_EventSink::OnUpdatePluginStyleObject(argument);
}

}  // namespace Norvaskel
