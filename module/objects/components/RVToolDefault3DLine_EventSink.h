#pragma once
// The tool base of the duct, pipe and cable-carrier tools: the user clicks a
// line of 3D points; the tool offers alignment, offsets and a slope in its
// mode bar, hot spots on the connectors of the drawing's equipment, a
// highlight of the runs of its discipline under the cursor, and on
// completion turns the line into a run joined to what it meets.
//
// The hot spots are a CParametricHotSpotArray over
// RVFC::PluginSupport::CParametricHotSpot. The completion
// (LineToolCompletion.cpp) makes one segment group per line joined by elbows,
// transitions, junctions or a lengthened group, in one step "Create MEP
// Component"; one that cannot finish (a cancelled prompt, no room) is rolled
// back whole. Neighbours with longer paths are read at the segment of the
// joined end. The tool defaults are the object type's default values
// (ComponentToolDefaults); the fitting prompts are FittingPrompts.
#include <cstdint>
#include <optional>
#include <vector>

#include "RVGeometry.h"
#include "core/records/CableCarrierData.h"
#include "core/records/ComponentConnection.h"
#include "core/records/MEPComponentProperties.h"
#include "objects/components/CParametricHotSpotArray.h"
#include "rvfc/RVToolDefaultEventSink.h"
#include "settings/MaterialRecord.h"

namespace RVFC::RVObjects {
class RVParametricObj;
}  // namespace RVFC::RVObjects

namespace RVFC::PluginSupport {

// What a hot spot stands for: one connector of the tool's discipline.
struct sHotSpotData {
    RVHandle connector = nullptr;
    int32_t snap = 0;    // the host's snap registration, given back before the hot spots go
    RVPoint3D position;  // world, the layer's elevation included
    TXString tip;
    RVVector3D direction;  // the connector's axis, world
};

// Mode-bar groups, numbered from 1 as the host numbers them.
namespace LineToolGroup {
enum : int32_t {
    kHorizontalAlignment = 1,
    kHorizontalOffset,
    kVerticalAlignment,
    kVerticalOffset,
    kSlope,
    kPreferences
};
}  // namespace LineToolGroup

// The alignment pull-downs' choices: across the run, then up it.
namespace LineAlignment {
enum : int32_t { kLeft = 0, kCenter = 1, kRight = 2 };
enum : int32_t { kTop = 0, kInvert = 2, kBottom = 3 };
}  // namespace LineAlignment

class RVToolDefault3DLine_EventSink : public RVToolDefault_EventSink {
public:
    RVToolDefault3DLine_EventSink(HostCallback* context, const TXString& universalName,
                                  Norvaskel::Discipline discipline);

    void InitDefaultTool(const TXString& universalName) override;
    bool OnToolActivate(bool restored) override;
    void OnToolDeactivate() override;
    void OnAddPoint() override;
    void OnMouseMove() override;
    void OnComplete() override;
    void OnModeBarChange(int32_t group, int32_t newValue, int32_t oldValue) override;
    void OnEditToolPreferences() override;
    // The host's second status answer, not its default handling's.
    int32_t OnUpdateStatus(IToolStatusProvider& status) override { return status.GetSecondStatus(); }

    // Flag 1 lets the user edit the defaults, 2 only reads them.
    void LoadToolDefaults(int16_t flag);
    void UpdateAlignmentOffsets();
    void BuildConnectorHotSpots();
    void RemoveHotSpots();
    void TrackCursor();
    void ShowHotSpotDirection();

    const Norvaskel::MEPComponentProperties& ToolProperties() const { return m_properties; }
    const Norvaskel::CableCarrierData& CableCarrier() const { return m_cableCarrier; }
    double HorizontalAdjustment() const { return m_horizontalAdjustment; }
    double VerticalAdjustment() const { return m_verticalAdjustment; }
    double TotalHorizontalOffset() const { return m_totalHorizontalOffset; }
    double TotalVerticalOffset() const { return m_totalVerticalOffset; }
    double Slope() const { return m_slope; }
    const Norvaskel::CParametricHotSpotArray<sHotSpotData>& HotSpots() const { return m_hotSpots; }

private:
    // The completion's steps.
    // What the joins to the line's neighbours hand on to the run made last.
    struct RunJoin {
        double CarriedRotation = 0;  // the profile rotation the run continues
        double StartAngle = 0;       // a sloping run's rotation: its neighbour's plan angle
        bool RunNotHorizontal = false;
        bool CreateRun = true;  // false once a group took the line
    };
    void CreateComponents(bool& created);
    // The clicked points, above the active layer.
    [[nodiscard]] static RVPolygon3D ClickedLine();
    // The connector hot spot the line starts on; null for none.
    [[nodiscard]] const sHotSpotData* StartHotSpot(bool plan, const RVPoint3D& first) const;
    // The line moved by the alignment offsets and the slope; false when
    // nothing of it is left.
    bool AlignLine(RVPolygon3D& line) const;
    // What the line's ends meet; none when no temporary run could be made.
    [[nodiscard]] std::optional<std::vector<Norvaskel::ComponentConnection>> FindLineNeighbours(
        const std::vector<RVPoint3D>& world) const;
    [[nodiscard]] Norvaskel::SectionSize ChooseRunSection();
    void PlaceRun(std::vector<RVPoint3D> world, const RunJoin& join);
    void InheritConnectorSettings(const sHotSpotData& start);
    bool ConnectMidRun(const Norvaskel::ComponentConnection& c, const Norvaskel::SectionSize& runSection);
    // False when the completion cannot go on (a cancelled prompt, no room).
    bool ConnectEndToEnd(const Norvaskel::ComponentConnection& c, const Norvaskel::SectionSize& runSection,
                         RunJoin& join);
    // The neighbour's segment at the joined end, world coordinates.
    void ReadNeighbourSegment(const Norvaskel::ComponentConnection& c);
    // The rotation the run carries on from the neighbour, and the turn of its
    // profile where it leaves a vertical neighbour level.
    void FollowNeighbourProfile(const Norvaskel::ComponentConnection& c,
                                const RVFC::RVObjects::RVParametricObj& neighbour, RunJoin& join);
    bool InsertElbow(const Norvaskel::ComponentConnection& c, const Norvaskel::SectionSize& neighbourSection,
                     double carriedRotation, bool notSegmentGroup);
    bool InsertTransition(const Norvaskel::SectionSize& runSection, const TXString& width, const TXString& height,
                          const Norvaskel::ComponentConnection& c);
    // False when the transition did not take the run's size.
    [[nodiscard]] bool AdjustTransition(const Norvaskel::ComponentConnection& c,
                                        const Norvaskel::SectionSize& runSection);
    void RefreshModeBarStates() const;
    [[nodiscard]] RVHandle MakePolygon(const std::vector<RVPoint3D>& worldPoints) const;
    [[nodiscard]] RVHandle MakeComponent(const std::vector<RVPoint3D>& worldPoints,
                                         const Norvaskel::MEPComponentProperties& properties,
                                         double rotation = 0) const;

    Norvaskel::Discipline m_discipline;
    TXString m_objectName;
    Norvaskel::MEPComponentProperties m_properties;
    Norvaskel::CableCarrierData m_cableCarrier;
    std::vector<Norvaskel::MaterialRecord> m_materials;
    int32_t m_horizontalAlignment = LineAlignment::kCenter;
    int32_t m_verticalAlignment = LineAlignment::kCenter;
    double m_horizontalOffset = 0;
    double m_verticalOffset = 0;
    double m_horizontalAdjustment = 0;
    double m_verticalAdjustment = 0;
    double m_totalHorizontalOffset = 0;
    double m_totalVerticalOffset = 0;
    double m_slope = 0;
    Norvaskel::CParametricHotSpotArray<sHotSpotData> m_hotSpots;
    int32_t m_hotSpotCount = 0;
    int32_t m_currentHotSpot = -1;  // index of the hot spot the first click took; -1 none

    // The completion's working points, world coordinates.
    double m_elevation = 0;  // of the active layer
    RVPoint3D m_runStart;
    RVPoint3D m_runEnd;
    RVVector3D m_runVector;
    RVVector3D m_runDirection;
    RVPoint3D m_neighbourStart;
    RVPoint3D m_neighbourEnd;
    RVVector3D m_neighbourVector;
    RVVector3D m_neighbourDirection;
    bool m_profileTurn = false;
    bool m_clockwise = false;
};

}  // namespace RVFC::PluginSupport
