#pragma once
// The wrapper of a piece of MEP equipment: a point object that draws a
// symbol and keeps connector objects in its connector group. It lists the
// connectors as handles or as value records in world coordinates, redraws
// the object (copying the connectors from the symbol when asked), resets it
// with its companion label, and finds what is joined to its connectors.
//
// The companion label is the object named "<name>LABEL", reset only when it is
// a parametric object. Joined components are found through the
// connection-point index of ConnectionSearch.
#include <cstdint>
#include <vector>

#include "core/records/ComponentConnection.h"
#include "core/records/ConnectorData.h"
#include "core/records/SharedParams.h"
#include "model/equipment/EquipmentRedraw.h"
#include "rvfc/RVParametricObj.h"
#include "settings/MEPSystemRecord.h"

namespace Norvaskel {

// Another piece of equipment joined to this one.
struct EquipmentConnection {
    RVHandle Other = nullptr;
    RVTransformMatrix Matrix;
};

// Whether a connector of the kind belongs to the discipline (0 takes all).
bool DisciplineSelects(Discipline discipline, ConnectorKind connectorKind);

class RVMEPEquipmentObj : public RVFC::RVObjects::RVParametricObj {
public:
    explicit RVMEPEquipmentObj(RVHandle object);
    virtual ~RVMEPEquipmentObj() = default;

    void ReloadConnectorList();
    int32_t GetUnassignedConnectorCount() const { return m_unassigned; }
    RVHandle GetConnectorHandle(size_t index) const;
    const std::vector<RVHandle>& Connectors() const { return m_connectors; }
    bool GetShowConnectors() const { return Get(SharedParam::kShowConnectors); }
    TXString GetDisplaySymbolName() const;
    RVHandle FindPrimaryConnector(Discipline discipline) const;
    Discipline GetDiscipline() const { return m_discipline; }

    virtual void GetConnectorHandles(std::vector<RVHandle>& out, Discipline discipline) const;
    virtual bool GetConnectorData(std::vector<MEPConnectorData>& out, Discipline discipline) const;
    virtual bool GetElectricalConnectorData(std::vector<ElectricalConnectorData>& out,
                                            const MEPSystemRecord& system) const;
    virtual bool GetPipeConnectorData(std::vector<PipeConnectorData>& out, const MEPSystemRecord& system) const;
    virtual bool GetDuctConnectorData(std::vector<DuctConnectorData>& out, const MEPSystemRecord& system) const;
    // The question a reload puts before it replaces the connectors the object
    // has; without one they are kept. The object's event sink hands it over.
    void SetReloadQuestion(const ConnectorReloadQuestion& question) { m_reloadQuestion = &question; }
    // Redraws the object; with `reload` its connectors are copied from its
    // symbol again (after the reload question agrees when it has some).
    // Always 0.
    virtual int32_t Regenerate(bool reload);
    virtual int32_t Reset();
    // The plan rectangle the object takes, with a second symbol where it has
    // one; world coordinates.
    virtual RVRect2D GetExtendedBounds() const;
    virtual void AfterResetHook() {}
    virtual bool ApplyIfcGroup();

    void AlignSymbolVertically(RVHandle placed) const;

    // Duct and pipe components whose connection points lie on a connector;
    // with no candidates, among every component of the document.
    std::vector<ComponentConnection> FindConnectedComponents(const std::vector<RVHandle>& candidates) const;
    // Other equipment (air terminals when no candidates are given) with a
    // connector of the discipline on one of this one's.
    std::vector<EquipmentConnection> FindConnectedEquipment(Discipline discipline,
                                                            const std::vector<RVHandle>& candidates) const;

protected:
    TXString m_name;
    std::vector<RVHandle> m_connectors;
    RVPoint2D m_secondSymbolPoint;
    double m_rotation = 0;
    Discipline m_discipline = Discipline::kNone;
    TXString m_symbol;
    TXString m_secondSymbol;
    TXString m_customType;
    int32_t m_verticalAlignment = 1;
    int32_t m_unassigned = 0;
    bool m_showOperatingAreas = false;
    std::vector<Discipline> m_publishedDisciplines{Discipline::kPiping, Discipline::kDucting};
    const ConnectorReloadQuestion* m_reloadQuestion = nullptr;
};

// "NumUnassignedConnectors" of a parametric object; 0 for anything else.
int32_t ReadUnassignedConnectorCount(RVHandle object);
// The symbol definition of that name; null when the name names anything else.
RVHandle FindSymbolDefinition(const TXString& name);

// The air terminals with a connector that may lie within the tolerance of
// one of the points, in drawing order; every other one is farther away.
std::vector<RVHandle> AirTerminalsNearPoints(const std::vector<RVPoint3D>& points);

}  // namespace Norvaskel
