/*
 * Recognises the placeholder objects of the piping, ducting and cable carrier disciplines by their
 * format name, creates them on paths, collects them, and reads or writes their section either on
 * the type definition (a record format) or on an instance (a parametric). RVMEPPlaceholderObj
 * loads an instance in a fixed order: identity, world connection points, discipline settings,
 * class, display flags, length and family, then the optional full load, then catalogue dimensions,
 * then the size text. Update then writes the derived parameters, and regenerates the plan and
 * model geometry when asked. A WriteTally gathers every parameter write, so a single failed write
 * turns the result into a failure.
 */
#include "model/placeholders/RVMEPPlaceholderObj.h"

#include <array>
#include <cmath>

#include "IParametricEventSink.h"
#include "core/geometry/GeometryHelpers.h"
#include "core/geometry/ParametricContents.h"
#include "core/host/ClassAttributes.h"
#include "core/host/NumericHelpers.h"
#include "core/host/ObjectCollector.h"
#include "core/host/ObjectParameters.h"
#include "core/host/RecordOperations.h"
#include "core/kinds/Placeholders.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "model/WriteTally.h"
#include "model/components/ThicknessByRange.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVClass.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKAttributes.h"
#include "sdk/SDKHostSettings.h"
#include "settings/DisciplineSettings.h"
#include "settings/DuctSettings.h"
#include "settings/ElectricalSettings.h"
#include "settings/FamilyTypes.h"
#include "settings/IMEPMaterialSupport.h"
#include "settings/InsulationTypes.h"
#include "settings/MaterialRecord.h"
#include "settings/PipingSettings.h"

namespace Norvaskel {
namespace {

using RVFC::RVObjects::RVClass;
using RVFC::RVObjects::RVParametricObj;

// The placeholder object and its tool of each discipline.
struct PlaceholderObject {
    Discipline discipline;
    const char* name;
    const char* tool;
};
// Looked up in order and the first match wins, so each discipline must appear once.
constexpr std::array<PlaceholderObject, 3> kPlaceholderObjects{{
    {Discipline::kPiping, Kinds::PipePlaceholder::kName, Kinds::PipePlaceholder::Tool::kName},
    {Discipline::kDucting, Kinds::DuctPlaceholder::kName, Kinds::DuctPlaceholder::Tool::kName},
    {Discipline::kCableCarrier, Kinds::CableCarrierPlaceholder::kName, Kinds::CableCarrierPlaceholder::Tool::kName},
}};

// Null for Discipline::kNone or any discipline not in the table; the name getters below turn that
// into an empty string.
const PlaceholderObject* PlaceholderObjectOf(Discipline discipline) {
    for (const PlaceholderObject& object : kPlaceholderObjects)
        if (object.discipline == discipline) return &object;
    return nullptr;
}
// Per-axis closeness used by Coincide, and also the shortest plan length that still gets a plan
// outline.
constexpr double kTolerance = 0.1;
constexpr const char* kDiameterMark = "Ø";

int32_t TextToInt(const TXString& text) { return static_cast<int32_t>(text.ToInteger()); }

double Distance(const RVPoint3D& a, const RVPoint3D& b) { return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z); }

// A box test, not a distance: points differing by 0.09 on each axis coincide, although their
// distance is about 0.156.
bool Coincide(const RVPoint3D& a, const RVPoint3D& b) {
    return std::abs(a.x - b.x) < kTolerance && std::abs(a.y - b.y) < kTolerance && std::abs(a.z - b.z) < kTolerance;
}

void NoFill(RVHandle object) {
    if (object) gSDK->SetObjectFillStyle(object, RVFillStyle::kNone);
}

}  // namespace

TXString GetMEPPlaceholderObjectName(Discipline discipline) {
    const PlaceholderObject* object = PlaceholderObjectOf(discipline);
    return object ? TXString(object->name) : TXString();
}

TXString GetPlaceholderToolName(Discipline discipline) {
    const PlaceholderObject* object = PlaceholderObjectOf(discipline);
    return object ? TXString(object->tool) : TXString();
}

// componentType is reset before any check, so it is kUnknown on every false return; discipline is
// written only on a match. A record format (the type definition) matches by its object name and
// keeps kUnknown; only a parametric instance reads its stored component type.
bool IdentifyMEPPlaceholder(RVHandle object, Discipline& discipline, ComponentType& componentType) {
    componentType = ComponentType::kUnknown;
    if (!object) return false;
    const int16_t type = gSDK->GetObjectTypeCode(object);
    TXString name;
    if (type == RVObjectType::kParametric)
        name = RVParametricObj(object).GetFormatName();
    else if (type == RVObjectType::kRecordFormat)
        name = gSDK->GetObjectName(object);
    else
        return false;
    for (const PlaceholderObject& each : kPlaceholderObjects) {
        if (name != TXString(each.name)) continue;
        discipline = each.discipline;
        if (type == RVObjectType::kParametric)
            componentType = StoredComponentType(TextToInt(RVParametricObj(object).Get(SharedParam::kComponentType)));
        return true;
    }
    return false;
}

// The object is built only for an identified placeholder; `light` decides in the constructor
// whether the full load and the catalogue lookup run.
std::unique_ptr<RVMEPPlaceholderObj> CreateMEPPlaceholderObj(RVHandle object, Discipline& discipline,
                                                             ComponentType& componentType, bool light) {
    componentType = ComponentType::kUnknown;
    if (!object || !IdentifyMEPPlaceholder(object, discipline, componentType)) return nullptr;
    return std::make_unique<RVMEPPlaceholderObj>(object, light);
}

// An unknown discipline gives an empty name and so no object. An object that comes back from the
// host but is not parametric is returned without the component type being set.
RVHandle CreateMEPPlaceholderOnPath(RVHandle path, Discipline discipline) {
    const TXString name = GetMEPPlaceholderObjectName(discipline);
    if (!path || name.IsEmpty()) return nullptr;
    const RVHandle object = gSDK->CreateParametricOnPath(name, path, nullptr);
    // A placeholder that cannot say it is one is a fault, and is not handed out.
    if (object && gSDK->GetObjectTypeCode(object) == RVObjectType::kParametric &&
        !RVParametricObj(object).Set(SharedParam::kComponentType,
                                     TXString::FromInteger(ToCode(ComponentType::kPlaceholder)))) {
        gSDK->DeleteObject(object, 0);
        return nullptr;
    }
    return object;
}

// Discipline::kNone collects the placeholders of all three disciplines; any other discipline
// collects only its own format name.
std::vector<RVHandle> CollectMEPPlaceholderHandles(Discipline discipline, int16_t traversal) {
    std::vector<TXString> names;
    for (const PlaceholderObject& object : kPlaceholderObjects)
        if (discipline == Discipline::kNone || discipline == object.discipline) names.emplace_back(object.name);
    std::vector<RVHandle> out;
    // An empty name list would take every object.
    if (names.empty()) return out;
    ObjectCollector collector;
    collector.CollectByTypesAndNames(out, traversal, {RVObjectType::kParametric}, names);
    return out;
}

// Writes to the type definition's record fields or to the instance's shared parameters. In the
// record branch a missing field is skipped and the call still returns true.
bool SetPlaceholderSection(RVHandle object, const TXString& material, const SectionSize& section) {
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    if (!IdentifyMEPPlaceholder(object, discipline, type)) return false;
    if (gSDK->GetObjectTypeCode(object) == RVObjectType::kRecordFormat) {
        // The type's definition: its defaults are the tool's settings.
        const auto write = [object](const char* field, const TXString& text) {
            const int32_t index = gSDK->FindField(object, field);
            if (index >= 0) gSDK->SetFieldText(object, index, text);
        };
        write("Material", material);
        write("Width", section.Width.Nominal);
        write("Height", section.Height.Nominal);
        write("Shape", TXString::FromInteger(section.Shape));
        return true;
    }
    if (gSDK->GetObjectTypeCode(object) != RVObjectType::kParametric) return false;
    RVParametricObj parametric(object);
    // Each Set runs even after an earlier one failed; AllWritten is false if any of the four
    // failed.
    WriteTally written;
    written(parametric.Set(SharedParam::kMaterial, material));
    written(parametric.Set(SharedParam::kWidthText, section.Width.Nominal));
    written(parametric.Set(SharedParam::kHeightText, section.Height.Nominal));
    written(parametric.Set(SharedParam::kShape, TXString::FromInteger(section.Shape)));
    return written.AllWritten();
}

// Outputs are left untouched for an object that is not a placeholder; in the record branch, a
// field that is not found leaves its output as it was, except `shape`, which is always overwritten
// from the text read.
void GetPlaceholderSection(RVHandle object, TXString& material, int32_t& shape, TXString& width, TXString& height) {
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    if (!IdentifyMEPPlaceholder(object, discipline, type)) return;
    if (gSDK->GetObjectTypeCode(object) == RVObjectType::kRecordFormat) {
        const auto read = [object](const char* field, TXString& text) {
            const int32_t index = gSDK->FindField(object, field);
            if (index >= 0) gSDK->GetFieldText(object, index, text);
        };
        read("Material", material);
        read("Width", width);
        read("Height", height);
        TXString shapeText;
        read("Shape", shapeText);
        shape = TextToInt(shapeText);
        return;
    }
    if (gSDK->GetObjectTypeCode(object) != RVObjectType::kParametric) return;
    RVParametricObj parametric(object);
    material = parametric.Get(SharedParam::kMaterial);
    width = parametric.Get(SharedParam::kWidthText);
    height = parametric.Get(SharedParam::kHeightText);
    shape = TextToInt(parametric.Get(SharedParam::kShape));
}

// Only the first and last vertices count, so the bends of a multi-vertex path are ignored. Extra
// points lie 25/markerSize beyond each end along the chord: start (0,0,0), end (100,0,0) and
// marker size 5 give d = 5, so the points are (-5,0,0) and (105,0,0). A zero-length chord or a
// zero marker size puts the extra points on the ends.
std::vector<RVPoint3D> PlaceholderControlPoints(const RVPolygon3D& path, double markerSize) {
    if (path.vertices.size() < 2) return {};
    const RVPoint3D start = path.vertices.front();
    const RVPoint3D end = path.vertices.back();
    const double length = Distance(start, end);
    const RVVector3D dir =
        length > 0 ? RVVector3D{(end.x - start.x) / length, (end.y - start.y) / length, (end.z - start.z) / length}
                   : RVVector3D{};
    const double d = markerSize != 0 ? 25 / markerSize : 0;
    return {start,
            end,
            {start.x - d * dir.x, start.y - d * dir.y, start.z - d * dir.z},
            {end.x + d * dir.x, end.y + d * dir.y, end.z + d * dir.z}};
}

// m_fullyLoaded starts as !light and is cleared again for objects that are not parametric
// instances. The qualified call runs this class's own connection point collection on the path as
// it is when the constructor body starts.
RVMEPPlaceholderObj::RVMEPPlaceholderObj(RVHandle object, bool light)
    : RVPathObj(object), m_light(light), m_fullyLoaded(!light) {
    IdentifyMEPPlaceholder(m_handle, m_discipline, m_componentType);
    RVMEPPlaceholderObj::CollectConnectionPoints();
    m_settings = CreateDisciplineSettings(m_discipline);
    // Type definitions and unidentified objects stop here: the settings are created, but no
    // parameter is read.
    if (m_discipline == Discipline::kNone || !m_handle ||
        gSDK->GetObjectTypeCode(m_handle) != RVObjectType::kParametric) {
        m_fullyLoaded = false;
        return;
    }
    if (m_fullyLoaded) {
        const TXString className = Get(SharedParam::kClass);
        // The stored class is applied only when its name is non-empty and names an existing class;
        // otherwise m_objectClass keeps its default.
        if (const RVClass found(className); !className.IsEmpty() && found) {
            m_objectClass = found.GetClassId();
            SetObjectClass(m_handle, className, false);
        }
    }
    m_display = TextToInt(Get(SharedParam::kDisplay));
    m_showDirection = Get(SharedParam::kShowDirection);
    m_directionIsReversed = Get(SharedParam::kDirectionIsReversed);
    const auto& v = m_path3D.vertices;
    // Sums the segment lengths, plus the closing segment for a closed path; (0,0,0) to (3,4,0)
    // gives 5.
    for (size_t i = 1; i < v.size(); ++i) m_length += Distance(v[i - 1], v[i]);
    if (m_path3D.closed && v.size() >= 2) m_length += Distance(v.back(), v.front());
    m_familyType = Get(SharedParam::kFamilyType);
    m_family = Get(SharedParam::kFamily);
    if (m_fullyLoaded) LoadFull();
    RVMEPPlaceholderObj::UpdateFromCatalogue();
    // The size text needs both the catalogue values and the settings, so light or partly loaded
    // objects keep an empty size text.
    if (!m_fullyLoaded || !m_settings) return;
    const MEPSettings& s = *m_settings;
    const TXString& width = m_section.Width.Nominal;
    // Rectangular sections join width and height: with an empty prefix and suffix and a separator
    // of "x", widths "300" and "200" give "300x200".
    if (m_section.Shape != SectionShape::kRound) {
        m_sizeText =
            s.RectDuctSizePrefix + width + s.RectDuctSizeSeparator + m_section.Height.Nominal + s.RectDuctSizeSuffix;
    } else {
        const TXString mark = s.ShowDiameterSymbol ? TXString(kDiameterMark) : TXString();
        m_sizeText = m_discipline == Discipline::kPiping ? s.RoundPipeSizePrefix + mark + width + s.RoundPipeSizeSuffix
                                                         : s.RoundDuctSizePrefix + mark + width + s.RoundDuctSizeSuffix;
    }
}

// Cable carriers keep their default insulation and lining IDs and thicknesses; they only take the
// by-range texts and the lining flag.
void RVMEPPlaceholderObj::LoadFull() {
    m_insulationByRange = Get(SharedParam::kInsulationThicknessByRange);
    m_liningByRange = Get(SharedParam::kLiningThicknessByRange);
    m_lining.IsLining = true;
    if (m_discipline != Discipline::kCableCarrier) {
        m_insulation.ID = Get(SharedParam::kInsulationID);
        m_insulation.Thickness = Get(SharedParam::kInsulationThickness);
        m_lining.ID = Get(SharedParam::kLiningID);
        m_lining.Thickness = Get(SharedParam::kLiningThickness);
        if (m_insulation.ID != -1 && !FindInsulation(m_discipline, m_insulation.ID).IsValid()) {
            m_insulation.ID = -1;
            // Harmless unwritten: an ID that names no type is cleared again
            // at every load.
            RVFC::IgnoreWriteFailure(Set(SharedParam::kInsulationID, -1));
        }
        if (m_lining.ID != -1 && !FindLining(m_discipline, m_lining.ID).IsValid()) {
            m_lining.ID = -1;
            RVFC::IgnoreWriteFailure(Set(SharedParam::kLiningID, -1));  // as above
        }
    }
    if (m_settings) AttachRecordIfMissing(m_handle, m_settings->AttachedRecord);
}

// A light or partly loaded object keeps the section it has. Piping never reads a height, so its
// height stays at its default nominal.
void RVMEPPlaceholderObj::UpdateFromCatalogue() {
    if (m_light || !m_fullyLoaded) return;
    m_section.Shape = TextToInt(Get(SharedParam::kShape));
    m_material = Get(SharedParam::kMaterial);
    m_section.Width.Nominal = Get(SharedParam::kWidthText);
    if (m_discipline != Discipline::kPiping) m_section.Height.Nominal = Get(SharedParam::kHeightText);
    const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> support(
        RerureVidez::Objects::IMEPMaterialSupport::kID);
    // Without material support or a matching material, the section keeps only the nominal texts
    // just read.
    if (!support) return;
    const auto materials = support->GetMaterials(ToCode(m_discipline));
    const MaterialRecord* material = FindMaterialByName(materials.get(), m_material);
    if (!material) return;
    // The nominal texts are copied first, so each lookup works from the stored text and not from
    // the dimension it is replacing.
    const TXString widthNominal = m_section.Width.Nominal;
    const TXString heightNominal = m_section.Height.Nominal;
    m_section.Width = FindDimensionByNominal(material->Dimensions, widthNominal, 0);
    m_section.Height = FindDimensionByNominal(material->Dimensions, heightNominal, 1);
    // Thicknesses by range are picked from the width resolved just above, so this must follow the
    // dimension lookups.
    ApplyThicknessByRange(*this, m_discipline, m_section.Width, m_insulation, m_insulationByRange, m_lining,
                          m_liningByRange);
}

// Only the two ends become connection points; each is raised by the layer elevation, then mapped
// to world by the object's matrix. A path with fewer than two vertices leaves the list empty.
void RVMEPPlaceholderObj::CollectConnectionPoints() {
    m_connectionPoints.clear();
    if (m_path3D.vertices.size() < 2 || !m_handle) return;
    const double elevation = gSDK->GetObjectLayerElevation(m_handle);
    RVTransformMatrix matrix;
    gSDK->GetObjectMatrix(m_handle, matrix);
    for (RVPoint3D p : {m_path3D.vertices.front(), m_path3D.vertices.back()}) {
        p.z += elevation;
        m_connectionPoints.push_back(matrix.TransformPoint(p));
    }
}

// The path must load first, because the connection points are read from it.
void RVMEPPlaceholderObj::ReloadPath() {
    LoadPath();
    CollectConnectionPoints();
}

// The handle list holds six points, and handles 2 and 3 sit on the same positions as handles 0 and
// 1. When the path has under two vertices, all control points are cleared.
void RVMEPPlaceholderObj::UpdateControlPoints() {
    if (!m_handle || gSDK->GetObjectTypeCode(m_handle) != RVObjectType::kParametric) return;
    double scale = 1;
    gSDK->GetHostSettingByCode(RVHostSetting::kMarkerSize, &scale, sizeof scale);
    const std::vector<RVPoint3D> points = PlaceholderControlPoints(m_path3D, scale);
    if (points.empty()) {
        gSDK->ClearControlPoints(m_handle);
        return;
    }
    // The path's two ends come first, as the handles that drag them; the
    // four control points follow as handles 2 to 5.
    std::vector<RVPoint3D> handles{m_path3D.vertices.front(), m_path3D.vertices.back()};
    handles.insert(handles.end(), points.begin(), points.end());
    gSDK->CreateControlPoints(m_handle, static_cast<int32_t>(handles.size()));
    for (size_t i = 0; i < handles.size(); ++i)
        gSDK->SetControlPoint(m_handle, static_cast<int32_t>(i), handles[i], false, false, 0);
}

// The section is copied even when the object is not fully loaded; the return value says whether it
// holds catalogue values.
bool RVMEPPlaceholderObj::GetSection(SectionSize& section) const {
    section = m_section;
    return m_fullyLoaded;
}

// The cached flag flips only after the parameter write succeeds, so the object and the cache stay
// in step.
bool RVMEPPlaceholderObj::ToggleDirection() {
    if (!Set(SharedParam::kDirectionIsReversed, !m_directionIsReversed)) return false;
    m_directionIsReversed = !m_directionIsReversed;
    return true;
}

// Returns true even when the family code matches no family; only GetFamilyType reports validity.
bool RVMEPPlaceholderObj::GetFamily(FamilyRecord& family) const {
    family = Norvaskel::GetFamily(m_discipline, TextToInt(m_family));
    return true;
}

bool RVMEPPlaceholderObj::GetFamilyType(FamilyTypeRecord& type) const {
    type = FindFamilyType(m_discipline, TextToInt(m_family), TextToInt(m_familyType));
    return type.IsValid();
}

// -2 means a path with fewer than two vertices, or ends that coincide; in that case nothing is
// written or drawn. The drawing class falls back to the object's class unless the family type
// names an existing class.
int32_t RVMEPPlaceholderObj::Update(bool regenerate) {
    const auto& v = m_path3D.vertices;
    if (v.size() < 2 || Coincide(v.front(), v.back())) return -2;
    UpdateControlPoints();
    m_drawingClass = m_objectClass;
    const int32_t family = TextToInt(m_family);
    const FamilyTypeRecord type = FindFamilyType(m_discipline, family, TextToInt(m_familyType));
    WriteTally written;
    written(Set(SharedParam::kStrFamily, GetFamilyName(m_discipline, family)));
    written(Set(SharedParam::kStrFamilyType, type.Name));
    if (type.IsValid() && type.ClassIndex >= 0)
        if (const RVClass drawClass(type.ClassIndex); drawClass) m_drawingClass = drawClass.GetClassId();
    int32_t result = 0;
    // The old contents are deleted before regenerating, so the geometry is not drawn twice.
    if (regenerate) {
        DeleteParametricContents(m_handle, false, false);
        result = Regenerate();
    }
    written(WriteElevations());
    written(Set(SharedParam::kLength, m_length));
    written(Set(SharedParam::kSize, m_sizeText));
    // All writes are attempted whatever Regenerate returned; a failed write overrides its result.
    return written.AllWritten() ? result : RVRecalculateResult::kFailed;
}

// The plan outline is drawn unless the display is model only, and the 3D path unless it is plan
// only. A plan length under the tolerance, as for a vertical run, gets no plan outline.
int32_t RVMEPPlaceholderObj::Regenerate() {
    if (m_display != DisplayMode::kModel) {
        double planLength = 0;
        const auto& p = m_path2D.vertices;
        for (size_t i = 1; i < p.size(); ++i) planLength += std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y);
        if (std::abs(planLength) >= kTolerance) {
            RVPolyline2D outline;
            for (const RVPoint2D& point : p) outline.vertices.push_back({point});
            outline.closed = m_path2D.closed;
            const RVHandle plan = gSDK->CreatePolygon2D(outline);
            if (plan) {
                gSDK->SetObjectClassId(plan, m_drawingClass);
                NoFill(plan);
                // The class's arrow at the end the run flows to.
                if (m_showDirection)
                    ApplyClassAttributes(m_handle, plan, m_directionIsReversed, !m_directionIsReversed);
            }
        }
    }
    if (m_display != DisplayMode::kPlan && m_path3D.vertices.size() >= 2) {
        // A locus marks each end of the model path.
        CreateLocusAt(m_path3D.vertices.front(), 1);
        CreateLocusAt(m_path3D.vertices.back(), 1);
        const RVHandle model = gSDK->CreatePolygon3D(m_path3D);
        if (model) {
            gSDK->SetObjectClassId(model, m_drawingClass);
            NoFill(model);
        }
    }
    return 0;
}

// End heights are the path's end z values plus the matrix z offset. The slope is the rise over the
// 3D length: heights 0 and 50 on a length of 1000 give 0.05.
bool RVMEPPlaceholderObj::WriteElevations() {
    const auto& v = m_path3D.vertices;
    if (v.size() < 2) return true;
    RVTransformMatrix matrix;
    gSDK->GetObjectMatrix(m_handle, matrix);
    const double offset = matrix.offset.z;
    const double z0 = v.front().z + offset;
    const double z1 = v.back().z + offset;
    WriteTally written;
    written(Set(SharedParam::kStartOffset, z0));
    written(Set(SharedParam::kEndOffset, z1));
    written(Set(SharedParam::kSlope, m_length > 0 ? (z1 - z0) / m_length : 0.0));
    // Top and bottom start at 0, so members spanning 100 to 300 give a top of 300 and a bottom of
    // 0.
    double top = 0;
    double bottom = 0;
    for (RVHandle member = gSDK->GetFirstMemberObject(m_handle); member; member = gSDK->GetNextObject(member)) {
        const int16_t type = gSDK->GetObjectTypeCode(member);
        // Members of type code 0 or of the host's internal type, members without bounds, and
        // members with an inverted box are left out of the top and bottom.
        if (type == 0 || type == RVObjectType::kHostInternal) continue;
        RVBox3D box;
        if (!gSDK->GetObjectBounds3D(member, box) || box.min.z > box.max.z) continue;
        top = std::max(top, box.max.z);
        bottom = std::min(bottom, box.min.z);
    }
    written(Set(SharedParam::kTopElevation, top + offset));
    written(Set(SharedParam::kBottomElevation, bottom + offset));
    return written.AllWritten();
}

}  // namespace Norvaskel
