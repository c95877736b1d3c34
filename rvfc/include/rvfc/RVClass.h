#pragma once
// A class of the document, found by name or id. A class that does not exist
// gives a wrapper that is false.
#include "HostSDK.h"

namespace RVFC::RVObjects {

class RVClass {
public:
    explicit RVClass(const TXString& name);
    explicit RVClass(int32_t classId);

    explicit operator bool() const { return m_id >= 0; }
    // -1 for no class.
    int32_t GetClassId() const { return m_id; }
    TXString GetName() const { return m_name; }
    // The foreground colour of the class's pen; false for no class.
    bool GetPenForeColor(RVRGBColor& out) const;

private:
    int32_t m_id = -1;
    TXString m_name;
};

}  // namespace RVFC::RVObjects
