/*
 * Maps each discipline to the format name of its parametric component type. It identifies
 * component objects by that name and by their stored type code, and wraps them in the wrapper
 * class of their kind. CreateMEPComponentObj builds on IdentifyMEPComponent and MakeLeaf, and
 * gives the wrapper its connection points unless the object is a plain segment inside a segment
 * group. CreateMEPComponentOnPath writes the type before wrapping, so the wrapper is chosen from
 * the new object's stored type; it then applies the properties and resets the object, and deletes
 * the object when a write or apply fails. The remaining helpers collect, reset, resize, clear,
 * read the path of and measure the height of component objects through the host.
 */
#include "model/components/ComponentFactory.h"

#include <algorithm>
#include <array>

#include "core/geometry/ParametricContents.h"
#include "core/host/ObjectCollector.h"
#include "core/host/ObjectParameters.h"
#include "core/host/UndoScope.h"
#include "core/kinds/Components.h"
#include "core/records/SharedParams.h"
#include "model/components/RVMEPComponentObj.h"
#include "model/components/RVMEPElbowObj.h"
#include "model/components/RVMEPFlexibleSegmentObj.h"
#include "model/components/RVMEPJunctionObj.h"
#include "model/components/RVMEPSegmentGroupObj.h"
#include "model/components/RVMEPSegmentObj.h"
#include "model/components/RVMEPTransitionObj.h"
#include "model/path/RVPathObj.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

using RVFC::RVObjects::RVParametricObj;

// Pairs a discipline with the format name of its parametric component; the table below is the one
// place that both lookups read, name by discipline and discipline by name.
struct ComponentObject {
    Discipline discipline;
    const char* name;
};
// One entry per discipline that has components; kNone and any other discipline match no entry, so
// their name is empty and no object identifies as one of them.
constexpr std::array<ComponentObject, 3> kComponentObjects{
    {{Discipline::kPiping, Kinds::PipeComponent::kName},
     {Discipline::kDucting, Kinds::DuctComponent::kName},
     {Discipline::kCableCarrier, Kinds::CableCarrierComponent::kName}}};
// The wrapper class of the kind and discipline; the plain component wrapper
// for kinds whose class is not drawn by a class of its own.
std::unique_ptr<RVMEPComponentObj> MakeLeaf(RVHandle object, Discipline discipline, ComponentType type) {
    using namespace RVFC::RVObjects;
    // Piping and ducting segments share one wrapper, and any other discipline that reaches the
    // segment case gets the cable-carrier segment wrapper; a kind without a case falls to the
    // plain component wrapper.
    switch (type) {
        case ComponentType::kSegment:
            if (discipline == Discipline::kPiping || discipline == Discipline::kDucting)
                return std::make_unique<RVMEPSegmentObj>(object);
            return std::make_unique<RVCableCarrierSegmentObj>(object);
        case ComponentType::kSegmentGroup:
            return std::make_unique<RVMEPSegmentGroupObj>(object);
        case ComponentType::kFlexible:
            return std::make_unique<RVMEPFlexibleSegmentObj>(object);
        case ComponentType::kElbow:
            return std::make_unique<RVMEPElbowObj>(object);
        case ComponentType::kJunction:
            return std::make_unique<RVMEPJunctionObj>(object);
        case ComponentType::kTransition:
            return std::make_unique<RVMEPTransitionObj>(object);
        default:
            return std::make_unique<RVMEPComponentObj>(object);
    }
}

}  // namespace

// Linear search that returns the first entry with a matching discipline, and an empty string when
// none matches.
TXString GetMEPComponentObjectName(Discipline discipline) {
    for (const ComponentObject& object : kComponentObjects)
        if (object.discipline == discipline) return object.name;
    return {};
}

bool IdentifyMEPComponent(RVHandle object, Discipline& discipline, ComponentType& componentType) {
    // Cleared first so that every false return leaves the type kUnknown, while the caller's
    // discipline is left untouched.
    componentType = ComponentType::kUnknown;
    // Only parametric objects are components: a record format of the same
    // name is the type's definition, not an object to wrap.
    if (!object || gSDK->GetObjectTypeCode(object) != RVObjectType::kParametric) return false;
    RVParametricObj parametric(object);
    const TXString name = parametric.GetFormatName();
    for (const ComponentObject& each : kComponentObjects) {
        // Exact comparison of the format name; the discipline comes from the matching entry and
        // the type from the stored ComponentType parameter, converted by StoredComponentType.
        if (name == TXString(each.name)) {
            discipline = each.discipline;
            componentType =
                StoredComponentType(static_cast<int32_t>(parametric.Get(SharedParam::kComponentType).ToInteger()));
            return true;
        }
    }
    return false;
}

std::unique_ptr<RVMEPComponentObj> CreateMEPComponentObj(RVHandle object, Discipline& discipline,
                                                         ComponentType& componentType) {
    // `type` is a local, so the caller's type is written only once the kind is settled.
    componentType = ComponentType::kUnknown;
    ComponentType type = ComponentType::kUnknown;
    if (!object || !IdentifyMEPComponent(object, discipline, type)) return nullptr;
    // A component whose stored type gives kUnknown is wrapped and reported as a segment.
    if (type == ComponentType::kUnknown) type = ComponentType::kSegment;
    componentType = type;
    // The type is reported before this range check, so a caller still sees the stored kind when no
    // wrapper is returned for it.
    if (type < ComponentType::kSegment || type > ComponentType::kJunction) return nullptr;
    if (discipline == Discipline::kCableCarrier && type == ComponentType::kFlexible) return nullptr;
    std::unique_ptr<RVMEPComponentObj> wrapper = MakeLeaf(object, discipline, type);
    // A plain segment inside a segment group is part of the group, which
    // connects for it.
    Discipline parentDiscipline = Discipline::kNone;
    ComponentType parentType = ComponentType::kUnknown;
    // Only a plain segment asks about its parent; the parent test goes through
    // IdentifyMEPComponent, which returns false for a null handle or for a parent that is no
    // component.
    const bool inGroup = type == ComponentType::kSegment &&
                         IdentifyMEPComponent(gSDK->GetParentObject(object), parentDiscipline, parentType) &&
                         parentType == ComponentType::kSegmentGroup;
    if (!inGroup) wrapper->CollectConnectionPoints();
    return wrapper;
}

std::vector<RVHandle>& CollectMEPComponentHandles(std::vector<RVHandle>& out, Discipline discipline) {
    std::vector<TXString> names;
    for (const ComponentObject& object : kComponentObjects)
        if (discipline == Discipline::kNone || discipline == object.discipline) names.emplace_back(object.name);
    out.clear();
    // An empty name list would take every object.
    if (names.empty()) return out;
    ObjectCollector collector;
    // The collector keeps parametric objects with one of the names across the whole drawing, fills
    // `out` and returns it.
    return collector.CollectByTypesAndNames(out, RVTraversal::kAllDrawing, {RVObjectType::kParametric}, names);
}

void ResetAllMEPComponents(Discipline discipline) {
    std::vector<RVHandle> components;
    // One undo scope spans the loop, so each object's state is recorded before the host resets it.
    const UndoScope recording;
    for (RVHandle component : CollectMEPComponentHandles(components, discipline)) {
        recording.RecordBeforeModify(component);
        gSDK->ResetObject(component);
    }
}

RVHandle CreateMEPComponentOnPath(RVHandle path, Discipline discipline, const MEPComponentProperties& properties,
                                  double profileRotation, const CableCarrierData& cableCarrier) {
    const TXString name = GetMEPComponentObjectName(discipline);
    // An empty name means the discipline has no component type, so no object is made.
    if (!path || name.IsEmpty()) return nullptr;
    const RVHandle object = gSDK->CreateParametricOnPath(name, path, nullptr);
    // Nothing more to do, and nothing to report as made, without an object.
    if (!object) return nullptr;
    // A new component of our own type has every parameter of its table: one
    // it lacks is a fault, and the half-made object is not handed out.
    const auto discard = [object] {
        gSDK->DeleteObject(object, 0);
        return nullptr;
    };
    // The type is written first because CreateMEPComponentObj picks the wrapper from the stored
    // type; a failed write deletes the new object.
    if (!RVParametricObj(object).Set(SharedParam::kComponentType,
                                     TXString::FromInteger(ToCode(properties.ComponentType))))
        return discard();
    // madeDiscipline receives the identified discipline, while the caller's discipline still
    // decides whether the cable-carrier data is applied.
    Discipline madeDiscipline = discipline;
    ComponentType type = ComponentType::kUnknown;
    std::unique_ptr<RVMEPComponentObj> wrapper = CreateMEPComponentObj(object, madeDiscipline, type);
    if (!wrapper) return object;
    if (!wrapper->ApplyProperties(properties)) return discard();
    if (discipline == Discipline::kCableCarrier && !wrapper->ApplyCableCarrierData(cableCarrier)) return discard();
    (void)profileRotation;
    // The reset comes last so that the host recalculates with every property already in place.
    gSDK->ResetObject(object);
    return object;
}

bool SetComponentSize(RVHandle object, const TXString& width, const TXString& height) {
    // An object that is not parametric has no size parameters, so there is nothing that can fail
    // and true is returned.
    if (!IsParametricObject(object)) return true;
    RVParametricObj parametric(object);
    if (!parametric.Set(SharedParam::kWidthText, width)) return false;
    // Height is written only where the parameter exists; without it the width alone decides the
    // result.
    return !parametric.Has(SharedParam::kHeightText) || parametric.Set(SharedParam::kHeightText, height);
}

void DeleteComponentContents(RVHandle object) {
    // The path object and the profile group are the object's own, not drawn.
    DeleteParametricContents(object, false, false);
}

RVPolygon3D ReadComponentPath(RVHandle object) {
    RVPathObj wrapper(object);
    wrapper.LoadPath();
    RVPolygon3D path;
    wrapper.GetPath3D(path, false);
    return path;
}

bool BodyHeightRange(RVHandle object, double& bottom, double& top) {
    // The parametric path lies inside one of the members; that member, the path's parent, is
    // skipped so that only drawn bodies count.
    const RVHandle path = gSDK->GetParametricPath(object);
    const RVHandle pathContainer = path ? gSDK->GetParentObject(path) : nullptr;
    bool found = false;
    for (RVHandle member = gSDK->GetFirstMemberObject(object); member; member = gSDK->GetNextObject(member)) {
        if (member == pathContainer) continue;  // the path is no body
        RVBox3D box;
        if (!gSDK->GetObjectBounds3D(member, box) || box.IsEmpty()) continue;
        // The first bounded member seeds both values and later ones widen them; for example, boxes
        // with z from 0 to 2 and from -1 to 1 give bottom -1 and top 2.
        bottom = found ? std::min(bottom, box.min.z) : box.min.z;
        top = found ? std::max(top, box.max.z) : box.max.z;
        found = true;
    }
    return found;
}

}  // namespace Norvaskel
