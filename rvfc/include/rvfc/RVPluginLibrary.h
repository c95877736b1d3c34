#pragma once
// The SDK's side of a script routine library: typed access to the values of
// one call, the routine objects that run the calls, and the library's event
// sink, which hands every call to each routine object it holds.
#include <cstdint>
#include <memory>
#include <vector>

#include "IVSFunctionsEventSink.h"
#include "RVCOM.h"

namespace RVFC {

// One argument or the result of a call. A read succeeds only for a value of
// the asked type (an INTEGER also reads as a LONGINT, widened with its sign,
// and a VAR value as its plain type); a write sets the value and, but for a
// VAR value written with its plain type, the type.
class RVPluginLibraryArgument {
public:
    explicit RVPluginLibraryArgument(RVScriptValue& value) : m_value(value) {}

    int16_t GetType() const { return m_value.type; }
    bool GetInteger(int16_t& out) const;
    bool GetLongInt(int32_t& out) const;
    bool GetBoolean(bool& out) const;
    bool GetString(TXString& out) const;
    bool GetHandle(RVHandle& out) const;

    void SetInteger(int16_t value);
    void SetLongInt(int32_t value);
    void SetBoolean(bool value);
    void SetString(const TXString& value);
    void SetHandle(RVHandle value);

private:
    RVScriptValue& m_value;
};

// The arguments and the result of one call. An argument past the block's
// entries reads as a value of no type and takes no write.
class RVPluginLibraryArgTable {
public:
    explicit RVPluginLibraryArgTable(RVScriptCallBlock& block) : m_block(block) {}

    RVPluginLibraryArgument GetArgument(int32_t index);
    RVPluginLibraryArgument GetResult() { return RVPluginLibraryArgument(m_block.result); }

private:
    RVScriptCallBlock& m_block;
    RVScriptValue m_none;  // what an argument past the entries reads and writes
};

// One routine object of a library: it chooses the body by the row index the
// host passes.
class RVPluginLibraryRoutine {
public:
    virtual ~RVPluginLibraryRoutine() = default;
    virtual void Execute(int32_t routineIndex, RVPluginLibraryArgTable& arguments) = 0;
};

class RVVSFunctions_EventSink : public RVCOMImpl<IVSFunctionsEventSink> {
public:
    explicit RVVSFunctions_EventSink(const TXString& libraryName) : m_libraryName(libraryName) {}

    // The sink owns the routine from then on.
    void AddRoutine(std::unique_ptr<RVPluginLibraryRoutine> routine) { m_routines.push_back(std::move(routine)); }
    const TXString& GetLibraryName() const { return m_libraryName; }

    void Execute(int32_t routineIndex, RVScriptCallBlock& call) override;

private:
    TXString m_libraryName;
    std::vector<std::unique_ptr<RVPluginLibraryRoutine>> m_routines;
};

// The number of rows of a routine table before the row with an empty name.
int32_t CountScriptRoutines(const RVScriptRoutineDefinition* table);

}  // namespace RVFC
