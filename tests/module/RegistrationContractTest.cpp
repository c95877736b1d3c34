/*
 * Checks the host's registration listing against a contract table of 139 rows written out by hand.
 * Rows are compared by position: row i of the listing must carry the GUID and group of row i of
 * kContract. For extension groups it must also carry the same universal name and version. Adding,
 * removing or moving a registration in the module therefore means editing this table at the same
 * place. The trailing number on each row is its one-based position, the same number the failure
 * trace prints.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "HostRegistrationListing.h"
#include "ModuleFixture.h"

namespace {

// The registration list as the module's contract with the host states it,
// written out independently of the module's own table.
struct Registration {
    // Used only to label failures in the trace; it is never compared with anything the host lists.
    const char* className;
    // Compared verbatim with the group the host listing prints, so ungrouped registrations must be
    // listed as "-". The table has ten "-" rows, the same count RegistrationTest expects under
    // "none".
    const char* group;  // "-" for plain interfaces
    // Compared as a string with RVGUID::ToString, so braces, hyphens and letter case must match
    // that formatting exactly.
    const char* id;
    // Checked only for the four groups IsExtensionGroup accepts. Rows in other groups hold "" that
    // is never read.
    const char* universalName;  // extensions only
    // Also checked only for extension groups, where a 0 is compared literally. For example,
    // CMenu_DuctSettings is listed with 4, and RegistrationTest reads that value back at index 73.
    int32_t version;            // extensions only
};

// std::size of this array gives the expected row count. Order is the host's registration order,
// not grouped by kind. Menus, tools and objects are interleaved as the module registers them, and
// friction-factor methods and update supports appear in runs.
constexpr Registration kContract[] = {
    {"CMenu_PathManager", "menus", "{8F871C5B-D1F7-43C9-A9BC-135378A70B8C}", "NK_PathManager", 0},                 // 1
    {"CMenu_WorksheetManager", "menus", "{560A82EF-8C62-401D-9399-304C1B0E2C11}", "NK_WorksheetManager", 0},       // 2
    {"CMenu_Defaults", "menus", "{EAB4F8EE-4CEA-46D2-B0E6-7C031771CA5C}", "NK_Defaults", 0},                       // 3
    {"SystemTest_Norvaskel", "system tests", "{563B0A80-BFA7-4938-AE84-374C3D9CB9AF}", "", 0},                     // 4
    {"INRSK_VoidTypeDefinition_Placeholders", "void types", "{5D5A5A4F-73D2-4F37-A113-0EF7DE665176}", "", 0},      // 5
    {"CMenu_ProvisionForVoids", "menus", "{0CD95554-9CD6-4737-A3DD-9B3C06BA2DA2}", "ProvisionForVoids", 1},        // 6
    {"Void", "objects", "{7FDD5002-299A-4113-82C6-AD4161CBAFB6}", "NK_Void", 1},                                   // 7
    {"CDuctPlaceholderToolDef", "tools", "{6439CCEF-2CB1-4716-A58D-489C44997563}", "tz_DuctPlaceholder Tool", 1},  // 8
    {"CPipePlaceholderToolDef", "tools", "{E0FA8A30-4BB9-4C78-81C1-F70E031D090E}", "tz_PipePlaceholder Tool", 1},  // 9
    {"CCableCarrierPlaceholderToolDef", "tools", "{BBE74B27-9066-46EC-8582-45B758B9C2C1}",
     "tz_CableCarrierPlaceholder Tool", 1},                                                             // 10
    {"DuctPlaceholder", "objects", "{0C37B224-97DF-453C-86C9-A027AC7988A6}", "NK_DuctPlaceholder", 1},  // 11
    {"PipePlaceholder", "objects", "{CAD43811-47DE-4A44-901B-1F431CB721CC}", "NK_PipePlaceholder", 1},  // 12
    {"CableCarrierPlaceholder", "objects", "{986E9802-C00A-456A-BD3F-49447F0E9D75}", "NK_CablecarrierPlaceholder",
     1},                                                                                                       // 13
    {"IObjUpdateSupport_MEPPlaceholder", "update supports", "{C79BD73B-8939-4879-8A4E-77DAB5A2D5FD}", "", 0},  // 14
    {"IMEPPlaceholderSupport", "-", "{ADB4D6C7-FFA4-4CAF-A135-EB4E90775537}", "", 0},                          // 15
    {"CMenu_OrganisationRecords", "menus", "{F3D303B0-9785-46B8-982E-5540ABBD1B2B}", "Organisation - Records",
     1},                                                                                                       // 16
    {"IRecordAttachSupport", "-", "{7D4B7220-C27B-41D8-B429-5A6BE4BCA128}", "", 0},                            // 17
    {"CMenu_DuctSizing", "menus", "{096A39F9-5B7F-466B-B817-D62D29707324}", "MEPSizing", 0},                   // 18
    {"CMenu_CreateWorkspace_Zultane", "menus", "{B3F4AECD-B30A-466F-8C54-233D70B8A300}", "NK_CW_Zultane", 1},  // 19
    {"CMenu_SelectSimilar", "menus", "{7E6BF3B1-5AC4-4C60-A88C-8C4394EEAD40}", "NK_SelectSimilar", 0},         // 20
    {"CMenu_ManageInsulation", "menus", "{10AF9D73-5927-485F-AFA8-7861374D9B8B}", "tz_ManageInsulation", 0},   // 21
    {"CMenu_CreateSystem", "menus", "{061F3D43-3CC5-431C-AFF8-470F24B7A4C0}", "CreateSystem", 0},              // 22
    {"CMenu_InsertConnector", "menus", "{E39C16D0-785E-4AB2-B68F-F3C89317FAC9}", "InsertConnector", 0},        // 23
    {"CPipeSystemToolDef", "tools", "{BD68D579-7C75-464B-A108-83D229294376}", "tz_PipeSystem Tool", 0},        // 24
    {"CDuctSystemToolDef", "tools", "{3C2810A8-8D72-41B1-9461-941E36B3BFDF}", "tz_DuctSystem Tool", 0},        // 25
    {"CElectricalSystemToolDef", "tools", "{2A6DFC65-904D-460E-A83A-DB5080C9C0AF}", "tz_ElectricalSystem Tool",
     0},                                                                                                         // 26
    {"IMEPTransferSupport", "transfer", "{88222812-A5FB-4285-9C3E-9DC30FC74340}", "", 0},                        // 27
    {"CObjUpdateSupport", "update supports", "{67E9CD36-4296-406C-8A91-2716841CF003}", "", 0},                   // 28
    {"CRecordUpdateSupport", "update supports", "{3313E9DB-1D32-4621-81D7-8333A716C454}", "", 0},                // 29
    {"IObjUpdateSupport_Tools", "update supports", "{AAF80C75-5084-4E95-8024-0E515094AC83}", "", 0},             // 30
    {"IObjUpdateSupport_Units", "update supports", "{1D9204D4-5D69-47B6-B47B-44E80780C6B9}", "", 0},             // 31
    {"IObjUpdateSupport_UIDComponent", "update supports", "{949B4ADD-4124-4B3B-B506-5316974E18A0}", "", 0},      // 32
    {"IObjUpdateSupport_Labels", "update supports", "{C80483FA-89C3-4A1F-A424-B505DF243837}", "", 0},            // 33
    {"IObjUpdateSupport_ElectricalDevice", "update supports", "{79E5B007-6200-4B89-A3DC-BEDB420082CC}", "", 0},  // 34
    {"IObjUpdateSupport_MEPConnector", "update supports", "{3A0AEBC8-3270-4A74-96B3-507B8A30F35F}", "", 0},      // 35
    {"IObjUpdateSupport_ArrayObject", "update supports", "{DF8B09D2-1D82-43E6-8B51-75AF3A119082}", "", 0},       // 36
    {"IMEPMaterialSupport", "-", "{02D7AFF1-952E-4D6E-B892-C5FA46E3543B}", "", 0},                               // 37
    {"IMEPSystemSupport", "-", "{200A5FC0-EF9D-4AFC-B55B-0AD4B4B8C41A}", "", 0},                                 // 38
    {"IDuctSizingSupport_AltshulTsal", "friction-factor methods", "{DB175FCE-6187-40F5-B901-783AC340013B}", "",
     0},                                                                                                          // 39
    {"IPipeSizingSupport_Zigrang", "friction-factor methods", "{0B848A62-AC08-4BBC-B51E-A44E6300F847}", "", 0},   // 40
    {"IPipeSizingSupport", "friction-factor methods", "{C291D135-A89C-43B2-B03C-E60D7C5EB253}", "", 0},           // 41
    {"IPipeSizingSupport_Haaland", "friction-factor methods", "{D7782366-DD9C-4801-ADD5-C8FAE17BA8EF}", "", 0},   // 42
    {"IPipeSizingSupport_Serghide", "friction-factor methods", "{33EA9624-A45E-45BE-B9C0-6E8FD368821D}", "", 0},  // 43
    {"INRSK_Electrical_Base", "-", "{C6734719-6618-4CAE-BD58-33E98C317741}", "", 0},                              // 44
    {"INRSK_Ducting_Base", "-", "{25A624DF-00F8-4B38-BD8C-3168C0E6A6FF}", "", 0},                                 // 45
    {"INRSK_Piping_Base", "-", "{70D46602-2BBF-4F6E-BBD0-5E03278D6440}", "", 0},                                  // 46
    {"INRSK_Dimensioning_Velocity", "dimensioning criteria", "{63E1B361-1B38-4597-9F55-8825ADC2D6C7}", "", 0},    // 47
    {"INRSK_Dimensioning_Friction", "dimensioning criteria", "{D71DD3FC-4B02-4903-B7A0-B2B83A2226BE}", "", 0},    // 48
    {"ICustomUnitsSupport", "-", "{AAA567DB-89C4-4F34-9BC9-0FBBB5B6E046}", "", 0},                                // 49
    {"IMEPCalculationSupport", "-", "{A035C004-D645-4925-87F2-92C729785A03}", "", 0},                             // 50
    {"RVExtensionVSFunctions_Norvaskel", "script library", "{EBA777AA-3E35-483F-B9E7-2697E46432AC}", "NK_VSRoutines",
     1},                                                                                                    // 51
    {"Guideline_DefTool", "tools", "{858AF12B-0A62-487F-89E2-6942576E2889}", "tz_Guideline Tool", 1},       // 52
    {"Guideline", "objects", "{335F507B-61E7-4822-B960-820FC857947C}", "NK_Guideline", 1},                  // 53
    {"CRadiatorObj_DefTool", "tools", "{2927374A-C308-4965-B4FF-D10D37736138}", "tz_Radiator Tool", 1},     // 54
    {"CRadiatorObj", "objects", "{DF8D0358-7998-4F26-89E4-DAC521F57527}", "NK_Radiator", 1},                // 55
    {"SymbolObjectDefTool", "tools", "{41131A71-E87D-40FA-A19F-D7E3C7CABA20}", "tz_SymbolObject Tool", 1},  // 56
    {"SymbolObject", "objects", "{9CC54FE5-67A6-4248-8E2A-5070EB5436BD}", "NK_SymbolObject", 1},            // 57
    {"CMenu_ConvertToSymbolObject", "menus", "{9CEAF2B0-5BDC-49EC-9860-27BC7DA6AFCD}", "ConvertToSymbolObject",
     1},                                                                                                           // 58
    {"ArrayObject", "objects", "{E908EA83-1AD8-4C2A-B946-23065995D59C}", "RV_Array", 1},                           // 59
    {"CMenu_ConvertToArrayObject", "menus", "{54280850-E827-459D-B3A9-F8E19C947FD3}", "ConvertToArrayObject", 1},  // 60
    {"CClassLegendObj_DefTool", "tools", "{7EFC1787-4343-4CED-B92A-0DD738C85235}", "tz_ClassLegend Tool", 1},      // 61
    {"CClassLegendObj", "objects", "{0A68164D-970B-4060-BA2D-28291A257245}", "NK_ClassLegend", 1},                 // 62
    {"CMenu_AOE", "menus", "{DCB140CD-5D69-4782-80A4-F7AB54F0B2E6}", "Organisation - Objects", 1},                 // 63
    {"CMenu_ReplaceSymbol", "menus", "{B0D1E753-FE28-452D-8997-64B259D4C83C}", "ReplaceSymbol", 1},                // 64
    {"DuctAccessoryDefTool", "tools", "{12A8FBDC-97F0-4B77-AE8D-C2D6BFDF67EC}", "tz_DuctAccessory TOOL", 1},       // 65
    {"DuctAccessory", "objects", "{71EFDB05-6149-49CD-893A-ACB64E6E13B7}", "NK_DuctAccessory", 1},                 // 66
    {"PipeAccessoryDefTool", "tools", "{B6C7099C-293D-406F-AEFF-0800939AE943}", "tz_PipeAccessory TOOL", 1},       // 67
    {"PipeAccessory", "objects", "{A60EFB88-307E-4601-AC6B-D7DDFB05C2CB}", "NK_PipeAccessory", 1},                 // 68
    {"PlumbingFixtureDefTool", "tools", "{D5006FA4-7877-42EA-97C2-7C079064EB33}", "tz_PlumbingFixture TOOL", 1},   // 69
    {"PlumbingFixture", "objects", "{882701E3-A24D-411A-9F7E-CB87E7F94F22}", "NK_PlumbingFixture", 1},             // 70
    {"MechanicalEquipmentDefTool", "tools", "{C308D815-9330-441D-A97D-573A24DA6FE0}", "tz_MechanicalEquipment TOOL",
     1},                                                                                                        // 71
    {"MechanicalEquipment", "objects", "{AD84446F-1CE4-4E90-B8F1-CFF8B64425C7}", "NK_MechanicalEquipment", 1},  // 72
    {"DuctFlexSegment_DefTool", "tools", "{237360BF-8597-4370-97E2-677665BC2485}", "tz_Duct Flexible Segment Tool",
     1},                                                                                                       // 73
    {"CMenu_DuctSettings", "menus", "{D622E296-72E3-4E16-AB80-B3CDD7D63556}", "DuctingSettings", 4},           // 74
    {"CMenu_PipingSettings", "menus", "{722D8A7B-71BE-4E7B-81BD-165EE7FC68A3}", "PipingSettings", 4},          // 75
    {"CMenu_ElectricalSettings", "menus", "{72B0F334-CFC1-4A13-BA27-B7E5B01DC9B8}", "ElectricalSettings", 4},  // 76
    {"PipeFlexibleSegment_DefTool", "tools", "{3BFB4DE4-32A3-461E-BFFA-CE47C540F29E}", "tz_Pipe Flexible Segment Tool",
     1},                                                                                                      // 77
    {"CCableCarrierToolDef", "tools", "{19C3D055-C9B5-4190-BAF6-7E08F064C951}", "tz_Cable Carrier Tool", 1},  // 78
    {"CableCarrierComponent", "objects", "{91B3538A-5580-4CE7-BE2B-4BA39CF86D0C}", "NK_CablecarrierComponent",
     1},                                                                                                      // 79
    {"CMEPLabelToolDef", "tools", "{4B70C9FF-E795-41D2-B00D-25CA89E83970}", "tz_MEP Segment Label Tool", 1},  // 80
    {"MEPSegmentLabel", "objects", "{825BBA02-DE64-4B80-85D5-414EF37D83DA}", "NK_MEPLabel", 2},               // 81
    {"CMenu_ConvertToMEPComponent", "menus", "{743EE048-AC90-4CB7-9338-6C6B34F29D4B}", "ConvertToMEPComponent",
     0},  // 82
    {"CMenu_ConvertToMEPComponentGroup", "menus", "{9C2CE597-98AC-4239-B033-04646C4CC3FC}",
     "ConvertToMEPComponentGroup", 0},                                                                         // 83
    {"DuctConnector_ToolDef", "tools", "{67C6B128-5CF8-4CAB-AC5C-5B45E010B5A5}", "tz_DuctConnector Tool", 1},  // 84
    {"DuctConnector", "objects", "{859B674A-959D-4A08-8F06-B3FF28F97336}", "NK_DuctConnector", 3},             // 85
    {"PipeConnector_ToolDef", "tools", "{19EFA944-4981-441C-A826-B0D0E9341E04}", "tz_PipeConnector Tool", 1},  // 86
    {"PipeConnector", "objects", "{15AC2763-746E-4DB7-BFE5-0273D3551182}", "NK_PipeConnector", 2},             // 87
    {"ElectricalConnector_ToolDef", "tools", "{861AAB82-5EB9-449B-B57D-BD087E0642CE}", "tz_ElectricalConnector Tool",
     1},                                                                                                        // 88
    {"ElectricalConnector", "objects", "{A82378C3-32CA-4FE0-8D2C-8091DCAAD5B0}", "NK_ElectricalConnector", 1},  // 89
    {"CableCarrierConnector_ToolDef", "tools", "{5BD5EDC9-1E00-474A-B76E-E081DC8F3E41}",
     "tz_CableCarrierConnector Tool", 1},  // 90
    {"CableCarrierConnector", "objects", "{FC8F1CE3-3895-4470-81EC-A06ED3AE301D}", "NK_CableCarrierConnector",
     1},                                                                                                       // 91
    {"CPipeComponentToolDef", "tools", "{CEC0F82B-1BDB-41AB-A0DB-C76BDC883FCF}", "tz_PipeComponent Tool", 1},  // 92
    {"CDuctComponentToolDef", "tools", "{98DD55BD-9362-42BD-BAB1-CF3AEC610608}", "tz_DuctComponent Tool", 1},  // 93
    {"InsulationObject", "objects", "{FFAD6B5F-9C9C-4956-A0B1-56A1FCFF0A1A}", "NK_Insulation", 0},             // 94
    {"LiningObject", "objects", "{F55AEADC-5C6A-4243-AFC8-8407009A07CD}", "NK_Lining", 0},                     // 95
    {"DuctComponent", "objects", "{D53E89DB-EAA0-45F5-BA41-0899779E4843}", "NK_DuctComponent", 1},             // 96
    {"PipeComponent", "objects", "{B8B970A1-5E3B-482C-B7E0-689CE9D22F00}", "NK_PipeComponent", 1},             // 97
    {"CMenu_ManageOA", "menus", "{3697CAAA-2FE2-4977-8EB2-CD0E17CBC6B0}", "ManageOperationArea", 0},           // 98
    {"CMenu_OEP", "menus", "{39B7BCE7-1997-44CA-9FDF-939DA6AB4246}", "OEP", 1},                                // 99
    {"ElectricalDevice_ToolDef", "tools", "{CF0265BE-5119-4A8F-8B22-01435E1794B8}", "tz_ElectricalDevice Tool",
     1},                                                                                                  // 100
    {"ElectricalDevice", "objects", "{5C9BCBF1-B716-42DF-B1E6-E6FAC7766C21}", "NK_ElectricalDevice", 1},  // 101
    {"ElectricalFixture_ToolDef", "tools", "{77855081-ECBD-4BC3-B352-D07559B000AB}", "tz_ElectricalFixture Tool",
     1},                                                                                                    // 102
    {"ElectricalFixture", "objects", "{B031CCB3-2DD6-482E-800E-808C2D41A4F9}", "NK_ElectricalFixture", 1},  // 103
    {"ElectricalSwitch_ToolDef", "tools", "{4D50F0FD-1060-4D10-8C9C-AF31F910D151}", "tz_ElectricalSwitch Tool",
     1},                                                                                                  // 104
    {"ElectricalSwitch", "objects", "{8B350651-BE94-42D2-8001-4CF829FC26DF}", "NK_ElectricalSwitch", 1},  // 105
    {"LightingFixture_ToolDef", "tools", "{E58468F3-9499-43CD-A116-00AF03634D06}", "tz_LightingFixture Tool",
     1},                                                                                                // 106
    {"LightingFixture", "objects", "{47FDF016-881E-4B6A-AE2D-44556DC43DF2}", "NK_LightingFixture", 1},  // 107
    {"CommunicationDevice_ToolDef", "tools", "{17FB4513-BD95-4689-8CC9-0905CCC86CC7}", "tz_CommunicationDevice Tool",
     1},                                                                                                        // 108
    {"CommunicationDevice", "objects", "{7D7145A7-E5B1-4D81-923B-84342AE06DAB}", "NK_CommunicationDevice", 1},  // 109
    {"DataDevice_ToolDef", "tools", "{EABA6479-1B0C-4C35-8BE6-556B87664B24}", "tz_DataDevice Tool", 1},         // 110
    {"DataDevice", "objects", "{7EA05158-9B28-4329-8624-664B26F4BF22}", "NK_DataDevice", 1},                    // 111
    {"FireAlarmDevice_ToolDef", "tools", "{8B04A40A-F4AF-4678-84AF-CF2F10CBEC61}", "tz_FireAlarmDevice Tool",
     1},                                                                                                // 112
    {"FireAlarmDevice", "objects", "{4AE7A9AB-0D39-4DFA-8BB0-2DBD9F672585}", "NK_FireAlarmDevice", 1},  // 113
    {"NurseCallDevice_ToolDef", "tools", "{24FE09BB-09EC-4A8B-98AD-395722104269}", "tz_NurseCallDevice Tool",
     1},                                                                                                         // 114
    {"NurseCallDevice", "objects", "{512D8527-3E7F-445F-96DC-5EDAAA7D627A}", "NK_NurseCallDevice", 1},           // 115
    {"SecurityDevice_ToolDef", "tools", "{3483E6D1-DE06-413B-8A3E-9B3BDFF8380A}", "tz_SecurityDevice Tool", 1},  // 116
    {"SecurityDevice", "objects", "{71B98C3A-FF70-40AE-BB35-DF4A9D7B3C65}", "NK_SecurityDevice", 1},             // 117
    {"TelephoneDevice_ToolDef", "tools", "{C7F83469-B254-490E-897D-E125EBDE81B1}", "tz_TelephoneDevice Tool",
     1},                                                                                                // 118
    {"TelephoneDevice", "objects", "{F06C5CF6-BEB9-4D67-AC01-F1745077F373}", "NK_TelephoneDevice", 1},  // 119
    {"OtherElectricalDevice_ToolDef", "tools", "{FF59D5FB-96C4-40D8-86E3-7E3F445470C6}",
     "tz_OtherElectricalDevice Tool", 1},  // 120
    {"OtherElectricalDevice", "objects", "{17422C88-454B-4CB1-B8B0-540CB5612945}", "NK_OtherElectricalDevice",
     1},                                                                                                         // 121
    {"BranchPanel_ToolDef", "tools", "{D1561DA5-1D15-4103-A735-789549EC5C81}", "tz_BranchPanel Tool", 1},        // 122
    {"BranchPanel", "objects", "{03D68E85-F92E-45EF-A0BB-4D7D32E3DD9A}", "NK_BranchPanel", 1},                   // 123
    {"SwitchBoard_ToolDef", "tools", "{79850A35-2045-4F9D-B5D9-9B48ADB87010}", "tz_SwitchBoard Tool", 1},        // 124
    {"SwitchBoard", "objects", "{965E0380-6443-4C09-B165-1A5AA8899175}", "NK_SwitchBoard", 1},                   // 125
    {"DataPanel_ToolDef", "tools", "{98332F62-C098-4523-B798-2064D2A84E3E}", "tz_DataPanel Tool", 1},            // 126
    {"DataPanel", "objects", "{C588539F-30B6-4D22-AAEC-1BFEE385C66B}", "NK_DataPanel", 1},                       // 127
    {"JunctionBox_ToolDef", "tools", "{A5AD66FC-37C2-46A7-B6B9-6B9AA583C93A}", "tz_Junctionbox Tool", 1},        // 128
    {"JunctionBox", "objects", "{3EB47683-AB54-4DFF-A15A-4CE2A7183E97}", "NK_Junctionbox", 1},                   // 129
    {"DataSwitch_ToolDef", "tools", "{761CF0B7-21FF-4A52-8D62-7D1B0A4F25CD}", "tz_DataSwitch Tool", 1},          // 130
    {"DataSwitch", "objects", "{DB3FAEF7-C2AA-4894-8ED8-D695B69D8931}", "NK_DataSwitch", 1},                     // 131
    {"PanelDiagram_ToolDef", "tools", "{9F64F68F-DB80-42A5-8D82-00304B5D99E2}", "tz_PanelDiagram Tool", 1},      // 132
    {"PanelDiagram", "objects", "{5F0C2196-C095-4CE8-A50D-86BAADC98E8F}", "NK_PanelDiagram", 1},                 // 133
    {"CircuitDiagram_ToolDef", "tools", "{11137582-C83F-408F-9D90-3B055B4D0643}", "tz_CircuitDiagram Tool", 1},  // 134
    {"CircuitDiagram", "objects", "{E02E920B-D17A-4467-9E27-62366B30082F}", "NK_CircuitDiagram", 1},             // 135
    {"DuctAirTerminalDefTool", "tools", "{7D6FB0EB-C532-4071-BF18-B86CB284F242}", "tz_Air Terminal Tool", 1},    // 136
    {"DuctAirTerminal", "objects", "{1AE0940E-A32A-4E7A-9685-452EACF37C92}", "NK_AirTerminal", 1},               // 137
    {"ElectricalCircuit", "objects", "{5A6C4BE9-F63E-449A-B1D7-E018D86C87F0}", "NK_ElectricalCircuit", 1},       // 138
    {"IElectricalSystemSupport", "-", "{48102A16-4F24-4E93-B6C9-BA08EC72F708}", "", 0},                          // 139
};

// Exactly these four group names, compared with exact case, make a row's universal name and
// version part of the contract. Any other group, including "-", skips those two columns.
bool IsExtensionGroup(const std::string& group) {
    return group == "menus" || group == "tools" || group == "objects" || group == "script library";
}

}  // namespace

using RegistrationContractTest = ModuleFixture;

// The size check is an ASSERT, so the loop below runs only when both sides have the same length.
// Indexing kContract[i] then stays inside the table.
TEST_F(RegistrationContractTest, TheHostLearnsEveryEntryInTheContractsOrderWithItsNameAndVersion) {
    const std::vector<StandIn::RegistrationRow> rows = StandIn::ListRegistrations(engine.Components());
    ASSERT_EQ(rows.size(), std::size(kContract));
    for (size_t i = 0; i < rows.size(); ++i) {
        const Registration& expected = kContract[i];
        // Each failure is labelled with the one-based position and class name, matching the
        // trailing number on the table row.
        SCOPED_TRACE(std::to_string(i + 1) + " " + expected.className);
        EXPECT_EQ(rows[i].id.ToString(), expected.id);
        EXPECT_EQ(rows[i].group, expected.group);
        // Skips the name and version checks for rows whose group is not an extension group.
        if (!IsExtensionGroup(expected.group)) continue;
        EXPECT_EQ(rows[i].universalName, expected.universalName);
        EXPECT_EQ(rows[i].version, expected.version);
    }
}
