#pragma once
// Reading a dialog as the stand-in showed it: the texts of a pull-down or a
// list browser, and the script steps it refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine.h"

// The texts of a pull-down's choices, in order.
inline std::vector<TXString> ChoiceTexts(const StandIn::DialogItem& item) {
    std::vector<TXString> texts;
    texts.reserve(item.choices.size());
    for (const StandIn::MenuChoice& choice : item.choices) texts.push_back(choice.text);
    return texts;
}
inline std::vector<TXString> ChoiceTexts(const StandIn::DialogModel& dialog, int32_t item) {
    return ChoiceTexts(*dialog.Find(item));
}

// The texts of one column of a list browser, row by row.
inline std::vector<TXString> ColumnTexts(const StandIn::ListBrowserModel& list, int32_t column = 0) {
    std::vector<TXString> rows;
    rows.reserve(static_cast<size_t>(list.RowCount()));
    for (int32_t row = 0; row < list.RowCount(); ++row) rows.push_back(list.Text(row, column));
    return rows;
}
inline std::vector<TXString> ColumnTexts(const StandIn::DialogModel& dialog, int32_t item, int32_t column = 0) {
    return ColumnTexts(dialog.Find(item)->list, column);
}

// Fails the test for every script step a dialog refused (a missing,
// disabled or hidden item): the script did not act as a user could.
inline void ExpectNoRefusedSteps(const StandIn::DialogRun& run) {
    for (const std::string& refused : run.refused) ADD_FAILURE() << refused;
}
inline void ExpectNoRefusedSteps(StandIn::Engine& engine) {
    for (const StandIn::DialogRun& run : engine.Dialogs().Runs()) ExpectNoRefusedSteps(run);
}
