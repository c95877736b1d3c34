/*
 * Wraps the duct and pipe equipment objects for recalculation. RVDuctFittingObj::Reset sorts the
 * connectors into incoming and outgoing ones. It spreads the flow that no preset outgoing
 * connector already takes evenly over the calculated ones, writes the object's flow and then hands
 * on to the base reset. The air terminal runs that reset, totals its duct flows and picks a
 * reference connector whose direction and family type set the colour and class of its throw
 * arrows; it then draws the arrows and writes its flow and airflow type. The other kinds differ
 * only in discipline, and free functions test an object's format name and list the style
 * parameters.
 */
#include "model/equipment/EquipmentKinds.h"

#include <array>

#include "IParametricEventSink.h"
#include "core/kinds/Equipment.h"
#include "core/records/SharedParams.h"
#include "model/WriteTally.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/EquipmentParams.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKProperties.h"
#include "settings/FamilyTypes.h"

namespace Norvaskel {
namespace {

using RVFC::RVObjects::RVParametricObj;

namespace Direction {
// Values a connector reports as its flow direction; kBoth puts a connector in neither list of a
// fitting's reset, but as a colouring mode it copies both class groups.
constexpr int32_t kIn = 0;
constexpr int32_t kOut = 1;
constexpr int32_t kBoth = 2;
}  // namespace Direction
namespace Configuration {
// Values of a connector's flow configuration: a calculated outgoing connector receives a share of
// the flow, while a preset one keeps its own flow and counts as already distributed.
constexpr int32_t kCalculated = 0;
constexpr int32_t kPreset = 1;
}  // namespace Configuration

// An air terminal colours its arrows by the flow direction of its reference
// connector; without a duct connector it colours them not at all.
constexpr int32_t kNoColouring = 3;

// The colouring mode is the reference connector's flow direction: air in
// takes the class's fill group (its arrow at the line's end), air out its pen
// group (the arrow at the beginning), both ways both.
void CopyArrowClassGroups(RVHandle line, int32_t classId, int32_t colouring) {
    HostSDK* sdk = gSDK;
    RVClassAttributes attributes;
    // Each group is copied only when the class attributes could be read; kNoColouring, or any
    // value other than the three directions, copies neither.
    if ((colouring == Direction::kIn || colouring == Direction::kBoth) &&
        sdk->GetClassFillAttributes(classId, attributes))
        sdk->SetObjectFillAttributes(line, attributes, true);
    if ((colouring == Direction::kOut || colouring == Direction::kBoth) &&
        sdk->GetClassPenAttributes(classId, attributes))
        sdk->SetObjectPenAttributes(line, attributes, true);
}

// Duct families 0 to 3, then anything else.
constexpr std::array<const char*, 4> kAirflowTypes{"SUPPLYAIR", "RETURNAIR", "EXHAUSTAIR", "OTHER"};

// False for a null handle or a non-parametric object, so the format name is read only from
// parametric objects.
bool HasFormatName(RVHandle object, const char* name) {
    return object && gSDK->GetObjectTypeCode(object) == RVObjectType::kParametric &&
           RVParametricObj(object).GetFormatName() == name;
}

// The kType parameter read as an integer and narrowed to 32 bits.
int32_t TypeCode(const RVParametricObj& object) {
    return static_cast<int32_t>(object.Get(SharedParam::kType).ToInteger());
}

// Flow connectors of the object whose flow is shared out: duct connectors,
// and pipe connectors on equipment of the piping discipline.
struct FlowConnector {
    // Kept so that a calculated share can be written back to this connector; the other fields stay
    // -1, -1 and 0 until the connector's record is read.
    RVHandle object;
    int32_t direction;
    int32_t configuration;
    double flow;
};

}  // namespace

// The fitting wrapper takes the piping discipline; each subclass below sets its own after this
// constructor has run.
RVDuctFittingObj::RVDuctFittingObj(RVHandle object) : RVMEPEquipmentObj(object) { m_discipline = Discipline::kPiping; }

// NOLINTNEXTLINE(readability-function-cognitive-complexity): older than the check; the next to split into steps.
int32_t RVDuctFittingObj::Reset() {
    // Example: incoming flows 10 and 5, one preset outgoing connector at 4 and two calculated ones
    // give incoming 15 and distributed 4. Each calculated connector then gets (15 - 4) / 2 = 5.5,
    // and distributed becomes 15.
    WriteTally written;
    if (!m_connectors.empty()) {
        std::vector<FlowConnector> incoming;
        std::vector<FlowConnector> outgoing;
        // Connectors that are neither duct nor pipe are skipped, and a direction other than in or
        // out puts a connector in neither list.
        for (RVHandle connector : m_connectors) {
            FlowConnector c{connector, -1, -1, 0};
            if (IsDuctConnectorObject(connector)) {
                const DuctConnectorData d = RVDuctConnectorObj(connector).GetData();
                c = {connector, d.FlowDirection, d.FlowConfiguration, d.Flow};
            } else if (IsPipeConnectorObject(connector)) {
                const PipeConnectorData d = RVPipeConnectorObj(connector).GetData();
                c = {connector, d.FlowDirection, d.FlowConfiguration, d.Flow};
            } else {
                continue;
            }
            if (c.direction == Direction::kIn) incoming.push_back(c);
            if (c.direction == Direction::kOut) outgoing.push_back(c);
        }
        // Flow is only shared out when there is both an incoming and an outgoing connector;
        // otherwise both totals keep the values they had.
        if (!incoming.empty() && !outgoing.empty()) {
            for (const FlowConnector& c : incoming) m_incomingFlow += c.flow;
            int32_t calculated = 0;
            for (const FlowConnector& c : outgoing) {
                if (c.configuration == Configuration::kCalculated) ++calculated;
                if (c.configuration == Configuration::kPreset) m_distributedFlow += c.flow;
            }
            // No share is written when no outgoing connector is calculated or the preset flows
            // already reach the incoming flow; the two totals then stay different.
            if (calculated > 0 && m_incomingFlow > m_distributedFlow) {
                const double share = (m_incomingFlow - m_distributedFlow) / calculated;
                for (const FlowConnector& c : outgoing)
                    if (c.configuration == Configuration::kCalculated)
                        written(RVParametricObj(c.object).Set(SharedParam::kFlow, share));
                m_distributedFlow = m_incomingFlow;
            }
        }
    }
    // The distributed total is written, or the incoming total when nothing was distributed. For
    // example, one incoming connector at 15 and a single preset outgoing one at 0 leave
    // distributed at 0, so 15 is written.
    written(Set(SharedParam::kFlow, m_distributedFlow == 0 ? m_incomingFlow : m_distributedFlow));
    // Any failed write, a share or the object's own flow, skips the base reset and reports
    // kFailed.
    return written.AllWritten() ? RVMEPEquipmentObj::Reset() : RVRecalculateResult::kFailed;
}

// The type code and the arrow settings are read once here, and Reset draws from these cached
// values.
RVDuctAirTerminalObj::RVDuctAirTerminalObj(RVHandle object) : RVDuctFittingObj(object) {
    m_discipline = Discipline::kDucting;
    m_type = TypeCode(*this);
    m_arrowLeft = Get(EquipmentParam::kArrowLeft);
    m_arrowTop = Get(EquipmentParam::kArrowTop);
    m_arrowBottom = Get(EquipmentParam::kArrowBottom);
    m_arrowRight = Get(EquipmentParam::kArrowRight);
    m_arrowLength = Get(EquipmentParam::kArrowLength);
    m_arrowOffset = Get(EquipmentParam::kArrowOffset);
}

int32_t RVDuctAirTerminalObj::Reset() {
    // Cleared first because the total is summed over the duct connectors each time Reset runs on
    // the same wrapper.
    m_totalFlow = 0;
    // The fitting reset runs first, and its result is what a successful reset returns; the arrows
    // and the writes below happen even when it failed.
    const int32_t result = RVDuctFittingObj::Reset();
    // The arrows default to the object's own class.
    int32_t arrowClass = gSDK->GetObjectClassId(GetHandle());
    int32_t colouring = kNoColouring;
    std::vector<DuctConnectorData> ducts;
    // Without duct connectors the arrows stay uncoloured in the object's class and the flow total
    // stays 0.
    if (!m_connectors.empty() && GetDuctConnectorData(ducts, MEPSystemRecord{})) {
        bool in = false;
        bool out = false;
        // The first duct connector is the reference unless one is flagged primary; with several
        // flagged, the last one wins. The pointer stays valid because ducts is not changed while
        // it is in use.
        const DuctConnectorData* reference = &ducts.front();
        for (const DuctConnectorData& d : ducts) {
            m_totalFlow += d.Flow;
            in = in || d.FlowDirection == Direction::kIn;
            out = out || d.FlowDirection == Direction::kOut;
            if (d.Primary) reference = &d;
        }
        // The alert shows when some connectors bring air in and others take it out, and the reset
        // goes on regardless.
        if (in && out)
            gSDK->ShowErrorAlert(TXString::LoadLocalized("MEPSystem", "Alert_AirTerminalAirDirectionMismatch_Title"),
                                 TXString::LoadLocalized("MEPSystem", "Alert_AirTerminalAirDirectionMismatch_Advice"));
        // The reference's direction becomes the colouring mode, read with the values of Direction.
        colouring = reference->FlowDirection;
        const FamilyTypeRecord type = FindFamilyType(Discipline::kDucting, reference->Family, reference->FamilyType);
        // A family type that is found for the reference and carries a class index replaces the
        // object's class for the arrows.
        if (type.IsValid() && type.ClassIndex >= 0) arrowClass = type.ClassIndex;
    }
    // Arrows are drawn only for a positive length, each outward along its axis from the offset to
    // offset plus length. For example, offset 2 and length 3 give a left arrow from (-2, 0) to
    // (-5, 0).
    if (m_arrowLength > 0) {
        const RVHandle symbol = FindSymbolDefinition(GetDisplaySymbolName());
        int32_t symbolKind = 0;
        // True only when the display symbol's definition exists and its definition flag reads 1;
        // the arrows then get the curve plane flag cleared.
        const bool flatSymbol =
            symbol && gSDK->GetObjectPropertyByCode(symbol, RVPropertyCode::kSymbolDefinitionFlag, symbolKind) &&
            symbolKind == 1;
        const std::array<std::pair<bool, RVPoint2D>, 4> directions{{
            {m_arrowLeft, {-1, 0}},
            {m_arrowTop, {0, 1}},
            {m_arrowBottom, {0, -1}},
            {m_arrowRight, {1, 0}},
        }};
        for (const auto& [shown, d] : directions) {
            if (!shown) continue;
            const double far = m_arrowOffset + m_arrowLength;
            const RVHandle line =
                gSDK->CreateLine2D({d.x * m_arrowOffset, d.y * m_arrowOffset}, {d.x * far, d.y * far});
            // A line the host could not create is skipped, and the other arrows are still drawn.
            if (!line) continue;
            gSDK->SetObjectClassId(line, arrowClass);
            CopyArrowClassGroups(line, arrowClass, colouring);
            if (flatSymbol) gSDK->SetObjectPropertyByCode(line, RVPropertyCode::kCurvePlaneFlag, false);
            gSDK->ResetObject(line);
        }
    }
    // A fresh tally: the fitting reset's writes are judged through the result it returned.
    WriteTally written;
    written(Set(SharedParam::kFlow, m_totalFlow));
    TXString airflow = "NOTKNOWN";
    if (const RVHandle primary = FindPrimaryConnector(Discipline::kDucting)) {
        const int32_t family = RVDuctConnectorObj(primary).GetData().Family;
        // Families 0 to 3 index the table, and any other family, such as -1, gives UNSET; NOTKNOWN
        // stays when there is no ducting connector at all.
        airflow = family >= 0 && family < 4 ? kAirflowTypes[static_cast<size_t>(family)] : "UNSET";
    }
    // The parameter is declared "AirFlowType"; the object's own spelling is used.
    written(Set(EquipmentParam::kAirFlowType, airflow));
    // A failed flow or airflow write turns the result into kFailed; otherwise the fitting reset's
    // result is returned.
    return written.AllWritten() ? result : RVRecalculateResult::kFailed;
}

RVPlumbingFixtureObj::RVPlumbingFixtureObj(RVHandle object) : RVDuctFittingObj(object) {
    m_discipline = Discipline::kPiping;
    m_type = TypeCode(*this);
}

RVMechanicalEquipmentObj::RVMechanicalEquipmentObj(RVHandle object) : RVDuctFittingObj(object) {
    m_discipline = Discipline::kDucting;
}
// The accessory base takes no discipline, and the duct and pipe accessories set theirs after it.
RVMEPAccessoryObj::RVMEPAccessoryObj(RVHandle object) : RVDuctFittingObj(object) { m_discipline = Discipline::kNone; }
RVDuctAccessoryObj::RVDuctAccessoryObj(RVHandle object) : RVMEPAccessoryObj(object) {
    m_discipline = Discipline::kDucting;
}
RVPipeAccessoryObj::RVPipeAccessoryObj(RVHandle object) : RVMEPAccessoryObj(object) {
    m_discipline = Discipline::kPiping;
}

bool IsAirTerminalObject(RVHandle object) { return HasFormatName(object, Kinds::AirTerminal::kName); }
bool IsPlumbingFixtureObject(RVHandle object) { return HasFormatName(object, Kinds::PlumbingFixture::kName); }
bool IsMechanicalEquipmentObject(RVHandle object) { return HasFormatName(object, Kinds::MechanicalEquipment::kName); }
bool IsDuctAccessoryObject(RVHandle object) { return HasFormatName(object, Kinds::DuctAccessory::kName); }
bool IsPipeAccessoryObject(RVHandle object) { return HasFormatName(object, Kinds::PipeAccessory::kName); }

// kind is left untouched when false is returned, for a null handle or an object of none of the
// five formats.
bool GetEquipmentKind(const RVHandle& object, int32_t& kind) {
    if (!object) return false;
    if (IsAirTerminalObject(object) || IsPlumbingFixtureObject(object)) {
        kind = 0;
        return true;
    }
    if (IsDuctAccessoryObject(object) || IsPipeAccessoryObject(object)) {
        kind = 1;
        return true;
    }
    if (IsMechanicalEquipmentObject(object)) {
        kind = 2;
        return true;
    }
    return false;
}

// out is cleared first and then filled with 13 styled names marked 1 and 6 per-object names marked
// 2, 19 entries in all.
StyleParameterList& GetEquipmentStyleParameters(StyleParameterList& out) {
    static const char* const kStyled[] = {"Class",         "Type",         "Name",        "Description", "CustomType",
                                          "Symbol_VAlign", "Symbol",       "Arrow_Left",  "Arrow_Top",   "Arrow_Bottom",
                                          "Arrow_Right",   "Arrow_Offset", "Arrow_Length"};
    static const char* const kPerObject[] = {
        "UID", "Flow", "NumUnassignedConnectors", "__ShowConnectors", "__ReloadConnectors", "__Version"};
    out.clear();
    for (const char* name : kStyled) out.push_back({name, 1});
    for (const char* name : kPerObject) out.push_back({name, 2});
    return out;
}

}  // namespace Norvaskel
