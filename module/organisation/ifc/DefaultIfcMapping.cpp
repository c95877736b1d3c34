#include "organisation/ifc/DefaultIfcMapping.h"

#include "IfcDataInterface.h"
#include "organisation/ifc/SetIfcDataMapping.h"
#include "rvfc/RVCOMPtr.h"

namespace Norvaskel {
namespace {

// Chooses among the three entities of a routed component or placeholder.
constexpr const char* kFlowElementEntityFormula =
    "IF([Object.ComponentType] = 'Elbow','IfcFlowFitting', IF([Object.ComponentType] = 'Transition',"
    "'IfcFlowFitting', IF([Object.ComponentType] = 'Junction','IfcFlowFitting', IF([Object.ComponentType] = "
    "'Segment group','IfcGroup', 'IfcFlowSegment'))))";

TXString TypeText(const char* table) { return IfcFixedText(TXString::LoadLocalized(table, "localized_name")); }

IfcEntityMapping FlowEntity(const char* entity, const TXString& objectType, const TXString& setName,
                            const TXString& setText) {
    IfcEntityMapping mapping(entity);
    mapping.fields.emplace_back("ObjectType", IfcFixedText(objectType));
    if (!setName.IsEmpty()) mapping.propertySets.emplace_back(setName, setText);
    mapping.propertySets.emplace_back("BaseQuantities");
    IfcPsetMapping& system = mapping.propertySets.emplace_back("System");
    system.fields.emplace_back("SystemName1", "[Object.strFamily]");
    system.fields.emplace_back("SystemName2", "[Object.strFamilyType]");
    return mapping;
}

void ApplyIfcFlowElementMapping(IfcMappingList& list, const TXString& objectType, const TXString& entityFormula,
                                const TXString& segmentSet, const TXString& segmentSetText, const TXString& fittingSet,
                                const TXString& fittingSetText) {
    IfcObjectMapping& mapping = list.emplace_back(objectType, entityFormula);
    mapping.entities.push_back(FlowEntity("IfcFlowSegment", objectType, segmentSet, segmentSetText));
    mapping.entities.emplace_back("IfcGroup");
    mapping.entities.push_back(FlowEntity("IfcFlowFitting", objectType, fittingSet, fittingSetText));
}

IfcEntityMapping& NamedTerminal(IfcObjectMapping& mapping, const TXString& objectTypeText) {
    IfcEntityMapping& entity = mapping.entities.emplace_back("IfcFlowTerminal");
    entity.fields.emplace_back("ObjectType", objectTypeText);
    entity.fields.emplace_back("Name", "[Object.Name]");
    entity.fields.emplace_back("Description", "[Object.Description]");
    return entity;
}

void ApplyIfcDeviceMapping(IfcMappingList& list, const TXString& objectType, const TXString& objectTypeText) {
    NamedTerminal(list.emplace_back(objectType, TXString()), objectTypeText);
}

void ApplyIfcTerminalMapping(IfcMappingList& list, const TXString& objectType, const TXString& objectTypeText,
                             const TXString& distributionPointFunction, const TXString& userDefinedFunction) {
    IfcEntityMapping& entity = NamedTerminal(list.emplace_back(objectType, TXString()), objectTypeText);
    entity.fields.emplace_back("DistributionPointFunction", distributionPointFunction);
    if (!userDefinedFunction.IsEmpty()) entity.fields.emplace_back("UserDefinedFunction", userDefinedFunction);
}

void ApplyIfcEquipmentMapping(IfcMappingList& list, const TXString& objectType, const TXString& entity) {
    IfcEntityMapping& mapping = list.emplace_back(objectType, TXString()).entities.emplace_back(entity);
    mapping.fields.emplace_back("Name", "[Object.Name]");
    mapping.fields.emplace_back("Description", "[Object.Description]");
}

void AddRadiatorMapping(IfcMappingList& list) {
    IfcEntityMapping& entity = list.emplace_back("NK_Radiator", TXString()).entities.emplace_back("IfcSpaceHeaterType");
    entity.fields.emplace_back("PredefinedType", "PANELRADIATOR");
    IfcPsetMapping& set = entity.propertySets.emplace_back("Pset_SpaceHeaterTypeCommon");
    set.fields.emplace_back("HeatingSource", "HOTWATER");
    set.fields.emplace_back("OutputCapacity", "OutputCapacity");
    set.fields.emplace_back("TemperatureClassification", "HIGHTEMPERATURE");
}

void AddAirTerminalMapping(IfcMappingList& list) {
    IfcEntityMapping& entity =
        NamedTerminal(list.emplace_back("NK_AirTerminal", TXString()), TypeText("DuctAirTerminal"));
    entity.propertySets.emplace_back("PSet_FlowTerminalAirTerminal")
        .fields.emplace_back("AirflowType", "[Object.AirflowType]");
}

struct DeviceRow {
    const char* objectType;
    const char* table;
};

// Rows 7 to 18: the electrical devices, each named by its string table.
constexpr DeviceRow kDevices[] = {
    {"NK_ElectricalDevice", "ElectricalDevices/ElectricalDevice"},
    {"NK_ElectricalFixture", "ElectricalDevices/ElectricalFixture"},
    {"NK_Junctionbox", "ElectricalDevices/JunctionBox"},
    {"NK_DataSwitch", "ElectricalDevices/DataSwitch"},
    {"NK_LightingFixture", "ElectricalDevices/LightingFixture"},
    {"NK_ElectricalSwitch", "ElectricalDevices/ElectricalSwitch"},
    {"NK_CommunicationDevice", "ElectricalDevices/CommunicationDevice"},
    {"NK_DataDevice", "ElectricalDevices/DataDevice"},
    {"NK_FireAlarmDevice", "ElectricalDevices/FireAlarmDevice"},
    {"NK_NurseCallDevice", "ElectricalDevices/NurseCallDevice"},
    {"NK_SecurityDevice", "ElectricalDevices/SecurityDevice"},
    {"NK_TelephoneDevice", "ElectricalDevices/TelephoneDevice"},
};

struct PanelRow {
    const char* objectType;
    const char* table;
    const char* function;
};

// Rows 19 to 21.
constexpr PanelRow kPanels[] = {
    {"NK_BranchPanel", "ElectricalDevices/BranchPanel", "BRANCHPANEL"},
    {"NK_SwitchBoard", "ElectricalDevices/SwitchBoard", "SWITCHBOARD"},
    {"NK_DataPanel", "ElectricalDevices/DataPanel", "DATAPANEL"},
};

}  // namespace

IfcMappingList BuildDefaultIfcDataMapping() {
    IfcMappingList list;
    const TXString formula = kFlowElementEntityFormula;
    const TXString pipeSegment = "Pset_FlowSegmentPipeSegment";
    const TXString pipeFitting = "Pset_FlowFittingPipeFitting";
    const TXString ductSegment = "Pset_FlowSegmentDuctSegment";
    const TXString ductFitting = "Pset_FlowFittingDuctFitting";
    const TXString none;
    ApplyIfcFlowElementMapping(list, "NK_PipeComponent", formula, pipeSegment, none, pipeFitting, none);
    ApplyIfcFlowElementMapping(list, "NK_DuctComponent", formula, ductSegment, none, ductFitting, none);
    ApplyIfcFlowElementMapping(list, "NK_CablecarrierComponent", formula, none, none, none, none);
    ApplyIfcFlowElementMapping(list, "NK_PipePlaceholder", formula, pipeSegment, none, pipeFitting, none);
    ApplyIfcFlowElementMapping(list, "NK_DuctPlaceholder", formula, ductSegment, none, ductFitting, none);
    ApplyIfcFlowElementMapping(list, "NK_CablecarrierPlaceholder", formula, none, none, none, none);
    for (const DeviceRow& row : kDevices) ApplyIfcDeviceMapping(list, row.objectType, TypeText(row.table));
    for (const PanelRow& row : kPanels)
        ApplyIfcTerminalMapping(list, row.objectType, TypeText(row.table), "USERDEFINED", row.function);
    ApplyIfcEquipmentMapping(list, "NK_DuctAccessory", "IfcFlowController");
    ApplyIfcEquipmentMapping(list, "NK_PipeAccessory", "IfcFlowController");
    AddRadiatorMapping(list);
    AddAirTerminalMapping(list);
    ApplyIfcEquipmentMapping(list, "NK_PlumbingFixture", "IfcFlowStorageDevice");
    ApplyIfcEquipmentMapping(list, "NK_MechanicalEquipment", "IfcDistributionFlowElement");
    return list;
}

void ApplyDefaultIfcDataMapping(bool replaceExisting) {
    // Asked first, so that a host without the interface builds nothing.
    if (!RVFC::RVCOMPtr<IfcDataInterface>(IfcDataInterface::kID)) return;
    int32_t mode = 1;
    SetIfcDataMapping(mode, kDefaultIfcMappingSet, BuildDefaultIfcDataMapping(), replaceExisting);
}

}  // namespace Norvaskel
