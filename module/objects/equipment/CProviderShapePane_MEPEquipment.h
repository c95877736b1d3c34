#pragma once
// The Object Info pane shared by the five equipment types: the equipment's
// own rows (identity, type, air terminal arrows, symbol) and one group of
// rows per connector kind (duct, pipe, electrical). Each group shows one
// connector of its kind, the current one, which the group's stepper moves;
// the group's rows read and write that connector object, not the equipment.
//
// Five leaves, one per type, made with its own settings. Walks that write
// "Symbol" reach only equipment of the pane's type.
#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "RVCOM.h"
#include "core/host/UniversalName.h"
#include "core/kinds/Equipment.h"
#include "core/records/ConnectorData.h"
#include "ui/widgets/IProviderShapePane_MEP.h"

namespace Norvaskel {

class CProviderShapePane_MEPEquipment : public IProviderShapePane_MEP {
public:
    CProviderShapePane_MEPEquipment() = default;

    bool DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) override;
    void AttachObject(RVHandle object, const ShapePaneAttachFlags& flags) override;
    void DetachObject() override;
    void UpdateWidgets(IWidgetsProvider* widgets) override;
    bool UpdateWidgetStates(IWidgetsProvider* widgets) override;
    void OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) override;
    bool OnWidgetChange(const WidgetChangeMessage& change) override;

    // The current connector of the discipline (1 pipe, 2 duct, 3 electrical);
    // null when the kind's list is empty or for another code.
    const MEPConnectorData* GetCurrentConnectorData(Discipline discipline) const;
    int32_t GetPaneKind() const { return m_paneKind; }
    Discipline GetDiscipline() const { return m_discipline; }
    int32_t GetTypeRows() const { return m_typeRows; }

protected:
    int32_t m_paneKind = 3;
    Discipline m_discipline = Discipline::kNone;
    int32_t m_typeRows = 4;
    // The equipment type the pane serves, and the library folder below
    // "Norvaskel/" of that type's symbols.
    const char* m_objectName = "";
    const char* m_symbolFolder = "";

private:
    // One connector group: 0 duct, 1 pipe, 2 electrical.
    struct Group {
        const char* prefix;
        Discipline discipline;
    };
    static const std::array<Group, 3> kGroups;

    bool IsDeclared(const char* name) const { return m_declared.contains(name); }
    // Only widgets the pane declared are asked for.
    void Show(IWidgetsProvider* widgets, const TXString& name, bool visible) const;
    void Enable(IWidgetsProvider* widgets, const TXString& name, bool enabled) const;
    bool IsRecordFormat() const;
    size_t ListSize(size_t group) const;
    uint64_t Position(size_t group) const;
    RVHandle CurrentConnector(size_t group) const;
    // The group whose prefix the widget's name carries; -1 for none.
    int32_t GroupOf(int32_t widgetID, const char* suffix) const;

    void UpdateConnectorGroups(IWidgetsProvider* widgets, bool sections) const;
    void ChooseSymbol(const WidgetEventMessage& event, bool& recalculate) const;
    void Step(size_t group, const WidgetEventMessage& event);
    void EditSystem(size_t group) const;
    void RemoveFromSystem(size_t group, bool& recalculate) const;
    void MoveConnectorRows(const WidgetChangeMessage& change, size_t group) const;

    std::set<TXString> m_declared;
    ShapePaneAttachFlags m_context{};
    bool m_sections = true;
    std::vector<DuctConnectorData> m_duct;
    std::vector<PipeConnectorData> m_pipe;
    std::vector<ElectricalConnectorData> m_electrical;
    std::array<uint64_t, 3> m_index{};
};

// The five panes differ only in what they are made with.
template <int32_t paneKind, Discipline discipline, int32_t typeRows, NamedKind Kind, UniversalName symbolFolder>
class CProviderShapePane_Equipment final : public RVCOMImpl<CProviderShapePane_MEPEquipment> {
public:
    CProviderShapePane_Equipment() {
        m_paneKind = paneKind;
        m_discipline = discipline;
        m_typeRows = typeRows;
        m_objectName = Kind::kName;
        m_symbolFolder = symbolFolder.text;
    }
};

using CProviderShapePane_DuctAirTerminal =
    CProviderShapePane_Equipment<0, Discipline::kDucting, 0, Kinds::AirTerminal, "Duct - Air Terminals">;
using CProviderShapePane_DuctAccessory =
    CProviderShapePane_Equipment<1, Discipline::kDucting, 3, Kinds::DuctAccessory, "Duct - Accessories">;
using CProviderShapePane_PipeAccessory =
    CProviderShapePane_Equipment<2, Discipline::kPiping, 3, Kinds::PipeAccessory, "Pipe - Accessories">;
using CProviderShapePane_PlumbingFixture =
    CProviderShapePane_Equipment<2, Discipline::kPiping, 0, Kinds::PlumbingFixture, "Pipe - Plumbing Fixtures">;
using CProviderShapePane_MechanicalEquipment =
    CProviderShapePane_Equipment<2, Discipline::kDucting, 2, Kinds::MechanicalEquipment, "Mechanical Equipment">;

}  // namespace Norvaskel
