#pragma once
// Every alert and question the module shows, in order. Questions take their
// answers from a script; with none scripted they get the safe answer 0.
//
// The safe answer 0 is the second, non-default button.
#include <deque>
#include <vector>

#include "TXString.h"

namespace StandIn {

class AlertLog {
public:
    enum class Kind { Error, Information, Question };
    struct Entry {
        Kind kind;
        TXString message;
        TXString advice;
        int16_t answer = 0;  // questions only
    };

    void Add(Kind kind, const TXString& message, const TXString& advice) {
        m_entries.push_back({kind, message, advice, 0});
    }
    int16_t Ask(const TXString& question, const TXString& advice) {
        int16_t answer = 0;
        if (!m_answers.empty()) {
            answer = m_answers.front();
            m_answers.pop_front();
        }
        m_entries.push_back({Kind::Question, question, advice, answer});
        return answer;
    }
    void ScriptAnswer(int16_t answer) { m_answers.push_back(answer); }

    const std::vector<Entry>& Entries() const { return m_entries; }
    void Clear() {
        m_entries.clear();
        m_answers.clear();
    }

private:
    std::vector<Entry> m_entries;
    std::deque<int16_t> m_answers;
};

}  // namespace StandIn
