#pragma once
// Runs the routines of the modules' script libraries as a script calls them.
//
// The host reads each registered library's routine table once (the library
// made once and kept, as the host does) and lists its rows in its function
// catalogue. A call by name finds the row (ignoring case), checks the
// arguments against the row's parameters as the script language does (count
// and types; an INTEGER must fit in 16 bits), fills a call block and passes
// the row's index and the block to the library's event sink, inside one host
// call. The caller reads the result and the VAR arguments back from the block.
//
// Tests call routines this way; so does a worksheet cell that runs a script
// for each of its objects.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "IVSFunctionsEventSink.h"
#include "RVGUID.h"
#include "TXString.h"

class IExtensionVSFunctions;

namespace StandIn {

class CurrentDocument;
class ParametricHost;
class ComponentRegistry;

// A value a script passes: a number (INTEGER, LONGINT, VAR LONGINT), a flag,
// a text (STRING, VAR STRING) or an object.
struct ScriptArgument {
    enum class Kind { kNumber, kFlag, kText, kObject };
    Kind kind = Kind::kNumber;
    int32_t number = 0;
    TXString text;
    RVHandle object = nullptr;

    static ScriptArgument Number(int32_t value) { return {Kind::kNumber, value, {}, nullptr}; }
    static ScriptArgument Flag(bool value) { return {Kind::kFlag, value ? 1 : 0, {}, nullptr}; }
    static ScriptArgument Text(const TXString& value) { return {Kind::kText, 0, value, nullptr}; }
    static ScriptArgument Object(RVHandle value) { return {Kind::kObject, 0, {}, value}; }
};

struct ScriptRoutineEntry {
    TXString library;   // universal name of the library
    int32_t index = 0;  // row of the library's table
    TXString name;
    TXString category;
    TXString description;
    std::vector<RVScriptParameter> parameters;  // the result not counted
    int16_t resultType = RVScriptType::kNone;   // kNone for a routine that returns nothing
};

struct ScriptCallResult {
    bool ran = false;
    std::string error;  // why the call did not run
    RVScriptCallBlock block;

    // Whether the routine wrote its result.
    bool HasResult() const { return block.result.type != RVScriptType::kNone; }
};

// The routine as the catalogue shows it: "NK_GetPanel(FamilyIndex LONGINT,
// PanelIndex LONGINT): HANDLE  [Norvaskel] description".
// A script type as a routine's signature names it; empty for no type.
std::string ScriptTypeName(int16_t type);
std::string FormatScriptRoutine(const ScriptRoutineEntry& entry);
// A value typed on a command line: a whole number, "true" or "false", else
// a text. A text between double quotes is that text, whatever it looks like
// ("\"12\"", "\"true\"", "\"@x\""). An object is named by "@" and its name
// or "#" and its internal index; ParseScriptArgument leaves those as texts,
// ScriptHost::ParseArgument finds the object.
ScriptArgument ParseScriptArgument(const std::string& text);
// The value as a script would print it; empty for a value nobody wrote.
std::string FormatScriptValue(const RVScriptValue& value);

class ScriptHost {
public:
    ScriptHost(CurrentDocument& current, ParametricHost& parametrics, ComponentRegistry& components)
        : m_current(current), m_parametrics(parametrics), m_components(components) {}

    // Every routine of every library, in registration and table order.
    std::vector<ScriptRoutineEntry> Catalogue();
    // The routine with that name; null when no library has it.
    const ScriptRoutineEntry* Find(const TXString& name);

    ScriptCallResult Call(const TXString& name, const std::vector<ScriptArgument>& arguments);
    // A command-line argument as ParseScriptArgument reads it, with "@NAME"
    // and "#INDEX" the document's object of that name or internal index;
    // false with `error` set when there is no such object.
    bool ParseArgument(const std::string& text, ScriptArgument& out, std::string& error) const;
    // Passes the index and the block to the library's event sink as they
    // stand, as a host that trusted a script would; false when there is no
    // such library or it has no sink.
    bool CallByIndex(const TXString& library, int32_t routineIndex, RVScriptCallBlock& block);

private:
    struct Library {
        IExtensionVSFunctions* extension = nullptr;
        TXString name;
    };
    std::vector<Library> Libraries();

    CurrentDocument& m_current;
    ParametricHost& m_parametrics;
    ComponentRegistry& m_components;
    // Extensions are made once and kept for the session, as the host does.
    std::unordered_map<RVGUID, IExtensionVSFunctions*, RVGUIDHash> m_made;
    std::vector<ScriptRoutineEntry> m_catalogue;
    bool m_read = false;
};

}  // namespace StandIn
