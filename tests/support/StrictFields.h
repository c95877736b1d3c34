#pragma once
// The strict stand-in: a test fails when the module read or wrote a field
// that the object's format does not have, since the host answers such a call
// with 0 or by writing nothing and the fault would pass unseen.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Engine.h"

inline std::string DescribeUnknownField(const std::string& call, const std::string& field, const std::string& format) {
    return call + " \"" + field + "\" of format \"" + format + "\"";
}

// The notes so far, in order, taken out of the log: for a test that reads
// or writes a missing field on purpose to see what the host answers.
inline std::vector<std::string> TakeUnknownFieldNotes(StandIn::Engine& engine) {
    std::vector<std::string> taken;
    for (const auto& note : engine.Journal().UnknownFields().Notes())
        taken.push_back(DescribeUnknownField(note.call, note.field.str(), note.format.str()));
    engine.Journal().UnknownFields().Clear();
    return taken;
}

// One failure listing each distinct note once, with how often it came.
inline void ExpectNoUnknownFields(StandIn::Engine& engine) {
    const auto& notes = engine.Journal().UnknownFields().Notes();
    if (notes.empty()) return;
    std::map<std::tuple<std::string, std::string, std::string>, int> counts;
    for (const auto& note : notes) ++counts[{note.format.str(), note.field.str(), note.call}];
    std::ostringstream text;
    text << "fields the object's format does not have:";
    for (const auto& [key, count] : counts) {
        const auto& [format, field, call] = key;
        text << "\n  " << DescribeUnknownField(call, field, format);
        if (count > 1) text << " (" << count << " times)";
    }
    ADD_FAILURE() << text.str();
    engine.Journal().UnknownFields().Clear();
}
