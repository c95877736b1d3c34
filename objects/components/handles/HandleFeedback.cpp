#include "objects/components/handles/HandleFeedback.h"

#include "rvfc/SDKLayer.h"

namespace Norvaskel {

void DrawPreviewSquare(const RVPoint3D& centre, double half) {
    HostSDK* sdk = gSDK;
    const RVPoint3D corners[] = {{centre.x - half, centre.y + half, centre.z},
                                 {centre.x + half, centre.y + half, centre.z},
                                 {centre.x + half, centre.y - half, centre.z},
                                 {centre.x - half, centre.y - half, centre.z}};
    for (int i = 0; i < 4; ++i) sdk->DrawPreviewLine3D(corners[i], corners[(i + 1) % 4]);
}

int32_t HandleDataBar::AddField(const TXString& label, const TXString& value, bool flag1, bool flag2) {
    m_fields.push_back({label, value, flag1, flag2});
    return static_cast<int32_t>(m_fields.size()) - 1;
}

void HandleDataBar::SetFieldValue(int32_t index, const TXString& value) {
    if (index >= 0 && index < static_cast<int32_t>(m_fields.size())) m_fields[size_t(index)].Value = value;
}

}  // namespace Norvaskel
