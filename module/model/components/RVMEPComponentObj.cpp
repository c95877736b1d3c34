#include "model/components/RVMEPComponentObj.h"

#include <array>
#include <cmath>

#include "core/host/ClassAttributes.h"
#include "core/host/ObjectNames.h"
#include "core/host/ObjectParameters.h"
#include "core/host/RecordOperations.h"
#include "model/components/ComponentFactory.h"
#include "model/components/ConnectionSearch.h"
#include "model/components/OwnProfileHull.h"
#include "model/sizing/CalculationMethods.h"
#include "model/sizing/ComputeHydraulicResults.h"
#include "rvfc/RVClass.h"
#include "rvfc/SDKLayer.h"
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

constexpr const char* kDiameterMark = "Ø";

std::unique_ptr<MEPSettings> CreateSettings(Discipline discipline) {
    switch (discipline) {
        case Discipline::kPiping:
            return std::make_unique<PipingSettings>();
        case Discipline::kDucting:
            return std::make_unique<DuctSettings>();
        case Discipline::kCableCarrier:
            return std::make_unique<ElectricalSettings>();
        default:
            return nullptr;
    }
}

// The discipline's settings, read again only when the document changed:
// every wrapper of a search or a drag reads the same record.
std::shared_ptr<const MEPSettings> SharedSettings(Discipline discipline) {
    struct Loaded {
        uint64_t mark = 0;
        std::shared_ptr<const MEPSettings> settings;
    };
    static std::array<Loaded, 4> loaded;
    if (discipline < Discipline::kPiping || discipline > Discipline::kCableCarrier) return nullptr;
    Loaded& entry = loaded[static_cast<size_t>(discipline)];
    if (!entry.settings || entry.mark != gSDK->GetDocumentChangeMark()) {
        entry.settings = CreateSettings(discipline);
        // Reading may have completed the settings format.
        entry.mark = gSDK->GetDocumentChangeMark();
    }
    return entry.settings;
}

double Distance(const RVPoint3D& a, const RVPoint3D& b) { return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z); }

int32_t TextToInt(const TXString& text) { return static_cast<int32_t>(text.ToInteger()); }

// The family type the properties name; an empty record for none.
FamilyTypeRecord FamilyTypeOf(Discipline discipline, const MEPComponentProperties& properties) {
    return FindFamilyType(discipline, TextToInt(properties.Family), TextToInt(properties.FamilyType));
}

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
        PipingFamilyTypeSettings piping;
        ReadPipingFamilyTypeSettings(TextToInt(properties.FamilyType), piping);
        if (!piping.IsValid()) return medium;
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

void ComponentFlowSum::Apply(const RVFC::RVObjects::RVParametricObj* owner) {
    if (!owner) return;
    if (owner->HasParam("AdditionalFlow")) AdditionalFlow = owner->GetParamReal("AdditionalFlow");
    CarriedFlow = owner->GetParamReal("__Flow");
    Total = CarriedFlow + AdditionalFlow;
    owner->SetParamReal("Flow", Total);
}

RVMEPComponentObj::RVMEPComponentObj(RVHandle object) : RVParametricObj(object) {
    LoadPath();
    RVMEPComponentObj::LoadParameters();
}

RVMEPComponentObj::RVMEPComponentObj(RVHandle object, const std::vector<MaterialRecord>& materials)
    : RVParametricObj(object) {
    m_materials = materials;
    LoadPath();
    RVMEPComponentObj::LoadParameters();
    m_catalogueLoaded = true;
    RVMEPComponentObj::UpdateFromCatalogue();
}

TXString RVMEPComponentObj::ComposeSizeText(int32_t shape, const TXString& width, const TXString& height) const {
    if (!m_settings) return {};
    const MEPSettings& s = *m_settings;
    if (shape != SectionShape::kRound)
        return s.RectDuctSizePrefix + width + s.RectDuctSizeSeparator + height + s.RectDuctSizeSuffix;
    const TXString mark = s.ShowDiameterSymbol ? TXString(kDiameterMark) : TXString();
    return m_discipline == Discipline::kPiping ? s.RoundPipeSizePrefix + mark + width + s.RoundPipeSizeSuffix
                                               : s.RoundDuctSizePrefix + mark + width + s.RoundDuctSizeSuffix;
}

void RVMEPComponentObj::LoadPath() { m_path = ReadComponentPath(m_handle); }

void RVMEPComponentObj::LoadParameters() {
    m_discipline = Discipline::kNone;
    m_properties.ComponentType = ComponentType::kUnknown;
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    if (IdentifyMEPComponent(m_handle, discipline, type)) {
        m_discipline = discipline;
        m_properties.ComponentType = type;
    }
    if (m_discipline == Discipline::kCableCarrier) {
        m_cableCarrier.Load(this);
        m_isCableCarrier = true;
    }
    m_settings = SharedSettings(m_discipline);
    m_properties.StartSection.Shape = SectionShape::kUnset;
    m_properties.EndSection.Shape = SectionShape::kUnset;
    m_catalogueLoaded = false;

    if (m_discipline != Discipline::kPiping) m_properties.ProfileRotation = GetParamReal("ProfileRotation");
    m_properties.StartSection.Shape = TextToInt(GetParamText("Shape"));
    if (m_properties.ComponentType == ComponentType::kTransition)
        m_properties.EndSection.Shape = TextToInt(GetParamText("EndShape"));
    m_properties.FamilyType = GetParamText("FamilyType");
    m_properties.Family = GetParamText("Family");
    if (m_discipline != Discipline::kCableCarrier) {
        m_properties.Insulation.ID = GetParamInt("InsulationID");
        m_properties.Insulation.Thickness = GetParamReal("InsulationThickness");
        m_properties.Insulation.IsLining = false;
        m_properties.Lining.ID = GetParamInt("LiningID");
        m_properties.Lining.Thickness = GetParamReal("LiningThickness");
        m_properties.Lining.IsLining = true;
    }
    for (InsulationLayer* layer : {&m_properties.Insulation, &m_properties.Lining}) {
        layer->Shape = m_properties.StartSection.Shape;
        layer->EndShape = m_properties.EndSection.Shape;
    }
    m_properties.Material = GetParamText("Material");
    m_properties.Width = GetParamText("Width");
    if (m_discipline != Discipline::kPiping) m_properties.Height = GetParamText("Height");

    if (m_settings)
        m_properties.Size = ComposeSizeText(m_properties.StartSection.Shape, m_properties.Width, m_properties.Height);
    m_properties.Display = TextToInt(GetParamText("Display"));
    if (m_discipline != Discipline::kCableCarrier) m_properties.ShowDirection = GetParamBool("ShowDirection");

    double length = 0;
    const auto& v = m_path.vertices;
    for (size_t i = 1; i < v.size(); ++i) length += Distance(v[i - 1], v[i]);
    if (m_path.closed && v.size() >= 2) length += Distance(v.back(), v.front());
    m_properties.Length = length;

    if (m_properties.Lining.ID != -1) {
        const LiningRecord lining = FindLining(m_discipline, m_properties.Lining.ID);
        if (lining.IsValid())
            m_properties.Lining.Roughness = lining.Roughness;
        else
            m_properties.Lining.ID = -1;
    }
    if (m_properties.Insulation.ID != -1 && !FindInsulation(m_discipline, m_properties.Insulation.ID).IsValid())
        m_properties.Insulation.ID = -1;
    m_insulationByRange = GetParamBool("InsulationThicknessByRange");
    m_liningByRange = GetParamBool("LiningThicknessByRange");
    m_properties.Insulation.ThicknessByRange = m_insulationByRange;
    m_properties.Lining.ThicknessByRange = m_liningByRange;
}

void RVMEPComponentObj::SetMaterialCatalogue(const std::vector<MaterialRecord>& materials) {
    m_catalogueLoaded = true;
    m_materials = materials;
    UpdateFromCatalogue();
}

bool RVMEPComponentObj::GetSection(SectionSize& section, bool end) const {
    section = end ? m_properties.EndSection : m_properties.StartSection;
    return m_catalogueLoaded;
}

void RVMEPComponentObj::SetComponentType(ComponentType type) const {
    SetParamText("ComponentType", TXString::FromInteger(ToCode(type)));
}

void RVMEPComponentObj::GetPath3D(RVPolygon3D& path, bool world) const {
    path = m_path;
    if (!world) return;
    const RVTransformMatrix matrix = GetMatrix();
    for (RVPoint3D& p : path.vertices) p = matrix.TransformPoint(p);
}

RVTransformMatrix RVMEPComponentObj::GetMatrix() const {
    RVTransformMatrix matrix;
    if (m_handle) gSDK->GetObjectMatrix(m_handle, matrix);
    return matrix;
}

int32_t RVMEPComponentObj::Update(bool regenerate) {
    EnsureObjectName(m_handle);
    const TXString className = GetParamText("Class");
    // A name that names no class leaves the object where it is: the update
    // makes no classes.
    if (const RVClass found(className); !className.IsEmpty() && found) {
        m_properties.Class = found.GetClassId();
        SetObjectClass(m_handle, className, false);
    }
    if (m_settings) AttachRecordIfMissing(m_handle, m_settings->AttachedRecord);
    if (m_properties.Lining.ID == -1 && GetParamInt("LiningID") != -1) SetParamInt("LiningID", -1);
    if (m_properties.Insulation.ID == -1 && GetParamInt("InsulationID") != -1) SetParamInt("InsulationID", -1);

    int32_t result = 0;
    if (!m_catalogueLoaded || m_path.vertices.size() < 2) return result;
    const int32_t family = TextToInt(m_properties.Family);
    m_drawClass = m_properties.Class;
    const FamilyTypeRecord familyType = FamilyTypeOf(m_discipline, m_properties);
    m_familyName = GetFamilyName(m_discipline, family);
    m_familyTypeName = familyType.Name;
    SetParamText("strFamily", m_familyName);
    SetParamText("strFamilyType", m_familyTypeName);
    if (familyType.ClassIndex >= 0)
        if (const RVClass drawClass(familyType.ClassIndex); drawClass) m_drawClass = drawClass.GetClassId();
    UpdateControlPoints();
    UpdateHydraulicResults();
    if (regenerate) {
        DeleteComponentContents(m_handle);
        result = Regenerate();
    }
    ResetNamedLabel();
    SetParamReal("Length", m_properties.Length);
    SetParamText("Size", m_properties.Size);
    WriteElevations();
    return result;
}

void RVMEPComponentObj::DrawDirectionMarker(RVHandle outline) const {
    ApplyClassAttributes(m_handle, outline, false, true);
}

void RVMEPComponentObj::ResetNamedLabel() const {
    const TXString name = GetName();
    if (name.IsEmpty()) return;
    if (const RVHandle label = FindCompanionLabel(name)) gSDK->RegenerateObject(label);
}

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

    const auto byRange = [&](InsulationLayer& layer, bool lining, double size, const char* parameter) {
        InsulationRangeList ranges;
        if (!ReadInsulationRanges(m_discipline, ranges, lining)) return;
        double thickness = 0;
        if (!LookupRangeThickness(GetRangesOfInsulation(ranges, layer.ID, false), size, thickness)) return;
        if (thickness == layer.Thickness) return;
        SetParamReal(parameter, thickness);
        layer.Thickness = thickness;
    };
    if (m_insulationByRange && m_properties.Insulation.ID != -1)
        byRange(m_properties.Insulation, false, start.Width.Outer, "InsulationThickness");
    if (m_liningByRange && m_properties.Lining.ID != -1)
        byRange(m_properties.Lining, true, start.Width.Inner, "LiningThickness");
    return 0;
}

void RVMEPComponentObj::UpdateTotalFlow() {
    if (m_discipline == Discipline::kPiping) m_pipingFlow.Apply(this);
    if (m_discipline == Discipline::kDucting) m_ductingFlow.Apply(this);
}

DimensioningSubject RVMEPComponentObj::AsDimensioningSubject() const {
    const Medium medium = MediumOf(m_discipline, m_properties, m_settings.get());
    return {m_discipline, m_properties, medium.DynamicViscosity, medium.Density};
}

void RVMEPComponentObj::UpdateHydraulicResults() {
    const FamilyTypeRecord familyType = FamilyTypeOf(m_discipline, m_properties);
    SetParamText("FamilyTypeAbbreviation", familyType.IsValid() ? familyType.Abbreviation : TXString());
    const Medium medium = MediumOf(m_discipline, m_properties, m_settings.get());

    SectionSize working = m_properties.StartSection;
    double roughness = m_properties.Roughness;
    if (m_properties.Lining.ID != -1) {
        roughness = m_properties.Lining.Roughness;
        working.Width.Inner -= 2 * m_properties.Lining.Thickness;
        working.Height.Inner -= 2 * m_properties.Lining.Thickness;
    }
    const SizingMethodInfo* chosen = FindCalculationMethod(familyType.CalculationMethod);
    UpdateTotalFlow();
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
        SetParamReal("HydraulicDiameter", Finite(r.HydraulicDiameter));
        SetParamReal("EquivalentDiameter", Finite(r.EquivalentDiameter));
        SetParamReal("Section", Finite(r.Section));
        SetParamReal("FrictionFactor", Finite(r.FrictionFactor));
        if (piping) SetParamReal("FrictionLoss", Finite(r.FrictionLoss));
        SetParamReal("PressureDrop", Finite(r.PressureDrop));
        SetParamReal("ReynoldsNumber", Finite(r.ReynoldsNumber));
        if (piping) SetParamReal("RelativeRoughness", Finite(r.RelativeRoughness));
        SetParamReal("Velocity", Finite(r.Velocity));
        SetParamReal("VelocityPressure", Finite(r.VelocityPressure));
        SetParamText("FlowState", TXString::FromInteger(r.FlowState));
        SetParamReal("Area", Finite(r.Area));
    }
    if (m_path.vertices.size() < 2) return;
    const RVPoint3D start = GetMatrix().TransformPoint(m_path.vertices.front());
    const SectionSize& section = m_properties.StartSection;
    const DimensionRecord& vertical = section.Shape == SectionShape::kRound ? section.Width : section.Height;
    const double size = section.Width.Thickness != 0 ? vertical.Inner : vertical.Outer;
    m_properties.InvertElevation = start.z - size / 2 + gSDK->GetObjectLayerElevation(m_handle);
    m_properties.Rise = m_path.vertices.back().z - m_path.vertices.front().z;
}

void RVMEPComponentObj::WriteElevations() const {
    if (m_path.vertices.size() < 2) return;
    const double offset = GetMatrix().offset.z;
    const double z0 = m_path.vertices.front().z + offset;
    const double z1 = m_path.vertices.back().z + offset;
    SetParamReal("StartOffset", z0);
    SetParamReal("EndOffset", z1);
    // A path with all its points in one place has no slope.
    SetParamReal("Slope", m_properties.Length > 0 ? (z1 - z0) / m_properties.Length : 0.0);
    // Measuring the drawn bodies would have the host build every solid.
    if (const std::optional<HeightRange> range = BodyHeights()) {
        SetParamReal("TopElevation", range->Top + offset);
        SetParamReal("BottomElevation", range->Bottom + offset);
        return;
    }
    double top = 0;
    double bottom = 0;
    if (BodyHeightRange(m_handle, bottom, top)) {
        SetParamReal("TopElevation", top + offset);
        SetParamReal("BottomElevation", bottom + offset);
    }
}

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

std::optional<OutlineHull> RVMEPComponentObj::BodyHull(const SectionSize& section, double rotation) const {
    if (const RVHandle own = GetProfileGroup()) return OwnProfileHull(own, rotation);
    return OutlineHull::Of(PlanSectionProfile(section, false, false, 0, false, ComponentType::kUnknown).outer);
}

bool RVMEPComponentObj::DrawsBody(const SectionSize& section) const {
    return GetProfileGroup() ||
           PlanSectionProfile(section, false, false, 0, false, ComponentType::kUnknown).outer.kind !=
               ProfileOutlineKind::kNone;
}

void RVMEPComponentObj::CollectConnectionPoints() {
    const std::vector<RVPoint3D> points = ComponentEndPoints(m_handle, m_path);
    m_connectionPoints.insert(m_connectionPoints.end(), points.begin(), points.end());
}

std::vector<ComponentConnection> RVMEPComponentObj::FindConnectedNeighbours(
    const std::vector<RVHandle>& candidates) const {
    return SearchNeighbours(*this, m_materials, candidates);
}

void RVMEPComponentObj::ApplyProperties(const MEPComponentProperties& properties) {
    m_properties = properties;
    const bool piping = m_discipline == Discipline::kPiping;
    const bool cable = m_discipline == Discipline::kCableCarrier;
    const ComponentType type = m_properties.ComponentType;
    SetParamText("Material", m_properties.Material);
    SetParamText("Shape", TXString::FromInteger(m_properties.StartSection.Shape));
    SetParamText("Width", m_properties.Width);
    if (!piping) SetParamText("Height", m_properties.Height);
    if (m_properties.Class != 0)
        if (const RVClass found(m_properties.Class); found) SetParamText("Class", found.GetName());
    SetParamText("FamilyType", m_properties.FamilyType);
    SetParamText("Family", m_properties.Family);
    if (!cable) {
        SetParamReal("InsulationThickness", m_properties.Insulation.Thickness);
        SetParamInt("InsulationID", m_properties.Insulation.ID);
        SetParamReal("LiningThickness", m_properties.Lining.Thickness);
        SetParamInt("LiningID", m_properties.Lining.ID);
        SetParamBool("ShowDirection", m_properties.ShowDirection);
    }
    if (!piping) SetParamReal("ProfileRotation", m_properties.ProfileRotation);
    SetParamText("Display", TXString::FromInteger(m_properties.Display));
    if (type == ComponentType::kTransition) {
        SetParamText("EndWidth", m_properties.EndWidth);
        if (!piping) SetParamText("EndHeight", m_properties.EndHeight);
        SetParamReal("TaperAngle", m_properties.TaperAngle);
        SetParamText("EndShape", TXString::FromInteger(m_properties.EndSection.Shape));
    }
    if (!cable && type != ComponentType::kTransition) {
        SetParamBool("LockWidth", m_properties.LockWidth);
        if (!piping) SetParamBool("LockHeight", m_properties.LockHeight);
    }
    if (type == ComponentType::kElbow || type == ComponentType::kJunction)
        SetParamBool("RoundElbow", m_properties.RoundElbow);
    if (type == ComponentType::kElbow)
        SetParamInt("numElbowSegments", static_cast<int32_t>(m_properties.numElbowSegments));
    if (!cable && type != ComponentType::kJunction) SetParamReal("AdditionalFlow", m_properties.AdditionalFlow);
    double length = 0;
    for (size_t i = 1; i < m_path.vertices.size(); ++i) length += Distance(m_path.vertices[i - 1], m_path.vertices[i]);
    m_properties.Length = length;
}

void RVMEPComponentObj::ApplyCableCarrierData(const CableCarrierData& data) const {
    SetParamText("Type", TXString::FromInteger(data.Type));
    SetParamBool("CableTrayHasCover", data.CableTrayHasCover);
    SetParamInt("NumCompartments", static_cast<int32_t>(data.NumCompartments));
}

void RVMEPComponentObj::SetWidth(const TXString& width, bool lock) {
    SetParamText("Width", width);
    SetParamBool("LockWidth", lock);
    m_properties.Width = width;
    m_properties.LockWidth = lock;
}

void RVMEPComponentObj::SetHeight(const TXString& height, bool lock) {
    if (m_properties.StartSection.Shape == SectionShape::kRound) return;
    SetParamText("Height", height);
    SetParamBool("LockHeight", lock);
    m_properties.Height = height;
    m_properties.LockHeight = lock;
}

}  // namespace Norvaskel
