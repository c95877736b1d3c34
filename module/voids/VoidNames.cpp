/*
 * Turns status and discipline codes into localized names through fixed key tables, and takes and
 * formats comment timestamps with the C clock functions. A code outside a table gives an empty
 * name.
 */
#include "voids/VoidNames.h"

#include <array>
#include <ctime>

namespace Norvaskel {

TXString GetVoidStatusName(int32_t status) {
    static constexpr std::array<const char*, 3> kKeys{"param_Status_Pending", "param_Status_Accepted",
                                                      "param_Status_Rejected"};
    // Negative codes and codes past the table, such as 3 (kVoidNoStatus), give an empty text
    // instead of indexing out of range.
    if (status < 0 || status >= static_cast<int32_t>(kKeys.size())) return TXString();
    return TXString::LoadLocalized("Global", kKeys[static_cast<size_t>(status)]);
}

TXString GetVoidDisciplineName(int32_t discipline) {
    static constexpr std::array<const char*, 6> kKeys{"Discipline_Other",         "Discipline_Plumbing",
                                                      "Discipline_Mechanical",    "Discipline_Electrical",
                                                      "Discipline_Architectural", "Discipline_Structural"};
    if (discipline < 0 || discipline >= static_cast<int32_t>(kKeys.size())) return TXString();
    return TXString::LoadLocalized("ProvisionForVoids", kKeys[static_cast<size_t>(discipline)]);
}

int32_t GetCurrentTimestamp() {
    // The clock's own count of seconds: a trip through local calendar time
    // and back can move it by an hour when daylight saving time changes.
    return static_cast<int32_t>(std::time(nullptr));
}

TXString FormatTimestamp(int32_t timestamp, const TXString& format) {
    const std::time_t time = timestamp;
    std::tm local{};
    // A time that cannot be turned into local calendar time gives an empty text.
    if (!localtime_r(&time, &local)) return TXString();
    std::array<char, 32> buffer{};
    // strftime answers 0 when the result and its terminator would not fit in 32 characters, so an
    // overlong format gives an empty text.
    const size_t length = std::strftime(buffer.data(), buffer.size(), format.c_str(), &local);
    return TXString(std::string(buffer.data(), length));
}

}  // namespace Norvaskel
