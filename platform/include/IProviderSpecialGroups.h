#pragma once
// How the host presents a special group of an object (the group it keeps
// its connectors in): the texts of the commands that enter and leave it, the
// name of its kind, and twelve yes-or-no questions whose meaning is the
// host's. The host asks the object's extension for it by identifier.
#include <cstdint>
#include <optional>

#include "IEventSink.h"
#include "RVGUID.h"
#include "TXString.h"

class IProviderSpecialGroups : public IEventSink {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{83A43848-2DB6-491A-8FA8-B640D294F73F}");
    static constexpr int32_t kQuestionCount = 12;

    virtual TXString GetExitText() { return {}; }
    virtual TXString GetGroupTypeText() { return {}; }
    virtual TXString GetGroupText() { return {}; }
    virtual TXString GetEnterGroupText() { return {}; }
    virtual TXString GetEnterGroupTextAlternate() { return {}; }
    virtual TXString GetEnterConnectorGroupText() { return {}; }
    virtual TXString GetEditGroupText() { return {}; }
    // Question 1 to 12, in the interface's order; an empty result is no
    // answer. These are the interface's own answers.
    virtual std::optional<bool> Answer(int32_t question) {
        switch (question) {
            case 2:
            case 4:
            case 7:
            case 8:
                return false;
            case 9:
            case 11:
            case 12:
                return true;
            default:
                return std::nullopt;
        }
    }
};
