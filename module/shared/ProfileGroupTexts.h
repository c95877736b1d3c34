#pragma once
// The texts of an object's profile group, keys of table "MEPSettings": every
// kind shares the exit, group and connector-group texts and names only its
// own kind and the command that enters its group. A kind's provider derives
// from this and gives its own answers.
#include "IProviderSpecialGroups.h"
#include "RVCOM.h"

namespace Norvaskel {

class ProfileGroupTexts : public RVCOMImpl<IProviderSpecialGroups> {
public:
    TXString GetExitText() override { return Text("ProfileGroup_Exit"); }
    TXString GetGroupTypeText() override { return Text(m_groupTypeKey); }
    TXString GetGroupText() override { return Text("ProfileGroup_Group"); }
    TXString GetEnterGroupText() override { return Text(m_enterGroupKey); }
    TXString GetEnterGroupTextAlternate() override { return Text(m_enterGroupKey); }
    TXString GetEnterConnectorGroupText() override { return Text("ProfileGroup_EnterConnectorGroup"); }

protected:
    ProfileGroupTexts(const char* groupTypeKey, const char* enterGroupKey)
        : m_groupTypeKey(groupTypeKey), m_enterGroupKey(enterGroupKey) {}

private:
    static TXString Text(const char* key) { return TXString::LoadLocalized("MEPSettings", key); }

    const char* m_groupTypeKey;
    const char* m_enterGroupKey;
};

}  // namespace Norvaskel
