#pragma once
// A tool's hot spots, each registered with the host, with one record of the
// tool's own kind beside each at the same index: the hot spot at index i
// carries the data value i, so the one the host finds under the cursor leads
// back to its record.
#include <cstdint>
#include <vector>

#include "rvfc/PluginSupport/CParametricHotSpot.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

template <class Record>
class CParametricHotSpotArray {
public:
    using CParametricHotSpot = RVFC::PluginSupport::CParametricHotSpot;

    // Registers a new hot spot; its index.
    int64_t AddHotSpot(int16_t type, const RVPoint3D& location, const TXString& cursorImage, const TXString& tip,
                       const Record& record) {
        const auto index = static_cast<int32_t>(m_hotSpots.size());
        CParametricHotSpot spot(type, location, cursorImage, tip, index);
        spot.Register();
        m_hotSpots.push_back(spot);
        m_records.push_back(record);
        return static_cast<int64_t>(m_hotSpots.size()) - 1;
    }

    // Null for an index past the end. Valid until the next add or clear.
    const CParametricHotSpot* GetHotSpot(size_t index) const {
        return index < m_hotSpots.size() ? &m_hotSpots[index] : nullptr;
    }
    const Record* GetHotSpotData(size_t index) const { return index < m_records.size() ? &m_records[index] : nullptr; }

    // What lies under the tool's cursor; null when the host reports nothing
    // or a data value outside the list.
    const CParametricHotSpot* GetHotSpotUnderCursor() const {
        const int32_t index = IndexUnderCursor();
        return index >= 0 ? GetHotSpot(static_cast<size_t>(index)) : nullptr;
    }
    const Record* GetHotSpotDataUnderCursor() const {
        const int32_t index = IndexUnderCursor();
        return index >= 0 ? GetHotSpotData(static_cast<size_t>(index)) : nullptr;
    }

    // Takes every hot spot back from the host and empties both lists; what
    // the records hold of the host's is the caller's to give back first.
    void ClearHotSpots() {
        for (CParametricHotSpot& spot : m_hotSpots) spot.Unregister();
        m_hotSpots.clear();
        m_records.clear();
    }

    size_t size() const { return m_hotSpots.size(); }

private:
    static int32_t IndexUnderCursor() {
        uint8_t flag = 0;
        RVPoint3D point;
        int32_t data = -1;
        if (!gSDK->FindObjectAtToolPoint(flag, point, data)) return -1;
        return data;
    }

    std::vector<CParametricHotSpot> m_hotSpots;
    std::vector<Record> m_records;
};

}  // namespace Norvaskel
