/*
 * Wraps any piece of MEP equipment: reads its symbol settings and connector list, redraws it, and
 * finds what it touches. A reset redraws through Regenerate, which can reload the connectors from
 * the symbol into a new connector group and then rebuilds the connector list, snap points and
 * control handles; the companion label and the IFC entity are updated after that. Connector
 * records are returned in world coordinates, the transform matrix plus the layer elevation. The
 * connection searches compare these positions, within the connection tolerance, with component
 * points or with other equipment's connectors. Air terminals near given points come from a static
 * index that is rebuilt whenever the document's change mark moves.
 */
#include "model/equipment/RVMEPEquipmentObj.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "IParametricEventSink.h"
#include "IfcDataInterface.h"
#include "core/geometry/ParametricContents.h"
#include "core/host/IfcData.h"
#include "core/host/ObjectCollector.h"
#include "core/host/ObjectNames.h"
#include "core/host/ObjectParameters.h"
#include "core/kinds/Equipment.h"
#include "core/records/ElectricalDeviceTypes.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentFactory.h"
#include "model/components/ConnectionSearch.h"
#include "model/components/PointCells.h"
#include "model/components/RVMEPComponentObj.h"
#include "model/connectors/ConnectorParams.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/EquipmentRedraw.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKProperties.h"
#include "settings/IMEPMaterialSupport.h"
#include "settings/OperatingAreas.h"

namespace Norvaskel {
namespace {

using RVFC::RVObjects::RVParametricObj;

// Squared, so Coincide compares squared distances without taking a root.
constexpr double kToleranceSquared = kConnectionTolerance * kConnectionTolerance;

bool Coincide(const RVPoint3D& a, const RVPoint3D& b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    const double dz = a.z - b.z;
    // Strictly less: points exactly one tolerance apart do not coincide.
    return dx * dx + dy * dy + dz * dz < kToleranceSquared;
}

bool IsContent(RVHandle object) {
    const int16_t type = gSDK->GetObjectTypeCode(object);
    // Members with type code 0 or 90 are left out of the member walks below.
    return type != 0 && type != 90;
}

// The position of a connector of `equipment` in world coordinates.
RVPoint3D WorldPosition(RVHandle equipment, const RVTransformMatrix& matrix, const RVPoint3D& local) {
    RVPoint3D p = matrix.TransformPoint(local);
    // Components raise their points by their layer's elevation the same way.
    p.z += gSDK->GetObjectLayerElevation(equipment);
    return p;
}

// test picks the connectors of one kind and Wrapper reads their record. Positions are converted
// before the filter, which applies only to a valid system and needs both its id and its family
// type to match. out is appended to, so true also comes back when it arrived non-empty.
template <class Wrapper, class Record>
bool CollectRecords(const RVMEPEquipmentObj& equipment, bool (*test)(RVHandle), std::vector<Record>& out,
                    const MEPSystemRecord& system) {
    const RVTransformMatrix matrix = equipment.GetTransformMatrix();
    for (RVHandle connector : equipment.Connectors()) {
        if (!test(connector)) continue;
        Record record = Wrapper(connector).GetData();
        record.Position = WorldPosition(equipment.GetHandle(), matrix, record.Position);
        if (system.IsValid() && (record.SystemIndex != system.Id || record.FamilyType != system.FamilyType)) continue;
        out.push_back(record);
    }
    return !out.empty();
}

// Every air terminal with its connector positions, in drawing order, and
// the cells of the tolerance that hold them; made again when the document
// changed.
struct TerminalIndex {
    // The change mark the index was built at; built tells a real build apart from the initial 0.
    uint64_t mark = 0;
    bool built = false;
    std::vector<RVHandle> terminals;
    PointCells cells;

    void Build() {
        terminals.clear();
        cells.Clear();
        ObjectCollector collector;
        // Only parametric objects named as air terminals are collected, across the whole drawing.
        collector.CollectByTypesAndNames(terminals, RVTraversal::kAllDrawing, {RVObjectType::kParametric},
                                         {Kinds::AirTerminal::kName});
        for (size_t at = 0; at < terminals.size(); ++at) {
            std::vector<MEPConnectorData> connectors;
            RVMEPEquipmentObj(terminals[at]).GetConnectorData(connectors, Discipline::kNone);
            // Each connector position is filed under its terminal's index in terminals, so a cell
            // hit maps back to a handle.
            for (const MEPConnectorData& c : connectors) cells.Add(c.Position, static_cast<uint32_t>(at));
        }
    }
};

// ---- The steps of a redraw.

// The symbol inside the object, aligned as the object asks; false when no
// instance could be made.
bool PlaceSymbol(const RVMEPEquipmentObj& equipment, RVHandle definition) {
    // Placed at the origin without rotation, then added to the object before the alignment moves
    // it.
    const RVHandle instance = gSDK->CreateSymbolInstance(definition, {0, 0, 0}, 0);
    if (!instance) return false;
    gSDK->AddObjectToContainer(instance, equipment.GetHandle());
    gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kCurvePlaneFlag, false);
    equipment.AlignSymbolVertically(instance);
    return true;
}

// Copies of the connectors the symbol definition holds, into the group;
// true when there was any.
bool CopySymbolConnectors(RVHandle definition, RVHandle group) {
    bool found = false;
    for (RVHandle member = gSDK->GetFirstMemberObject(definition); member; member = gSDK->GetNextObject(member)) {
        // Only connector objects among the definition's members are copied, and the definition
        // keeps its own.
        if (!IsContent(member) || !IsConnectorObject(member)) continue;
        if (const RVHandle copy = gSDK->DuplicateObject(member)) {
            gSDK->AddObjectToContainer(copy, group);
            found = true;
        }
    }
    return found;
}

// An electrical device whose symbol brings no connector gets a default one.
bool AddDefaultConnector(RVHandle object, RVHandle group) {
    // An object that is no electrical device gets none, and the group is left empty.
    if (GetElectricalDeviceType(object) == ElectricalDeviceType::kNone) return false;
    const RVHandle connector = CreateElectricalConnectorObject(-1);
    if (!connector) return false;
    gSDK->AddObjectToContainer(connector, group);
    return true;
}

// A group with connectors becomes the object's connector group; an empty one goes.
void AttachConnectorGroup(RVHandle object, RVHandle group, bool found) {
    if (!found) {
        gSDK->DeleteObject(group, 1);
        return;
    }
    gSDK->SetParametricProfileGroup(object, group);
    // The group is no object the host recalculates: its connectors are.
    for (RVHandle member = gSDK->GetFirstMemberObject(group); member; member = gSDK->GetNextObject(member))
        gSDK->RegenerateObject(member);
}

// A snap point on every connector of a discipline the object publishes.
void PublishConnectorSnapPoints(const std::vector<RVHandle>& connectors, const std::vector<Discipline>& published) {
    for (RVHandle connector : connectors) {
        Discipline own = Discipline::kNone;
        if (!PublishesConnector(published, GetConnectorKind(connector, own))) continue;
        // Each snap point sits at its connector's matrix offset.
        RVTransformMatrix matrix;
        gSDK->GetObjectMatrix(connector, matrix);
        gSDK->CreateLocus3D({matrix.offset.x, matrix.offset.y, matrix.offset.z});
    }
}

// One control point per connector, where it stands: its cursor handle.
void PlaceConnectorHandles(RVHandle object, const std::vector<RVHandle>& connectors) {
    // With no connectors every control point is cleared; otherwise control point i follows
    // connector i, in the order of m_connectors.
    if (connectors.empty()) {
        gSDK->ClearControlPoints(object);
        return;
    }
    // If the points cannot be created, none is placed.
    if (!gSDK->CreateControlPoints(object, static_cast<int32_t>(connectors.size()))) return;
    for (size_t i = 0; i < connectors.size(); ++i) {
        RVTransformMatrix matrix;
        gSDK->GetObjectMatrix(connectors[i], matrix);
        gSDK->SetControlPoint(object, static_cast<int32_t>(i), {matrix.offset.x, matrix.offset.y, matrix.offset.z},
                              false, false, 0);
    }
}

}  // namespace

std::vector<RVHandle> AirTerminalsNearPoints(const std::vector<RVPoint3D>& points) {
    // Static, so it is shared by every call and rebuilt only after the document changed; repeated
    // searches in one state reuse it.
    static TerminalIndex index;
    const uint64_t mark = gSDK->GetDocumentChangeMark();
    if (!index.built || index.mark != mark) {
        index.Build();
        index.built = true;
        index.mark = gSDK->GetDocumentChangeMark();
    }
    std::vector<RVHandle> near;
    // The index numbers NearAny returns are mapped back to terminal handles.
    for (uint32_t at : index.cells.NearAny(points)) near.push_back(index.terminals[at]);
    return near;
}

// kNone selects every connector kind, and a discipline outside these four selects none.
bool DisciplineSelects(Discipline discipline, ConnectorKind connectorKind) {
    switch (discipline) {
        case Discipline::kNone:
            return true;
        case Discipline::kPiping:
            return connectorKind == ConnectorKind::kPipe;
        case Discipline::kDucting:
            return connectorKind == ConnectorKind::kDuct;
        case Discipline::kElectrical:
            return connectorKind == ConnectorKind::kElectrical;
        default:
            return false;
    }
}

RVHandle FindSymbolDefinition(const TXString& name) {
    if (name.IsEmpty()) return nullptr;
    const RVHandle found = gSDK->FindObjectByName(name);
    return found && gSDK->GetObjectTypeCode(found) == RVObjectType::kSymbolDefinition ? found : nullptr;
}

// Reads 0 for an object that is not parametric.
int32_t ReadUnassignedConnectorCount(RVHandle object) {
    return IsParametricObject(object) ? RVParametricObj(object).Get(SharedParam::kNumUnassignedConnectors) : 0;
}

RVMEPEquipmentObj::RVMEPEquipmentObj(RVHandle object) : RVParametricObj(object) {
    // The wrapper serves every equipment type; not every type has each of
    // these parameters, and a missing one reads empty.
    m_name = GetOptional(SharedParam::kName);
    // The second symbol's point and rotation are read only when the object has the first control
    // point parameter; otherwise they keep their defaults.
    if (Has(SharedParam::kControlPoint01X)) {
        m_secondSymbolPoint = {Get(SharedParam::kControlPoint01X), Get(SharedParam::kControlPoint01Y)};
        m_rotation = GetOptional(SharedParam::kRotation);
    }
    m_symbol = GetOptional(SharedParam::kSymbol);
    m_customType = GetOptional(SharedParam::kCustomType);
    m_verticalAlignment = static_cast<int32_t>(GetOptional(SharedParam::kSymbolVAlign).ToInteger());
    m_showOperatingAreas = GetOptional(SharedParam::kShowOperatingareas);
    // The connector list and the unassigned count are ready as soon as the wrapper exists.
    ReloadConnectorList();
}

// Rebuilt from the profile group's members: each connector is listed in group order and counted as
// unassigned when it is in no system. With no group the list stays empty.
void RVMEPEquipmentObj::ReloadConnectorList() {
    m_connectors.clear();
    m_unassigned = 0;
    const RVHandle group = GetProfileGroup();
    if (!group) return;
    for (RVHandle member = gSDK->GetFirstMemberObject(group); member; member = gSDK->GetNextObject(member)) {
        if (!IsContent(member) || !IsConnectorObject(member)) continue;
        m_connectors.push_back(member);
        if (!IsConnectorInSystem(member)) ++m_unassigned;
    }
}

RVHandle RVMEPEquipmentObj::GetConnectorHandle(size_t index) const {
    // An index past the end gives null.
    return index < m_connectors.size() ? m_connectors[index] : nullptr;
}

TXString RVMEPEquipmentObj::GetDisplaySymbolName() const {
    // The second symbol is shown when its definition exists, and the main symbol otherwise.
    return FindSymbolDefinition(m_secondSymbol) ? m_secondSymbol : m_symbol;
}

// Returns the first connector of the discipline that is flagged primary, else the first of the
// discipline, else null; kNone considers every connector.
RVHandle RVMEPEquipmentObj::FindPrimaryConnector(Discipline discipline) const {
    RVHandle first = nullptr;
    for (RVHandle connector : m_connectors) {
        Discipline own = Discipline::kNone;
        if (!DisciplineSelects(discipline, GetConnectorKind(connector, own))) continue;
        if (RVParametricObj(connector).Get(ConnectorParam::kPrimary)) return connector;
        if (!first) first = connector;
    }
    return first;
}

void RVMEPEquipmentObj::GetConnectorHandles(std::vector<RVHandle>& out, Discipline discipline) const {
    for (RVHandle connector : m_connectors) {
        Discipline own = Discipline::kNone;
        GetConnectorKind(connector, own);
        // kNone takes every connector, and out is appended to.
        if (discipline == Discipline::kNone || own == discipline) out.push_back(connector);
    }
}

// Each record gets its kind, the owner's handle and a world position. For example, a connector at
// local (1, 0, 0) on an object moved by (10, 0, 0), on a layer at elevation 3, lands at (11, 0,
// 3).
bool RVMEPEquipmentObj::GetConnectorData(std::vector<MEPConnectorData>& out, Discipline discipline) const {
    const RVTransformMatrix matrix = GetTransformMatrix();
    for (RVHandle connector : m_connectors) {
        Discipline own = Discipline::kNone;
        const ConnectorKind kind = GetConnectorKind(connector, own);
        if (!DisciplineSelects(discipline, kind)) continue;
        MEPConnectorData data = RVMEPConnectorObj(connector).GetData();
        data.Kind = kind;
        data.Owner = GetHandle();
        data.Position = WorldPosition(GetHandle(), matrix, data.Position);
        out.push_back(data);
    }
    return !out.empty();
}

bool RVMEPEquipmentObj::GetElectricalConnectorData(std::vector<ElectricalConnectorData>& out,
                                                   const MEPSystemRecord& system) const {
    return CollectRecords<RVElectricalConnectorObj>(*this, IsElectricalConnectorObject, out, system);
}

bool RVMEPEquipmentObj::GetPipeConnectorData(std::vector<PipeConnectorData>& out, const MEPSystemRecord& system) const {
    return CollectRecords<RVPipeConnectorObj>(*this, IsPipeConnectorObject, out, system);
}

bool RVMEPEquipmentObj::GetDuctConnectorData(std::vector<DuctConnectorData>& out, const MEPSystemRecord& system) const {
    return CollectRecords<RVDuctConnectorObj>(*this, IsDuctConnectorObject, out, system);
}

void RVMEPEquipmentObj::AlignSymbolVertically(RVHandle placed) const {
    // Alignment 1 leaves the symbol where it is; 0 moves it so its top is at z 0, and any other
    // value so its bottom is. For example, a box from -1 to 3 moves by -3 for 0 and by +1
    // otherwise.
    if (m_verticalAlignment == 1 || !placed) return;
    RVBox3D box{};
    // Without usable bounds the box is zero, and the move is by 0.
    if (!gSDK->GetObjectBounds3D(placed, box) || box.IsEmpty()) box = {{0, 0, 0}, {0, 0, 0}};
    const double dz = m_verticalAlignment == 0 ? -std::max(box.min.z, box.max.z) : -std::min(box.min.z, box.max.z);
    gSDK->MoveObject3D(placed, 0, 0, dz, false);
}

int32_t RVMEPEquipmentObj::Regenerate(bool reload) {
    const RVHandle object = GetHandle();
    // The unassigned count written is the one from the last list rebuild, before this redraw
    // changes the connectors; a failed write stops the redraw.
    if (!Set(SharedParam::kNumUnassignedConnectors, m_unassigned)) return RVRecalculateResult::kFailed;
    SetObjectClass(object, Get(SharedParam::kClass), false);
    // A reload over existing connectors needs the user's consent; without a question, or with a
    // refusal, the connectors are kept. An object with no connectors reloads without asking.
    if (ReloadNeedsConsent(reload, m_connectors.size()) && !AgreesToReloadConnectors(m_reloadQuestion)) reload = false;
    DeleteParametricContents(object, false, reload);
    // The connector group is attached to the object: a reload replaces it.
    if (const RVHandle old = GetProfileGroup(); reload && old) gSDK->DeleteObject(old, 1);
    if (m_showOperatingAreas) DrawOperatingAreas(object, object, {0, 0});
    // Only a reload fills a group; without one the existing group is kept.
    const RVHandle group = reload ? gSDK->CreateEmptyGroup() : nullptr;

    bool found = false;
    bool symbolPlaced = false;
    if (const RVHandle definition = FindSymbolDefinition(m_symbol)) {
        symbolPlaced = PlaceSymbol(*this, definition);
        // Connectors are copied only into a new group, so without a reload the symbol is drawn and
        // the group is left as it was.
        if (group) found = CopySymbolConnectors(definition, group);
    }
    bool secondPlaced = false;
    if (const RVHandle second = FindSymbolDefinition(m_secondSymbol))
        secondPlaced = gSDK->CreateSymbolInstance(second, {m_secondSymbolPoint.x, m_secondSymbolPoint.y, 0},
                                                  m_rotation) != nullptr;
    // A new group that got nothing from the symbol may still get a default electrical connector.
    if (group && !found) found = AddDefaultConnector(object, group);
    if (group) AttachConnectorGroup(object, group, found);

    // The list is rebuilt after the group changed, so that the snap points and handles follow the
    // new connectors.
    ReloadConnectorList();
    PublishConnectorSnapPoints(m_connectors, m_publishedDisciplines);
    // For example, a second symbol placed without the main one leaves the origin unsnapped, while
    // with neither placed the origin still snaps.
    if (SnapsAtOrigin(symbolPlaced, secondPlaced)) gSDK->CreateLocus3D({0, 0, 0});
    PlaceConnectorHandles(object, m_connectors);
    // Always 0, whatever was placed.
    return 0;
}

int32_t RVMEPEquipmentObj::Reset() {
    const bool hasReload = Has(SharedParam::kReloadConnectors);
    // A type without the parameter never reloads.
    const bool reload = hasReload && Get(SharedParam::kReloadConnectors);
    const int32_t result = Regenerate(reload);
    // A flag left set would reload the connectors at every recalculation.
    if (reload && !Set(SharedParam::kReloadConnectors, false)) return RVRecalculateResult::kFailed;
    const TXString name = GetName();
    if (!name.IsEmpty()) {
        // The label found by the object's name is redrawn after the object.
        if (const RVHandle label = FindCompanionLabel(name)) gSDK->RegenerateObject(label);
    }
    // AfterResetHook runs only when ApplyIfcGroup returns true; an object whose symbol carries an
    // IFC entity gets the IfcGroup entity and skips the hook.
    if (ApplyIfcGroup()) AfterResetHook();
    return result;
}

bool RVMEPEquipmentObj::ApplyIfcGroup() {
    const RVHandle definition = FindSymbolDefinition(m_symbol);
    if (!definition) return true;
    const RVFC::RVCOMPtr<IfcDataInterface> ifc(IfcDataInterface::kID);
    if (!ifc) return true;
    TXString entity;
    ifc->GetEntity(definition, entity);
    if (entity.IsEmpty()) return true;
    SetObjectIfcEntity(GetHandle(), "IfcGroup", {}, false);
    return false;
}

// Without a second symbol definition this returns the object's own 2D bounds.
RVRect2D RVMEPEquipmentObj::GetExtendedBounds() const {
    RVRect2D bounds{};
    gSDK->GetObjectBounds2D(GetHandle(), bounds);
    const RVHandle second = FindSymbolDefinition(m_secondSymbol);
    if (!second) return bounds;
    RVRect2D box{};
    gSDK->GetObjectBounds2D(second, box);
    const RVPoint2D& at = m_secondSymbolPoint;
    // Rotations smaller than 0.1 degree either way count as none; degrees are turned into radians.
    const double radians = std::abs(m_rotation) >= 0.1 ? m_rotation * M_PI / 180.0 : 0.0;
    const RVTransformMatrix matrix = GetTransformMatrix();
    // Every corner placed, so that a turned symbol still gives a true box.
    bool first = true;
    // Each corner is rotated about the origin, moved to the second symbol's point and then taken
    // through the object's matrix. For example, at 90 degrees the corner (1, 0) at point (5, 5)
    // becomes (5, 6) before the matrix. The first corner seeds the box and each corner widens it.
    for (const RVPoint2D& c : {RVPoint2D{box.left, box.top}, RVPoint2D{box.right, box.top},
                               RVPoint2D{box.left, box.bottom}, RVPoint2D{box.right, box.bottom}}) {
        const double x = c.x * std::cos(radians) - c.y * std::sin(radians) + at.x;
        const double y = c.x * std::sin(radians) + c.y * std::cos(radians) + at.y;
        const RVPoint3D p = matrix.TransformPoint({x, y, 0});
        if (first) bounds = {.top = p.y, .left = p.x, .bottom = p.y, .right = p.x};
        first = false;
        bounds.top = std::max(bounds.top, p.y);
        bounds.bottom = std::min(bounds.bottom, p.y);
        bounds.left = std::min(bounds.left, p.x);
        bounds.right = std::max(bounds.right, p.x);
    }
    return bounds;
}

// ---- connection search --------------------------------------------------

std::vector<ComponentConnection> RVMEPEquipmentObj::FindConnectedComponents(
    const std::vector<RVHandle>& candidates) const {
    std::vector<MEPConnectorData> connectors;
    // Equipment without connectors touches nothing.
    if (!GetConnectorData(connectors, Discipline::kNone)) return {};
    // Given candidates are used as they are, and only an empty list starts the search near the
    // connector positions.
    std::vector<RVHandle> list = candidates;
    if (list.empty()) {
        // Only components with a point near a connector can touch one.
        std::vector<RVPoint3D> points;
        points.reserve(connectors.size());
        for (const MEPConnectorData& c : connectors) points.push_back(c.Position);
        list = ComponentsNearPoints(points, Discipline::kNone);
    }
    const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> materials(
        RerureVidez::Objects::IMEPMaterialSupport::kID);
    std::vector<ComponentConnection> found;
    for (RVHandle candidate : list) {
        // The object itself is never its own candidate.
        if (candidate == GetHandle()) continue;
        Discipline discipline = Discipline::kNone;
        ComponentType type = ComponentType::kUnknown;
        std::unique_ptr<RVMEPComponentObj> component = CreateMEPComponentObj(candidate, discipline, type);
        if (!component) continue;
        // Without the material support service no catalogue is set; with it, a missing catalogue
        // becomes an empty list.
        if (materials) {
            const auto catalogue = materials->GetMaterials(ToCode(component->GetDiscipline()));
            component->SetMaterialCatalogue(catalogue ? *catalogue : std::vector<MaterialRecord>{});
        }
        std::vector<RVPoint3D> points;
        component->GetConnectionPoints(points);
        const Discipline own = component->GetDiscipline();
        // Pipes join pipe connectors and ducts duct connectors; cable carriers
        // join none.
        const std::optional<ConnectorKind> matching = own == Discipline::kPiping    ? ConnectorKind::kPipe
                                                      : own == Discipline::kDucting ? ConnectorKind::kDuct
                                                                                    : std::optional<ConnectorKind>();
        for (size_t k = 0; k < points.size(); ++k) {
            for (size_t j = 0; j < connectors.size(); ++j) {
                // Comparing with an empty optional is never equal, so a cable carrier's points
                // never match. One connection is reported for each matching pair of component
                // point and connector.
                if (connectors[j].Kind != matching || !Coincide(connectors[j].Position, points[k])) continue;
                ComponentConnection c;
                c.OtherDiscipline = own;
                c.Other = candidate;
                c.OtherComponentType = type;
                c.Matrix = component->GetMatrix();
                component->GetPath3D(c.Path, false);
                component->GetSection(c.OtherStartSection, false);
                c.OwnPointIndex = static_cast<int32_t>(j);
                c.OtherPointIndex = static_cast<int32_t>(k);
                found.push_back(std::move(c));
            }
        }
    }
    return found;
}

std::vector<EquipmentConnection> RVMEPEquipmentObj::FindConnectedEquipment(
    Discipline discipline, const std::vector<RVHandle>& candidates) const {
    std::vector<MEPConnectorData> own;
    if (!GetConnectorData(own, discipline)) return {};
    std::vector<RVHandle> list = candidates;
    if (list.empty()) {
        std::vector<RVPoint3D> points;
        points.reserve(own.size());
        for (const MEPConnectorData& c : own) points.push_back(c.Position);
        // Only air terminals are searched when no candidates are given.
        list = AirTerminalsNearPoints(points);
    }
    std::vector<EquipmentConnection> found;
    for (RVHandle candidate : list) {
        if (candidate == GetHandle()) continue;
        const RVMEPEquipmentObj other(candidate);
        std::vector<MEPConnectorData> theirs;
        if (!other.GetConnectorData(theirs, discipline)) continue;
        // One coinciding connector pair is enough, and each candidate appears at most once, with
        // its matrix.
        const bool joined = std::ranges::any_of(own, [&](const MEPConnectorData& a) {
            return std::ranges::any_of(theirs,
                                       [&](const MEPConnectorData& b) { return Coincide(a.Position, b.Position); });
        });
        if (joined) found.push_back({candidate, other.GetTransformMatrix()});
    }
    return found;
}

}  // namespace Norvaskel
