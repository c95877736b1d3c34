/*
 * Converts script call arguments to and from typed values, and forwards a script call to every
 * registered routine. Each getter succeeds only when the stored type tag fits and leaves out
 * untouched otherwise. Each setter rewrites the tag along with the value.
 */
#include "rvfc/RVPluginLibrary.h"

#include "rvfc/HostCallGuard.h"

namespace RVFC {
namespace {

bool IsLongInt(int16_t type) { return type == RVScriptType::kLongInt || type == RVScriptType::kVarLongInt; }
bool IsString(int16_t type) { return type == RVScriptType::kString || type == RVScriptType::kVarString; }

}  // namespace

bool RVPluginLibraryArgument::GetInteger(int16_t& out) const {
    if (m_value.type != RVScriptType::kInteger) return false;
    out = static_cast<int16_t>(m_value.integer);
    return true;
}

bool RVPluginLibraryArgument::GetLongInt(int32_t& out) const {
    if (m_value.type == RVScriptType::kInteger) {
        // A short integer is accepted as a long too, read through the same 16-bit cast that
        // GetInteger uses.
        out = static_cast<int16_t>(m_value.integer);
        return true;
    }
    if (!IsLongInt(m_value.type)) return false;
    out = m_value.integer;
    return true;
}

bool RVPluginLibraryArgument::GetBoolean(bool& out) const {
    if (m_value.type != RVScriptType::kBoolean) return false;
    out = m_value.integer != 0;
    return true;
}

bool RVPluginLibraryArgument::GetString(TXString& out) const {
    if (!IsString(m_value.type)) return false;
    out = m_value.text;
    return true;
}

bool RVPluginLibraryArgument::GetHandle(RVHandle& out) const {
    if (m_value.type != RVScriptType::kHandle) return false;
    out = m_value.handle;
    return true;
}

void RVPluginLibraryArgument::SetInteger(int16_t value) {
    m_value.type = RVScriptType::kInteger;
    m_value.integer = value;
}

void RVPluginLibraryArgument::SetLongInt(int32_t value) {
    // An argument already tagged kVarLongInt keeps that tag; any other tag becomes kLongInt.
    // SetString treats kVarString the same way.
    if (m_value.type != RVScriptType::kVarLongInt) m_value.type = RVScriptType::kLongInt;
    m_value.integer = value;
}

void RVPluginLibraryArgument::SetBoolean(bool value) {
    m_value.type = RVScriptType::kBoolean;
    m_value.integer = value ? 1 : 0;
}

void RVPluginLibraryArgument::SetString(const TXString& value) {
    if (m_value.type != RVScriptType::kVarString) m_value.type = RVScriptType::kString;
    m_value.text = value;
}

void RVPluginLibraryArgument::SetHandle(RVHandle value) {
    m_value.type = RVScriptType::kHandle;
    m_value.handle = value;
}

RVPluginLibraryArgument RVPluginLibraryArgTable::GetArgument(int32_t index) {
    // Any index outside the block, negatives included, gives an argument over m_none. It is reset
    // to a default value on each miss, so nothing left by an earlier miss carries over.
    if (index < 0 || size_t(index) >= m_block.arguments.size()) {
        m_none = {};
        return RVPluginLibraryArgument(m_none);
    }
    return RVPluginLibraryArgument(m_block.arguments[size_t(index)]);
}

void RVVSFunctions_EventSink::Execute(int32_t routineIndex, RVScriptCallBlock& call) {
    // The whole dispatch runs inside GuardHostCall. Every routine, in m_routines order, gets the
    // same routineIndex and the same argument table.
    GuardHostCall([&] {
        RVPluginLibraryArgTable arguments(call);
        for (const auto& routine : m_routines) routine->Execute(routineIndex, arguments);
    });
}

// Counts entries up to the first whose name is null or empty. For example, entries "A" and "B"
// followed by a null name give 2, and a null table gives 0.
int32_t CountScriptRoutines(const RVScriptRoutineDefinition* table) {
    int32_t count = 0;
    if (!table) return 0;
    while (table[count].name && table[count].name[0] != '\0') ++count;
    return count;
}

}  // namespace RVFC
