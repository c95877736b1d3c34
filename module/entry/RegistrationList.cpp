// The module's registrations, in the order the host is handed them. The order
// is part of the module's contract: replies depend on it.
#include "entry/RegistrationList.h"

#include "annotation/guideline/Guideline.h"
#include "annotation/guideline/Guideline_DefTool.h"
#include "annotation/labels/CMEPLabelToolDef.h"
#include "annotation/labels/IObjUpdateSupport_Labels.h"
#include "annotation/labels/MEPSegmentLabel.h"
#include "annotation/legend/CClassLegendObj.h"
#include "annotation/legend/CClassLegendObj_DefTool.h"
#include "commands/CMenu_DuctSizing.h"
#include "commands/CMenu_ManageOA.h"
#include "dialogs/settings/CMenu_DuctSettings.h"
#include "dialogs/settings/CMenu_ElectricalSettings.h"
#include "dialogs/settings/CMenu_PipingSettings.h"
#include "electrical/IObjUpdateSupport_ElectricalDevice.h"
#include "electrical/circuits/ElectricalCircuit.h"
#include "electrical/devices/CommunicationDevice.h"
#include "electrical/devices/CommunicationDevice_ToolDef.h"
#include "electrical/devices/DataDevice.h"
#include "electrical/devices/DataDevice_ToolDef.h"
#include "electrical/devices/DataSwitch.h"
#include "electrical/devices/DataSwitch_ToolDef.h"
#include "electrical/devices/ElectricalDevice.h"
#include "electrical/devices/ElectricalDevice_ToolDef.h"
#include "electrical/devices/ElectricalFixture.h"
#include "electrical/devices/ElectricalFixture_ToolDef.h"
#include "electrical/devices/ElectricalSwitch.h"
#include "electrical/devices/ElectricalSwitch_ToolDef.h"
#include "electrical/devices/FireAlarmDevice.h"
#include "electrical/devices/FireAlarmDevice_ToolDef.h"
#include "electrical/devices/JunctionBox.h"
#include "electrical/devices/JunctionBox_ToolDef.h"
#include "electrical/devices/LightingFixture.h"
#include "electrical/devices/LightingFixture_ToolDef.h"
#include "electrical/devices/NurseCallDevice.h"
#include "electrical/devices/NurseCallDevice_ToolDef.h"
#include "electrical/devices/OtherElectricalDevice.h"
#include "electrical/devices/OtherElectricalDevice_ToolDef.h"
#include "electrical/devices/SecurityDevice.h"
#include "electrical/devices/SecurityDevice_ToolDef.h"
#include "electrical/devices/TelephoneDevice.h"
#include "electrical/devices/TelephoneDevice_ToolDef.h"
#include "electrical/diagrams/CircuitDiagram.h"
#include "electrical/diagrams/CircuitDiagram_ToolDef.h"
#include "electrical/diagrams/PanelDiagram.h"
#include "electrical/diagrams/PanelDiagram_ToolDef.h"
#include "electrical/panels/BranchPanel.h"
#include "electrical/panels/BranchPanel_ToolDef.h"
#include "electrical/panels/CMenu_OEP.h"
#include "electrical/panels/DataPanel.h"
#include "electrical/panels/DataPanel_ToolDef.h"
#include "electrical/panels/SwitchBoard.h"
#include "electrical/panels/SwitchBoard_ToolDef.h"
#include "entry/interfaces/INRSK_Ducting_Base.h"
#include "entry/interfaces/INRSK_Electrical_Base.h"
#include "entry/interfaces/INRSK_Piping_Base.h"
#include "entry/interfaces/INRSK_VoidTypeDefinition_Placeholders.h"
#include "entry/interfaces/IRecordAttachSupport.h"
#include "entry/interfaces/SystemTest_Norvaskel.h"
#include "entry/updates/CObjUpdateSupport.h"
#include "entry/updates/CRecordUpdateSupport.h"
#include "entry/updates/IObjUpdateSupport_Tools.h"
#include "entry/updates/IObjUpdateSupport_UIDComponent.h"
#include "entry/updates/IObjUpdateSupport_Units.h"
#include "model/flow/IMEPTransferSupport.h"
#include "model/placeholders/IMEPPlaceholderSupport.h"
#include "model/sizing/IDuctSizingSupport_AltshulTsal.h"
#include "model/sizing/IMEPCalculationSupport.h"
#include "model/sizing/INRSK_Dimensioning_Friction.h"
#include "model/sizing/INRSK_Dimensioning_Velocity.h"
#include "model/sizing/IPipeSizingSupport.h"
#include "model/sizing/IPipeSizingSupport_Haaland.h"
#include "model/sizing/IPipeSizingSupport_Serghide.h"
#include "model/sizing/IPipeSizingSupport_Zigrang.h"
#include "objects/array/ArrayObject.h"
#include "objects/array/CMenu_ConvertToArrayObject.h"
#include "objects/array/IObjUpdateSupport_ArrayObject.h"
#include "objects/components/CCableCarrierToolDef.h"
#include "objects/components/CDuctComponentToolDef.h"
#include "objects/components/CMenu_ConvertToMEPComponent.h"
#include "objects/components/CMenu_ConvertToMEPComponentGroup.h"
#include "objects/components/CMenu_ManageInsulation.h"
#include "objects/components/CPipeComponentToolDef.h"
#include "objects/components/CableCarrierComponent.h"
#include "objects/components/DuctComponent.h"
#include "objects/components/DuctFlexSegment_DefTool.h"
#include "objects/components/InsulationObject.h"
#include "objects/components/LiningObject.h"
#include "objects/components/PipeComponent.h"
#include "objects/components/PipeFlexibleSegment_DefTool.h"
#include "objects/equipment/CMenu_InsertConnector.h"
#include "objects/equipment/CableCarrierConnector.h"
#include "objects/equipment/CableCarrierConnector_ToolDef.h"
#include "objects/equipment/DuctAccessory.h"
#include "objects/equipment/DuctAccessoryDefTool.h"
#include "objects/equipment/DuctAirTerminal.h"
#include "objects/equipment/DuctAirTerminalDefTool.h"
#include "objects/equipment/DuctConnector.h"
#include "objects/equipment/DuctConnector_ToolDef.h"
#include "objects/equipment/ElectricalConnector.h"
#include "objects/equipment/ElectricalConnector_ToolDef.h"
#include "objects/equipment/IObjUpdateSupport_MEPConnector.h"
#include "objects/equipment/MechanicalEquipment.h"
#include "objects/equipment/MechanicalEquipmentDefTool.h"
#include "objects/equipment/PipeAccessory.h"
#include "objects/equipment/PipeAccessoryDefTool.h"
#include "objects/equipment/PipeConnector.h"
#include "objects/equipment/PipeConnector_ToolDef.h"
#include "objects/equipment/PlumbingFixture.h"
#include "objects/equipment/PlumbingFixtureDefTool.h"
#include "objects/placeholders/CCableCarrierPlaceholderToolDef.h"
#include "objects/placeholders/CDuctPlaceholderToolDef.h"
#include "objects/placeholders/CPipePlaceholderToolDef.h"
#include "objects/placeholders/CableCarrierPlaceholder.h"
#include "objects/placeholders/DuctPlaceholder.h"
#include "objects/placeholders/IObjUpdateSupport_MEPPlaceholder.h"
#include "objects/placeholders/PipePlaceholder.h"
#include "objects/symbols/CMenu_ConvertToSymbolObject.h"
#include "objects/symbols/CMenu_ReplaceSymbol.h"
#include "objects/symbols/CMenu_SelectSimilar.h"
#include "objects/symbols/CRadiatorObj.h"
#include "objects/symbols/CRadiatorObj_DefTool.h"
#include "objects/symbols/SymbolObject.h"
#include "objects/symbols/SymbolObjectDefTool.h"
#include "organisation/CMenu_AOE.h"
#include "organisation/CMenu_Defaults.h"
#include "organisation/CMenu_OrganisationRecords.h"
#include "organisation/CMenu_WorksheetManager.h"
#include "settings/ICustomUnitsSupport.h"
#include "settings/IMEPMaterialSupport.h"
#include "systems/CMenu_CreateSystem.h"
#include "systems/IElectricalSystemSupport.h"
#include "systems/IMEPSystemSupport.h"
#include "systems/tools/CDuctSystemToolDef.h"
#include "systems/tools/CElectricalSystemToolDef.h"
#include "systems/tools/CPipeSystemToolDef.h"
#include "voids/commands/CMenu_ProvisionForVoids.h"
#include "voids/object/Void.h"
#include "workspace/CMenu_CreateWorkspace_Zultane.h"
#include "workspace/CMenu_PathManager.h"
#include "workspace/RVExtensionVSFunctions_Norvaskel.h"

namespace Norvaskel {
namespace {

// Group id shared by five interfaces: IDuctSizingSupport_AltshulTsal and the IPipeSizingSupport,
// _Zigrang, _Haaland and _Serghide interfaces.
constexpr RVGUID kFrictionFactorMethods = RVGUID::Parse("{AEE5BECB-12C0-4320-9F8A-94A24FAA779D}");
// Group id shared by INRSK_Dimensioning_Velocity and INRSK_Dimensioning_Friction.
constexpr RVGUID kDimensioningCriteria = RVGUID::Parse("{DB72D9EF-5387-4C7B-954C-9C8544B76157}");
// Group id used only by IMEPTransferSupport.
constexpr RVGUID kTransfer = RVGUID::Parse("{89C9D617-E3B5-41E0-8465-C4DDD9D5B9F6}");
// Group id used only by INRSK_VoidTypeDefinition_Placeholders.
constexpr RVGUID kVoidTypes = RVGUID::Parse("{1E814703-8167-4810-B92F-6FE191B9F57C}");

}  // namespace

// Built once, on the first call, as a function-local static. Its initialization is thread-safe
// under C++11, and every later host call walks the same entries in the same order. Because the
// shared reply passes through each entry in turn for every action, moving, inserting or removing
// an entry can change the reply the host receives for unrelated ids.
const std::vector<RegistrationEntry>& RegistrationList() {
    // Three kinds are mixed. Extension<T>(group) registers under a host extension group,
    // GroupInterface<T>(id) under a host group or one of the ids above, and Plain<T>() with no
    // group. The trailing numbers count the entries from 1 to 139: 110 extensions, 19 group
    // interfaces and 10 plain interfaces. Ten group interfaces share kUpdateSupports. Most tools
    // are listed beside the object they place, and keeping the numbering comments in step helps
    // when an entry is added.
    static const std::vector<RegistrationEntry> list{
        Extension<Norvaskel::CMenu_PathManager>(RVExtensionGroup::kMenus),                          // 1
        Extension<Norvaskel::CMenu_WorksheetManager>(RVExtensionGroup::kMenus),                     // 2
        Extension<Norvaskel::CMenu_Defaults>(RVExtensionGroup::kMenus),                             // 3
        Extension<SystemTests::SystemTest_Norvaskel>(RVExtensionGroup::kSystemTests),               // 4
        GroupInterface<RerureVidez::Extension::INRSK_VoidTypeDefinition_Placeholders>(kVoidTypes),  // 5
        Extension<Norvaskel::CMenu_ProvisionForVoids>(RVExtensionGroup::kMenus),                    // 6
        Extension<Norvaskel::Void>(RVExtensionGroup::kObjects),                                     // 7
        Extension<Norvaskel::CDuctPlaceholderToolDef>(RVExtensionGroup::kTools),                    // 8
        Extension<Norvaskel::CPipePlaceholderToolDef>(RVExtensionGroup::kTools),                    // 9
        Extension<Norvaskel::CCableCarrierPlaceholderToolDef>(RVExtensionGroup::kTools),            // 10
        Extension<Norvaskel::DuctPlaceholder>(RVExtensionGroup::kObjects),                          // 11
        Extension<Norvaskel::PipePlaceholder>(RVExtensionGroup::kObjects),                          // 12
        Extension<Norvaskel::CableCarrierPlaceholder>(RVExtensionGroup::kObjects),                  // 13
        GroupInterface<RerureVidez::Extension::IObjUpdateSupport_MEPPlaceholder>(
            RVExtensionGroup::kUpdateSupports),                                                              // 14
        Plain<RerureVidez::Objects::IMEPPlaceholderSupport>(),                                               // 15
        Extension<Norvaskel::CMenu_OrganisationRecords>(RVExtensionGroup::kMenus),                           // 16
        Plain<RerureVidez::Objects::IRecordAttachSupport>(),                                                 // 17
        Extension<Norvaskel::CMenu_DuctSizing>(RVExtensionGroup::kMenus),                                    // 18
        Extension<Norvaskel::CMenu_CreateWorkspace_Zultane>(RVExtensionGroup::kMenus),                       // 19
        Extension<Norvaskel::CMenu_SelectSimilar>(RVExtensionGroup::kMenus),                                 // 20
        Extension<Norvaskel::CMenu_ManageInsulation>(RVExtensionGroup::kMenus),                              // 21
        Extension<Norvaskel::CMenu_CreateSystem>(RVExtensionGroup::kMenus),                                  // 22
        Extension<Norvaskel::CMenu_InsertConnector>(RVExtensionGroup::kMenus),                               // 23
        Extension<Norvaskel::CPipeSystemToolDef>(RVExtensionGroup::kTools),                                  // 24
        Extension<Norvaskel::CDuctSystemToolDef>(RVExtensionGroup::kTools),                                  // 25
        Extension<Norvaskel::CElectricalSystemToolDef>(RVExtensionGroup::kTools),                            // 26
        GroupInterface<RerureVidez::Math::IMEPTransferSupport>(kTransfer),                                   // 27
        GroupInterface<RerureVidez::Extension::CObjUpdateSupport>(RVExtensionGroup::kUpdateSupports),        // 28
        GroupInterface<RerureVidez::Extension::CRecordUpdateSupport>(RVExtensionGroup::kUpdateSupports),     // 29
        GroupInterface<RerureVidez::Extension::IObjUpdateSupport_Tools>(RVExtensionGroup::kUpdateSupports),  // 30
        GroupInterface<RerureVidez::Extension::IObjUpdateSupport_Units>(RVExtensionGroup::kUpdateSupports),  // 31
        GroupInterface<RerureVidez::Extension::IObjUpdateSupport_UIDComponent>(
            RVExtensionGroup::kUpdateSupports),                                                               // 32
        GroupInterface<RerureVidez::Extension::IObjUpdateSupport_Labels>(RVExtensionGroup::kUpdateSupports),  // 33
        GroupInterface<RerureVidez::Extension::IObjUpdateSupport_ElectricalDevice>(
            RVExtensionGroup::kUpdateSupports),  // 34
        GroupInterface<RerureVidez::Extension::IObjUpdateSupport_MEPConnector>(
            RVExtensionGroup::kUpdateSupports),                                                                    // 35
        GroupInterface<RerureVidez::Extension::IObjUpdateSupport_ArrayObject>(RVExtensionGroup::kUpdateSupports),  // 36
        Plain<RerureVidez::Objects::IMEPMaterialSupport>(),                                                        // 37
        Plain<RerureVidez::Objects::IMEPSystemSupport>(),                                                          // 38
        GroupInterface<RerureVidez::Math::IDuctSizingSupport_AltshulTsal>(kFrictionFactorMethods),                 // 39
        GroupInterface<RerureVidez::Math::IPipeSizingSupport_Zigrang>(kFrictionFactorMethods),                     // 40
        GroupInterface<RerureVidez::Math::IPipeSizingSupport>(kFrictionFactorMethods),                             // 41
        GroupInterface<RerureVidez::Math::IPipeSizingSupport_Haaland>(kFrictionFactorMethods),                     // 42
        GroupInterface<RerureVidez::Math::IPipeSizingSupport_Serghide>(kFrictionFactorMethods),                    // 43
        Plain<RerureVidez::Extension::INRSK_Electrical_Base>(),                                                    // 44
        Plain<RerureVidez::Extension::INRSK_Ducting_Base>(),                                                       // 45
        Plain<RerureVidez::Extension::INRSK_Piping_Base>(),                                                        // 46
        GroupInterface<RerureVidez::Extension::INRSK_Dimensioning_Velocity>(kDimensioningCriteria),                // 47
        GroupInterface<RerureVidez::Extension::INRSK_Dimensioning_Friction>(kDimensioningCriteria),                // 48
        Plain<RerureVidez::Objects::ICustomUnitsSupport>(),                                                        // 49
        Plain<RerureVidez::Objects::IMEPCalculationSupport>(),                                                     // 50
        Extension<Norvaskel::RVExtensionVSFunctions_Norvaskel>(RVExtensionGroup::kScriptLibrary),                  // 51
        Extension<Norvaskel::Guideline_DefTool>(RVExtensionGroup::kTools),                                         // 52
        Extension<Norvaskel::Guideline>(RVExtensionGroup::kObjects),                                               // 53
        Extension<Norvaskel::CRadiatorObj_DefTool>(RVExtensionGroup::kTools),                                      // 54
        Extension<Norvaskel::CRadiatorObj>(RVExtensionGroup::kObjects),                                            // 55
        Extension<Norvaskel::SymbolObjectDefTool>(RVExtensionGroup::kTools),                                       // 56
        Extension<Norvaskel::SymbolObject>(RVExtensionGroup::kObjects),                                            // 57
        Extension<Norvaskel::CMenu_ConvertToSymbolObject>(RVExtensionGroup::kMenus),                               // 58
        Extension<Norvaskel::ArrayObject>(RVExtensionGroup::kObjects),                                             // 59
        Extension<Norvaskel::CMenu_ConvertToArrayObject>(RVExtensionGroup::kMenus),                                // 60
        Extension<Norvaskel::CClassLegendObj_DefTool>(RVExtensionGroup::kTools),                                   // 61
        Extension<Norvaskel::CClassLegendObj>(RVExtensionGroup::kObjects),                                         // 62
        Extension<Norvaskel::CMenu_AOE>(RVExtensionGroup::kMenus),                                                 // 63
        Extension<Norvaskel::CMenu_ReplaceSymbol>(RVExtensionGroup::kMenus),                                       // 64
        Extension<Norvaskel::DuctAccessoryDefTool>(RVExtensionGroup::kTools),                                      // 65
        Extension<Norvaskel::DuctAccessory>(RVExtensionGroup::kObjects),                                           // 66
        Extension<Norvaskel::PipeAccessoryDefTool>(RVExtensionGroup::kTools),                                      // 67
        Extension<Norvaskel::PipeAccessory>(RVExtensionGroup::kObjects),                                           // 68
        Extension<Norvaskel::PlumbingFixtureDefTool>(RVExtensionGroup::kTools),                                    // 69
        Extension<Norvaskel::PlumbingFixture>(RVExtensionGroup::kObjects),                                         // 70
        Extension<Norvaskel::MechanicalEquipmentDefTool>(RVExtensionGroup::kTools),                                // 71
        Extension<Norvaskel::MechanicalEquipment>(RVExtensionGroup::kObjects),                                     // 72
        Extension<Norvaskel::DuctFlexSegment_DefTool>(RVExtensionGroup::kTools),                                   // 73
        Extension<Norvaskel::CMenu_DuctSettings>(RVExtensionGroup::kMenus),                                        // 74
        Extension<Norvaskel::CMenu_PipingSettings>(RVExtensionGroup::kMenus),                                      // 75
        Extension<Norvaskel::CMenu_ElectricalSettings>(RVExtensionGroup::kMenus),                                  // 76
        Extension<Norvaskel::PipeFlexibleSegment_DefTool>(RVExtensionGroup::kTools),                               // 77
        Extension<Norvaskel::CCableCarrierToolDef>(RVExtensionGroup::kTools),                                      // 78
        Extension<Norvaskel::CableCarrierComponent>(RVExtensionGroup::kObjects),                                   // 79
        Extension<Norvaskel::CMEPLabelToolDef>(RVExtensionGroup::kTools),                                          // 80
        Extension<Norvaskel::MEPSegmentLabel>(RVExtensionGroup::kObjects),                                         // 81
        Extension<Norvaskel::CMenu_ConvertToMEPComponent>(RVExtensionGroup::kMenus),                               // 82
        Extension<Norvaskel::CMenu_ConvertToMEPComponentGroup>(RVExtensionGroup::kMenus),                          // 83
        Extension<Norvaskel::DuctConnector_ToolDef>(RVExtensionGroup::kTools),                                     // 84
        Extension<Norvaskel::DuctConnector>(RVExtensionGroup::kObjects),                                           // 85
        Extension<Norvaskel::PipeConnector_ToolDef>(RVExtensionGroup::kTools),                                     // 86
        Extension<Norvaskel::PipeConnector>(RVExtensionGroup::kObjects),                                           // 87
        Extension<Norvaskel::ElectricalConnector_ToolDef>(RVExtensionGroup::kTools),                               // 88
        Extension<Norvaskel::ElectricalConnector>(RVExtensionGroup::kObjects),                                     // 89
        Extension<Norvaskel::CableCarrierConnector_ToolDef>(RVExtensionGroup::kTools),                             // 90
        Extension<Norvaskel::CableCarrierConnector>(RVExtensionGroup::kObjects),                                   // 91
        Extension<Norvaskel::CPipeComponentToolDef>(RVExtensionGroup::kTools),                                     // 92
        Extension<Norvaskel::CDuctComponentToolDef>(RVExtensionGroup::kTools),                                     // 93
        Extension<Norvaskel::InsulationObject>(RVExtensionGroup::kObjects),                                        // 94
        Extension<Norvaskel::LiningObject>(RVExtensionGroup::kObjects),                                            // 95
        Extension<Norvaskel::DuctComponent>(RVExtensionGroup::kObjects),                                           // 96
        Extension<Norvaskel::PipeComponent>(RVExtensionGroup::kObjects),                                           // 97
        Extension<Norvaskel::CMenu_ManageOA>(RVExtensionGroup::kMenus),                                            // 98
        Extension<Norvaskel::CMenu_OEP>(RVExtensionGroup::kMenus),                                                 // 99
        Extension<MEP::Electrical::ElectricalDevice_ToolDef>(RVExtensionGroup::kTools),  // 100
        Extension<MEP::Electrical::ElectricalDevice>(RVExtensionGroup::kObjects),        // 101
        Extension<Norvaskel::ElectricalFixture_ToolDef>(RVExtensionGroup::kTools),       // 102
        Extension<Norvaskel::ElectricalFixture>(RVExtensionGroup::kObjects),             // 103
        Extension<Norvaskel::ElectricalSwitch_ToolDef>(RVExtensionGroup::kTools),        // 104
        Extension<Norvaskel::ElectricalSwitch>(RVExtensionGroup::kObjects),              // 105
        Extension<Norvaskel::LightingFixture_ToolDef>(RVExtensionGroup::kTools),         // 106
        Extension<Norvaskel::LightingFixture>(RVExtensionGroup::kObjects),               // 107
        Extension<Norvaskel::CommunicationDevice_ToolDef>(RVExtensionGroup::kTools),     // 108
        Extension<Norvaskel::CommunicationDevice>(RVExtensionGroup::kObjects),           // 109
        Extension<Norvaskel::DataDevice_ToolDef>(RVExtensionGroup::kTools),              // 110
        Extension<Norvaskel::DataDevice>(RVExtensionGroup::kObjects),                    // 111
        Extension<Norvaskel::FireAlarmDevice_ToolDef>(RVExtensionGroup::kTools),         // 112
        Extension<Norvaskel::FireAlarmDevice>(RVExtensionGroup::kObjects),               // 113
        Extension<Norvaskel::NurseCallDevice_ToolDef>(RVExtensionGroup::kTools),         // 114
        Extension<Norvaskel::NurseCallDevice>(RVExtensionGroup::kObjects),               // 115
        Extension<Norvaskel::SecurityDevice_ToolDef>(RVExtensionGroup::kTools),          // 116
        Extension<Norvaskel::SecurityDevice>(RVExtensionGroup::kObjects),                // 117
        Extension<Norvaskel::TelephoneDevice_ToolDef>(RVExtensionGroup::kTools),         // 118
        Extension<Norvaskel::TelephoneDevice>(RVExtensionGroup::kObjects),               // 119
        Extension<Norvaskel::OtherElectricalDevice_ToolDef>(RVExtensionGroup::kTools),   // 120
        Extension<Norvaskel::OtherElectricalDevice>(RVExtensionGroup::kObjects),         // 121
        Extension<Norvaskel::BranchPanel_ToolDef>(RVExtensionGroup::kTools),             // 122
        Extension<Norvaskel::BranchPanel>(RVExtensionGroup::kObjects),                   // 123
        Extension<Norvaskel::SwitchBoard_ToolDef>(RVExtensionGroup::kTools),             // 124
        Extension<Norvaskel::SwitchBoard>(RVExtensionGroup::kObjects),                   // 125
        Extension<Norvaskel::DataPanel_ToolDef>(RVExtensionGroup::kTools),               // 126
        Extension<Norvaskel::DataPanel>(RVExtensionGroup::kObjects),                     // 127
        Extension<Norvaskel::JunctionBox_ToolDef>(RVExtensionGroup::kTools),             // 128
        Extension<Norvaskel::JunctionBox>(RVExtensionGroup::kObjects),                   // 129
        Extension<Norvaskel::DataSwitch_ToolDef>(RVExtensionGroup::kTools),              // 130
        Extension<Norvaskel::DataSwitch>(RVExtensionGroup::kObjects),                    // 131
        Extension<Norvaskel::PanelDiagram_ToolDef>(RVExtensionGroup::kTools),            // 132
        Extension<Norvaskel::PanelDiagram>(RVExtensionGroup::kObjects),                  // 133
        Extension<Norvaskel::CircuitDiagram_ToolDef>(RVExtensionGroup::kTools),          // 134
        Extension<Norvaskel::CircuitDiagram>(RVExtensionGroup::kObjects),                // 135
        Extension<Norvaskel::DuctAirTerminalDefTool>(RVExtensionGroup::kTools),          // 136
        Extension<Norvaskel::DuctAirTerminal>(RVExtensionGroup::kObjects),               // 137
        Extension<Norvaskel::ElectricalCircuit>(RVExtensionGroup::kObjects),             // 138
        Plain<RerureVidez::Objects::IElectricalSystemSupport>(),                         // 139
    };
    // Returned by reference to the static, which lives until program exit, so callers may keep the
    // reference across host calls.
    return list;
}

}  // namespace Norvaskel
