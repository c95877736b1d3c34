#pragma once
// Script routine libraries: the routine table a library hands the host, the
// values of one call, and the event sink through which the host runs a
// routine.
//
// The host lists the rows of a library's table in its function catalogue; a
// script that calls a routine makes the host fill a call block (each argument
// with its row's type code) and pass the row's index and the block to the
// library's event sink. The result and the VAR arguments are read back from
// the block when the sink returns.
#include <array>
#include <cstddef>
#include <cstdint>

#include "IEventSink.h"
#include "TXString.h"
#include "sdk/SDKTypes.h"

// Type codes of routine parameters and values.
namespace RVScriptType {
constexpr int16_t kNone = 0;     // a value nobody wrote
constexpr int16_t kInteger = 1;  // 16-bit
constexpr int16_t kLongInt = 3;  // 32-bit
constexpr int16_t kBoolean = 16;
constexpr int16_t kString = 18;
constexpr int16_t kHandle = 25;
constexpr int16_t kVarLongInt = 41;  // written back to the caller's variable
constexpr int16_t kVarString = 45;   // likewise
}  // namespace RVScriptType

constexpr size_t kScriptParameterEntries = 11;

struct RVScriptParameter {
    const char* name;  // null or empty: no further parameters
    int16_t type;      // an RVScriptType code
};

// One row of a routine table. The table ends with a row whose name is null
// or empty. A routine that returns a value declares its result as its last
// parameter entry, named "RETURN", right after its other parameters.
struct RVScriptRoutineDefinition {
    const char* name;
    const char* category;
    const char* description;
    bool returnsValue;
    int32_t reserved;
    bool reservedFlag;
    std::array<RVScriptParameter, kScriptParameterEntries> parameters;
};

// One value of a call: its type code and the value of that type. Integers,
// long integers and booleans (0 or 1) are held in `integer`.
struct RVScriptValue {
    int16_t type = RVScriptType::kNone;
    int32_t integer = 0;
    TXString text;
    RVHandle handle = nullptr;

    friend bool operator==(const RVScriptValue&, const RVScriptValue&) = default;
};

// The arguments of one call, numbered from 0 in the order of the row's
// parameters (the result not counted), and its result.
struct RVScriptCallBlock {
    std::array<RVScriptValue, kScriptParameterEntries> arguments;
    RVScriptValue result;
};

class IVSFunctionsEventSink : public IEventSink {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{1D3DD00E-2EA3-496B-99A8-E8F3FDE74836}");

    // Runs the routine of that row of the library's table on the block.
    virtual void Execute(int32_t routineIndex, RVScriptCallBlock& call) = 0;
};
