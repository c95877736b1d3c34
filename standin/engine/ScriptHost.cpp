/*
 * Reads the routine tables of the registered script libraries into a catalogue, turns typed-in
 * texts into script arguments, and passes calls to a library's event sink. Libraries() makes each
 * script-library extension through the component registry and keeps it in m_made. Catalogue()
 * walks those libraries on its first call only, and Find() searches what it built. Call() checks
 * an argument list against the found row with Convert, then CallByIndex looks the library up again
 * by universal name and runs its sink inside a HostCall. The formatting functions render entries
 * and values as text.
 */
#include "ScriptHost.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "ComponentRegistry.h"
#include "CurrentDocument.h"
#include "IExtension.h"
#include "ParametricHost.h"

namespace StandIn {
namespace {

// The script language's rows never hold more; a table without its closing
// row ends here.
constexpr int32_t kMostRoutines = 4096;

// Null and "" both count as no name; such a name ends a table as well as a row's parameter list.
bool IsEmptyName(const char* name) { return !name || name[0] == '\0'; }

// Null category and description become empty texts; parameters are copied up to the first one
// without a name, so a full parameter array is read whole.
ScriptRoutineEntry ReadRow(const TXString& library, int32_t index, const RVScriptRoutineDefinition& row) {
    ScriptRoutineEntry entry{library,
                             index,
                             row.name,
                             row.category ? row.category : "",
                             row.description ? row.description : "",
                             {},
                             RVScriptType::kNone};
    for (const RVScriptParameter& parameter : row.parameters) {
        if (IsEmptyName(parameter.name)) break;
        entry.parameters.push_back(parameter);
    }
    // The result is the last entry, "RETURN", of a routine that returns one.
    if (row.returnsValue && !entry.parameters.empty() && TXString(entry.parameters.back().name) == "RETURN") {
        // Example: a returning row with (A LONGINT, RETURN HANDLE) becomes parameters (A) and
        // result type HANDLE.
        entry.resultType = entry.parameters.back().type;
        entry.parameters.pop_back();
    }
    return entry;
}

// The argument as a value of the parameter's type; empty error when it fits.
RVScriptValue Convert(const ScriptArgument& argument, int16_t type, std::string& error) {
    using Kind = ScriptArgument::Kind;
    RVScriptValue value;
    value.type = type;
    switch (type) {
        case RVScriptType::kInteger:
            // Example: 40000 is refused while -32768 is accepted; the value is filled either way,
            // so callers must check `error` before using it.
            if (argument.kind != Kind::kNumber || argument.number < std::numeric_limits<int16_t>::min() ||
                argument.number > std::numeric_limits<int16_t>::max())
                error = "an INTEGER takes a number from -32768 to 32767";
            value.integer = argument.number;
            break;
        case RVScriptType::kLongInt:
        case RVScriptType::kVarLongInt:
            if (argument.kind != Kind::kNumber) error = "a LONGINT takes a number";
            value.integer = argument.number;
            break;
        case RVScriptType::kBoolean:
            // A flag carries 1 or 0 in `number`, as ScriptArgument::Flag sets it, so the integer
            // holds its truth value.
            if (argument.kind != Kind::kFlag) error = "a BOOLEAN takes true or false";
            value.integer = argument.number;
            break;
        case RVScriptType::kString:
        case RVScriptType::kVarString:
            if (argument.kind != Kind::kText) error = "a STRING takes a text";
            value.text = argument.text;
            break;
        case RVScriptType::kHandle:
            if (argument.kind != Kind::kObject) error = "a HANDLE takes an object";
            value.handle = argument.object;
            break;
        default:
            // The value keeps the unknown type in `type`; only `error` tells the caller it cannot
            // be passed.
            error = "the routine declares a parameter of unknown type " + std::to_string(type);
    }
    return value;
}

}  // namespace

std::string ScriptTypeName(int16_t type) {
    switch (type) {
        case RVScriptType::kInteger:
            return "INTEGER";
        case RVScriptType::kLongInt:
            return "LONGINT";
        case RVScriptType::kBoolean:
            return "BOOLEAN";
        case RVScriptType::kString:
            return "STRING";
        case RVScriptType::kHandle:
            return "HANDLE";
        case RVScriptType::kVarLongInt:
            return "VAR LONGINT";
        case RVScriptType::kVarString:
            return "VAR STRING";
        case RVScriptType::kNone:
            return "";
        default:
            return "type " + std::to_string(type);
    }
}

// Example: F with parameter A LONGINT, result HANDLE, category C and description D gives "F(A
// LONGINT): HANDLE  [C] D".
std::string FormatScriptRoutine(const ScriptRoutineEntry& entry) {
    std::string text = entry.name.str() + "(";
    for (size_t i = 0; i < entry.parameters.size(); ++i) {
        if (i > 0) text += ", ";
        text += std::string(entry.parameters[i].name) + " " + ScriptTypeName(entry.parameters[i].type);
    }
    text += ")";
    if (entry.resultType != RVScriptType::kNone) text += ": " + ScriptTypeName(entry.resultType);
    return text + "  [" + entry.category.str() + "] " + entry.description.str();
}

ScriptArgument ParseScriptArgument(const std::string& text) {
    // Quotes are checked first, so "\"12\"" stays the text 12; the size bound keeps a lone quote
    // from being read as an empty quoted text.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return ScriptArgument::Text(text.substr(1, text.size() - 2));
    if (text == "true" || text == "false") return ScriptArgument::Flag(text == "true");
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long long number = std::strtoll(begin, &end, 10);
    // The whole text must be consumed, without overflow, within int32: "12x" and "3000000000" stay
    // texts, and the emptiness check keeps "" from becoming the number 0.
    if (!text.empty() && end == begin + text.size() && errno == 0 && number >= std::numeric_limits<int32_t>::min() &&
        number <= std::numeric_limits<int32_t>::max())
        return ScriptArgument::Number(static_cast<int32_t>(number));
    return ScriptArgument::Text(text);
}

bool ScriptHost::ParseArgument(const std::string& text, ScriptArgument& out, std::string& error) const {
    // A lone "@" or "#" fails the size test and is parsed as a plain text.
    const bool byName = text.size() > 1 && text.front() == '@';
    const bool byIndex = text.size() > 1 && text.front() == '#';
    if (!byName && !byIndex) {
        out = ParseScriptArgument(text);
        return true;
    }
    const Document& doc = m_current.Get();
    const std::string key = text.substr(1);
    ObjectId id = 0;
    if (byName) {
        id = doc.FindByName(TXString(key));
    } else {
        const char* begin = key.c_str();
        char* end = nullptr;
        errno = 0;
        const long long index = std::strtoll(begin, &end, 10);
        // Only a whole positive number within int32 is looked up: "#0", "#-1" and "#3x" leave id 0
        // and are reported as no object.
        if (end == begin + key.size() && errno == 0 && index > 0 && index <= std::numeric_limits<int32_t>::max())
            id = doc.FindByInternalIndex(static_cast<int32_t>(index));
    }
    if (!id) {
        error = "no object " + std::string(byName ? "named \"" + key + "\"" : "of internal index " + key);
        return false;
    }
    out = ScriptArgument::Object(m_current.Handle(id));
    return true;
}

std::string FormatScriptValue(const RVScriptValue& value) {
    switch (value.type) {
        case RVScriptType::kNone:
            return {};
        case RVScriptType::kBoolean:
            return value.integer ? "true" : "false";
        case RVScriptType::kString:
        case RVScriptType::kVarString:
            return "\"" + value.text.str() + "\"";
        case RVScriptType::kHandle:
            return value.handle ? "an object" : "no object";
        // INTEGER, LONGINT, VAR LONGINT and any unknown type print as the integer.
        default:
            return std::to_string(value.integer);
    }
}

std::vector<ScriptHost::Library> ScriptHost::Libraries() {
    std::vector<Library> libraries;
    ComponentRegistry& registry = m_components;
    for (const auto& registration : registry.Registrations()) {
        // Registrations outside the script-library group are passed over.
        if (!registration.group || !(*registration.group == RVExtensionGroup::kScriptLibrary)) continue;
        // operator[] adds a null slot for a new id; a failed query leaves it null, so the next
        // call tries to make the library again.
        IExtensionVSFunctions*& library = m_made[registration.id];
        if (!library) {
            IRVUnknown* object = nullptr;
            if (registry.QueryInterface(registration.id, &object) != 0 || !object) continue;
            library = dynamic_cast<IExtensionVSFunctions*>(object);
            // An object without the script-library interface is released at once and its slot
            // stays null.
            if (!library) {
                registry.ReleaseInterface(object);
                continue;
            }
        }
        libraries.push_back({library, library->GetUniversalName()});
    }
    return libraries;
}

std::vector<ScriptRoutineEntry> ScriptHost::Catalogue() {
    // The catalogue is built on the first call only; a library registered afterwards is not
    // listed, and each call returns a copy.
    if (m_read) return m_catalogue;
    m_read = true;
    for (const Library& library : Libraries()) {
        const RVScriptRoutineDefinition* table = library.extension->GetRoutineTable();
        if (!table) continue;
        // A table without an empty-named closing row is read up to kMostRoutines rows.
        for (int32_t index = 0; index < kMostRoutines && !IsEmptyName(table[index].name); ++index)
            m_catalogue.push_back(ReadRow(library.name, index, table[index]));
    }
    return m_catalogue;
}

const ScriptRoutineEntry* ScriptHost::Find(const TXString& name) {
    Catalogue();
    // The first match in catalogue order wins, so a name found in two libraries resolves to the
    // earlier one.
    for (const ScriptRoutineEntry& entry : m_catalogue)
        if (entry.name.EqualNoCase(name)) return &entry;
    return nullptr;
}

ScriptCallResult ScriptHost::Call(const TXString& name, const std::vector<ScriptArgument>& arguments) {
    ScriptCallResult call;
    const ScriptRoutineEntry* entry = Find(name);
    if (!entry) {
        call.error = "no routine " + name.str();
        return call;
    }
    if (arguments.size() != entry->parameters.size()) {
        call.error = name.str() + " takes " + std::to_string(entry->parameters.size()) + " arguments";
        return call;
    }
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string error;
        call.block.arguments[i] = Convert(arguments[i], entry->parameters[i].type, error);
        if (!error.empty()) {
            // The message counts arguments from 0.
            call.error = "argument " + std::to_string(i) + " (" + entry->parameters[i].name + "): " + error;
            return call;
        }
    }
    const ScriptRoutineEntry found = *entry;
    // CallByIndex runs the first library whose universal name matches, ignoring case.
    call.ran = CallByIndex(found.library, found.index, call.block);
    // `ran` is false when no library has that name or the library has no sink.
    if (!call.ran) call.error = "the library " + found.library.str() + " runs no routines";
    return call;
}

bool ScriptHost::CallByIndex(const TXString& library, int32_t routineIndex, RVScriptCallBlock& block) {
    for (const Library& candidate : Libraries()) {
        if (!candidate.name.EqualNoCase(library)) continue;
        IVSFunctionsEventSink* sink = candidate.extension->GetVSFunctionsEventSink();
        if (!sink) return false;
        // The HostCall lives until the function returns, so Execute runs inside one host call.
        const HostCall hostCall(m_parametrics);
        sink->Execute(routineIndex, block);
        return true;
    }
    return false;
}

}  // namespace StandIn
