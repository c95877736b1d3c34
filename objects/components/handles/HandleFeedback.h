#pragma once
// What the component handles show while a drag runs: preview rectangles
// drawn as their four sides, and the fields of the floating bar beside the
// cursor as the module last set them.
#include <cstdint>
#include <vector>

#include "RVGeometry.h"
#include "TXString.h"

namespace Norvaskel {

// A square of half-side `half` round the point, level at its height.
void DrawPreviewSquare(const RVPoint3D& centre, double half);

// The fields of the bar shown beside the cursor during a drag, with the
// calls of the host's bar (remove all, add, create, show, set a value,
// remove).
class HandleDataBar {
public:
    struct Field {
        TXString Label;
        TXString Value;
        bool Flag1 = false;
        bool Flag2 = false;
    };

    void RemoveAllFields() { m_fields.clear(); }
    int32_t AddField(const TXString& label, const TXString& value, bool flag1, bool flag2);
    void Create() { m_shown = false; }
    void Show() { m_shown = true; }
    void SetFieldValue(int32_t index, const TXString& value);
    void Remove() { m_shown = false; }
    bool IsShown() const { return m_shown; }
    const std::vector<Field>& Fields() const { return m_fields; }

private:
    std::vector<Field> m_fields;
    bool m_shown = false;
};

}  // namespace Norvaskel
