/*
 * Builds the default table that maps the plug-in's object types to IFC entities, their fields and
 * their property sets, and hands it to the host's IFC data interface. BuildDefaultIfcDataMapping
 * appends one object mapping per type in a fixed order. Routed components and placeholders get an
 * entity formula that chooses among segment, group and fitting entities. Devices and panels get a
 * flow terminal, and the remaining types get one fixed entity. Many values are bracketed
 * [Object.…] references to the object's own data; ApplyDefaultIfcDataMapping does nothing when the
 * host lacks the interface.
 */
#include "organisation/ifc/DefaultIfcMapping.h"

#include "IfcDataInterface.h"
#include "core/kinds/Components.h"
#include "core/kinds/Electrical.h"
#include "core/kinds/Equipment.h"
#include "core/kinds/Placeholders.h"
#include "core/kinds/Symbols.h"
#include "organisation/ifc/SetIfcDataMapping.h"
#include "rvfc/RVCOMPtr.h"

namespace Norvaskel {
namespace {

// Chooses among the three entities of a routed component or placeholder.
constexpr const char* kFlowElementEntityFormula =
    "IF([Object.ComponentType] = 'Elbow','IfcFlowFitting', IF([Object.ComponentType] = 'Transition',"
    "'IfcFlowFitting', IF([Object.ComponentType] = 'Junction','IfcFlowFitting', IF([Object.ComponentType] = "
    "'Segment group','IfcGroup', 'IfcFlowSegment'))))";

// Loads the localized_name entry of the given string table and wraps it in IfcFixedText, so the
// localized type name becomes a fixed value.
TXString TypeText(const char* table) { return IfcFixedText(TXString::LoadLocalized(table, "localized_name")); }

// The property sets are added in this order: the named set (only when setName is not empty), then
// BaseQuantities, then System. Cable carriers pass empty names, so they get only the last two.
IfcEntityMapping FlowEntity(const char* entity, const TXString& objectType, const TXString& setName,
                            const TXString& setText) {
    IfcEntityMapping mapping(entity);
    mapping.fields.emplace_back("ObjectType", IfcFixedText(objectType));
    if (!setName.IsEmpty()) mapping.propertySets.emplace_back(setName, setText);
    mapping.propertySets.emplace_back("BaseQuantities");
    // The returned reference is filled in before any other property set is added, because adding
    // one could move the stored elements.
    IfcPsetMapping& system = mapping.propertySets.emplace_back("System");
    system.fields.emplace_back("SystemName1", "[Object.strFamily]");
    system.fields.emplace_back("SystemName2", "[Object.strFamilyType]");
    return mapping;
}

void ApplyIfcFlowElementMapping(IfcMappingList& list, const TXString& objectType, const TXString& entityFormula,
                                const TXString& segmentSet, const TXString& segmentSetText, const TXString& fittingSet,
                                const TXString& fittingSetText) {
    // The entities are in the order segment, group, fitting, and the formula names one of them.
    // Elbow, Transition and Junction give IfcFlowFitting, Segment group gives IfcGroup, and any
    // other component type gives IfcFlowSegment. The group entity carries no fields.
    IfcObjectMapping& mapping = list.emplace_back(objectType, entityFormula);
    mapping.entities.push_back(FlowEntity("IfcFlowSegment", objectType, segmentSet, segmentSetText));
    mapping.entities.emplace_back("IfcGroup");
    mapping.entities.push_back(FlowEntity("IfcFlowFitting", objectType, fittingSet, fittingSetText));
}

// The returned reference points into mapping.entities, so callers add their fields to it before
// another entity is added to that mapping.
IfcEntityMapping& NamedTerminal(IfcObjectMapping& mapping, const TXString& objectTypeText) {
    IfcEntityMapping& entity = mapping.entities.emplace_back("IfcFlowTerminal");
    entity.fields.emplace_back("ObjectType", objectTypeText);
    entity.fields.emplace_back("Name", "[Object.Name]");
    entity.fields.emplace_back("Description", "[Object.Description]");
    return entity;
}

void ApplyIfcDeviceMapping(IfcMappingList& list, const TXString& objectType, const TXString& objectTypeText) {
    // Each electrical device gets a single terminal entity with an empty entity formula, unlike
    // the flow elements.
    NamedTerminal(list.emplace_back(objectType, TXString()), objectTypeText);
}

void ApplyIfcTerminalMapping(IfcMappingList& list, const TXString& objectType, const TXString& objectTypeText,
                             const TXString& distributionPointFunction, const TXString& userDefinedFunction) {
    IfcEntityMapping& entity = NamedTerminal(list.emplace_back(objectType, TXString()), objectTypeText);
    // For panels this is USERDEFINED, and the row's function fills UserDefinedFunction. For
    // example, BranchPanel gives USERDEFINED with BRANCHPANEL.
    entity.fields.emplace_back("DistributionPointFunction", distributionPointFunction);
    // An empty user-defined function adds no field at all rather than an empty one.
    if (!userDefinedFunction.IsEmpty()) entity.fields.emplace_back("UserDefinedFunction", userDefinedFunction);
}

void ApplyIfcEquipmentMapping(IfcMappingList& list, const TXString& objectType, const TXString& entity) {
    // emplace_back returns the new object mapping, and its first entity is created on it in the
    // same expression.
    IfcEntityMapping& mapping = list.emplace_back(objectType, TXString()).entities.emplace_back(entity);
    mapping.fields.emplace_back("Name", "[Object.Name]");
    mapping.fields.emplace_back("Description", "[Object.Description]");
}

void AddRadiatorMapping(IfcMappingList& list) {
    // The radiator maps to a type entity with fixed texts for its predefined type, heating source
    // and temperature class.
    IfcEntityMapping& entity =
        list.emplace_back(Kinds::Radiator::kName, TXString()).entities.emplace_back("IfcSpaceHeaterType");
    entity.fields.emplace_back("PredefinedType", "PANELRADIATOR");
    IfcPsetMapping& set = entity.propertySets.emplace_back("Pset_SpaceHeaterTypeCommon");
    set.fields.emplace_back("HeatingSource", "HOTWATER");
    set.fields.emplace_back("OutputCapacity", "OutputCapacity");
    set.fields.emplace_back("TemperatureClassification", "HIGHTEMPERATURE");
}

void AddAirTerminalMapping(IfcMappingList& list) {
    // The air terminal is a named flow terminal whose ObjectType is the localized duct air
    // terminal name, plus one property set for the airflow type.
    IfcEntityMapping& entity =
        NamedTerminal(list.emplace_back(Kinds::AirTerminal::kName, TXString()), TypeText("DuctAirTerminal"));
    entity.propertySets.emplace_back("PSet_FlowTerminalAirTerminal")
        .fields.emplace_back("AirflowType", "[Object.AirflowType]");
}

// `table` names the string table whose localized_name becomes the device's ObjectType.
struct DeviceRow {
    const char* objectType;
    const char* table;
};

// Rows 7 to 18: the electrical devices, each named by its string table.
constexpr DeviceRow kDevices[] = {
    {Kinds::ElectricalDevice::kName, "ElectricalDevices/ElectricalDevice"},
    {Kinds::ElectricalFixture::kName, "ElectricalDevices/ElectricalFixture"},
    {Kinds::JunctionBox::kName, "ElectricalDevices/JunctionBox"},
    {Kinds::DataSwitch::kName, "ElectricalDevices/DataSwitch"},
    {Kinds::LightingFixture::kName, "ElectricalDevices/LightingFixture"},
    {Kinds::ElectricalSwitch::kName, "ElectricalDevices/ElectricalSwitch"},
    {Kinds::CommunicationDevice::kName, "ElectricalDevices/CommunicationDevice"},
    {Kinds::DataDevice::kName, "ElectricalDevices/DataDevice"},
    {Kinds::FireAlarmDevice::kName, "ElectricalDevices/FireAlarmDevice"},
    {Kinds::NurseCallDevice::kName, "ElectricalDevices/NurseCallDevice"},
    {Kinds::SecurityDevice::kName, "ElectricalDevices/SecurityDevice"},
    {Kinds::TelephoneDevice::kName, "ElectricalDevices/TelephoneDevice"},
};

// `function` becomes the terminal's UserDefinedFunction.
struct PanelRow {
    const char* objectType;
    const char* table;
    const char* function;
};

// Rows 19 to 21.
constexpr PanelRow kPanels[] = {
    {Kinds::BranchPanel::kName, "ElectricalDevices/BranchPanel", "BRANCHPANEL"},
    {Kinds::SwitchBoard::kName, "ElectricalDevices/SwitchBoard", "SWITCHBOARD"},
    {Kinds::DataPanel::kName, "ElectricalDevices/DataPanel", "DATAPANEL"},
};

}  // namespace

// Each call appends, so the list holds 27 mappings in call order: 6 flow elements, 12 devices, 3
// panels, 2 accessories, the radiator, the air terminal, the plumbing fixture and the mechanical
// equipment.
IfcMappingList BuildDefaultIfcDataMapping() {
    IfcMappingList list;
    const TXString formula = kFlowElementEntityFormula;
    const TXString pipeSegment = "Pset_FlowSegmentPipeSegment";
    const TXString pipeFitting = "Pset_FlowFittingPipeFitting";
    const TXString ductSegment = "Pset_FlowSegmentDuctSegment";
    const TXString ductFitting = "Pset_FlowFittingDuctFitting";
    // Passing `none` as a set name drops that property set; every set text passed here is empty.
    const TXString none;
    ApplyIfcFlowElementMapping(list, Kinds::PipeComponent::kName, formula, pipeSegment, none, pipeFitting, none);
    ApplyIfcFlowElementMapping(list, Kinds::DuctComponent::kName, formula, ductSegment, none, ductFitting, none);
    ApplyIfcFlowElementMapping(list, Kinds::CableCarrierComponent::kName, formula, none, none, none, none);
    ApplyIfcFlowElementMapping(list, Kinds::PipePlaceholder::kName, formula, pipeSegment, none, pipeFitting, none);
    ApplyIfcFlowElementMapping(list, Kinds::DuctPlaceholder::kName, formula, ductSegment, none, ductFitting, none);
    ApplyIfcFlowElementMapping(list, Kinds::CableCarrierPlaceholder::kName, formula, none, none, none, none);
    for (const DeviceRow& row : kDevices) ApplyIfcDeviceMapping(list, row.objectType, TypeText(row.table));
    for (const PanelRow& row : kPanels)
        ApplyIfcTerminalMapping(list, row.objectType, TypeText(row.table), "USERDEFINED", row.function);
    ApplyIfcEquipmentMapping(list, Kinds::DuctAccessory::kName, "IfcFlowController");
    ApplyIfcEquipmentMapping(list, Kinds::PipeAccessory::kName, "IfcFlowController");
    AddRadiatorMapping(list);
    AddAirTerminalMapping(list);
    ApplyIfcEquipmentMapping(list, Kinds::PlumbingFixture::kName, "IfcFlowStorageDevice");
    ApplyIfcEquipmentMapping(list, Kinds::MechanicalEquipment::kName, "IfcDistributionFlowElement");
    return list;
}

// The interface pointer is made only to test that the host provides it; the table itself goes
// through SetIfcDataMapping under kDefaultIfcMappingSet.
void ApplyDefaultIfcDataMapping(bool replaceExisting) {
    // Asked first, so that a host without the interface builds nothing.
    if (!RVFC::RVCOMPtr<IfcDataInterface>(IfcDataInterface::kID)) return;
    int32_t mode = 1;
    SetIfcDataMapping(mode, kDefaultIfcMappingSet, BuildDefaultIfcDataMapping(), replaceExisting);
}

}  // namespace Norvaskel
