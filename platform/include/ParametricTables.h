#pragma once
// The three constant tables with which a module declares a parametric object
// type: the definition record, the parameter table and the pop-up choice
// table. The module's extension hands them to the SDK's parametric extension
// base, which keeps pointers to them for the module's life; the host builds
// the type from them: a parametric format with one field per parameter in
// table order, created with the parameter's default, the localised names and
// the choices of pop-up parameters.
//
// Localised texts are (string table, key) pairs: a string table of the module,
// or the path of one of the host's own string files, whose key is then the
// number of a string in that file.
#include <array>
#include <cstdint>

#include "sdk/SDKRecords.h"

// Object kinds of a definition record.
namespace RVObjectKind {
constexpr int32_t kOther = 0;
constexpr int32_t kPathBased = 40;  // drawn along a path the user draws
}  // namespace RVObjectKind

// Type codes of parameter entries: record field types, except that a
// parameter's text carries code 14.
namespace RVParameterType {
constexpr int32_t kInteger = RVFieldType::kInteger;
constexpr int32_t kBoolean = RVFieldType::kBoolean;
constexpr int32_t kReal = RVFieldType::kReal;
constexpr int32_t kLength = RVFieldType::kLength;
// One of the stored values of its choice set, or, with set 0, a value the
// module writes itself.
constexpr int32_t kPopup = RVFieldType::kPopup;
constexpr int32_t kRadio = RVFieldType::kRadio;
constexpr int32_t kText = RVFieldType::kHiddenText;
// A text the user sees and edits in the object's own fields.
constexpr int32_t kShownText = RVFieldType::kText;
constexpr int32_t kXCoordinate = RVFieldType::kXCoordinate;
constexpr int32_t kYCoordinate = RVFieldType::kYCoordinate;
constexpr int32_t kClass = RVFieldType::kClass;
constexpr int32_t kAngle = RVFieldType::kAngle;
constexpr int32_t kArea = RVFieldType::kArea;
constexpr int32_t kSymbolDefinition = RVFieldType::kSymbolDefinition;
// The host's string table of parameter captions, keyed by number.
constexpr const char* kHostCaptionTable = "Rerurevidez/Strings/7502 Plug-in parameter types.rvstrings";
}  // namespace RVParameterType

struct RVParametricDefinition {
    const char* stringTable;  // of the type's localised name
    const char* key;
    int32_t objectKind;
    // One-byte flags, in the order of the host's definition record.
    std::array<uint8_t, 6> flags;
};

// The table ends with an entry whose name is empty.
struct RVParameterEntry {
    // Universal name, also the name of the parameter's field; a name that
    // begins with "__" is not shown to the user.
    const char* name;
    const char* stringTable;  // of the localised name
    const char* key;
    const char* imperialDefault;  // texts; an empty text is no default
    const char* metricDefault;
    int32_t type;       // an RVParameterType code
    int16_t choiceSet;  // 0: no fixed choices
};

// The entries of one set stand together, in the order they are offered. The
// table ends with an entry whose set is 0. A set id means something only
// within the table of one object type.
struct RVChoiceEntry {
    int16_t set;
    const char* value;  // stored in the parameter
    const char* stringTable;
    const char* key;
};

// The three tables of one object type.
struct RVParametricTables {
    const RVParametricDefinition* definition;
    const RVParameterEntry* parameters;
    const RVChoiceEntry* choices;
};

// Entries before the terminating one.
constexpr int32_t CountParameters(const RVParameterEntry* table) {
    int32_t n = 0;
    while (table && table[n].name && table[n].name[0] != '\0') ++n;
    return n;
}
constexpr int32_t CountChoices(const RVChoiceEntry* table) {
    int32_t n = 0;
    while (table && table[n].set != 0) ++n;
    return n;
}
