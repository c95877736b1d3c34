/*
 * Builds two lookup tables, each once on first request, that tag-label field providers consult for
 * a numeric parameter's quantity. The MEP table maps an object's universal name and a parameter
 * name to a discipline and a quantity code. The irrigation table maps a host object number and a
 * parameter name to a unit kind. Each is filled from a local row list inside a lambda that
 * initialises a function-local static, so every caller shares one read-only map. Parameter names
 * are compared without regard to case, so callers need not match the rows' capitalisation.
 */
#include "annotation/tags/TagLabelTables.h"

#include <initializer_list>
#include <vector>

#include "core/kinds/Components.h"
#include "core/kinds/Connectors.h"
#include "core/kinds/Equipment.h"
#include "sdk/SDKProperties.h"

namespace RVFC::PluginSupport {

using Norvaskel::Discipline;
namespace Kinds = Norvaskel::Kinds;

// The static local is initialised on the first call only, and C++ makes that initialisation
// thread-safe; the returned reference stays valid for the rest of the program.
const TagLabelUnitTable& GetTagLabelUnitTable() {
    // The lambda builds the whole map in a local and returns it, so no caller can see a
    // half-filled table.
    static const TagLabelUnitTable table = [] {
        struct Row {
            const char* object;
            const char* parameter;
            // Discipline follows the object kind: duct objects get kDucting, pipe objects kPiping,
            // and the electrical connector rows and the cable-carrier Slope row kElectrical.
            Discipline discipline;
            // The code is stored as given for the units service; several rows share one code, such
            // as 2 for every Flow, MinFlow and MaxFlow row.
            int32_t quantity;
        };
        // Keys are the (object, parameter) pair, so one parameter name under several objects, such
        // as Flow on AirTerminal and on DuctConnector, gives separate entries that may differ in
        // discipline.
        const std::initializer_list<Row> rows = {
            {Kinds::AirTerminal::kName, "Flow", Discipline::kDucting, 2},
            {Kinds::DuctConnector::kName, "PressureDrop", Discipline::kDucting, 8},
            {Kinds::DuctConnector::kName, "MinFlow", Discipline::kDucting, 2},
            {Kinds::DuctConnector::kName, "Flow", Discipline::kDucting, 2},
            {Kinds::DuctConnector::kName, "MaxFlow", Discipline::kDucting, 2},
            {Kinds::PipeConnector::kName, "PressureDrop", Discipline::kPiping, 8},
            {Kinds::PipeConnector::kName, "MinFlow", Discipline::kPiping, 2},
            {Kinds::PipeConnector::kName, "Flow", Discipline::kPiping, 2},
            {Kinds::PipeConnector::kName, "MaxFlow", Discipline::kPiping, 2},
            {Kinds::ElectricalConnector::kName, "ApparentLoad_Phase1", Discipline::kElectrical, 5},
            {Kinds::ElectricalConnector::kName, "ApparentLoad_Phase2", Discipline::kElectrical, 5},
            {Kinds::ElectricalConnector::kName, "ApparentLoad_Phase3", Discipline::kElectrical, 5},
            {Kinds::ElectricalConnector::kName, "RealLoad_Phase1", Discipline::kElectrical, 6},
            {Kinds::ElectricalConnector::kName, "RealLoad_Phase2", Discipline::kElectrical, 6},
            {Kinds::ElectricalConnector::kName, "RealLoad_Phase3", Discipline::kElectrical, 6},
            {Kinds::ElectricalConnector::kName, "Voltage", Discipline::kElectrical, 7},
            {Kinds::PipeComponent::kName, "Slope", Discipline::kPiping, 10},
            {Kinds::PipeComponent::kName, "Flow", Discipline::kPiping, 2},
            {Kinds::PipeComponent::kName, "FrictionLoss", Discipline::kPiping, 11},
            {Kinds::PipeComponent::kName, "PressureDrop", Discipline::kPiping, 8},
            {Kinds::PipeComponent::kName, "Velocity", Discipline::kPiping, 4},
            {Kinds::DuctComponent::kName, "Slope", Discipline::kDucting, 10},
            {Kinds::DuctComponent::kName, "Flow", Discipline::kDucting, 2},
            {Kinds::DuctComponent::kName, "FrictionLoss", Discipline::kDucting, 11},
            {Kinds::DuctComponent::kName, "PressureDrop", Discipline::kDucting, 8},
            {Kinds::DuctComponent::kName, "Velocity", Discipline::kDucting, 4},
            {Kinds::DuctFlexibleSegment::kName, "Slope", Discipline::kDucting, 10},
            {Kinds::DuctFlexibleSegment::kName, "Flow", Discipline::kDucting, 2},
            {Kinds::DuctFlexibleSegment::kName, "FrictionLoss", Discipline::kDucting, 11},
            {Kinds::DuctFlexibleSegment::kName, "PressureDrop", Discipline::kDucting, 8},
            {Kinds::DuctFlexibleSegment::kName, "Velocity", Discipline::kDucting, 4},
            {Kinds::CableCarrierComponent::kName, "Slope", Discipline::kElectrical, 10},
        };
        TagLabelUnitTable out;
        // operator[] inserts or overwrites, so a repeated pair would keep its last row; because
        // ObjectParameterLess ignores case, pairs that differ only in case count as repeated.
        for (const Row& row : rows) out[{row.object, row.parameter}] = {row.discipline, row.quantity};
        return out;
    }();
    return table;
}

}  // namespace RVFC::PluginSupport

namespace Irrigation::Data {

// Same once-only construction as the MEP table; here the object part of the key is a host object
// number compared exactly, and only the parameter name ignores case.
const IrrigationQuantityTable& GetIrrigationQuantityTable() {
    static const IrrigationQuantityTable table = [] {
        struct Row {
            const char* parameter;
            // The kind is stored as given; calculated rows carry the same kind as their input
            // counterparts, so a lookup of (kPipe, "calc flow") yields 6 just as (kPipe, "Flow")
            // does.
            int32_t kind;
        };
        // Vectors: a nested initializer list's rows would not outlive this statement.
        const std::vector<std::pair<int16_t, std::vector<Row>>> objects = {
            {RVObjectNumber::kPointOfConnection,
             {{"Required Pressure", 7},
              {"Pressure Diff", 7},
              {"Flow", 6},
              {"Flow Diff", 6},
              {"Calc Output Pressure", 7},
              {"Calc Flow", 6},
              {"Calc Flow Diff", 6},
              {"Pipe Size", 4},
              {"Pipe Inside Diameter", 4},
              {"Pipe Outside Diameter", 4},
              {"Service Line Max Velocity", 8},
              {"Source Pressure", 7},
              {"Water Meter Size", 4},
              {"Service Line Max Flow", 6},
              {"Water Meter Max Flow", 6},
              {"Service Line Velocity", 8},
              {"Line Pressure Loss", 7},
              {"Elevation Pressure Change", 7},
              {"Meter Pressure Loss", 7},
              {"Additional Pressure Loss", 7},
              {"Max Safe Flow", 6},
              {"Output Pressure", 7}}},
            {RVObjectNumber::kOutlet,
             {{"Input Pressure", 7},
              {"Flow", 6},
              {"Radius", 5},
              {"Radius2", 5},
              {"Radius Reduct", 2},
              {"Calc Input Pressure", 7},
              {"Calc Flow", 6},
              {"Calc Radius", 5},
              {"Calc Radius2", 5},
              {"Calc Radius Reduct", 2},
              {"Nozzle Arc", 3},
              {"Nozzle Recom Pressure", 7},
              {"Nozzle Min Pressure", 7},
              {"Nozzle Max Pressure", 7},
              {"Nozzle Max R Reduct", 2},
              {"Nozzle Trajectory", 3},
              {"Nozzle Popup Height", 4},
              {"Nozzle Inlet Size", 4},
              {"Body Recom Pressure", 7},
              {"Body Min Pressure", 7},
              {"Body Max Pressure", 7},
              {"Body Popup Height", 4},
              {"Body Inlet Size", 4}}},
            {RVObjectNumber::kPipe,
             {{"Input Pressure", 7},
              {"Output Pressure", 7},
              {"Friction Pressure Loss", 7},
              {"Elev Pressure Change", 7},
              {"Flow", 6},
              {"Velocity", 8},
              {"Calc Input Pressure", 7},
              {"Calc Output Pressure", 7},
              {"Calc Friction Pressure Loss", 7},
              {"Calc Elev Pressure Change", 7},
              {"Calc Flow", 6},
              {"Calc Velocity", 8},
              {"Pipe Size", 4},
              {"Inside Diameter", 4},
              {"Outside Diameter", 4}}},
            {RVObjectNumber::kSystemComponent,
             {{"Input Pressure", 7},
              {"Output Pressure", 7},
              {"Flow", 6},
              {"Pressure Loss", 7},
              {"Calc Input Pressure", 7},
              {"Calc Output Pressure", 7},
              {"Calc Flow", 6},
              {"Calc Pressure Loss", 7},
              {"Size", 4},
              {"Box Top Radius", 4},
              {"Box Top Width", 4},
              {"Box Top Height", 4},
              {"Box Depth", 4},
              {"Min Input Pressure", 7},
              {"Max Input Pressure", 7},
              {"Regulated Pressure", 7},
              {"Min Flow", 6},
              {"Max Flow", 6}}},
            {RVObjectNumber::k536,
             {{"Total Flow", 6}, {"POC Max Flow", 6}, {"POC Flow Diff", 6}, {"POC Flow Utilization", 2}}},
            {RVObjectNumber::kDrip,
             {{"Input Pressure", 7},
              {"Flow", 6},
              {"Calc Input Pressure", 7},
              {"Calc Flow", 6},
              {"Emitter Flow Rate", 6},
              {"Recom Pressure", 7},
              {"Min Pressure", 7},
              {"Max Pressure", 7}}},
            {RVObjectNumber::kValve,
             {{"Input Pressure", 7},
              {"Output Pressure", 7},
              {"Pressure Loss", 7},
              {"Flow", 6},
              {"Calc Input Pressure", 7},
              {"Calc Output Pressure", 7},
              {"Calc Pressure Loss", 7},
              {"Calc Flow", 6},
              {"Size", 4},
              {"Min Pressure", 7},
              {"Max Pressure", 7},
              {"Min Flow", 6},
              {"Max Flow", 6},
              {"Regulated Pressure", 7}}},
        };
        IrrigationQuantityTable out;
        // Flattens each object's rows under its number; the same name under two numbers, such as
        // Flow under kOutlet and kPipe, stays two entries, while a repeated pair would keep its
        // last value.
        for (const auto& [number, rows] : objects)
            for (const Row& row : rows) out[{number, row.parameter}] = row.kind;
        return out;
    }();
    return table;
}

}  // namespace Irrigation::Data
