#pragma once
// The wrappers through which the module reads and changes a connector object
// for the length of one event, and the free functions that recognise, create
// and classify connector objects. Building a wrapper only reads the object;
// every write happens in an operation.
//
// An unset family reads as 0 and is stored by the next recalculation. A
// connector's recalculation draws its outline, cross and axis; its group of
// drawn copies is its profile group (SDKPaths::SetParametricProfileGroup).
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/kinds/Connectors.h"
#include "core/records/ConnectorData.h"
#include "rvfc/RVParametricObj.h"
#include "settings/MEPSystemRecord.h"

namespace Norvaskel {

class MEPSettings;

// Universal names of the connector types, in the order of the kinds.
inline constexpr std::array<const char*, 4> kConnectorObjectNames{
    Kinds::ElectricalConnector::kName, Kinds::DuctConnector::kName, Kinds::PipeConnector::kName,
    Kinds::CableCarrierConnector::kName};
// The universal name of the kind's connector type; empty for kNone.
constexpr const char* ConnectorObjectName(ConnectorKind kind) {
    const auto code = static_cast<size_t>(ToCode(kind));
    return code < kConnectorObjectNames.size() ? kConnectorObjectNames[code] : "";
}

class RVMEPConnectorObj : public RVFC::RVObjects::RVParametricObj {
public:
    explicit RVMEPConnectorObj(RVHandle object);
    virtual ~RVMEPConnectorObj() = default;

    // Puts the object into its class, names it, takes the flow of its host
    // object and draws it; the result of the drawing (0), or
    // RVRecalculateResult::kFailed when a value it writes did not take.
    virtual int32_t Recalculate();
    Discipline GetDiscipline() const { return m_discipline; }
    // Reads "__SystemIndex" now, not the record.
    bool IsInSystem() const;
    // These write the connector's parameters: false when one did not take.
    [[nodiscard]] bool JoinSystem(const MEPSystemRecord& system);
    [[nodiscard]] bool LeaveSystem();
    [[nodiscard]] bool SetFamily(int32_t family);
    [[nodiscard]] bool SetPrimary(const bool& primary);
    // One line naming the connector: description, family or family type and
    // system, flow, flow direction and size, as the flags ask.
    virtual TXString BuildLabelText(bool withSystem, bool withFlow, bool withDirection, bool withSize) const;
    int32_t DrawConnector() const;
    // False when the flow taken could not be written.
    [[nodiscard]] virtual bool TakeFlowFromHost(RVHandle /*host*/) { return true; }
    // Writes "Family", "FamilyType" and "System" from the record's family and
    // system; a system index naming no system is cleared. False when a write
    // did not take.
    [[nodiscard]] bool UpdateSystemTexts();

    MEPConnectorData GetData() const { return m_data; }
    // The object named by "__OnID" when it is a parametric object other than
    // this connector; a name that finds anything else finds nothing.
    bool FindHostObject(RVHandle& host) const;
    static int32_t GetFlowDirection(const RVParametricObj& object);

protected:
    // The family-type index of the record's system, -1 when it has none.
    int32_t SystemFamilyType() const;
    // The family and system part of a label.
    TXString FamilyAndSystemText() const;

    MEPConnectorData m_data;
    Discipline m_discipline = Discipline::kNone;
};

class RVDuctConnectorObj : public RVMEPConnectorObj {
public:
    explicit RVDuctConnectorObj(RVHandle object);
    int32_t Recalculate() override;
    TXString BuildLabelText(bool withSystem, bool withFlow, bool withDirection, bool withSize) const override;
    [[nodiscard]] bool TakeFlowFromHost(RVHandle host) override;
    DuctConnectorData GetData() const { return m_duct; }

private:
    DuctConnectorData m_duct;
};

class RVPipeConnectorObj : public RVMEPConnectorObj {
public:
    explicit RVPipeConnectorObj(RVHandle object);
    int32_t Recalculate() override;
    TXString BuildLabelText(bool withSystem, bool withFlow, bool withDirection, bool withSize) const override;
    [[nodiscard]] bool TakeFlowFromHost(RVHandle host) override;
    PipeConnectorData GetData() const { return m_pipe; }

private:
    PipeConnectorData m_pipe;
};

class RVElectricalConnectorObj : public RVMEPConnectorObj {
public:
    explicit RVElectricalConnectorObj(RVHandle object);
    int32_t Recalculate() override;
    TXString BuildLabelText(bool withSystem, bool withFlow, bool withDirection, bool withSize) const override;
    // Both false when a write did not take.
    [[nodiscard]] virtual bool SetApparentLoads(const double& phase1, const double& phase2, const double& phase3);
    void GetCircuitTagPlacement(int32_t& horizontal, int32_t& vertical, RVPoint2D& position) const;
    [[nodiscard]] bool SetCircuitTagPlacement(const int32_t& horizontal, const int32_t& vertical,
                                              const RVPoint2D& position);
    ElectricalConnectorData GetData() const { return m_electrical; }

private:
    ElectricalConnectorData m_electrical;
};

class RVCableCarrierConnectorObj : public RVMEPConnectorObj {
public:
    explicit RVCableCarrierConnectorObj(RVHandle object);
    CableCarrierConnectorData GetData() const { return m_cableCarrier; }

private:
    CableCarrierConnectorData m_cableCarrier;
};

// The connector kind of the object (kNone for anything else) and its
// discipline.
ConnectorKind GetConnectorKind(RVHandle object, Discipline& discipline);
bool IsConnectorObject(RVHandle object);
std::unique_ptr<RVMEPConnectorObj> CreateMEPConnectorObj(RVHandle object);
bool IsDuctConnectorObject(RVHandle object);
bool IsPipeConnectorObject(RVHandle object);
bool IsElectricalConnectorObject(RVHandle object);
// Keep the handles of the kind (or discipline), in order; the number left.
size_t RemoveHandlesOfOtherConnectorKind(std::vector<RVHandle>& handles, ConnectorKind kind);
size_t RemoveHandlesOfOtherDiscipline(std::vector<RVHandle>& handles, Discipline discipline);
bool IsConnectorInSystem(RVHandle object);
int32_t GetConnectorSystemIndex(RVHandle object);
// A bound of 0 or less is no bound; a flow equal to a bound is within it.
[[nodiscard]] bool CheckFlowBounds(const double& minimum, const double& maximum, const double& flow);
// A new connector of the kind at (0, 0) in the current container; null for
// kNone, when the host makes none or when it cannot take the family.
RVHandle CreateConnectorObject(ConnectorKind kind, int32_t family);
RVHandle CreateElectricalConnectorObject(int32_t family);
// A cross-section as the discipline's settings write it.
TXString FormatSizeText(int32_t shape, double width, double height, Discipline discipline, const MEPSettings& settings);

}  // namespace Norvaskel
