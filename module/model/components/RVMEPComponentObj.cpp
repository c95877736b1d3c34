/*
 * Reads an MEP component's drawn path and parameters from its host object, fills its sizes from a
 * material catalogue, computes hydraulic results, and writes names, length, size text, flows and
 * elevations back as parameters. Construction calls LoadPath before LoadParameters because the
 * length is measured along the loaded path. Only the constructor that takes materials, or
 * SetMaterialCatalogue, marks the catalogue loaded; without it Update stops after class and ID
 * bookkeeping. Update runs the rest in order: family names, draw class, control points,
 * hydraulics, optional regeneration, label reset, length, size and elevations. Discipline settings
 * come from a per-discipline cache that every component shares.
 */
#include "model/components/RVMEPComponentObj.h"

#include <array>
#include <cmath>

#include "IParametricEventSink.h"
#include "core/host/ClassAttributes.h"
#include "core/host/ObjectNames.h"
#include "core/host/ObjectParameters.h"
#include "core/host/RecordOperations.h"
#include "core/records/SharedParams.h"
#include "model/WriteTally.h"
#include "model/components/ComponentFactory.h"
#include "model/components/ComponentParams.h"
#include "model/components/ConnectionSearch.h"
#include "model/components/OwnProfileHull.h"
#include "model/components/ThicknessByRange.h"
#include "model/sizing/CalculationMethods.h"
#include "model/sizing/ComputeHydraulicResults.h"
#include "rvfc/RVClass.h"
#include "rvfc/SDKLayer.h"
#include "settings/DisciplineSettings.h"
#include "settings/DuctSettings.h"
#include "settings/ElectricalSettings.h"
#include "settings/Families.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/FamilyTypes.h"
#include "settings/Fluids.h"
#include "settings/InsulationTypes.h"
#include "settings/PipingSettings.h"

namespace Norvaskel {
namespace {

using RVFC::RVObjects::RVClass;

// Put in front of the width of round sizes when the settings' ShowDiameterSymbol is set.
constexpr const char* kDiameterMark = "Ø";

// The discipline's settings, read again only when the document changed:
// every wrapper of a search or a drag reads the same record.
std::shared_ptr<const MEPSettings> SharedSettings(Discipline discipline) {
    // One cache slot: the document change mark seen after the last read, and the record that read
    // produced.
    struct Loaded {
        uint64_t mark = 0;
        std::shared_ptr<const MEPSettings> settings;
    };
    // Static, so every component of a discipline shares one slot; disciplines outside
    // kPiping..kCableCarrier return null before any slot is indexed.
    static std::array<Loaded, 4> loaded;
    if (discipline < Discipline::kPiping || discipline > Discipline::kCableCarrier) return nullptr;
    Loaded& entry = loaded[static_cast<size_t>(discipline)];
    // Reloads when the slot is empty or the document changed since the last read; otherwise the
    // stored record is handed out again.
    if (!entry.settings || entry.mark != gSDK->GetDocumentChangeMark()) {
        entry.settings = CreateDisciplineSettings(discipline);
        // Reading may have completed the settings format.
        entry.mark = gSDK->GetDocumentChangeMark();
    }
    // Callers hold a shared pointer to a const record, so a record already handed out stays alive
    // after a later reload replaces the slot's pointer.
    return entry.settings;
}

// Straight-line distance in three dimensions, e.g. (0,0,0) to (3,4,0) gives 5.
double Distance(const RVPoint3D& a, const RVPoint3D& b) { return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z); }

// Family and family type are stored as text; the integer is narrowed to int32_t.
int32_t TextToInt(const TXString& text) { return static_cast<int32_t>(text.ToInteger()); }

// The family type the properties name; an empty record for none.
FamilyTypeRecord FamilyTypeOf(Discipline discipline, const MEPComponentProperties& properties) {
    // Both the family and the type index come from the properties' text fields.
    return FindFamilyType(discipline, TextToInt(properties.Family), TextToInt(properties.FamilyType));
}

// Defaults describe a full conduit with no viscosity or density; ducts and cable carriers keep
// Filling at 1.0.
struct Medium {
    double DynamicViscosity = 0;
    double Density = 0;
    double Filling = 1.0;
};

// What the component carries: the fluid of its piping family type, the air
// of the ducting settings; nothing for cable carriers.
Medium MediumOf(Discipline discipline, const MEPComponentProperties& properties, const MEPSettings* settings) {
    Medium medium;
    if (discipline == Discipline::kPiping) {
        // An invalid piping family type leaves every default in place.
        PipingFamilyTypeSettings piping;
        ReadPipingFamilyTypeSettings(TextToInt(properties.FamilyType), piping);
        if (!piping.IsValid()) return medium;
        // The filling degree is kept even if the fluid or its data row is not found afterwards.
        medium.Filling = piping.DegreeOfFilling;
        const Fluid fluid = FindFluid(piping.FluidIndex);
        if (!fluid.IsValid()) return medium;
        const FluidData row = FindFluidData(fluid.Data, piping.FluidDataIndex);
        medium.DynamicViscosity = row.DynamicViscosity;
        medium.Density = row.Density;
    } else if (discipline == Discipline::kDucting && settings) {
        medium.DynamicViscosity = settings->AirViscosity;
        medium.Density = settings->AirDensity;
    }
    return medium;
}

// A finite value, else 0: nothing that is not a number reaches a parameter.
double Finite(double value) { return std::isfinite(value) ? value : 0.0; }

}  // namespace

// A null owner counts as success and leaves the totals as they were. AdditionalFlow keeps its
// earlier value when the owner lacks that parameter. The total is carried plus additional flow,
// e.g. 2.5 + 0.5 = 3.0, and the result reports only whether kFlow was written.
bool ComponentFlowSum::Apply(RVFC::RVObjects::RVParametricObj* owner) {
    if (!owner) return true;
    if (owner->Has(SharedParam::kAdditionalFlow)) AdditionalFlow = owner->Get(SharedParam::kAdditionalFlow);
    CarriedFlow = owner->Get(SharedParam::kFlowHidden);
    Total = CarriedFlow + AdditionalFlow;
    return owner->Set(SharedParam::kFlow, Total);
}

// No catalogue here, so m_catalogueLoaded stays false: GetSection answers false and Update returns
// before drawing. The qualified call binds to this class's version.
RVMEPComponentObj::RVMEPComponentObj(RVHandle object) : RVParametricObj(object) {
    LoadPath();
    RVMEPComponentObj::LoadParameters();
}

// Materials are copied first so UpdateFromCatalogue can look up the component's material.
RVMEPComponentObj::RVMEPComponentObj(RVHandle object, const std::vector<MaterialRecord>& materials)
    : RVParametricObj(object) {
    m_materials = materials;
    LoadPath();
    RVMEPComponentObj::LoadParameters();
    // Set after LoadParameters, which clears the flag, and before UpdateFromCatalogue, which does
    // nothing while it is false.
    m_catalogueLoaded = true;
    RVMEPComponentObj::UpdateFromCatalogue();
}

// Every non-round shape uses the rectangular duct pattern, whatever the discipline; round shapes
// choose pipe or duct affixes by discipline. With an empty prefix and suffix and separator "x",
// width "300" and height "200" give "300x200"; round width "100" with the symbol shown gives
// "Ø100".
TXString RVMEPComponentObj::ComposeSizeText(int32_t shape, const TXString& width, const TXString& height) const {
    if (!m_settings) return {};
    const MEPSettings& s = *m_settings;
    if (shape != SectionShape::kRound)
        return s.RectDuctSizePrefix + width + s.RectDuctSizeSeparator + height + s.RectDuctSizeSuffix;
    const TXString mark = s.ShowDiameterSymbol ? TXString(kDiameterMark) : TXString();
    return m_discipline == Discipline::kPiping ? s.RoundPipeSizePrefix + mark + width + s.RoundPipeSizeSuffix
                                               : s.RoundDuctSizePrefix + mark + width + s.RoundDuctSizeSuffix;
}

// The path is kept in the object's own coordinates; GetPath3D and the elevation code apply the
// matrix when needed.
void RVMEPComponentObj::LoadPath() { m_path = ReadComponentPath(m_handle); }

// Discipline and type are reset first, so an object IdentifyMEPComponent does not recognise ends
// as kNone and kUnknown, and the settings looked up for it may be null.
void RVMEPComponentObj::LoadParameters() {
    m_discipline = Discipline::kNone;
    m_properties.ComponentType = ComponentType::kUnknown;
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    if (IdentifyMEPComponent(m_handle, discipline, type)) {
        m_discipline = discipline;
        m_properties.ComponentType = type;
    }
    // Cable carriers also load their own carrier data and are flagged as such.
    if (m_discipline == Discipline::kCableCarrier) {
        m_cableCarrier.Load(this);
        m_isCableCarrier = true;
    }
    m_settings = SharedSettings(m_discipline);
    // Both shapes start as kUnset; only a transition reads an end shape, so other components keep
    // kUnset at the end.
    m_properties.StartSection.Shape = SectionShape::kUnset;
    m_properties.EndSection.Shape = SectionShape::kUnset;
    m_catalogueLoaded = false;

    // Piping has no profile rotation and no height, so those fields are not read for it.
    if (m_discipline != Discipline::kPiping) m_properties.ProfileRotation = Get(SharedParam::kProfileRotation);
    m_properties.StartSection.Shape = TextToInt(Get(SharedParam::kShape));
    if (m_properties.ComponentType == ComponentType::kTransition)
        m_properties.EndSection.Shape =
            TransitionEndShape(m_properties.StartSection.Shape, TextToInt(Get(SharedParam::kEndShape)));
    m_properties.FamilyType = Get(SharedParam::kFamilyType);
    m_properties.Family = Get(SharedParam::kFamily);
    // Cable carriers have no insulation or lining parameters, so these layer fields are left
    // unread.
    if (m_discipline != Discipline::kCableCarrier) {
        m_properties.Insulation.ID = Get(SharedParam::kInsulationID);
        m_properties.Insulation.Thickness = Get(SharedParam::kInsulationThickness);
        m_properties.Insulation.IsLining = false;
        m_properties.Lining.ID = Get(SharedParam::kLiningID);
        m_properties.Lining.Thickness = Get(SharedParam::kLiningThickness);
        m_properties.Lining.IsLining = true;
    }
    // Both layers follow the section's start and end shapes.
    for (InsulationLayer* layer : {&m_properties.Insulation, &m_properties.Lining}) {
        layer->Shape = m_properties.StartSection.Shape;
        layer->EndShape = m_properties.EndSection.Shape;
    }
    m_properties.Material = Get(SharedParam::kMaterial);
    m_properties.Width = Get(SharedParam::kWidthText);
    if (m_discipline != Discipline::kPiping) m_properties.Height = Get(SharedParam::kHeightText);

    if (m_settings)
        m_properties.Size = ComposeSizeText(m_properties.StartSection.Shape, m_properties.Width, m_properties.Height);
    m_properties.Display = TextToInt(Get(SharedParam::kDisplay));
    if (m_discipline != Discipline::kCableCarrier) m_properties.ShowDirection = Get(SharedParam::kShowDirection);

    // Sums the segment lengths plus the closing segment of a closed path: (0,0,0), (3,0,0),
    // (3,4,0) give 7 open and 12 closed.
    double length = 0;
    const auto& v = m_path.vertices;
    for (size_t i = 1; i < v.size(); ++i) length += Distance(v[i - 1], v[i]);
    if (m_path.closed && v.size() >= 2) length += Distance(v.back(), v.front());
    m_properties.Length = length;

    // A lining ID the discipline's catalogue cannot find becomes -1, and Update later writes that
    // -1 back to the object; roughness is taken only from a lining that was found.
    if (m_properties.Lining.ID != -1) {
        const LiningRecord lining = FindLining(m_discipline, m_properties.Lining.ID);
        if (lining.IsValid())
            m_properties.Lining.Roughness = lining.Roughness;
        else
            m_properties.Lining.ID = -1;
    }
    // Same reset for an insulation ID that is no longer in the catalogue.
    if (m_properties.Insulation.ID != -1 && !FindInsulation(m_discipline, m_properties.Insulation.ID).IsValid())
        m_properties.Insulation.ID = -1;
    // The by-range flags are kept on the object for UpdateFromCatalogue and copied onto each
    // layer.
    m_insulationByRange = Get(SharedParam::kInsulationThicknessByRange);
    m_liningByRange = Get(SharedParam::kLiningThicknessByRange);
    m_properties.Insulation.ThicknessByRange = m_insulationByRange;
    m_properties.Lining.ThicknessByRange = m_liningByRange;
}

// Replaces the catalogue and recomputes the sizes from it at once.
void RVMEPComponentObj::SetMaterialCatalogue(const std::vector<MaterialRecord>& materials) {
    m_catalogueLoaded = true;
    m_materials = materials;
    UpdateFromCatalogue();
}

// The section is copied even when no catalogue is loaded; the result tells whether its dimensions
// came from one.
bool RVMEPComponentObj::GetSection(SectionSize& section, bool end) const {
    section = end ? m_properties.EndSection : m_properties.StartSection;
    return m_catalogueLoaded;
}

// The type is stored as the integer text of its code.
bool RVMEPComponentObj::SetComponentType(ComponentType type) {
    return Set(SharedParam::kComponentType, TXString::FromInteger(ToCode(type)));
}

// With world set, every vertex goes through the object matrix; otherwise the local path is
// returned.
void RVMEPComponentObj::GetPath3D(RVPolygon3D& path, bool world) const {
    path = m_path;
    if (!world) return;
    const RVTransformMatrix matrix = GetMatrix();
    for (RVPoint3D& p : path.vertices) p = matrix.TransformPoint(p);
}

// A null handle gives a default-constructed matrix without asking the host.
RVTransformMatrix RVMEPComponentObj::GetMatrix() const {
    RVTransformMatrix matrix;
    if (m_handle) gSDK->GetObjectMatrix(m_handle, matrix);
    return matrix;
}

// Answers kFailed if any parameter write failed, else the Regenerate result, or 0 when nothing was
// regenerated.
int32_t RVMEPComponentObj::Update(bool regenerate) {
    EnsureObjectName(m_handle);
    const TXString className = Get(SharedParam::kClass);
    // A name that names no class leaves the object where it is: the update
    // makes no classes.
    if (const RVClass found(className); !className.IsEmpty() && found) {
        m_properties.Class = found.GetClassId();
        SetObjectClass(m_handle, className, false);
    }
    if (m_settings) AttachRecordIfMissing(m_handle, m_settings->AttachedRecord);
    WriteTally written;
    // IDs that LoadParameters reset to -1 are written back here, even when the catalogue is not
    // loaded.
    if (m_properties.Lining.ID == -1 && Get(SharedParam::kLiningID) != -1) written(Set(SharedParam::kLiningID, -1));
    if (m_properties.Insulation.ID == -1 && Get(SharedParam::kInsulationID) != -1)
        written(Set(SharedParam::kInsulationID, -1));

    int32_t result = 0;
    // Without a catalogue or with fewer than two path points nothing is drawn or measured; only
    // the writes above count.
    if (!m_catalogueLoaded || m_path.vertices.size() < 2)
        return written.AllWritten() ? result : RVRecalculateResult::kFailed;
    const int32_t family = TextToInt(m_properties.Family);
    // The object's class is used for drawing unless the family type names a class that exists.
    m_drawClass = m_properties.Class;
    const FamilyTypeRecord familyType = FamilyTypeOf(m_discipline, m_properties);
    m_familyName = GetFamilyName(m_discipline, family);
    m_familyTypeName = familyType.Name;
    written(Set(SharedParam::kStrFamily, m_familyName));
    written(Set(SharedParam::kStrFamilyType, m_familyTypeName));
    if (familyType.ClassIndex >= 0)
        if (const RVClass drawClass(familyType.ClassIndex); drawClass) m_drawClass = drawClass.GetClassId();
    // Control points are updated before hydraulics and regeneration, which follow them in this
    // order.
    UpdateControlPoints();
    written(UpdateHydraulicResults());
    // Old contents are deleted first so the regenerated geometry does not sit on top of the
    // previous one.
    if (regenerate) {
        DeleteComponentContents(m_handle);
        result = Regenerate();
    }
    // A label found through the component's name is regenerated so it shows the new values;
    // unnamed components skip this.
    ResetNamedLabel();
    written(Set(SharedParam::kLength, m_properties.Length));
    written(Set(SharedParam::kSize, m_properties.Size));
    written(WriteElevations());
    return written.AllWritten() ? result : RVRecalculateResult::kFailed;
}

// Only class attributes are applied to the outline.
void RVMEPComponentObj::DrawDirectionMarker(RVHandle outline) const {
    ApplyClassAttributes(m_handle, outline, false, true);
}

void RVMEPComponentObj::ResetNamedLabel() const {
    const TXString name = GetName();
    if (name.IsEmpty()) return;
    if (const RVHandle label = FindCompanionLabel(name)) gSDK->RegenerateObject(label);
}

// Returns 0 and does nothing without a catalogue. Width uses dimension column 0 and height column
// 1. Insulation wraps the outer size and lining sits on the inner size; then ApplyThicknessByRange
// receives the object, start width and both layers with their by-range flags.
int32_t RVMEPComponentObj::UpdateFromCatalogue() {
    if (!m_catalogueLoaded) return 0;
    const MaterialRecord material = CopyMaterialByName(m_materials, m_properties.Material);
    m_properties.Roughness = material.Roughness;
    SectionSize& start = m_properties.StartSection;
    start.Width = FindDimensionByNominal(material.Dimensions, m_properties.Width, 0);
    start.Height = FindDimensionByNominal(material.Dimensions, m_properties.Height, 1);
    m_properties.Insulation.Width = start.Width.Outer;
    m_properties.Insulation.Height = start.Height.Outer;
    m_properties.Lining.Width = start.Width.Inner;
    m_properties.Lining.Height = start.Height.Inner;

    ApplyThicknessByRange(*this, m_discipline, start.Width, m_properties.Insulation, m_insulationByRange,
                          m_properties.Lining, m_liningByRange);
    return 0;
}

// Cable carriers and other disciplines have no flow sum and count as success.
bool RVMEPComponentObj::UpdateTotalFlow() {
    if (m_discipline == Discipline::kPiping) return m_pipingFlow.Apply(this);
    if (m_discipline == Discipline::kDucting) return m_ductingFlow.Apply(this);
    return true;
}

// The subject carries the same medium values the hydraulic calculation uses.
DimensioningSubject RVMEPComponentObj::AsDimensioningSubject() const {
    const Medium medium = MediumOf(m_discipline, m_properties, m_settings.get());
    return {m_discipline, m_properties, medium.DynamicViscosity, medium.Density};
}

// With a lining, its roughness replaces the material's and the inner size shrinks by twice its
// thickness: inner width 200 with lining 25 gives 150. If no calculation method is found,
// m_hydraulics is not recomputed and its current values are written.
bool RVMEPComponentObj::UpdateHydraulicResults() {
    const FamilyTypeRecord familyType = FamilyTypeOf(m_discipline, m_properties);
    WriteTally written;
    written(Set(SharedParam::kFamilyTypeAbbreviation, familyType.IsValid() ? familyType.Abbreviation : TXString()));
    const Medium medium = MediumOf(m_discipline, m_properties, m_settings.get());

    SectionSize working = m_properties.StartSection;
    double roughness = m_properties.Roughness;
    if (m_properties.Lining.ID != -1) {
        roughness = m_properties.Lining.Roughness;
        working.Width.Inner -= 2 * m_properties.Lining.Thickness;
        working.Height.Inner -= 2 * m_properties.Lining.Thickness;
    }
    const SizingMethodInfo* chosen = FindCalculationMethod(familyType.CalculationMethod);
    written(UpdateTotalFlow());
    // Read after UpdateTotalFlow so the total is fresh.
    const double flow = m_discipline == Discipline::kPiping    ? m_pipingFlow.Total
                        : m_discipline == Discipline::kDucting ? m_ductingFlow.Total
                                                               : 0.0;
    if (m_discipline == Discipline::kPiping || m_discipline == Discipline::kDucting) {
        if (chosen) {
            const SizingMethodPtr method(chosen->ID);
            ComputeHydraulicResults(m_hydraulics, method.get(), flow, working, medium.DynamicViscosity, medium.Density,
                                    roughness, m_properties.Length, &medium.Filling);
        }
        const bool piping = m_discipline == Discipline::kPiping;
        const HydraulicResults& r = m_hydraulics;
        // Finite turns NaN or infinite results into 0 before they are written.
        written(Set(SharedParam::kHydraulicDiameter, Finite(r.HydraulicDiameter)));
        written(Set(SharedParam::kEquivalentDiameter, Finite(r.EquivalentDiameter)));
        written(Set(SharedParam::kSection, Finite(r.Section)));
        written(Set(SharedParam::kFrictionFactor, Finite(r.FrictionFactor)));
        if (piping) written(Set(ComponentParam::kFrictionLoss, Finite(r.FrictionLoss)));
        written(Set(SharedParam::kPressureDrop, Finite(r.PressureDrop)));
        written(Set(SharedParam::kReynoldsNumber, Finite(r.ReynoldsNumber)));
        if (piping) written(Set(ComponentParam::kRelativeRoughness, Finite(r.RelativeRoughness)));
        written(Set(SharedParam::kVelocity, Finite(r.Velocity)));
        written(Set(SharedParam::kVelocityPressure, Finite(r.VelocityPressure)));
        written(Set(SharedParam::kFlowState, TXString::FromInteger(r.FlowState)));
        written(Set(SharedParam::kArea, Finite(r.Area)));
    }
    // Paths with fewer than two points keep their earlier invert elevation and rise.
    if (m_path.vertices.size() < 2) return written.AllWritten();
    const RVPoint3D start = GetMatrix().TransformPoint(m_path.vertices.front());
    const SectionSize& section = m_properties.StartSection;
    // A round section's vertical size is its width; the inner size is used once the wall has a
    // thickness. World start z 3000 with inner size 200 gives 2900 plus the layer elevation.
    const DimensionRecord& vertical = section.Shape == SectionShape::kRound ? section.Width : section.Height;
    const double size = section.Width.Thickness != 0 ? vertical.Inner : vertical.Outer;
    m_properties.InvertElevation = start.z - size / 2 + gSDK->GetObjectLayerElevation(m_handle);
    // Rise is measured in local coordinates, end minus start.
    m_properties.Rise = m_path.vertices.back().z - m_path.vertices.front().z;
    return written.AllWritten();
}

// Elevations add the matrix's z offset to the local z. Slope is rise over path length: z0 0, z1
// 50, length 5000 give 0.01.
bool RVMEPComponentObj::WriteElevations() {
    if (m_path.vertices.size() < 2) return true;
    const double offset = GetMatrix().offset.z;
    const double z0 = m_path.vertices.front().z + offset;
    const double z1 = m_path.vertices.back().z + offset;
    WriteTally written;
    written(Set(SharedParam::kStartOffset, z0));
    written(Set(SharedParam::kEndOffset, z1));
    // A path with all its points in one place has no slope.
    written(Set(SharedParam::kSlope, m_properties.Length > 0 ? (z1 - z0) / m_properties.Length : 0.0));
    // Measuring the drawn bodies would have the host build every solid.
    if (const std::optional<HeightRange> range = BodyHeights()) {
        written(Set(SharedParam::kTopElevation, range->Top + offset));
        written(Set(SharedParam::kBottomElevation, range->Bottom + offset));
        return written.AllWritten();
    }
    double top = 0;
    double bottom = 0;
    if (BodyHeightRange(m_handle, bottom, top)) {
        written(Set(SharedParam::kTopElevation, top + offset));
        written(Set(SharedParam::kBottomElevation, bottom + offset));
    }
    return written.AllWritten();
}

// No range in plan display, without the extrude-content setting, or when any body or layer sweep
// fails. Layers with ID -1 or no thickness are skipped, layers sweep at rotation 0 and fall back
// to the body sweep. Path ends widen the range: body 100..300 with end z 150 and 400 gives
// 100..400.
std::optional<HeightRange> RVMEPComponentObj::SweptBodyHeights(double rotation, const SweepHeights& sweep,
                                                               const SweepHeights& layerSweep) const {
    if (m_path.vertices.size() < 2 || m_properties.Display == DisplayMode::kPlan) return std::nullopt;
    if (!m_settings || !m_settings->Performance_ExtrudeContent) return std::nullopt;
    std::optional<HeightRange> range;
    if (DrawsBody(m_properties.StartSection)) {
        const std::optional<OutlineHull> body = BodyHull(m_properties.StartSection, rotation);
        if (!body || !(range = sweep(*body, rotation))) return std::nullopt;
    }
    for (const InsulationLayer* layer : {&m_properties.Insulation, &m_properties.Lining}) {
        if (layer->ID == -1 || layer->Thickness <= 0) continue;
        const std::optional<OutlineHull> outline = OutlineHull::Of(LayerOutline(*layer));
        if (!outline) continue;
        const std::optional<HeightRange> heights = (layerSweep ? layerSweep : sweep)(*outline, 0);
        if (!heights) return std::nullopt;
        if (range)
            range->Include(*heights);
        else
            range = heights;
    }
    // The loci at the ends are drawn too.
    for (const RVPoint3D& end : {m_path.vertices.front(), m_path.vertices.back()}) {
        const HeightRange at{end.z, end.z};
        if (range)
            range->Include(at);
        else
            range = at;
    }
    return range;
}

// The component's own profile group, when it has one, comes before the plan section profile.
std::optional<OutlineHull> RVMEPComponentObj::BodyHull(const SectionSize& section, double rotation) const {
    if (const RVHandle own = GetProfileGroup()) return OwnProfileHull(own, rotation);
    return OutlineHull::Of(PlanSectionProfile(section, false, false, 0, false, ComponentType::kUnknown).outer);
}

// A body is drawn when an own profile group exists or the plan profile has an outer outline.
bool RVMEPComponentObj::DrawsBody(const SectionSize& section) const {
    return GetProfileGroup() ||
           PlanSectionProfile(section, false, false, 0, false, ComponentType::kUnknown).outer.kind !=
               ProfileOutlineKind::kNone;
}

// Points are appended; earlier entries are not cleared between calls.
void RVMEPComponentObj::CollectConnectionPoints() {
    const std::vector<RVPoint3D> points = ComponentEndPoints(m_handle, m_path);
    m_connectionPoints.insert(m_connectionPoints.end(), points.begin(), points.end());
}

// Neighbours are matched using this component's material catalogue.
std::vector<ComponentConnection> RVMEPComponentObj::FindConnectedNeighbours(
    const std::vector<RVHandle>& candidates) const {
    return SearchNeighbours(*this, m_materials, candidates);
}

// All properties are copied, then written by discipline and type; every write is tried even after
// one fails, and the tally reports the overall result. Length is then summed over the path's open
// segments.
bool RVMEPComponentObj::ApplyProperties(const MEPComponentProperties& properties) {
    WriteTally write;
    m_properties = properties;
    const bool piping = m_discipline == Discipline::kPiping;
    const bool cable = m_discipline == Discipline::kCableCarrier;
    const ComponentType type = m_properties.ComponentType;
    write(Set(SharedParam::kMaterial, m_properties.Material));
    write(Set(SharedParam::kShape, TXString::FromInteger(m_properties.StartSection.Shape)));
    write(Set(SharedParam::kWidthText, m_properties.Width));
    if (!piping) write(Set(SharedParam::kHeightText, m_properties.Height));
    // A class is written only for a nonzero ID that names an existing class.
    if (m_properties.Class != 0)
        if (const RVClass found(m_properties.Class); found) write(Set(SharedParam::kClass, found.GetName()));
    write(Set(SharedParam::kFamilyType, m_properties.FamilyType));
    write(Set(SharedParam::kFamily, m_properties.Family));
    if (!cable) {
        write(Set(SharedParam::kInsulationThickness, m_properties.Insulation.Thickness));
        write(Set(SharedParam::kInsulationID, m_properties.Insulation.ID));
        write(Set(SharedParam::kLiningThickness, m_properties.Lining.Thickness));
        write(Set(SharedParam::kLiningID, m_properties.Lining.ID));
        write(Set(SharedParam::kShowDirection, m_properties.ShowDirection));
    }
    if (!piping) write(Set(SharedParam::kProfileRotation, m_properties.ProfileRotation));
    write(Set(SharedParam::kDisplay, TXString::FromInteger(m_properties.Display)));
    if (type == ComponentType::kTransition) {
        write(Set(ComponentParam::kEndWidth, m_properties.EndWidth));
        if (!piping) write(Set(ComponentParam::kEndHeight, m_properties.EndHeight));
        write(Set(ComponentParam::kTaperAngle, m_properties.TaperAngle));
        write(Set(SharedParam::kEndShape, TXString::FromInteger(m_properties.EndSection.Shape)));
    }
    if (!cable && type != ComponentType::kTransition) {
        write(Set(SharedParam::kLockWidth, m_properties.LockWidth));
        if (!piping) write(Set(SharedParam::kLockHeight, m_properties.LockHeight));
    }
    if (type == ComponentType::kElbow || type == ComponentType::kJunction)
        write(Set(ComponentParam::kRoundElbow, m_properties.RoundElbow));
    if (type == ComponentType::kElbow)
        write(Set(ComponentParam::kNumElbowSegments, static_cast<int32_t>(m_properties.numElbowSegments)));
    if (!cable && type != ComponentType::kJunction)
        write(Set(SharedParam::kAdditionalFlow, m_properties.AdditionalFlow));
    double length = 0;
    for (size_t i = 1; i < m_path.vertices.size(); ++i) length += Distance(m_path.vertices[i - 1], m_path.vertices[i]);
    m_properties.Length = length;
    return write.AllWritten();
}

// Stops at the first failed write, so later parameters keep their old values.
bool RVMEPComponentObj::ApplyCableCarrierData(const CableCarrierData& data) {
    return Set(SharedParam::kType, TXString::FromInteger(data.Type)) &&
           Set(SharedParam::kCableTrayHasCover, data.CableTrayHasCover) &&
           Set(SharedParam::kNumCompartments, static_cast<int32_t>(data.NumCompartments));
}

// Members change only when both writes succeed; the width is written before the lock, so a failed
// lock write leaves the new width on the object.
bool RVMEPComponentObj::SetWidth(const TXString& width, bool lock) {
    if (!Set(SharedParam::kWidthText, width) || !Set(SharedParam::kLockWidth, lock)) return false;
    m_properties.Width = width;
    m_properties.LockWidth = lock;
    return true;
}

bool RVMEPComponentObj::SetHeight(const TXString& height, bool lock) {
    // Round sections have no height: success with nothing written.
    if (m_properties.StartSection.Shape == SectionShape::kRound) return true;
    if (!Set(SharedParam::kHeightText, height) || !Set(SharedParam::kLockHeight, lock)) return false;
    m_properties.Height = height;
    m_properties.LockHeight = lock;
    return true;
}

// An unset end shape means the start shape: round start with unset end gives round.
int32_t TransitionEndShape(int32_t startShape, int32_t endShape) {
    return endShape == SectionShape::kUnset ? startShape : endShape;
}

}  // namespace Norvaskel
