#pragma once
// A drawing with circuits of lighting fixtures: each fixture is placed with
// its tool and has one electrical connector, each circuit is a power system
// of family type 0 (power) with its circuit object. Member i's connector carries the
// circuit tag position (10 i, 100 + 10 i), so a change shows on one member.
#include <vector>

#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "dialogs/settings/CMEPSettingsDialog_ChooseConnector.h"
#include "model/circuits/CircuitLookups.h"
#include "model/circuits/RVCircuitObj.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/EquipmentSystems.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"
#include "systems/IMEPSystemSupport.h"

inline constexpr const char* kCircuitName = "NK_ElectricalCircuit";

// Where a member connector's tag stands.
inline RVPoint2D TagPosition(RVHandle connector) {
    int32_t horizontal = 0;
    int32_t vertical = 0;
    RVPoint2D position;
    Norvaskel::RVElectricalConnectorObj(connector).GetCircuitTagPlacement(horizontal, vertical, position);
    return position;
}

class CircuitObjectFixture : public ModuleFixture {
protected:
    struct Circuit {
        Norvaskel::MEPSystemRecord system;
        RVHandle object = nullptr;
        std::vector<RVHandle> devices;
        std::vector<RVHandle> connectors;  // in member order
    };

    CircuitObjectFixture() {
        const StandIn::ObjectId symbol = StandIn::CreateSymbolDefinition(doc(), "Outlet");
        const TXString connector = Norvaskel::ConnectorObjectName(Norvaskel::ConnectorKind::kElectrical);
        engine.Parametrics().EnsureDefinition(doc(), connector);
        StandIn::CreateParametricObject(doc(), connector, symbol);
        const StandIn::ObjectId format = engine.Parametrics().EnsureDefinition(doc(), "NK_LightingFixture");
        StandIn::SetFieldValue(doc(), format, StandIn::FindField(*StandIn::FieldsOf(doc(), format), "Symbol"),
                               TXString("Outlet"));
        Norvaskel::LoadFamilyTypes(Norvaskel::Discipline::kElectrical);
    }

    RVHandle PlaceFixture(const RVPoint3D& at) {
        if (!engine.Tools().Choose("tz_LightingFixture Tool")) return nullptr;
        const bool clicked = engine.Tools().Click(at);
        const RVHandle placed = clicked ? gSDK->GetObjectUnderCursor() : nullptr;
        engine.Tools().Deactivate();
        return placed;
    }

    // A circuit of `members` fixtures in a row at y = `y`, with its circuit
    // object; of the power family, or of the data family for family type 1.
    Circuit MakeCircuit(const char* name, size_t members, double y = 0, int32_t familyType = 0) {
        Circuit circuit;
        circuit.system.Name = name;
        circuit.system.Family = familyType == 1 ? 1 : 0;
        circuit.system.FamilyType = familyType;
        Norvaskel::AddSystem(Norvaskel::Discipline::kElectrical, circuit.system);
        for (size_t i = 0; i < members; ++i) {
            const RVHandle device = PlaceFixture({1000.0 * static_cast<double>(i + 1), y, 0});
            EXPECT_NE(device, nullptr);
            if (!device) return circuit;
            const StandIn::HostCall call(engine.Parametrics());
            EXPECT_TRUE(Norvaskel::AssignEquipmentToSystem(device, Norvaskel::Discipline::kElectrical, circuit.system,
                                                           RVFC::RVUI::ChooseConnectorsInDialog));
            circuit.devices.push_back(device);
        }
        {
            const StandIn::HostCall call(engine.Parametrics());
            for (const RVHandle existing : Norvaskel::GetAllCircuitObjects())
                if (Norvaskel::RVCircuitObj(existing).GetSystemID() == circuit.system.Id) circuit.object = existing;
            if (!circuit.object) circuit.object = Norvaskel::CreateCircuitObject(circuit.system.Id);
        }
        circuit.connectors = Members(circuit.system);
        for (size_t i = 0; i < circuit.connectors.size(); ++i) {
            const double d = 10.0 * static_cast<double>(i);
            EXPECT_TRUE(
                Norvaskel::RVElectricalConnectorObj(circuit.connectors[i]).SetCircuitTagPlacement(2, 3, {d, 100 + d}));
        }
        return circuit;
    }

    // The system's members in the order the circuit numbers its tags.
    static std::vector<RVHandle> Members(const Norvaskel::MEPSystemRecord& system) {
        const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPSystemSupport> support(
            RerureVidez::Objects::IMEPSystemSupport::kID);
        int32_t discipline = Norvaskel::ToCode(Norvaskel::Discipline::kElectrical);
        return support ? support->GetSystemMembers(discipline, system) : std::vector<RVHandle>{};
    }
};
