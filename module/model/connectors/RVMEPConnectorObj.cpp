/*
 * Wraps the duct, pipe, electrical and cable-carrier connector objects. The base constructor reads
 * size, placement, family and system into m_data, and each kind's constructor copies that into its
 * own record and adds its kind's fields. A kind's Recalculate first refreshes its own parameters
 * (system texts, electrical loads); the base step then stores class, family and name, takes flow
 * from the host of a primary connector, draws the profile and regenerates the host of a secondary
 * one. JoinSystem and LeaveSystem keep the systems' connection lists in step with the stored
 * system index, and the free functions classify handles, build the matching wrapper and create new
 * connectors.
 */
#include "model/connectors/RVMEPConnectorObj.h"

#include <algorithm>
#include <cmath>

#include "IParametricEventSink.h"
#include "core/host/NameTables.h"
#include "core/host/ObjectNames.h"
#include "core/host/ObjectParameters.h"
#include "core/host/Units.h"
#include "core/kinds/Connectors.h"
#include "core/records/SharedParams.h"
#include "model/WriteTally.h"
#include "model/connectors/ConnectorParams.h"
#include "model/systems/SystemConnections.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKNumbers.h"
#include "sdk/SDKProperties.h"
#include "settings/DuctSettings.h"
#include "settings/ElectricalTables.h"
#include "settings/Families.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"
#include "settings/PipingSettings.h"

namespace Norvaskel {
namespace {

using RVFC::RVObjects::RVParametricObj;

// Length of the vertical line every connector draws from its origin.
constexpr double kAxisLength = 500;
// Phase loads closer than this count as balanced already.
constexpr double kBalanceTolerance = 1.0;

// Plain SDK number text, used for flow values and sizes in labels.
TXString NumberText(double value) {
    TXString text;
    gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0, value, text);
    return text;
}

// A pop-up's choice, stored as its text.
int32_t TextAsInteger(const RVParametricObj& object, const RVFC::RVParam<TXString>& param) {
    // The stored text is turned into its number, so callers compare choices by index; a stored "2"
    // reads as 2.
    return static_cast<int32_t>(object.Get(param).ToInteger());
}

// Fills the flow fields that duct and pipe records share; the three pop-ups come back as their
// stored integers.
template <class Record>
void ReadFlowFields(const RVParametricObj& object, Record& record) {
    record.FlowFactor = object.Get(ConnectorParam::kFlowFactor);
    record.LossCoefficient = object.Get(SharedParam::kLossCoefficient);
    record.FlowConfiguration = TextAsInteger(object, ConnectorParam::kFlowConfiguration);
    record.FlowDirection = TextAsInteger(object, ConnectorParam::kFlowDirection);
    record.LossMethod = TextAsInteger(object, ConnectorParam::kLossMethod);
    record.PressureDrop = object.Get(SharedParam::kPressureDrop);
    record.MinFlow = object.Get(ConnectorParam::kMinFlow);
    record.Flow = object.Get(SharedParam::kFlow);
    record.MaxFlow = object.Get(ConnectorParam::kMaxFlow);
}

// Only a connector whose flow configuration is 0 follows its host. It takes the host's flow when
// the host is a parametric object, otherwise 0, and writes that value to itself. Any other
// configuration keeps its own flow and counts as success, so false means only that the write
// failed.
template <class Record>
bool TakeFlow(RVParametricObj& connector, Record& record, RVHandle host) {
    if (record.FlowConfiguration != 0) return true;
    record.Flow = IsParametricObject(host) ? RVParametricObj(host).Get(SharedParam::kFlow) : 0.0;
    return connector.Set(SharedParam::kFlow, record.Flow);
}

// Appends the flow, direction and size parts that are asked for to start, each after " | ". Piping
// reads its units and size format from the piping settings, and every other discipline from the
// duct settings. The flow is converted from base units into the settings' volume and time units,
// so a label may read "Supply | <flow> <unit> | <size>".
TXString FlowLabel(const TXString& start, const FlowConnectorFields& flow, const MEPConnectorData& data,
                   Discipline discipline, bool withFlow, bool withDirection, bool withSize) {
    std::unique_ptr<MEPSettings> settings;
    if (discipline == Discipline::kPiping)
        settings = std::make_unique<PipingSettings>();
    else
        settings = std::make_unique<DuctSettings>();
    TXString text = start;
    if (withFlow) {
        const double shown = ConvertFlowFromBase(flow.Flow, settings->Unit_Flow_Volume, settings->Unit_Flow_Time, -1);
        text += " | ";
        text += NumberText(shown);
        text += " ";
        text += GetFlowUnitMark(settings->Unit_Flow_Volume, settings->Unit_Flow_Time);
    }
    if (withDirection) {
        text += " | ";
        text += GetFlowDirectionName(flow.FlowDirection);
    }
    if (withSize) {
        text += " | ";
        text += FormatSizeText(data.Shape, data.Width, data.Height, discipline, *settings);
    }
    return text;
}

// A description, when set, leads with its separator already attached. The family-and-system text
// follows only when it is asked for.
TXString LabelStart(const MEPConnectorData& data, const TXString& familyAndSystem, bool withSystem) {
    TXString text;
    if (!data.Description.IsEmpty()) {
        text = data.Description;
        text += " | ";
    }
    if (withSystem) text += familyAndSystem;
    return text;
}

}  // namespace

// ---- construction -------------------------------------------------------

RVMEPConnectorObj::RVMEPConnectorObj(RVHandle object) : RVParametricObj(object) {
    m_data.Object = object;
    // The kind stays none until the format name is matched at the end.
    m_data.Kind = ConnectorKind::kNone;
    m_data.Shape = TextAsInteger(*this, SharedParam::kShape);
    m_data.Width = Get(SharedParam::kWidth);
    m_data.Height = Get(SharedParam::kHeight);
    m_data.Radius = Get(SharedParam::kRadius);
    m_data.ConnectorHeight = Get(ConnectorParam::kConnectorHeight);
    m_data.Primary = Get(ConnectorParam::kPrimary);
    m_data.Description = Get(SharedParam::kDescription);
    m_data.HostId = Get(SharedParam::kOnID);

    // The transform's offset is the connector's position. With the offset cleared, the unit z
    // point maps to the direction the connector faces, with no translation mixed in.
    RVTransformMatrix matrix = GetTransformMatrix();
    m_data.Position = {matrix.offset.x, matrix.offset.y, matrix.offset.z};
    matrix.offset = {0, 0, 0};
    const RVPoint3D up = matrix.TransformPoint({0, 0, 1});
    m_data.Direction = {up.x, up.y, up.z};

    m_data.Family = TextAsInteger(*this, ConnectorParam::kFamily);
    // An unset family reads as the first; the next recalculation stores it.
    if (m_data.Family == -1) m_data.Family = 0;
    m_data.SystemIndex = Get(ConnectorParam::kSystemIndex);
    // Also sets m_discipline from the format name, which SystemFamilyType needs next; each kind's
    // constructor then sets its own discipline again.
    m_data.Kind = GetConnectorKind(object, m_discipline);
    m_data.FamilyType = SystemFamilyType();
}

// Gives -1 when the connector has no system index, when the discipline has no format word, when no
// systems list exists, or when the id is not found; otherwise the family type of its system.
int32_t RVMEPConnectorObj::SystemFamilyType() const {
    if (m_data.SystemIndex == -1) return -1;
    // Reading must not make the systems list: look only when there is one.
    const TXString word = GetDisciplineFormatWord(m_discipline);
    if (word.IsEmpty() || !gSDK->FindObjectByName("Systems_" + word)) return -1;
    MEPSystemRecord system;
    return FindSystemById(m_discipline, m_data.SystemIndex, system) ? system.FamilyType : -1;
}

RVDuctConnectorObj::RVDuctConnectorObj(RVHandle object) : RVMEPConnectorObj(object) {
    // Slicing assignment copies only the common part of m_data into the duct record; the
    // duct-named family, system and type fields are filled beside it.
    static_cast<MEPConnectorData&>(m_duct) = m_data;
    m_duct.Kind = ConnectorKind::kDuct;
    m_duct.DuctFamily = m_data.Family;
    ReadFlowFields(*this, m_duct);
    m_duct.DuctSystemIndex = m_data.SystemIndex;
    m_discipline = Discipline::kDucting;
    m_duct.DuctFamilyType = m_data.FamilyType;
}

RVPipeConnectorObj::RVPipeConnectorObj(RVHandle object) : RVMEPConnectorObj(object) {
    // Same pattern as the duct constructor, for the pipe record.
    static_cast<MEPConnectorData&>(m_pipe) = m_data;
    m_pipe.Kind = ConnectorKind::kPipe;
    m_pipe.PipeFamily = m_data.Family;
    ReadFlowFields(*this, m_pipe);
    m_pipe.PipeSystemIndex = m_data.SystemIndex;
    m_discipline = Discipline::kPiping;
    m_pipe.PipeFamilyType = m_data.FamilyType;
}

RVElectricalConnectorObj::RVElectricalConnectorObj(RVHandle object) : RVMEPConnectorObj(object) {
    ElectricalConnectorData& e = m_electrical;
    e.CircuitTagHAlign = TextAsInteger(*this, ConnectorParam::kCircuitTagHAlign);
    e.CircuitTagVAlign = TextAsInteger(*this, ConnectorParam::kCircuitTagVAlign);
    e.CircuitTagPosition = {Get(ConnectorParam::kCircuitTagPositionX), Get(ConnectorParam::kCircuitTagPositionY)};
    // The common part is copied after the circuit tag fields are read; the kind-specific fields
    // follow.
    static_cast<MEPConnectorData&>(e) = m_data;
    e.Kind = ConnectorKind::kElectrical;
    e.ElectricalFamily = m_data.Family;
    e.ElectricalSystemIndex = m_data.SystemIndex;
    e.LoadBalance = TextAsInteger(*this, ConnectorParam::kApparentLoadBalance);
    e.ApparentLoad = {Get(ConnectorParam::kApparentLoadPhase1), Get(ConnectorParam::kApparentLoadPhase2),
                      Get(ConnectorParam::kApparentLoadPhase3)};
    e.PowerFactor = Get(ConnectorParam::kPowerFactor);
    e.LoadCategory = TextAsInteger(*this, ConnectorParam::kLoadCategoryHidden);
    e.NumberOfPoles = TextAsInteger(*this, ConnectorParam::kNumPoles);
    e.Voltage = Get(ConnectorParam::kVoltage);
    // Real load per phase is apparent load times power factor: 1000 at 0.8 gives 800. Recalculate
    // writes these values.
    for (size_t i = 0; i < 3; ++i) e.RealLoad[i] = e.ApparentLoad[i] * e.PowerFactor;
    // A negative power factor gives state 1, any other gives 0.
    e.PowerFactorState = e.PowerFactor < 0 ? 1 : 0;
    m_discipline = Discipline::kElectrical;
    e.ElectricalFamilyType = m_data.FamilyType;
}

RVCableCarrierConnectorObj::RVCableCarrierConnectorObj(RVHandle object) : RVMEPConnectorObj(object) {
    // Cable carriers copy only the common fields; they have no flow or load fields.
    static_cast<MEPConnectorData&>(m_cableCarrier) = m_data;
    m_cableCarrier.Kind = ConnectorKind::kCableCarrier;
    m_cableCarrier.CableCarrierFamily = m_data.Family;
    m_cableCarrier.CableCarrierSystemIndex = m_data.SystemIndex;
    m_discipline = Discipline::kElectrical;
    m_cableCarrier.CableCarrierFamilyType = m_data.FamilyType;
}

// ---- recalculation ------------------------------------------------------

bool RVMEPConnectorObj::FindHostObject(RVHandle& host) const {
    // host is cleared first, so every false return leaves it null.
    host = nullptr;
    const TXString name = Get(SharedParam::kOnID);
    if (name.IsEmpty()) return false;
    // The name comes from the document: only another parametric object serves.
    const RVHandle found = gSDK->FindObjectByName(name);
    // The connector's own handle is rejected as well, so a connector never hosts itself.
    if (!IsParametricObject(found) || found == GetHandle()) return false;
    host = found;
    return true;
}

int32_t RVMEPConnectorObj::Recalculate() {
    SetObjectClass(GetHandle(), Get(SharedParam::kClass), false);
    // A family never stored (-1) is written now from m_data.Family, which the constructor turned
    // into 0. If that write fails, the recalculation fails before anything is drawn.
    if (TextAsInteger(*this, ConnectorParam::kFamily) == -1 &&
        !Set(ConnectorParam::kFamily, TXString::FromInteger(m_data.Family)))
        return RVRecalculateResult::kFailed;
    // m_data.Name takes whatever name EnsureObjectName returns for the object.
    m_data.Name = EnsureObjectName(GetHandle());
    // A primary connector with a host id takes its flow before drawing. TakeFlowFromHost runs even
    // when no host was found, and then the stale host id is cleared; either step failing fails the
    // recalculation.
    if (!m_data.HostId.IsEmpty() && m_data.Primary) {
        RVHandle host = nullptr;
        FindHostObject(host);
        if (!TakeFlowFromHost(host) || (!host && !Set(SharedParam::kOnID, ""))) return RVRecalculateResult::kFailed;
    }
    // The drawing result is the one returned, unless a later write to clear the host id fails.
    const int32_t result = DrawConnector();
    // A secondary connector regenerates its host after drawing. A host that can no longer be found
    // has its id cleared instead.
    if (!m_data.HostId.IsEmpty() && !m_data.Primary) {
        RVHandle host = nullptr;
        if (FindHostObject(host))
            gSDK->RegenerateObject(host);
        else if (!Set(SharedParam::kOnID, ""))
            return RVRecalculateResult::kFailed;
    }
    return result;
}

int32_t RVDuctConnectorObj::Recalculate() {
    // A failed write of the system texts skips the base recalculation entirely.
    return UpdateSystemTexts() ? RVMEPConnectorObj::Recalculate() : RVRecalculateResult::kFailed;
}

int32_t RVPipeConnectorObj::Recalculate() {
    return UpdateSystemTexts() ? RVMEPConnectorObj::Recalculate() : RVRecalculateResult::kFailed;
}

int32_t RVElectricalConnectorObj::Recalculate() {
    // Every write is recorded in the tally and all of them are still tried after one fails; only
    // the final check decides the result.
    WriteTally written;
    written(UpdateSystemTexts());
    ElectricalConnectorData& e = m_electrical;
    // Balance choice 1 copies phase 1's load to phases 2 and 3 when either differs from it by 1.0
    // or more. Loads of 1000, 1000.5 and 1200 leave phase 2 alone and set phase 3 to 1000.
    if (e.LoadBalance == 1) {
        static constexpr RVFC::RVParam<double> kPhases[] = {ConnectorParam::kApparentLoadPhase2,
                                                            ConnectorParam::kApparentLoadPhase3};
        for (size_t i = 1; i < 3; ++i) {
            if (std::abs(e.ApparentLoad[i] - e.ApparentLoad[0]) < kBalanceTolerance) continue;
            e.ApparentLoad[i] = e.ApparentLoad[0];
            // kPhases lists only phases 2 and 3, so phase i is written through kPhases[i - 1].
            written(Set(kPhases[i - 1], e.ApparentLoad[i]));
        }
    }
    static constexpr RVFC::RVParam<double> kRealLoads[] = {
        ConnectorParam::kRealLoadPhase1, ConnectorParam::kRealLoadPhase2, ConnectorParam::kRealLoadPhase3};
    for (size_t i = 0; i < 3; ++i)
        if (Get(kRealLoads[i]) != e.RealLoad[i]) written(Set(kRealLoads[i], e.RealLoad[i]));
    written(Set(ConnectorParam::kPowerFactorState, TXString::FromInteger(e.PowerFactorState)));
    // The hidden category index is looked up, and its name goes to the visible parameter when the
    // names differ, ignoring case. An invalid category leaves the visible text unchanged.
    if (e.LoadCategory != -1) {
        const LoadClassification category = FindLoadClassification(e.LoadCategory, {});
        if (category.IsValid() && !Get(ConnectorParam::kLoadCategory).EqualNoCase(category.Name))
            written(Set(ConnectorParam::kLoadCategory, category.Name));
    }
    return written.AllWritten() ? RVMEPConnectorObj::Recalculate() : RVRecalculateResult::kFailed;
}

// Duct and pipe connectors take the host's flow through TakeFlow on their own records.
bool RVDuctConnectorObj::TakeFlowFromHost(RVHandle host) { return TakeFlow(*this, m_duct, host); }
bool RVPipeConnectorObj::TakeFlowFromHost(RVHandle host) { return TakeFlow(*this, m_pipe, host); }

// Writes the family, family type and system names shown on the connector. A system that is found
// also hands its family type to m_data.FamilyType. An index whose system no longer exists is reset
// to -1 in the object, and the type and system texts are written empty.
bool RVMEPConnectorObj::UpdateSystemTexts() {
    WriteTally written;
    TXString typeName;
    TXString systemName;
    if (m_data.SystemIndex != -1) {
        MEPSystemRecord system;
        if (FindSystemById(m_discipline, m_data.SystemIndex, system)) {
            systemName = system.Name;
            typeName = FindFamilyType(m_discipline, system.Family, system.FamilyType).Name;
            m_data.FamilyType = system.FamilyType;
        } else {
            written(Set(ConnectorParam::kSystemIndex, -1));
        }
    }
    written(Set(SharedParam::kFamily, GetFamilyName(m_discipline, m_data.Family)));
    written(Set(SharedParam::kFamilyType, typeName));
    written(Set(SharedParam::kSystem, systemName));
    return written.AllWritten();
}

// ---- systems ------------------------------------------------------------

bool RVMEPConnectorObj::IsInSystem() const { return Get(ConnectorParam::kSystemIndex) != -1; }

bool RVMEPConnectorObj::JoinSystem(const MEPSystemRecord& system) {
    // The connector is first removed from the connection list of its current system, when that
    // system still exists.
    if (IsInSystem()) {
        MEPSystemRecord current;
        if (FindSystemById(m_discipline, m_data.SystemIndex, current))
            RemoveFromSystemConnections(GetHandle(), m_discipline, current);
    }
    // Unwritten, the connector is in no system: its system's list must not
    // name it.
    if (!Set(ConnectorParam::kFamily, TXString::FromInteger(system.Family)) ||
        !Set(ConnectorParam::kSystemIndex, system.Id))
        return false;
    // m_data follows only after both writes succeed, and the new system's list gains the connector
    // only when the system is valid.
    m_data.Family = system.Family;
    m_data.SystemIndex = system.Id;
    if (system.IsValid()) AddToSystemConnections(GetHandle(), m_discipline, system);
    return true;
}

// Removes the connector from the list of the system m_data names, if found, then clears the index
// and the system text. The text write is tried only after the index write succeeds.
bool RVMEPConnectorObj::LeaveSystem() {
    MEPSystemRecord current;
    if (FindSystemById(m_discipline, m_data.SystemIndex, current))
        RemoveFromSystemConnections(GetHandle(), m_discipline, current);
    return Set(ConnectorParam::kSystemIndex, -1) && Set(SharedParam::kSystem, "");
}

bool RVMEPConnectorObj::SetFamily(int32_t family) {
    // m_data.Family changes only after the object accepts the value.
    if (!Set(ConnectorParam::kFamily, TXString::FromInteger(family))) return false;
    m_data.Family = family;
    return true;
}

bool RVMEPConnectorObj::SetPrimary(const bool& primary) { return Set(ConnectorParam::kPrimary, primary); }

// Reads another object's flow direction pop-up as its integer choice.
int32_t RVMEPConnectorObj::GetFlowDirection(const RVParametricObj& object) {
    return TextAsInteger(object, ConnectorParam::kFlowDirection);
}

bool RVElectricalConnectorObj::SetApparentLoads(const double& phase1, const double& phase2, const double& phase3) {
    // All three writes are tried; m_electrical keeps its loads until the next construction.
    WriteTally written;
    written(Set(ConnectorParam::kApparentLoadPhase1, phase1));
    written(Set(ConnectorParam::kApparentLoadPhase2, phase2));
    written(Set(ConnectorParam::kApparentLoadPhase3, phase3));
    return written.AllWritten();
}

// Reports the values read at construction or set by the last SetCircuitTagPlacement.
void RVElectricalConnectorObj::GetCircuitTagPlacement(int32_t& horizontal, int32_t& vertical,
                                                      RVPoint2D& position) const {
    horizontal = m_electrical.CircuitTagHAlign;
    vertical = m_electrical.CircuitTagVAlign;
    position = m_electrical.CircuitTagPosition;
}

bool RVElectricalConnectorObj::SetCircuitTagPlacement(const int32_t& horizontal, const int32_t& vertical,
                                                      const RVPoint2D& position) {
    WriteTally written;
    written(Set(ConnectorParam::kCircuitTagHAlign, TXString::FromInteger(horizontal)));
    written(Set(ConnectorParam::kCircuitTagVAlign, TXString::FromInteger(vertical)));
    written(Set(ConnectorParam::kCircuitTagPositionX, position.x));
    written(Set(ConnectorParam::kCircuitTagPositionY, position.y));
    // The cached placement takes the new values whether or not the writes succeeded; the return
    // value tells whether all four were stored.
    m_electrical.CircuitTagHAlign = horizontal;
    m_electrical.CircuitTagVAlign = vertical;
    m_electrical.CircuitTagPosition = position;
    return written.AllWritten();
}

// ---- drawing and labels -------------------------------------------------

int32_t RVMEPConnectorObj::DrawConnector() const {
    // The locus marks the connector's origin.
    gSDK->CreateLocus3D({0, 0, 0});
    const RVHandle group = gSDK->CreateEmptyGroup();
    const MEPConnectorData& d = m_data;
    RVHandle outline = nullptr;
    RVRect2D box{};
    // A round section needs a positive radius, and rectangular and oval sections need both sizes
    // positive. Any other case draws no outline, only the axis line. Width 400 and height 200 give
    // a box of ±200 by ±100 and a corner of 100, so an oval's ends are full semicircles.
    if (d.Shape == SectionShape::kRound && d.Radius > 0) {
        box = {.top = d.Radius, .left = -d.Radius, .bottom = -d.Radius, .right = d.Radius};
        outline = gSDK->CreateOval(box);
    } else if ((d.Shape == SectionShape::kRectangular || d.Shape == SectionShape::kOval) && d.Width > 0 &&
               d.Height > 0) {
        box = {.top = d.Height / 2, .left = -d.Width / 2, .bottom = -d.Height / 2, .right = d.Width / 2};
        const double corner = std::min(d.Width / 2, d.Height / 2);
        outline = d.Shape == SectionShape::kRectangular ? gSDK->CreateRectangle(box)
                                                        : gSDK->CreateRoundedRectangle(box, corner, corner);
    }
    if (outline) {
        // With no connector height the outline stays flat with its curve-plane flag cleared;
        // otherwise it is extruded from 0 up to that height. Either way, a duplicate of the result
        // goes into the profile group.
        if (d.ConnectorHeight <= 0) {
            gSDK->SetObjectPropertyByCode(outline, RVPropertyCode::kCurvePlaneFlag, false);
            if (const RVHandle copy = gSDK->DuplicateObject(outline); copy && group)
                gSDK->AddObjectToContainer(copy, group);
        } else {
            const RVHandle body = gSDK->CreateExtrusion(outline, 0, d.ConnectorHeight);
            if (const RVHandle copy = body ? gSDK->DuplicateObject(body) : nullptr; copy && group)
                gSDK->AddObjectToContainer(copy, group);
        }
        // A primary connector adds both diagonals of the box as a cross.
        if (d.Primary) {
            for (const auto& [from, to] : {std::pair{RVPoint2D{box.left, box.top}, RVPoint2D{box.right, box.bottom}},
                                           std::pair{RVPoint2D{box.left, box.bottom}, RVPoint2D{box.right, box.top}}})
                if (const RVHandle line = gSDK->CreateLine2D(from, to))
                    gSDK->SetObjectPropertyByCode(line, RVPropertyCode::kCurvePlaneFlag, false);
        }
    }
    // The axis is 500 long, or twice the connector height when the height is over 500: a height of
    // 800 gives 1600.
    const double axis = d.ConnectorHeight > kAxisLength ? 2 * d.ConnectorHeight : kAxisLength;
    RVPolygon3D vertical;
    vertical.vertices = {{0, 0, 0}, {0, 0, axis}};
    if (const RVHandle line = gSDK->CreatePolygon3D(vertical); line && group) gSDK->AddObjectToContainer(line, group);
    // The group becomes the object's profile group; the return value is always 0.
    if (group) gSDK->SetParametricProfileGroup(GetHandle(), group);
    return 0;
}

// Gives the family name alone when there is no system or the family type is unknown. Otherwise it
// gives the type name, followed by "-" and the system name when that system is found: type
// "Supply" in system "S1" gives "Supply-S1".
TXString RVMEPConnectorObj::FamilyAndSystemText() const {
    TXString text = GetFamilyName(m_discipline, m_data.Family);
    if (m_data.SystemIndex == -1) return text;
    MEPSystemRecord system;
    FindSystemById(m_discipline, m_data.SystemIndex, system);
    const FamilyTypeRecord type = FindFamilyType(m_discipline, m_data.Family, m_data.FamilyType);
    if (!type.IsValid()) return text;
    text = type.Name;
    if (system.IsValid()) {
        text += "-";
        text += system.Name;
    }
    return text;
}

// The base kind builds no label.
TXString RVMEPConnectorObj::BuildLabelText(bool, bool, bool, bool) const { return {}; }

TXString RVDuctConnectorObj::BuildLabelText(bool withSystem, bool withFlow, bool withDirection, bool withSize) const {
    return FlowLabel(LabelStart(m_data, FamilyAndSystemText(), withSystem), m_duct, m_data, m_discipline, withFlow,
                     withDirection, withSize);
}

TXString RVPipeConnectorObj::BuildLabelText(bool withSystem, bool withFlow, bool withDirection, bool withSize) const {
    return FlowLabel(LabelStart(m_data, FamilyAndSystemText(), withSystem), m_pipe, m_data, m_discipline, withFlow,
                     withDirection, withSize);
}

// Electrical labels ignore the flow, direction and size switches.
TXString RVElectricalConnectorObj::BuildLabelText(bool withSystem, bool, bool, bool) const {
    return LabelStart(m_data, FamilyAndSystemText(), withSystem);
}

// Every non-round shape uses the rectangular-duct prefix, separator and suffix, pipes included.
// Round shapes use the pipe or duct round affixes by discipline. Width 400 and height 200 with an
// empty separator give the prefix, then "400x200", then the suffix.
TXString FormatSizeText(int32_t shape, double width, double height, Discipline discipline,
                        const MEPSettings& settings) {
    const TXString w = NumberText(width);
    if (shape != SectionShape::kRound) {
        // Without a separator of their own (pipes have none) the two numbers
        // would run together.
        const TXString separator =
            settings.RectDuctSizeSeparator.IsEmpty() ? TXString("x") : settings.RectDuctSizeSeparator;
        return settings.RectDuctSizePrefix + w + separator + NumberText(height) + settings.RectDuctSizeSuffix;
    }
    if (discipline == Discipline::kPiping) return settings.RoundPipeSizePrefix + w + settings.RoundPipeSizeSuffix;
    return settings.RoundDuctSizePrefix + w + settings.RoundDuctSizeSuffix;
}

// ---- kinds, factory and creation ----------------------------------------

ConnectorKind GetConnectorKind(RVHandle object, Discipline& discipline) {
    discipline = Discipline::kNone;
    if (!IsParametricObject(object)) return ConnectorKind::kNone;
    const TXString name = RVParametricObj(object).GetFormatName();
    for (const ConnectorKind kind :
         {ConnectorKind::kElectrical, ConnectorKind::kDuct, ConnectorKind::kPipe, ConnectorKind::kCableCarrier}) {
        if (name != ConnectorObjectName(kind)) continue;
        discipline = DisciplineOf(kind);
        return kind;
    }
    return ConnectorKind::kNone;
}

bool IsConnectorObject(RVHandle object) {
    Discipline discipline = Discipline::kNone;
    return GetConnectorKind(object, discipline) != ConnectorKind::kNone;
}

// Returns nullptr for anything that is not a connector; the caller owns the wrapper.
std::unique_ptr<RVMEPConnectorObj> CreateMEPConnectorObj(RVHandle object) {
    Discipline discipline = Discipline::kNone;
    switch (GetConnectorKind(object, discipline)) {
        case ConnectorKind::kElectrical:
            return std::make_unique<RVElectricalConnectorObj>(object);
        case ConnectorKind::kDuct:
            return std::make_unique<RVDuctConnectorObj>(object);
        case ConnectorKind::kPipe:
            return std::make_unique<RVPipeConnectorObj>(object);
        case ConnectorKind::kCableCarrier:
            return std::make_unique<RVCableCarrierConnectorObj>(object);
        default:
            return nullptr;
    }
}

namespace {
// These checks look for a record attached under the kind's name, not at the format name that
// GetConnectorKind uses.
bool HasRecordNamed(RVHandle object, const char* name) {
    return IsParametricObject(object) && RVParametricObj(object).FindAttachedRecord(name) != nullptr;
}
}  // namespace

bool IsDuctConnectorObject(RVHandle object) { return HasRecordNamed(object, Kinds::DuctConnector::kName); }
bool IsPipeConnectorObject(RVHandle object) { return HasRecordNamed(object, Kinds::PipeConnector::kName); }
bool IsElectricalConnectorObject(RVHandle object) { return HasRecordNamed(object, Kinds::ElectricalConnector::kName); }

// Keeps only handles of the given kind and returns how many remain.
size_t RemoveHandlesOfOtherConnectorKind(std::vector<RVHandle>& handles, ConnectorKind kind) {
    std::erase_if(handles, [kind](RVHandle h) {
        Discipline discipline = Discipline::kNone;
        return GetConnectorKind(h, discipline) != kind;
    });
    return handles.size();
}

// Non-connectors report discipline kNone, so they stay only when kNone is passed.
size_t RemoveHandlesOfOtherDiscipline(std::vector<RVHandle>& handles, Discipline discipline) {
    std::erase_if(handles, [discipline](RVHandle h) {
        Discipline own = Discipline::kNone;
        GetConnectorKind(h, own);
        return own != discipline;
    });
    return handles.size();
}

bool IsConnectorInSystem(RVHandle object) { return GetConnectorSystemIndex(object) != -1; }

int32_t GetConnectorSystemIndex(RVHandle object) {
    // A non-parametric handle reads as -1, no system.
    return IsParametricObject(object) ? RVParametricObj(object).Get(ConnectorParam::kSystemIndex) : -1;
}

// A bound of 0 or less counts as unset. With a minimum of 10 and a maximum of 0, a flow of 5 fails
// and a flow of 50 passes.
bool CheckFlowBounds(const double& minimum, const double& maximum, const double& flow) {
    if (minimum > 0 && minimum > flow) return false;
    if (maximum > 0 && maximum < flow) return false;
    return true;
}

// A kind without an object name gives nullptr. Otherwise a new instance is placed at the origin;
// family -1 leaves its default family, and any other family is written and followed by
// ResetObject.
RVHandle CreateConnectorObject(ConnectorKind kind, int32_t family) {
    const TXString name = ConnectorObjectName(kind);
    if (name.IsEmpty()) return nullptr;
    const RVHandle object = gSDK->CreateParametricAtPoint(name, 0, 0, 0, 1);
    if (family != -1 && IsParametricObject(object)) {
        RVMEPConnectorObj connector(object);
        // A connector that cannot record its family is not handed out.
        if (!connector.SetFamily(family)) {
            gSDK->DeleteObject(object, 0);
            return nullptr;
        }
        connector.ResetObject();
    }
    return object;
}

RVHandle CreateElectricalConnectorObject(int32_t family) {
    return CreateConnectorObject(ConnectorKind::kElectrical, family);
}

}  // namespace Norvaskel
