#pragma once
// The wrapper of one duct, pipe or cable-carrier component object, built over
// its handle for the length of one event: it identifies the discipline and
// the kind of component, reads the discipline's settings and the object's
// parameters, and on update brings every derived parameter up to date.
//
// It reads its path through the path wrapper (ReadComponentPath). The height
// of what it draws comes from its path and its sections where the kind knows
// how its bodies are swept (BodyHeights), and from the bounds of the drawn
// bodies (BodyHeightRange) only where it does not.
// Hydraulic results come through the family type's calculation method.
//
// Each kind of routed component has its leaf class per discipline
// (RVMEPSegmentObj, RVMEPSegmentGroupObj, RVMEPFlexibleSegmentObj,
// RVMEPElbowObj, RVMEPJunctionObj, RVMEPTransitionObj), chosen by
// CreateMEPComponentObj. The event sink's update deletes what the object drew
// (never its path object) and runs the leaf's Regenerate over the shared
// drawing steps of ComponentDrawing. Elbows, junctions and transitions place
// their control points in their update, moving a point only when it stands 0.1
// or more from its place.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "RVGeometry.h"
#include "core/records/CableCarrierData.h"
#include "core/records/ComponentConnection.h"
#include "core/records/HydraulicResults.h"
#include "core/records/MEPComponentProperties.h"
#include "model/components/BodyHeights.h"
#include "model/sizing/DimensioningRules.h"
#include "rvfc/RVParametricObj.h"
#include "settings/MEPSettings.h"
#include "settings/MaterialRecord.h"

namespace Norvaskel {

// The flow of one component: the flow carried in from the network
// ("__Flow"), the flow added at the component ("AdditionalFlow") and their
// total, written to "Flow".
struct ComponentFlowSum {
    double AdditionalFlow = 0;
    double CarriedFlow = 0;
    double Total = 0;

    // Reads both parts from the object and writes the total; nothing for no
    // object. Without "AdditionalFlow" the added flow keeps its value. False
    // when the total could not be written.
    [[nodiscard]] bool Apply(RVFC::RVObjects::RVParametricObj* owner);
};

class RVMEPComponentObj : public RVFC::RVObjects::RVParametricObj {
public:
    explicit RVMEPComponentObj(RVHandle object);
    // With the discipline's catalogue: the sizes come from it at once.
    RVMEPComponentObj(RVHandle object, const std::vector<MaterialRecord>& materials);
    virtual ~RVMEPComponentObj() = default;
    RVMEPComponentObj(const RVMEPComponentObj&) = delete;
    RVMEPComponentObj& operator=(const RVMEPComponentObj&) = delete;

    // The whole update; the regeneration's result when it ran, else 0, and
    // RVRecalculateResult::kFailed when a value it works out could not be
    // written.
    virtual int32_t Update(bool regenerate);
    // Draws the component's geometry; the kinds of component draw their own.
    virtual int32_t Regenerate() { return 0; }
    virtual void UpdateControlPoints() {}
    // Both write what they work out; false when a value could not be written.
    [[nodiscard]] virtual bool UpdateHydraulicResults();
    [[nodiscard]] virtual bool UpdateTotalFlow();
    virtual int32_t UpdateFromCatalogue();
    // Appends the start and end of the path, in world coordinates.
    virtual void CollectConnectionPoints();
    virtual void LoadParameters();

    void SetMaterialCatalogue(const std::vector<MaterialRecord>& materials);
    // The start (or end) section; true when the catalogue was given, the only
    // case in which its sizes are filled.
    bool GetSection(SectionSize& section, bool end) const;
    void GetProperties(MEPComponentProperties& properties) const { properties = m_properties; }
    const MEPComponentProperties& Properties() const { return m_properties; }
    void GetConnectionPoints(std::vector<RVPoint3D>& points) const { points = m_connectionPoints; }
    Discipline GetDiscipline() const { return m_discipline; }
    // The flow record of piping (1) or ducting (2), as the last total-flow
    // update left it; null for another discipline.
    const ComponentFlowSum* FlowSum(Discipline discipline) const {
        return discipline == Discipline::kPiping    ? &m_pipingFlow
               : discipline == Discipline::kDucting ? &m_ductingFlow
                                                    : nullptr;
    }
    const CableCarrierData& GetCableCarrierData() const { return m_cableCarrier; }
    const HydraulicResults& GetHydraulicResults() const { return m_hydraulics; }
    const MEPSettings* GetSettings() const { return m_settings.get(); }
    // False when the type could not be written.
    [[nodiscard]] bool SetComponentType(ComponentType type);
    bool IsThicknessByRange(bool lining) const { return lining ? m_liningByRange : m_insulationByRange; }

    // What the dimensioning criteria know of the component: its properties
    // and the medium it carries.
    [[nodiscard]] DimensioningSubject AsDimensioningSubject() const;

    // The path in the object's own coordinates, or mapped through its matrix.
    void GetPath3D(RVPolygon3D& path, bool world) const;
    RVTransformMatrix GetMatrix() const;

    // Writing parameter sets and sizes.
    // False when the object lacks one of the parameters its kind registers.
    [[nodiscard]] bool ApplyProperties(const MEPComponentProperties& properties);
    [[nodiscard]] bool ApplyCableCarrierData(const CableCarrierData& data);
    // False, the properties as they were, when a write did not take.
    [[nodiscard]] bool SetWidth(const TXString& width, bool lock);
    [[nodiscard]] bool SetHeight(const TXString& height, bool lock);

    // Five elevation parameters from the path and the drawn body; false when
    // one could not be written.
    [[nodiscard]] bool WriteElevations();
    // Redraws the object's segment label (FindCompanionLabel), which shows
    // the object's sizes.
    void ResetNamedLabel() const;
    // Gives a drawn plan line the arrow of the component's class at its end,
    // pointing along the path, the way the medium flows.
    void DrawDirectionMarker(RVHandle outline) const;

    // The components of the wrapper's discipline that touch its connection
    // points; with no candidates, every component of the discipline is one.
    [[nodiscard]] std::vector<ComponentConnection> FindConnectedNeighbours(
        const std::vector<RVHandle>& candidates = {}) const;

protected:
    void LoadPath();
    // How high the bodies an update draws reach, in the object's coordinates;
    // none where only the drawn bodies tell.
    [[nodiscard]] virtual std::optional<HeightRange> BodyHeights() const { return std::nullopt; }
    using SweepHeights = std::function<std::optional<HeightRange>(const OutlineHull&, double rotation)>;
    // The outline of the section's body as it reaches the kernel once turned
    // by `rotation`: the object's own profile when it has one; none without
    // an outline or for an own profile whose shape is not known here.
    [[nodiscard]] std::optional<OutlineHull> BodyHull(const SectionSize& section, double rotation) const;
    // Whether the section is drawn with a body: with the object's own profile
    // always, else when it has an outer outline.
    [[nodiscard]] bool DrawsBody(const SectionSize& section) const;
    // The heights of the start section's profile, turned by `rotation` and
    // swept by `sweep`, of the insulation and lining, each swept by
    // `layerSweep` (`sweep` without one), and of the path's ends; none when
    // nothing is swept or a profile is one the sweep or BodyHull does not
    // know.
    [[nodiscard]] std::optional<HeightRange> SweptBodyHeights(double rotation, const SweepHeights& sweep,
                                                              const SweepHeights& layerSweep = {}) const;
    // The size as the discipline's settings write it: a round section by its
    // diameter, any other by width and height.
    [[nodiscard]] TXString ComposeSizeText(int32_t shape, const TXString& width, const TXString& height) const;

    ComponentFlowSum m_pipingFlow;
    ComponentFlowSum m_ductingFlow;
    HydraulicResults m_hydraulics;
    Discipline m_discipline = Discipline::kNone;
    MEPComponentProperties m_properties;
    std::vector<MaterialRecord> m_materials;
    std::vector<RVPoint3D> m_connectionPoints;
    bool m_catalogueLoaded = false;
    // Shared by every wrapper while the document does not change.
    std::shared_ptr<const MEPSettings> m_settings;
    int32_t m_drawClass = 0;
    bool m_isCableCarrier = false;
    CableCarrierData m_cableCarrier;
    TXString m_familyName;
    TXString m_familyTypeName;
    bool m_insulationByRange = false;
    bool m_liningByRange = false;
    RVPolygon3D m_path;  // object coordinates
};

// The shape a transition ends in: an end shape left unset is the start's, for
// its body, insulation and lining alike.
[[nodiscard]] int32_t TransitionEndShape(int32_t startShape, int32_t endShape);

}  // namespace Norvaskel
