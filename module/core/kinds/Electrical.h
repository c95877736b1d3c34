/*
 * Each struct collects one kind's constants: object name, ID and version, a nested Tool with the
 * same three for its tool, and for a device a kDeviceType that ties the kind to
 * ElectricalDeviceType. All members are static constexpr, so code reads them through the type, as
 * LightingFixture::kDeviceType, with no object. CircuitBreaker has no ID or version for kind or
 * tool, ElectricalCircuit has no Tool, and the two diagrams have no device type, so code reading
 * such a member from them does not compile.
 */
#pragma once
// The electrical kinds (see core/kinds/Kind.h): the seventeen device types,
// the circuit and the two diagrams.
#include "core/kinds/Kind.h"

namespace Norvaskel {

// The type of an electrical device object, told by its kind, with the numbers
// the module has always given the types.
enum class ElectricalDeviceType : int32_t {
    // Zero is what a value-initialized ElectricalDeviceType{} holds, so a device type left at its
    // default reads as kNone.
    kNone = 0,  // not an electrical device
    // Every enumerator has an explicit number, so adding or moving one leaves the others' numbers
    // unchanged; the int32_t base fixes the width at 32 bits.
    kFixture = 1,
    kLightingFixture = 2,
    kSwitch = 3,
    kCircuitBreaker = 4,
    kCommunication = 5,
    kData = 6,
    kFireAlarm = 7,
    kNurseCall = 8,
    kSecurity = 9,
    kTelephone = 10,
    kOther = 11,
    kBranchPanel = 12,
    kSwitchBoard = 13,
    kDataPanel = 14,
    kJunctionBox = 15,
    kDataSwitch = 16,
    // The numbers run from 1 to 17 with no gap, in the order the device kinds are declared below,
    // and each is the kDeviceType of exactly one kind.
    kGeneric = 17,
};

}  // namespace Norvaskel

namespace Norvaskel::Kinds {

// A device kind also states its device type, `kDeviceType`.
struct ElectricalFixture {
    // A static constexpr data member is implicitly inline, so this array has one definition
    // however many files include the header.
    static constexpr char kName[] = "NK_ElectricalFixture";
    // Parse runs at compile time because kID is constexpr; the Tool below has an ID of its own,
    // different from the kind's.
    static constexpr RVGUID kID = RVGUID::Parse("{B031CCB3-2DD6-482E-800E-808C2D41A4F9}");
    static constexpr int32_t kVersion = 1;
    // kFixture, number 1; the lighting fixture is a separate kind with number 2.
    static constexpr ElectricalDeviceType kDeviceType = ElectricalDeviceType::kFixture;
    // The nested Tool keeps the tool's constants apart from the object's, so
    // ElectricalFixture::kName and ElectricalFixture::Tool::kName are different strings.
    struct Tool {
        static constexpr char kName[] = "tz_ElectricalFixture Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{77855081-ECBD-4BC3-B352-D07559B000AB}");
        static constexpr int32_t kVersion = 1;
    };
};

struct LightingFixture {
    static constexpr char kName[] = "NK_LightingFixture";
    static constexpr RVGUID kID = RVGUID::Parse("{47FDF016-881E-4B6A-AE2D-44556DC43DF2}");
    static constexpr int32_t kVersion = 1;
    static constexpr ElectricalDeviceType kDeviceType = ElectricalDeviceType::kLightingFixture;
    struct Tool {
        static constexpr char kName[] = "tz_LightingFixture Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{E58468F3-9499-43CD-A116-00AF03634D06}");
        static constexpr int32_t kVersion = 1;
    };
};

struct ElectricalSwitch {
    static constexpr char kName[] = "NK_ElectricalSwitch";
    static constexpr RVGUID kID = RVGUID::Parse("{8B350651-BE94-42D2-8001-4CF829FC26DF}");
    static constexpr int32_t kVersion = 1;
    // The kind is named ElectricalSwitch but its type is kSwitch, number 3.
    static constexpr ElectricalDeviceType kDeviceType = ElectricalDeviceType::kSwitch;
    struct Tool {
        static constexpr char kName[] = "tz_ElectricalSwitch Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{4D50F0FD-1060-4D10-8C9C-AF31F910D151}");
        static constexpr int32_t kVersion = 1;
    };
};

// A device type that documents may hold; the module registers neither the
// kind nor its tool.
struct CircuitBreaker {
    // With no kID or kVersion here or in its Tool, CircuitBreaker cannot be used where those
    // members are read; its name, its tool's name and type number 4 are all it gives.
    static constexpr char kName[] = "NK_CircuitBreaker";
    static constexpr ElectricalDeviceType kDeviceType = ElectricalDeviceType::kCircuitBreaker;
    struct Tool {
        static constexpr char kName[] = "tz_CircuitBreaker Tool";
    };
};

struct CommunicationDevice {
    static constexpr char kName[] = "NK_CommunicationDevice";
    static constexpr RVGUID kID = RVGUID::Parse("{7D7145A7-E5B1-4D81-923B-84342AE06DAB}");
    static constexpr int32_t kVersion = 1;
    // Types 5 to 11 follow in declaration order: communication, data, fire alarm, nurse call,
    // security, telephone, other.
    static constexpr ElectricalDeviceType kDeviceType = ElectricalDeviceType::kCommunication;
    struct Tool {
        static constexpr char kName[] = "tz_CommunicationDevice Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{17FB4513-BD95-4689-8CC9-0905CCC86CC7}");
        static constexpr int32_t kVersion = 1;
    };
};

struct DataDevice {
    static constexpr char kName[] = "NK_DataDevice";
    static constexpr RVGUID kID = RVGUID::Parse("{7EA05158-9B28-4329-8624-664B26F4BF22}");
    static constexpr int32_t kVersion = 1;
    static constexpr ElectricalDeviceType kDeviceType = ElectricalDeviceType::kData;
    struct Tool {
        static constexpr char kName[] = "tz_DataDevice Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{EABA6479-1B0C-4C35-8BE6-556B87664B24}");
        static constexpr int32_t kVersion = 1;
    };
};

struct FireAlarmDevice {
    static constexpr char kName[] = "NK_FireAlarmDevice";
    static constexpr RVGUID kID = RVGUID::Parse("{4AE7A9AB-0D39-4DFA-8BB0-2DBD9F672585}");
    static constexpr int32_t kVersion = 1;
    static constexpr ElectricalDeviceType kDeviceType = ElectricalDeviceType::kFireAlarm;
    struct Tool {
        static constexpr char kName[] = "tz_FireAlarmDevice Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{8B04A40A-F4AF-4678-84AF-CF2F10CBEC61}");
        static constexpr int32_t kVersion = 1;
    };
};

struct NurseCallDevice {
    static constexpr char kName[] = "NK_NurseCallDevice";
    static constexpr RVGUID kID = RVGUID::Parse("{512D8527-3E7F-445F-96DC-5EDAAA7D627A}");
    static constexpr int32_t kVersion = 1;
    static constexpr ElectricalDeviceType kDeviceType = ElectricalDeviceType::kNurseCall;
    struct Tool {
        static constexpr char kName[] = "tz_NurseCallDevice Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{24FE09BB-09EC-4A8B-98AD-395722104269}");
        static constexpr int32_t kVersion = 1;
    };
};

struct SecurityDevice {
    static constexpr char kName[] = "NK_SecurityDevice";
    static constexpr RVGUID kID = RVGUID::Parse("{71B98C3A-FF70-40AE-BB35-DF4A9D7B3C65}");
    static constexpr int32_t kVersion = 1;
    static constexpr ElectricalDeviceType kDeviceType = ElectricalDeviceType::kSecurity;
    struct Tool {
        static constexpr char kName[] = "tz_SecurityDevice Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{3483E6D1-DE06-413B-8A3E-9B3BDFF8380A}");
        static constexpr int32_t kVersion = 1;
    };
};

struct TelephoneDevice {
    static constexpr char kName[] = "NK_TelephoneDevice";
    static constexpr RVGUID kID = RVGUID::Parse("{F06C5CF6-BEB9-4D67-AC01-F1745077F373}");
    static constexpr int32_t kVersion = 1;
    static constexpr ElectricalDeviceType kDeviceType = ElectricalDeviceType::kTelephone;
    struct Tool {
        static constexpr char kName[] = "tz_TelephoneDevice Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{C7F83469-B254-490E-897D-E125EBDE81B1}");
        static constexpr int32_t kVersion = 1;
    };
};

struct OtherElectricalDevice {
    static constexpr char kName[] = "NK_OtherElectricalDevice";
    static constexpr RVGUID kID = RVGUID::Parse("{17422C88-454B-4CB1-B8B0-540CB5612945}");
    static constexpr int32_t kVersion = 1;
    // kOther, number 11, is a fixed type of its own, distinct from kGeneric, number 17, which
    // belongs to ElectricalDevice below.
    static constexpr ElectricalDeviceType kDeviceType = ElectricalDeviceType::kOther;
    struct Tool {
        static constexpr char kName[] = "tz_OtherElectricalDevice Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{FF59D5FB-96C4-40D8-86E3-7E3F445470C6}");
        static constexpr int32_t kVersion = 1;
    };
};

struct BranchPanel {
    static constexpr char kName[] = "NK_BranchPanel";
    static constexpr RVGUID kID = RVGUID::Parse("{03D68E85-F92E-45EF-A0BB-4D7D32E3DD9A}");
    static constexpr int32_t kVersion = 1;
    // The panel kinds take numbers 12 to 14: branch panel, switch board, data panel.
    static constexpr ElectricalDeviceType kDeviceType = ElectricalDeviceType::kBranchPanel;
    struct Tool {
        static constexpr char kName[] = "tz_BranchPanel Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{D1561DA5-1D15-4103-A735-789549EC5C81}");
        static constexpr int32_t kVersion = 1;
    };
};

struct SwitchBoard {
    static constexpr char kName[] = "NK_SwitchBoard";
    static constexpr RVGUID kID = RVGUID::Parse("{965E0380-6443-4C09-B165-1A5AA8899175}");
    static constexpr int32_t kVersion = 1;
    static constexpr ElectricalDeviceType kDeviceType = ElectricalDeviceType::kSwitchBoard;
    struct Tool {
        static constexpr char kName[] = "tz_SwitchBoard Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{79850A35-2045-4F9D-B5D9-9B48ADB87010}");
        static constexpr int32_t kVersion = 1;
    };
};

struct DataPanel {
    static constexpr char kName[] = "NK_DataPanel";
    static constexpr RVGUID kID = RVGUID::Parse("{C588539F-30B6-4D22-AAEC-1BFEE385C66B}");
    static constexpr int32_t kVersion = 1;
    static constexpr ElectricalDeviceType kDeviceType = ElectricalDeviceType::kDataPanel;
    struct Tool {
        static constexpr char kName[] = "tz_DataPanel Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{98332F62-C098-4523-B798-2064D2A84E3E}");
        static constexpr int32_t kVersion = 1;
    };
};

// Its name and its tool's are spelt with a small "b", as documents hold them.
struct JunctionBox {
    static constexpr char kName[] = "NK_Junctionbox";
    static constexpr RVGUID kID = RVGUID::Parse("{3EB47683-AB54-4DFF-A15A-4CE2A7183E97}");
    static constexpr int32_t kVersion = 1;
    // Number 15; the small "b" is only in the name strings, not in the struct or enumerator names.
    static constexpr ElectricalDeviceType kDeviceType = ElectricalDeviceType::kJunctionBox;
    struct Tool {
        static constexpr char kName[] = "tz_Junctionbox Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{A5AD66FC-37C2-46A7-B6B9-6B9AA583C93A}");
        static constexpr int32_t kVersion = 1;
    };
};

struct DataSwitch {
    static constexpr char kName[] = "NK_DataSwitch";
    static constexpr RVGUID kID = RVGUID::Parse("{DB3FAEF7-C2AA-4894-8ED8-D695B69D8931}");
    static constexpr int32_t kVersion = 1;
    // Number 16; DataDevice (6), DataPanel (14) and DataSwitch (16) are three separate types
    // despite the shared word.
    static constexpr ElectricalDeviceType kDeviceType = ElectricalDeviceType::kDataSwitch;
    struct Tool {
        static constexpr char kName[] = "tz_DataSwitch Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{761CF0B7-21FF-4A52-8D62-7D1B0A4F25CD}");
        static constexpr int32_t kVersion = 1;
    };
};

// The generic device, whose own type the user writes.
struct ElectricalDevice {
    static constexpr char kName[] = "NK_ElectricalDevice";
    static constexpr RVGUID kID = RVGUID::Parse("{5C9BCBF1-B716-42DF-B1E6-E6FAC7766C21}");
    static constexpr int32_t kVersion = 1;
    // Nothing in the name says generic, yet its type is kGeneric, 17, the last number; the
    // user-written type is separate from this constant.
    static constexpr ElectricalDeviceType kDeviceType = ElectricalDeviceType::kGeneric;
    struct Tool {
        static constexpr char kName[] = "tz_ElectricalDevice Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{CF0265BE-5119-4A8F-8B22-01435E1794B8}");
        static constexpr int32_t kVersion = 1;
    };
};

// One per drawn circuit, made by the system tool; no tool of its own.
struct ElectricalCircuit {
    // There is no ElectricalCircuit::Tool and no kDeviceType, so the circuit is neither placed by
    // a tool of its own nor counted among the device types.
    static constexpr char kName[] = "NK_ElectricalCircuit";
    static constexpr RVGUID kID = RVGUID::Parse("{5A6C4BE9-F63E-449A-B1D7-E018D86C87F0}");
    static constexpr int32_t kVersion = 1;
};

struct CircuitDiagram {
    // Both diagrams have a tool but no kDeviceType, so they stand outside the numbered device
    // types.
    static constexpr char kName[] = "NK_CircuitDiagram";
    static constexpr RVGUID kID = RVGUID::Parse("{E02E920B-D17A-4467-9E27-62366B30082F}");
    static constexpr int32_t kVersion = 1;
    struct Tool {
        static constexpr char kName[] = "tz_CircuitDiagram Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{11137582-C83F-408F-9D90-3B055B4D0643}");
        static constexpr int32_t kVersion = 1;
    };
};

struct PanelDiagram {
    static constexpr char kName[] = "NK_PanelDiagram";
    static constexpr RVGUID kID = RVGUID::Parse("{5F0C2196-C095-4CE8-A50D-86BAADC98E8F}");
    static constexpr int32_t kVersion = 1;
    struct Tool {
        static constexpr char kName[] = "tz_PanelDiagram Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{9F64F68F-DB80-42A5-8D82-00304B5D99E2}");
        static constexpr int32_t kVersion = 1;
    };
};

}  // namespace Norvaskel::Kinds
