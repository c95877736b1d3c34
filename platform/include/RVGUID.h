/*
 * Stores a component-model identifier as one 32-bit, two 16-bit and eight one-byte fields. Parse
 * checks the brace and dash positions of the registry form and reads each field's hex digits
 * through Hex, while RVGUIDHash mixes all sixteen bytes into a key for hashed containers.
 */
#pragma once
// 16-byte identifier of the component model, written in registry form
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
#include <array>
#include <cstdint>
#include <functional>
#include <string>

struct RVGUID {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    std::array<uint8_t, 8> data4{};

    friend constexpr bool operator==(const RVGUID&, const RVGUID&) = default;

    // Parses the registry form at compile time; a malformed text does not compile.
    static constexpr RVGUID Parse(const char (&text)[39]) {
        // The 38 characters plus the terminator fill the 39-char array. A throw reached during
        // constant evaluation stops compilation.
        if (text[0] != '{' || text[9] != '-' || text[14] != '-' || text[19] != '-' || text[24] != '-' ||
            text[37] != '}')
            throw "malformed identifier";
        RVGUID id;
        id.data1 = static_cast<uint32_t>(Hex(text, 1, 8));
        id.data2 = static_cast<uint16_t>(Hex(text, 10, 4));
        id.data3 = static_cast<uint16_t>(Hex(text, 15, 4));
        id.data4[0] = static_cast<uint8_t>(Hex(text, 20, 2));
        id.data4[1] = static_cast<uint8_t>(Hex(text, 22, 2));
        // These are the last six bytes after the fourth dash: i = 5 reads positions 35 and 36,
        // just before the closing brace at 37.
        for (int i = 0; i < 6; ++i) id.data4[2 + i] = static_cast<uint8_t>(Hex(text, 25 + 2 * i, 2));
        return id;
    }

    // Registry form with upper-case digits.
    std::string ToString() const;
    // Parses a registry form at run time; false for anything else.
    static bool TryParse(const std::string& text, RVGUID& out);

private:
    static constexpr uint64_t Hex(const char* text, int start, int count) {
        uint64_t v = 0;
        for (int i = start; i < start + count; ++i) {
            const char c = text[i];
            int d = 0;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else
                throw "malformed identifier";
            // For example, "4A" gives 4 * 16 + 10 = 74.
            v = v * 16 + static_cast<uint64_t>(d);
        }
        return v;
    }
};

using RVIID = RVGUID;

struct RVGUIDHash {
    size_t operator()(const RVGUID& id) const {
        uint64_t h = id.data1;
        // Multiplying before each xor makes field order matter.
        h = h * 1000003u ^ id.data2;
        h = h * 1000003u ^ id.data3;
        for (uint8_t b : id.data4) h = h * 1000003u ^ b;
        return static_cast<size_t>(h);
    }
};
