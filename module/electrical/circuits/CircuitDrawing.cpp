// The drawing of a circuit object, RVCircuitObj::Regenerate: a tag per member
// connector (with a leader back to it), control points, the wires between
// the devices and the tick marks of power circuits, all rebuilt from the
// document at every drawing. It lives apart from the circuit wrapper, in the
// electrical feature, because it reads the devices through the equipment
// wrappers, which themselves reach the circuit look-ups: standing above both
// model folders, it keeps them free of a cycle.
#include <algorithm>
#include <vector>

#include "IParametricEventSink.h"
#include "core/geometry/ParametricContents.h"
#include "core/host/ClassAttributes.h"
#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "core/records/ElectricalDeviceTypes.h"
#include "core/records/SharedParams.h"
#include "model/WriteTally.h"
#include "model/circuits/CircuitParams.h"
#include "model/circuits/CircuitTags.h"
#include "model/circuits/CircuitWires.h"
#include "model/circuits/RVCircuitObj.h"
#include "model/circuits/TickMarks.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "model/systems/SystemConnections.h"
#include "objects/ObjectPlacement.h"
#include "rvfc/SDKLayer.h"
#include "settings/ElectricalSettings.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/FamilyTypes.h"

namespace Norvaskel {
namespace {

// A tag nearer its connector than this (squared) needs no leader.
constexpr double kLeaderMinimumSquared = 0.1;
// The width the host is given for a tag's text.
constexpr double kTagTextWidth = 1000.0;

// Drops z; every control point, wire point and tag position is placed in the plane.
RVPoint3D Flat(const RVPoint3D& point) { return {point.x, point.y, 0}; }

// What the drawing reads of one device, once per drawing however many of
// its connectors are members.
struct CircuitDevice {
    RVHandle object = nullptr;
    RVTransformMatrix matrix;  // the identity for an object that is no device
    RVRect2D bounds{};         // extended bounds in world coordinates, all 0 for no device
    RVPoint3D wirePoint;       // in circuit coordinates, z 0
    // True for a junction box in a family 0 system and for a data switch in any other;
    // PlanCircuitWires receives it per device.
    bool hub = false;
};

// One drawing's inputs, read at its start.
class CircuitDrawing {
public:
    // Reads the alignment code, the circuit's frame, the family type settings and its class once,
    // for all tags and wires of this drawing.
    CircuitDrawing(RVCircuitObj& circuit, RVHandle attached)
        : m_circuit(circuit),
          m_object(circuit.GetHandle()),
          m_attached(attached),
          m_tagAlignment(circuit.Get(CircuitParam::kTagAlignment)),
          m_frame(circuit.GetTransformMatrix()) {
        const MEPSystemRecord& system = circuit.GetSystem();
        ReadElectricalFamilyTypeSettings(system.FamilyType, m_settings);
        // A ClassIndex below zero leaves m_classId meaning no class, so PutInClass then does
        // nothing.
        m_classId = FindFamilyType(Discipline::kElectrical, system.Family, system.FamilyType).ClassIndex;
    }

    // False when a tag's place or the refresh flag could not be written.
    bool Draw() {
        // Tags run first: they size the object's control points to the members, and
        // SetDeviceControlPoints may read those points before replacing them with one per device.
        const MEPSystemRecord& system = m_circuit.GetSystem();
        DrawTags(SystemMembers(Discipline::kElectrical, system));
        std::vector<CircuitDevice> devices;
        for (const RVHandle object : SystemObjects(Discipline::kElectrical, system))
            devices.push_back(ReadDevice(object));
        SetDeviceControlPoints(devices);
        // Tick marks are only for family 0 systems; one template is made, copied onto each wire
        // and deleted once the wires are drawn.
        const RVHandle ticks = system.Family == 0 ? MakeTickMarkTemplate() : nullptr;
        DrawWires(devices, ticks);
        if (ticks) gSDK->DeleteObject(ticks, 1);
        // Any failed placement or flag write makes the drawing report failure.
        return m_written.AllWritten();
    }

private:
    // World to circuit coordinates, through the inverse of the circuit's transform read at the
    // start.
    RVPoint3D ToCircuit(const RVPoint3D& world) const { return m_frame.InverseTransformPoint(world); }

    // The class of the family type, with its attributes, when it names one.
    void PutInClass(RVHandle object) const {
        // Class attributes are applied only when the class could be set.
        if (m_classId < 0 || !gSDK->SetObjectClassId(object, m_classId)) return;
        ApplyClassAttributes(object, object, true, true);
    }

    // Empty bounds suffice, since only whether the alignment code anchors to bounds is wanted.
    bool HasAnchor() const { return CircuitTagAnchorOnBounds(m_tagAlignment, {}).anchored; }

    // Reads each device once per drawing and caches it, a null device too, with identity matrix
    // and zero bounds. The returned reference points into m_devices, which a later push_back may
    // move, so callers copy it at once.
    const CircuitDevice& DeviceOf(RVHandle device) {
        for (const CircuitDevice& known : m_devices)
            if (known.object == device) return known;
        CircuitDevice read;
        read.object = device;
        if (device) {
            const RVMEPEquipmentObj equipment(device);
            read.matrix = equipment.GetTransformMatrix();
            read.bounds = equipment.GetExtendedBounds();
        }
        m_devices.push_back(read);
        return m_devices.back();
    }

    CircuitDevice ReadDevice(RVHandle object) {
        // A copy, so the wire point is set on this value and not on the cached entry.
        CircuitDevice device = DeviceOf(object);
        // The wire point is the device's first control point; a device
        // without one is wired at its origin.
        const RVFC::RVObjects::RVParametricObj parametric(object);
        const RVPoint3D local{parametric.GetOptional(SharedParam::kControlPoint01X),
                              parametric.GetOptional(SharedParam::kControlPoint01Y), 0};
        // The control point goes from device coordinates through the device matrix to world, then
        // into the circuit's frame with z dropped.
        device.wirePoint = Flat(ToCircuit(device.matrix.TransformPoint(local)));
        const ElectricalDeviceType type = GetElectricalDeviceType(object);
        device.hub = m_circuit.GetSystem().Family == 0 ? type == ElectricalDeviceType::kJunctionBox
                                                       : type == ElectricalDeviceType::kDataSwitch;
        return device;
    }

    // ---- tags --------------------------------------------------------------

    void DrawTags(const std::vector<RVHandle>& members) {
        HostSDK* sdk = gSDK;
        // Control points are rebuilt only when their count differs from the member count; if
        // creation fails no tag is drawn.
        if (CollectObjectPoints(m_object).size() != members.size()) {
            sdk->ClearControlPoints(m_object);
            if (!sdk->CreateControlPoints(m_object, static_cast<int32_t>(members.size()))) return;
        }
        for (size_t i = 0; i < members.size(); ++i) DrawTag(members[i], i);
    }

    void DrawTag(RVHandle member, size_t index) {
        HostSDK* sdk = gSDK;
        // Copied, as DeviceOf's reference may not last.
        const CircuitDevice device = DeviceOf(GrandparentParametric(member));
        RVElectricalConnectorObj connector(member);
        const RVTransformMatrix connectorMatrix = MatrixOf(member);
        int32_t horizontal = 0, vertical = 0;
        RVPoint2D stored;
        connector.GetCircuitTagPlacement(horizontal, vertical, stored);
        // The stored place is in connector coordinates: connector to device, device to world,
        // world to circuit.
        RVPoint3D position =
            ToCircuit(device.matrix.TransformPoint(connectorMatrix.TransformPoint({stored.x, stored.y, 0})));
        // With automatic alignment the anchor's alignment is used even when it does not anchor; an
        // anchored tag moves to the anchor point on the device's bounds, which is also stored back
        // in connector coordinates.
        if (m_circuit.GetAutoAlignTag()) {
            const CircuitTagAnchor anchor = CircuitTagAnchorOnBounds(m_tagAlignment, device.bounds);
            horizontal = anchor.horizontal;
            vertical = anchor.vertical;
            if (anchor.anchored) {
                const RVPoint3D world{anchor.point.x, anchor.point.y, 0};
                const RVPoint3D local =
                    connectorMatrix.InverseTransformPoint(device.matrix.InverseTransformPoint(world));
                StorePlacement(connector, anchor.horizontal, anchor.vertical, {local.x, local.y});
                position = ToCircuit(world);
            }
        }
        DrawTagText(CircuitTagText(m_settings, m_circuit.GetSystem().Number, index), position, horizontal, vertical);

        // The leader ends at the connector's origin, carried from device to circuit coordinates.
        const RVPoint3D at = ToCircuit(device.matrix.TransformPoint(connectorMatrix.GetOffset()));
        const double dx = position.x - at.x, dy = position.y - at.y;
        // Squared distance against 0.1: dx 0.3 and dy 0.1 give 0.09 + 0.01 = 0.10, which is not
        // greater, so no leader is drawn.
        if (dx * dx + dy * dy > kLeaderMinimumSquared)
            if (const RVHandle leader = sdk->CreateLine2D({position.x, position.y}, {at.x, at.y}))
                sdk->AddObjectToContainer(leader, m_attached);
        // One control point per tag at the tag's position, passing the automatic alignment switch
        // along.
        sdk->SetControlPoint(m_object, static_cast<int32_t>(index), Flat(position), true, m_circuit.GetAutoAlignTag(),
                             static_cast<int32_t>(index));
    }

    // The connector keeps its tag's place; it is written, within the open
    // undo step, only when it changes.
    void StorePlacement(RVElectricalConnectorObj& connector, int32_t horizontal, int32_t vertical,
                        const RVPoint2D& position) {
        int32_t h = 0, v = 0;
        RVPoint2D now;
        connector.GetCircuitTagPlacement(h, v, now);
        // An unchanged placement is neither recorded for undo nor rewritten.
        if (h == horizontal && v == vertical && now == position) return;
        UndoScope().RecordBeforeModify(connector.GetHandle());
        // A failed write is tallied and later makes Regenerate report failure.
        m_written(connector.SetCircuitTagPlacement(horizontal, vertical, position));
    }

    void DrawTagText(const TXString& text, const RVPoint3D& at, int32_t horizontal, int32_t vertical) const {
        HostSDK* sdk = gSDK;
        // The tag goes into the circuit object; its copy, made after the class is set, goes into
        // the attached group.
        const RVHandle tag = sdk->CreateTextBlock(text, {at.x, at.y}, false, kTagTextWidth);
        if (!tag) return;
        sdk->AddObjectToContainer(tag, m_object);
        sdk->SetTextHorizontalAlignment(tag, static_cast<int16_t>(horizontal));
        sdk->SetTextVerticalAlignment(tag, static_cast<int16_t>(vertical));
        sdk->RegenerateObject(tag);
        PutInClass(tag);
        if (const RVHandle copy = sdk->DuplicateObject(tag)) sdk->AddObjectToContainer(copy, m_attached);
    }

    static RVHandle GrandparentParametric(RVHandle object) {
        HostSDK* sdk = gSDK;
        // Null unless the parent of the parent is a parametric object.
        const RVHandle owner = sdk->GetParentObject(sdk->GetParentObject(object));
        return owner && sdk->GetObjectTypeCode(owner) == RVObjectType::kParametric ? owner : nullptr;
    }

    // ---- control points of the devices -------------------------------------

    void SetDeviceControlPoints(const std::vector<CircuitDevice>& devices) {
        HostSDK* sdk = gSDK;
        std::vector<RVPoint3D> points;
        points.reserve(devices.size());
        for (const CircuitDevice& device : devices) points.push_back(device.wirePoint);
        // The refresh flag is used once: it is cleared here, so the next drawing starts from the
        // points the object then holds.
        const bool refresh = m_circuit.GetRefreshControlPoints();
        if (refresh) m_written(m_circuit.SetRefreshControlPoints(false));
        if (!refresh) {
            const std::vector<RVPoint3D> tags = CollectObjectPoints(m_object);
            // Without refresh, points the object holds replace the wire points index by index, as
            // far as both lists reach: 3 held points over 5 devices replace the first 3.
            std::copy_n(tags.begin(), std::min(tags.size(), points.size()), points.begin());
        }
        // Automatic alignment with an anchoring code puts each device's point on the anchor of its
        // bounds, overriding both.
        if (m_circuit.GetAutoAlignTag() && HasAnchor())
            for (size_t k = 0; k < devices.size(); ++k) {
                const RVPoint2D anchor = CircuitTagAnchorOnBounds(m_tagAlignment, devices[k].bounds).point;
                points[k] = ToCircuit({anchor.x, anchor.y, 0});
            }
        sdk->ClearControlPoints(m_object);
        // If the points can't be created, none is set.
        if (!sdk->CreateControlPoints(m_object, static_cast<int32_t>(points.size()))) return;
        for (size_t k = 0; k < points.size(); ++k)
            sdk->SetControlPoint(m_object, static_cast<int32_t>(k), Flat(points[k]), true, m_circuit.GetAutoAlignTag(),
                                 static_cast<int32_t>(k));
    }

    // ---- wires -------------------------------------------------------------

    RVHandle MakeTickMarkTemplate() const {
        ElectricalSettings settings;
        return CreateTickMarkTemplate(TickMarkSymbolNames(settings, m_circuit.GetSystem()), settings);
    }

    // The reference passed to BuildWire is the mean of the wire points: points (0,0), (4,0) and
    // (2,6) give (2,2).
    void DrawWires(const std::vector<CircuitDevice>& devices, RVHandle ticks) const {
        HostSDK* sdk = gSDK;
        std::vector<RVPoint3D> points;
        points.reserve(devices.size());
        std::vector<bool> hubs;
        hubs.reserve(devices.size());
        RVPoint2D reference;
        for (const CircuitDevice& device : devices) {
            points.push_back(device.wirePoint);
            hubs.push_back(device.hub);
            reference = {reference.x + device.wirePoint.x, reference.y + device.wirePoint.y};
        }
        // Skipped with no devices, avoiding a division by zero.
        if (!devices.empty()) {
            const auto count = static_cast<double>(devices.size());
            reference = {reference.x / count, reference.y / count};
        }
        const CircuitWirePlan plan = PlanCircuitWires(points, hubs);
        // Each link names two indices into points.
        for (const CircuitWireLink& link : plan.links) {
            const RVPoint3D& from = points[link.from];
            const RVPoint3D& to = points[link.to];
            const RVHandle wire = m_circuit.BuildWire({from.x, from.y}, {to.x, to.y}, reference);
            if (!wire) continue;
            // A hidden circuit puts the wire itself into the attached group with no tick marks;
            // otherwise a copy goes to the attached group and tick marks are placed along the
            // original.
            if (m_circuit.GetCircuitType() == CircuitType::kHidden) {
                sdk->AddObjectToContainer(wire, m_attached);
            } else {
                if (const RVHandle copy = sdk->DuplicateObject(wire)) sdk->AddObjectToContainer(copy, m_attached);
                if (ticks) PlaceTickMarksOn(wire, ticks, plan.hubLayout);
            }
            PutInClass(wire);
        }
    }

    void PlaceTickMarksOn(RVHandle wire, RVHandle ticks, bool hubLayout) const {
        HostSDK* sdk = gSDK;
        RVPolyline2D vertices;
        sdk->GetPolygon2D(wire, vertices);
        RVPoint2D place;
        double degrees = 0;
        // PlaceTickMarks picks position and angle from the wire's vertices; when it returns false,
        // no mark is placed.
        if (!PlaceTickMarks(m_circuit.GetCircuitType(), vertices, hubLayout, place, degrees)) return;
        const RVHandle copy = sdk->DuplicateObject(ticks);
        if (!copy) return;
        sdk->RegenerateObject(copy);
        sdk->AddObjectToContainer(copy, m_object);
        sdk->MoveObject3D(copy, place.x, place.y, 0, false);
        sdk->RotateObjectAboutPoint(copy, place, degrees);
    }

    RVCircuitObj& m_circuit;
    RVHandle m_object;
    RVHandle m_attached;
    int32_t m_tagAlignment;
    RVTransformMatrix m_frame;
    ElectricalFamilyTypeSettings m_settings;
    int32_t m_classId = -1;
    std::vector<CircuitDevice> m_devices;  // read so far, by device
    WriteTally m_written;
};

}  // namespace

// Every drawing starts empty and builds a new attached group, which is attached even when the
// drawing fails. An invalid system draws nothing and still counts as success.
int32_t RVCircuitObj::Regenerate() {
    HostSDK* sdk = gSDK;
    // Nothing is kept from the last drawing but the control points.
    DeleteParametricContents(GetHandle(), false, false);
    const RVHandle attached = sdk->CreateEmptyGroup();
    const bool written = !m_system.IsValid() || CircuitDrawing(*this, attached).Draw();
    if (attached) sdk->AttachGroupToParametric(GetHandle(), attached);
    return written ? 0 : RVRecalculateResult::kFailed;
}

RVHandle RVCircuitObj::BuildWire(const RVPoint2D& start, const RVPoint2D& end, const RVPoint2D& reference) const {
    const RVPolyline2D wire = CircuitWireVertices(m_circuitType, start, end, reference);
    // No vertices give no wire, which DrawWires skips.
    return wire.vertices.empty() ? nullptr : gSDK->CreatePolygon2D(wire);
}

}  // namespace Norvaskel
