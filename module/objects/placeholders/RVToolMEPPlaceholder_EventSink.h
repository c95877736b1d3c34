#pragma once
// The tool that draws placeholder runs: the user clicks the vertices of a 3D
// polyline; completing it makes one placeholder per straight segment with the
// section and material chosen in the mode bar, splitting the placeholders of
// the same family type that the run crosses. The mode bar edits the object
// type's defaults and the run's height above the active layer.
//
// The completion's step is named "Creating ...". The tool offers a hot spot at
// each free connector of its discipline on the drawing's equipment (cable
// carriers also at electrical connectors); a click on one lands on the
// connector, the action's first click starts the run there (at the connector's
// height in plan, along its axis while host setting 257 is set) and the
// completed run lists the terminal under that end, announced ('NKRN') to the
// update support. The rubber band is the host's temporary 3D polygon
// (SDKToolInteraction), removed on cancel, completion and deactivation. Every
// change of the clicked points points host settings 436/438 and the working
// plane at the first point; host setting 1034 is given back at deactivation.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "RVGeometry.h"
#include "TXString.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SectionSize.h"
#include "model/placeholders/IMEPPlaceholderSupport.h"
#include "objects/components/CParametricHotSpotArray.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVToolEventSink.h"
#include "sdk/SDKHostSettings.h"
#include "settings/MaterialRecord.h"
#include "shared/ObjectTool.h"

namespace Norvaskel {
class UndoScope;
}  // namespace Norvaskel

namespace RVFC::PluginSupport {

// A placeholder the run being drawn crosses: its world path, the crossing
// point (world) and the placeholder.
struct PlaceholderCrossing {
    RVPolygon3D Path;
    RVPoint3D Point;
    RVHandle Object = nullptr;
};

// Mode-bar groups, numbered from 1 as the host numbers them.
namespace PlaceholderToolGroup {
enum : int32_t { kWidth = 1, kHeight, kOffset, kSlope, kOptions };
}  // namespace PlaceholderToolGroup

class RVToolMEPPlaceholder_EventSink : public RVTool_EventSink {
public:
    // What a hot spot stands for: one free connector of the tool's discipline.
    struct sHotSpotData {
        RVHandle connector = nullptr;
        int32_t marker = 0;  // the host's snap registration, given back before the hot spots go
        RVPoint3D position;  // world, the equipment layer's elevation included
        TXString tip;
        RVVector3D direction;  // the connector's axis, world
    };

    RVToolMEPPlaceholder_EventSink(HostCallback* context, const TXString& objectName, Norvaskel::Discipline discipline);

    bool OnToolActivate(bool restored) override;
    void OnToolDeactivate() override;
    void OnMouseMove() override;
    void OnAddPoint() override;
    void OnComplete() override;
    void OnCancel() override;
    void OnModeBarChange(int32_t group, int32_t newValue, int32_t oldValue) override;
    void OnEditToolPreferences() override;
    void OnPointRemoved(bool allButLast) override;
    int32_t OnUpdateStatus(IToolStatusProvider& status) override;

    double Offset() const { return m_offset; }
    double Slope() const { return m_slope; }
    const std::vector<double>& OffsetValues() const { return m_offsetValues; }
    const std::vector<RVPoint3D>& ClickedPoints() const { return m_clickedPoints; }
    const std::vector<PlaceholderCrossing>& Crossings() const { return m_crossings; }
    const Norvaskel::SectionSize& CurrentSection() const { return m_section; }
    const Norvaskel::MaterialRecord& CurrentMaterial() const { return m_material; }
    const Norvaskel::CParametricHotSpotArray<sHotSpotData>& HotSpots() const { return m_hotSpots; }
    // The host's reference of the hot spot the run starts on; 0 none.
    int32_t ActiveHotSpot() const { return m_activeHotSpot; }

private:
    void InitDefaultTool();
    void LoadToolDefaults(int16_t mode);
    void StoreSectionDefaults();
    void FillSizePullDowns();
    void CollectPlaceholderOffsets();
    void FillOffsetPullDown();
    void ChooseOffset(int32_t entry, int32_t oldValue);
    [[nodiscard]] RVPoint3D CursorPointWithOffset() const;
    // Points the host's input references at the run's first point.
    void AnchorAtFirstPoint() const;
    void BuildConnectorHotSpots();
    void ClearConnectorHotSpots();
    // The record of the hot spot with that host reference; null for none.
    [[nodiscard]] const sHotSpotData* HotSpotRecord(int32_t reference) const;

    // Feedback while the cursor moves.
    void TrackPlaceholderUnderCursor();
    void PreviewCrossings();
    void ShowHotSpotFeedback();
    void UpdateRunPreview() const;
    static void RemoveRunPreview();
    // The placeholders of the tool's family type that the segment from `f`
    // to `r` (layer coordinates) crosses away from its ends.
    [[nodiscard]] std::vector<PlaceholderCrossing> FindCrossings(const RVPoint3D& f, const RVPoint3D& r) const;
    [[nodiscard]] bool SameFamilyType(RVHandle placeholder) const;

    // The completion's steps: one placeholder per segment of the run, the
    // crossed placeholders split into it, the touches recorded on both
    // sides, all in one undo step; the run's end left pending for the next.
    void CreateRun();
    // The clicked points; in plan, at the height of the connector the run
    // starts on.
    [[nodiscard]] std::vector<RVPoint3D> RunToCreate(double elevation) const;
    void CollectRunCrossings(const std::vector<RVPoint3D>& run);
    // Splits what the run crosses, giving the run a vertex at each split;
    // the placeholders split and the pieces made.
    std::vector<RVHandle> SplitCrossedPlaceholders(const Norvaskel::UndoScope& step, std::vector<RVPoint3D>& run,
                                                   double elevation);
    // None when a placeholder did not take the run's section.
    std::optional<std::vector<RVHandle>> PlaceRunPlaceholders(const Norvaskel::UndoScope& step,
                                                              const std::vector<RVPoint3D>& run);
    void LeaveRunEndPending() const;

    // Held for the sink's life, so the pending start points live as long.
    RVCOMPtr<RerureVidez::Objects::IMEPPlaceholderSupport> m_support{RerureVidez::Objects::IMEPPlaceholderSupport::kID};
    TXString m_objectName;
    TXString m_localizedName;
    Norvaskel::Discipline m_discipline;
    double m_offset = 0;
    std::vector<double> m_offsetValues;
    std::vector<TXString> m_offsetTexts;
    std::vector<Norvaskel::MaterialRecord> m_materials;
    Norvaskel::MaterialRecord m_material;
    Norvaskel::SectionSize m_section;
    TXString m_defaultFamily;
    TXString m_defaultFamilyType;
    double m_slope = 0;
    std::array<char, RVHostSetting::kHostTextSize> m_savedHostText{};
    Norvaskel::CParametricHotSpotArray<sHotSpotData> m_hotSpots;
    uint64_t m_hotSpotCount = 0;  // one past the last index added; kept when the hot spots go
    int32_t m_activeHotSpot = 0;
    std::vector<RVPoint3D> m_clickedPoints;  // z above the active layer
    std::vector<Norvaskel::DimensionRecord> m_widthChoices;
    std::vector<Norvaskel::DimensionRecord> m_heightChoices;
    std::vector<RVHandle> m_placeholders;
    std::vector<PlaceholderCrossing> m_crossings;
};

}  // namespace RVFC::PluginSupport

namespace Norvaskel {

// The placeholder tool of one discipline (`Kind::Tool`): it draws `Kind`.
template <NamedKind Kind, Discipline discipline>
using PlaceholderTool = DisciplineTool<RVFC::PluginSupport::RVToolMEPPlaceholder_EventSink, Kind, discipline>;

}  // namespace Norvaskel
