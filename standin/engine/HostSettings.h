#pragma once
// Host settings by code, each held as the bytes of its value.
//
// Defaults: 500 (real), 1809 (a colour of three 16-bit channels), 250, 251,
// 260, 262 and 263 (16-bit); the tool settings 1034 (a nul-ended text of
// RVHostSetting::kHostTextSize bytes), 257 (byte), 436 (RVHostAnchorPoint, y
// then x) and 438 (bool) start empty, 0, the origin and false. A setting keeps
// the size of its value and every write is logged, so tests see what a tool or
// dialog changed and gave back.
//
// The user's identity is "Engineer" unless a test sets another; identifiers
// carry a time-based count in their leading fields and a random node per run
// in the trailing ones.
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "RVGUID.h"
#include "TXString.h"

namespace StandIn {

class HostSettings {
public:
    HostSettings();

    bool Get(int16_t code, void* value, size_t size) const;
    // False when the setting holds a value of another size.
    bool Set(int16_t code, const void* value, size_t size);
    // Every code written through Set, in order.
    const std::vector<int16_t>& Writes() const { return m_writes; }
    void ForgetWrites() { m_writes.clear(); }

    template <class T>
    void SetValue(int16_t code, const T& value) {
        Set(code, &value, sizeof value);
    }
    template <class T>
    T GetValue(int16_t code) const {
        T value{};
        Get(code, &value, sizeof value);
        return value;
    }

    // The current user's identity: a neutral name, never an installation's
    // serial, since documents and exchange files carry it.
    const TXString& IdentityText() const { return m_identity; }
    void SetIdentityText(const TXString& identity) { m_identity = identity; }
    // Identifiers that grow in their first part from one call to the next,
    // as a sequential generator's do; unique within the run.
    RVGUID NextIdentifier();

private:
    TXString m_identity = "Engineer";
    uint64_t m_identifierCount = 0;
    std::unordered_map<int16_t, std::vector<uint8_t>> m_values;
    std::vector<int16_t> m_writes;
};

}  // namespace StandIn
