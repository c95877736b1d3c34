#pragma once
// The host's floating field bar shown beside the cursor during a drag: the
// fields are gathered here, then the bar is made, given them and shown.
#include <cstdint>
#include <vector>

#include "HostSDK.h"

namespace RVFC::PluginSupport {

class CParametricCustomBar {
public:
    void RemoveAllFields() { m_fields.clear(); }
    // The new field's index.
    int32_t AddField(const TXString& label, const TXString& value, bool flag1, bool flag2);
    bool Create();
    // Hands the gathered fields to the host's bar.
    bool SetFields();
    bool Show();
    bool SetFieldValue(int32_t index, const TXString& value);
    // Takes the bar away; nothing when none was made.
    void Remove();
    bool IsCreated() const { return m_created; }
    const std::vector<RVDataBarField>& Fields() const { return m_fields; }

private:
    std::vector<RVDataBarField> m_fields;
    bool m_created = false;
};

}  // namespace RVFC::PluginSupport
