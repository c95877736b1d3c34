#pragma once
// A hot spot of the running tool: a point the host shows with its own cursor
// and tip while the tool runs, and reports with its data value when the
// tool's point lies on it. Destroying one leaves it registered.
#include <cstdint>

#include "RVGeometry.h"
#include "TXString.h"

namespace RVFC::PluginSupport {

class CParametricHotSpot {
public:
    CParametricHotSpot() = default;
    CParametricHotSpot(int16_t type, const RVPoint3D& location, const TXString& cursorImage, const TXString& tip,
                       int32_t data)
        : m_type(type), m_location(location), m_cursorImage(cursorImage), m_tip(tip), m_data(data) {}

    // Hands the hot spot to the host, first taking back one it holds; false
    // when the host refused it.
    bool Register();
    // Takes it back from the host; nothing for one that is not registered.
    void Unregister();

    int32_t GetReference() const { return m_reference; }
    int16_t GetType() const { return m_type; }
    const RVPoint3D& GetLocation() const { return m_location; }
    const TXString& GetCursorImage() const { return m_cursorImage; }
    const TXString& GetTip() const { return m_tip; }
    int32_t GetData() const { return m_data; }

private:
    int32_t m_reference = 0;  // the host's; 0 while not registered
    int16_t m_type = 0;
    RVPoint3D m_location;
    TXString m_cursorImage;
    TXString m_tip;
    int32_t m_data = 0;
};

}  // namespace RVFC::PluginSupport
