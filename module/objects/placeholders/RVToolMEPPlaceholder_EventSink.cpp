/*
 * Holds the run tool's event handling. Activation copies the discipline's materials, reads the
 * object type's defaults and builds the Width, Height, Offset, Slope and Options mode bar groups.
 * Clicks collect layer-relative points, with every later click anchored level with the first.
 * Completion computes the run, finds each segment's crossings, splits the crossed placeholders and
 * inserts the split points into the run, then places one placeholder per segment and refreshes
 * associations, all in one undo step. The run's last point is handed to the placeholder support,
 * and the next activation takes it back as a first click.
 */
#include "objects/placeholders/RVToolMEPPlaceholder_EventSink.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/host/Selection.h"
#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "model/placeholders/IMEPPlaceholderSupport.h"
#include "model/placeholders/PlaceholderRuns.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "model/placeholders/RunPoints.h"
#include "objects/ObjectPlacement.h"
#include "objects/components/RunToolHelpTexts.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKDialogs.h"
#include "sdk/SDKNumbers.h"
#include "sdk/SDKUndo.h"
#include "settings/IMEPMaterialSupport.h"
#include "ui/dialogs/CRealDialog.h"

namespace RVFC::PluginSupport {

using Norvaskel::DeselectAll;
using Norvaskel::Discipline;
using Norvaskel::Raised;

using Norvaskel::RVMEPPlaceholderObj;
using Norvaskel::UndoScope;
using RerureVidez::Objects::IMEPMaterialSupport;
using RerureVidez::Objects::IMEPPlaceholderSupport;

namespace {

// Here it only decides which offset entry is preselected: with m_offset at 99.95, the entry 100 is
// marked.
constexpr double kTolerance = 0.1;  // the module's connection tolerance
constexpr int32_t kWidthDirection = 0;
constexpr int32_t kHeightDirection = 1;

// Equal within 1e-13 relative to the larger magnitude (absolutely near 0).
bool NearlyEqual(double a, double b) {
    // For example, a = 1e6 and b = 1e6 + 1e-8 give a bound of 1e-7, so they are equal; two values
    // both below 1e-13 in magnitude are compared against 1e-13 absolutely.
    const double scale = std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) <= (scale <= 1e-13 ? 1e-13 : 1e-13 * scale);
}

bool SamePoint(const RVPoint3D& a, const RVPoint3D& b) {
    return NearlyEqual(a.x, b.x) && NearlyEqual(a.y, b.y) && NearlyEqual(a.z, b.z);
}

// Clicked points are kept relative to this value: it is subtracted from world cursor points and
// added back when the run's end is left pending.
double ActiveElevation() { return gSDK->GetObjectLayerElevation(nullptr); }
bool InPlan() { return gSDK->GetLayerProjection(gSDK->GetActiveLayer()) == RVProjection::kPlan; }
// A definition without that field gives an empty text.
TXString ReadDefault(RVHandle definition, const char* field) {
    TXString text;
    const int32_t index = gSDK->FindField(definition, field);
    if (index >= 0) gSDK->GetFieldText(definition, index, text);
    return text;
}

// The pieces split off each crossed placeholder so far: (crossed
// placeholder, piece), in the order they were made.
using SplitHalves = std::vector<std::pair<RVHandle, RVHandle>>;

// Splits the crossed placeholder at the crossing; one crossed twice is split
// again in whichever of its pieces holds the second crossing. The piece made,
// or null when no piece takes the split.
RVHandle SplitAtCrossing(const UndoScope& step, const PlaceholderCrossing& crossing, SplitHalves& halves,
                         std::vector<RVHandle>& touched) {
    // The original is tried first, then its pieces in the order they were made, and the first that
    // yields a split wins. For example, if A was split into A and P and the second crossing lies
    // on P, A yields nothing and P is split.
    std::vector<RVHandle> pieces{crossing.Object};
    for (const auto& [original, piece] : halves)
        if (original == crossing.Object) pieces.push_back(piece);
    for (RVHandle piece : pieces) {
        if (!gSDK->GetObjectTypeCode(piece)) continue;
        // Recorded before the change so that undoing the step restores the piece's old shape.
        step.RecordBeforeModify(piece);
        const RVHandle made = RVMEPPlaceholderObj(piece, true).SplitAtPoint(crossing.Point);
        if (!made) continue;
        // A placeholder split more than once is still listed only once.
        if (std::find(touched.begin(), touched.end(), piece) == touched.end()) touched.push_back(piece);
        // Keyed by the original rather than the piece split, so a later crossing of the same
        // placeholder sees every piece.
        halves.emplace_back(crossing.Object, made);
        return made;
    }
    return nullptr;
}

// Any other discipline gets an empty name, which names the completion's step just "Creating ".
TXString LocalizedTypeName(Discipline discipline) {
    switch (discipline) {
        case Norvaskel::Discipline::kPiping:
            return TXString::LoadLocalized("PipePlaceholder", "localized_name");
        case Norvaskel::Discipline::kDucting:
            return TXString::LoadLocalized("DuctPlaceholder", "localized_name");
        case Norvaskel::Discipline::kCableCarrier:
            return TXString::LoadLocalized("CableCarrierPlaceholder", "localized_name");
        default:
            return {};
    }
}

}  // namespace

// The objectName given here is replaced in InitDefaultTool by the discipline's own object name.
RVToolMEPPlaceholder_EventSink::RVToolMEPPlaceholder_EventSink(HostCallback* context, const TXString& objectName,
                                                               Discipline discipline)
    : RVTool_EventSink(context), m_objectName(objectName), m_discipline(discipline) {
    InitDefaultTool();
}

void RVToolMEPPlaceholder_EventSink::InitDefaultTool() {
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Init");
    DeselectAll();
    // Without the material support interface, m_materials stays as it was, and FillSizePullDowns
    // falls back on whatever CopyMaterialByName returns.
    if (RVCOMPtr<IMEPMaterialSupport> materials(IMEPMaterialSupport::kID); materials)
        m_materials = materials->GetMaterialsCopy(ToCode(m_discipline));
    m_objectName = Norvaskel::GetMEPPlaceholderObjectName(m_discipline);
    m_localizedName = LocalizedTypeName(m_discipline);
    LoadToolDefaults(RVParametricDefinitionMode::kEnsure);
}

bool RVToolMEPPlaceholder_EventSink::OnToolActivate(bool restored) {
    using namespace PlaceholderToolGroup;
    m_clickedPoints.clear();
    m_crossings.clear();
    if (const auto& support = m_support) {
        int32_t kind = ToCode(m_discipline);
        RVPoint3D pending;
        // A run completed earlier leaves its end pending. It becomes this activation's first
        // click, and it is cleared so that it is taken only once.
        if (support->GetStartPoint(kind, pending)) {
            // The pending point is in world coordinates; clicked points lie
            // above the active layer.
            const RVPoint3D point = Raised(pending, -ActiveElevation());
            m_clickedPoints.push_back(point);
            // In plan the offset follows the pending point, so the new run continues at the old
            // run's height.
            if (InPlan()) m_offset = point.z;
            support->ClearStartPoint(kind);
            AnchorAtFirstPoint();
        }
    }
    m_activeHotSpot = 0;
    BuildConnectorHotSpots();
    // Saved here and written back in OnToolDeactivate.
    gSDK->GetHostSettingByCode(RVHostSetting::kToolText, m_savedHostText.data(), m_savedHostText.size());
    LoadToolDefaults(RVParametricDefinitionMode::kEnsure);
    if (RVCOMPtr<IMEPMaterialSupport> materials(IMEPMaterialSupport::kID); materials)
        m_materials = materials->GetMaterialsCopy(ToCode(m_discipline));
    // The groups are added in the order Width, Height, Offset, Slope, Options, which must match
    // PlaceholderToolGroup's numbering that OnModeBarChange switches on.
    gSDK->AddModeBarPullDown("Width");
    gSDK->AddModeBarPullDown("Height");
    gSDK->AddModeBarPullDown("Offset");
    gSDK->AddModeBarEditField(TXString::LoadLocalized("Global", "Modebar_Slope"), gSDK->LengthToText(m_slope));
    gSDK->AddModeBarButton("Rerurevidez/ModeViewBar/Options.png");
    FillSizePullDowns();
    Norvaskel::ShowRunToolHelpTexts();
    // A restored tool keeps its offset list, including custom entries, and only a fresh activation
    // rereads the drawing.
    if (!restored) CollectPlaceholderOffsets();
    FillOffsetPullDown();
    return true;
}

void RVToolMEPPlaceholder_EventSink::OnToolDeactivate() {
    gSDK->SetHostSettingByCode(RVHostSetting::kToolText, m_savedHostText.data(), m_savedHostText.size());
    ClearConnectorHotSpots();
    m_activeHotSpot = 0;
    // The discipline's pending start point is dropped together with the tool's own state.
    if (m_support) {
        int32_t kind = ToCode(m_discipline);
        m_support->ClearStartPoint(kind);
    }
    m_placeholders.clear();
    m_crossings.clear();
    m_clickedPoints.clear();
    RemoveRunPreview();
}

// The definition's section and material name replace the tool's current ones. The material name
// goes through a local TXString so that GetPlaceholderSection can overwrite it.
void RVToolMEPPlaceholder_EventSink::LoadToolDefaults(int16_t mode) {
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "");
    const RVHandle definition = gSDK->GetParametricDefinition(m_objectName, mode);
    if (definition) {
        m_defaultFamily = ReadDefault(definition, "Family");
        m_defaultFamilyType = ReadDefault(definition, "FamilyType");
        TXString material = m_material.Name;
        Norvaskel::GetPlaceholderSection(definition, material, m_section.Shape, m_section.Width.Nominal,
                                         m_section.Height.Nominal);
        m_material.Name = material;
    }
    // The lists are refilled even without a definition, from the section already held.
    FillSizePullDowns();
}

void RVToolMEPPlaceholder_EventSink::FillSizePullDowns() {
    using namespace PlaceholderToolGroup;
    // Width and height are then snapped to dimension records of this material by their nominal.
    m_material = Norvaskel::CopyMaterialByName(m_materials, m_material.Name);
    // A material without dimensions falls back to the first material, when there is one.
    if (m_material.Dimensions.empty() && !m_materials.empty()) m_material = m_materials.front();
    const auto& sizes = m_material.Dimensions;
    m_section.Width = Norvaskel::FindDimensionByNominal(sizes, m_section.Width.Nominal, kWidthDirection);
    m_section.Height = Norvaskel::FindDimensionByNominal(sizes, m_section.Height.Nominal, kHeightDirection);
    gSDK->ClearModeBarPullDown(kWidth);
    gSDK->ClearModeBarPullDown(kHeight);
    m_widthChoices.clear();
    m_heightChoices.clear();
    // Round sections have no separate height, so that group is disabled.
    gSDK->EnableModeBarGroup(kHeight, m_section.Shape != Norvaskel::SectionShape::kRound);
    for (const Norvaskel::DimensionRecord& size : sizes) {
        // Unlisted sizes get no pull-down item, so the choice vectors stay index-parallel with the
        // items. For example, sizes {50 width only, 80 width and height} give width items 0:50 and
        // 1:80, and height item 0:80.
        if (!size.UseInLists) continue;
        if (size.UseAsWidth) {
            gSDK->AddModeBarPullDownItem(kWidth, size.Nominal);
            // The index is the choice vector's size before the push, which is the new item's
            // index.
            if (size.Nominal.EqualNoCase(m_section.Width.Nominal))
                gSDK->SetModeBarGroupValue(kWidth, static_cast<int32_t>(m_widthChoices.size()));
            m_widthChoices.push_back(size);
        }
        if (size.UseAsHeight) {
            gSDK->AddModeBarPullDownItem(kHeight, size.Nominal);
            if (size.Nominal.EqualNoCase(m_section.Height.Nominal))
                gSDK->SetModeBarGroupValue(kHeight, static_cast<int32_t>(m_heightChoices.size()));
            m_heightChoices.push_back(size);
        }
    }
}

void RVToolMEPPlaceholder_EventSink::StoreSectionDefaults() {
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "");
        const RVHandle definition = gSDK->GetParametricDefinition(m_objectName, RVParametricDefinitionMode::kFind);
        // Without a definition nothing is stored, but the defaults are still reloaded.
        if (definition) {
            step.RecordBeforeModify(definition);
            // Refused defaults stay as they were; the mode bar reads them back below.
            if (!Norvaskel::SetPlaceholderSection(definition, m_material.Name, m_section)) step.SetCommit(false);
        }
    }
    LoadToolDefaults(RVParametricDefinitionMode::kEnsure);
}

void RVToolMEPPlaceholder_EventSink::CollectPlaceholderOffsets() {
    m_placeholders = Norvaskel::CollectMEPPlaceholderHandles(m_discipline, RVTraversal::kAllVisible);
    // Zero is always offered. Matrix z values of 300, 0 and 300 give {0, 300}, and since unique
    // compares exactly, 300 and 300.0001 both stay.
    std::vector<double> values{0};
    for (RVHandle placeholder : m_placeholders) {
        RVTransformMatrix matrix;
        // Placed objects keep their matrices above their layer.
        if (gSDK->GetObjectMatrix(placeholder, matrix)) values.push_back(matrix.offset.z);
    }
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    m_offsetValues = std::move(values);
}

void RVToolMEPPlaceholder_EventSink::FillOffsetPullDown() {
    using namespace PlaceholderToolGroup;
    gSDK->ClearModeBarPullDown(kOffset);
    m_offsetTexts.clear();
    for (size_t i = 0; i < m_offsetValues.size(); ++i) {
        const TXString text = gSDK->LengthToText(m_offsetValues[i]);
        m_offsetTexts.push_back(text);
        gSDK->AddModeBarPullDownItem(kOffset, text);
        // When several values lie within tolerance, the last one ends up selected.
        if (std::abs(m_offset - m_offsetValues[i]) < kTolerance)
            gSDK->SetModeBarGroupValue(kOffset, static_cast<int32_t>(i));
    }
    // m_offsetTexts is one longer than m_offsetValues, and ChooseOffset relies on "Custom" being
    // the extra last entry.
    m_offsetTexts.emplace_back("Custom");
    gSDK->AddModeBarPullDownItem(kOffset, "Custom");
}

void RVToolMEPPlaceholder_EventSink::OnModeBarChange(int32_t group, int32_t newValue, int32_t oldValue) {
    using namespace PlaceholderToolGroup;
    const auto choice = [newValue](const std::vector<Norvaskel::DimensionRecord>& choices) {
        return newValue >= 0 && static_cast<size_t>(newValue) < choices.size() ? &choices[static_cast<size_t>(newValue)]
                                                                               : nullptr;
    };
    // The host passes a 0-based group, while PlaceholderToolGroup counts from 1.
    switch (group + 1) {
        case kWidth:
            // An index outside the choices is ignored. A valid one is written to the definition,
            // and the lists are reread.
            if (const auto* size = choice(m_widthChoices)) {
                m_section.Width = *size;
                StoreSectionDefaults();
            }
            break;
        case kHeight:
            if (const auto* size = choice(m_heightChoices)) {
                m_section.Height = *size;
                StoreSectionDefaults();
            }
            break;
        case kOffset:
            ChooseOffset(newValue, oldValue);
            break;
        case kSlope: {
            TXString text;
            double slope = 0;
            // A text that is no number keeps the slope there was.
            if (gSDK->GetModeBarEditText(kSlope, text) && gSDK->TextToNumber(RVNumberFormat::kPlain, text, slope) &&
                std::isfinite(slope))
                m_slope = slope;
            break;
        }
        // The defaults edit runs inside a named undo step.
        case kOptions: {
            UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "MEP Placeholder Properties");
            LoadToolDefaults(RVParametricDefinitionMode::kEditDefaults);
            // The slope belongs in its own field, not on the Options button.
            gSDK->SetModeBarEditText(kSlope, gSDK->LengthToText(m_slope));
            break;
        }
        default:
            break;
    }
}

void RVToolMEPPlaceholder_EventSink::OnEditToolPreferences() {
    LoadToolDefaults(RVParametricDefinitionMode::kEditDefaults);
}

void RVToolMEPPlaceholder_EventSink::ChooseOffset(int32_t entry, int32_t oldValue) {
    if (entry < 0 || static_cast<size_t>(entry) >= m_offsetTexts.size()) return;
    // With values {0, 300} and texts {"0", "300", "Custom"}, entry 1 picks 300 and entry 2 opens
    // the dialog.
    if (static_cast<size_t>(entry) + 1 < m_offsetTexts.size()) {
        m_offset = m_offsetValues[static_cast<size_t>(entry)];
        return;
    }
    RVUI::CRealDialog dialog("Offset", 0, RVEditRealKind::kLength);
    // On cancel the pull-down is set back to the entry chosen before.
    if (dialog.RunDialog({}) != 1) {
        gSDK->SetModeBarGroupValue(PlaceholderToolGroup::kOffset, oldValue);
        return;
    }
    m_offset = dialog.GetValue();
    // An exact repeat of a listed value leaves the list as it is.
    if (std::find(m_offsetValues.begin(), m_offsetValues.end(), m_offset) != m_offsetValues.end()) return;
    m_offsetValues.push_back(m_offset);
    // The list is kept sorted and rebuilt, and the rebuild preselects the new value through the
    // tolerance match.
    std::sort(m_offsetValues.begin(), m_offsetValues.end());
    FillOffsetPullDown();
}

RVPoint3D RVToolMEPPlaceholder_EventSink::CursorPointWithOffset() const {
    RVPoint3D p;
    gSDK->GetToolCursorPoint3D(p);
    // For example, an elevation of 1000, a plan cursor z of 1000 and an offset of 300 give z =
    // 300.
    p.z -= ActiveElevation();
    if (InPlan()) p.z += m_offset;
    return p;
}

void RVToolMEPPlaceholder_EventSink::OnAddPoint() {
    using namespace PlaceholderToolGroup;
    gSDK->EnableModeBarGroup(kWidth, true);
    gSDK->EnableModeBarGroup(kHeight, true);
    RVPoint3D p = CursorPointWithOffset();
    const auto* spot = m_hotSpots.GetHotSpotUnderCursor();
    const sHotSpotData* onConnector = spot ? HotSpotRecord(spot->GetReference()) : nullptr;
    // A click on a connector's hot spot lands on the connector.
    if (onConnector) p = Raised(onConnector->position, -ActiveElevation());
    // The action's first click refreshes the placeholders that crossing detection looks at.
    if (m_clickedPoints.empty())
        m_placeholders = Norvaskel::CollectMEPPlaceholderHandles(m_discipline, RVTraversal::kAllVisible);
    if (m_clickedPoints.size() == 1 && SamePoint(m_clickedPoints.front(), p)) {
        // A second click on the first point is taken back.
        gSDK->RemoveLastToolPoint();
        return;
    }
    m_clickedPoints.push_back(p);
    // The run starts on the connector the action's first click took.
    if (onConnector && gSDK->GetToolPointCount() == 1) {
        m_activeHotSpot = spot->GetReference();
        uint8_t constrain = 0;
        RVPoint3D first;
        if (gSDK->GetHostSettingByCode(RVHostSetting::kHotSpotAxisConstraint, &constrain, sizeof constrain) &&
            constrain != 0 && gSDK->GetToolClickPoint3D(0, first))
            gSDK->SetToolPoint3D(first, onConnector->direction);
    }
    AnchorAtFirstPoint();
}

int32_t RVToolMEPPlaceholder_EventSink::OnUpdateStatus(IToolStatusProvider& /*status*/) {
    // Both the host and the tool must have a point before the status reports one.
    if (gSDK->GetToolPointCount() == 0 || m_clickedPoints.empty()) return RVToolStatus::kNoPoints;
    return m_clickedPoints.size() == 1 ? RVToolStatus::kOnePoint : RVToolStatus::kSeveralPoints;
}

void RVToolMEPPlaceholder_EventSink::OnPointRemoved(bool allButLast) {
    // allButLast keeps only the last clicked point; otherwise only the last one is dropped.
    if (allButLast && !m_clickedPoints.empty())
        m_clickedPoints.erase(m_clickedPoints.begin(), m_clickedPoints.end() - 1);
    else if (!m_clickedPoints.empty())
        m_clickedPoints.pop_back();
    AnchorAtFirstPoint();
}

void RVToolMEPPlaceholder_EventSink::AnchorAtFirstPoint() const {
    if (m_clickedPoints.empty()) return;
    const bool active = true;
    const RVHostAnchorPoint anchor{m_clickedPoints.front().y, m_clickedPoints.front().x};
    gSDK->SetHostSettingByCode(RVHostSetting::kAnchorActive, &active, sizeof active);
    gSDK->SetHostSettingByCode(RVHostSetting::kAnchorPoint, &anchor, sizeof anchor);
    gSDK->SetHostSettingByCode(RVHostSetting::kAnchorActive, &active, sizeof active);
    // Further clicks lie level with the first.
    RVWorkingPlane plane;
    plane.origin = {0, 0, m_clickedPoints.front().z};
    gSDK->SetWorkingPlane(plane);
}

void RVToolMEPPlaceholder_EventSink::OnCancel() {
    // m_placeholders is kept; the next first click refreshes it.
    m_clickedPoints.clear();
    m_crossings.clear();
    m_activeHotSpot = 0;
    RemoveRunPreview();
}

void RVToolMEPPlaceholder_EventSink::OnComplete() {
    DeselectAll();
    const RVHandle definition = gSDK->GetParametricDefinition(m_objectName, RVParametricDefinitionMode::kFind);
    // A run needs a definition, an object name and at least two points.
    if (definition && !m_objectName.IsEmpty() && m_clickedPoints.size() > 1) CreateRun();
    // Even a single-click action leaves its point pending, and this must come before the clear
    // because it reads the last point.
    if (!m_clickedPoints.empty()) LeaveRunEndPending();
    m_activeHotSpot = 0;
    // The next run starts from its own first click.
    m_clickedPoints.clear();
    RemoveRunPreview();
}

void RVToolMEPPlaceholder_EventSink::CreateRun() {
    const double elevation = ActiveElevation();
    std::vector<RVPoint3D> run = RunToCreate(elevation);
    // Crossings are found on the clicked run before the step begins, and splitting then inserts
    // their points into the run before placement.
    CollectRunCrossings(run);
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, TXString("Creating ") + m_localizedName);
    const std::vector<RVHandle> touched = SplitCrossedPlaceholders(step, run, elevation);
    const std::optional<std::vector<RVHandle>> created = PlaceRunPlaceholders(step, run);
    // A run whose placeholders do not all have its section is not made.
    if (!created) {
        // Rolling back the step also undoes the splits already made in it.
        step.SetCommit(false);
        m_crossings.clear();
        return;
    }
    // The touches are recorded within this step, so undoing it leaves no
    // neighbour listing a placeholder that is gone.
    for (RVHandle split : touched) Norvaskel::DetachPlaceholderAssociations(split);
    for (RVHandle split : touched) RVMEPPlaceholderObj(split, true).UpdateAssociations();
    for (RVHandle placeholder : *created) RVMEPPlaceholderObj(placeholder, true).UpdateAssociations();
    m_crossings.clear();
}

std::vector<RVPoint3D> RVToolMEPPlaceholder_EventSink::RunToCreate(double elevation) const {
    std::vector<RVPoint3D> run = m_clickedPoints;
    // In plan a run started on a connector lies at the connector's height.
    if (const sHotSpotData* start = InPlan() ? HotSpotRecord(m_activeHotSpot) : nullptr)
        for (RVPoint3D& p : run) p.z = start->position.z - elevation;
    return run;
}

void RVToolMEPPlaceholder_EventSink::CollectRunCrossings(const std::vector<RVPoint3D>& run) {
    // Every segment splits what it crosses, not only the first.
    m_crossings.clear();
    // Segment k runs from run[k] to run[k + 1], and crossings are kept in segment order.
    for (size_t k = 0; k + 1 < run.size(); ++k)
        for (PlaceholderCrossing& crossing : FindCrossings(run[k], run[k + 1]))
            m_crossings.push_back(std::move(crossing));
}

std::vector<RVHandle> RVToolMEPPlaceholder_EventSink::SplitCrossedPlaceholders(const UndoScope& step,
                                                                               std::vector<RVPoint3D>& run,
                                                                               double elevation) {
    std::vector<RVHandle> touched;
    SplitHalves halves;
    for (const PlaceholderCrossing& crossing : m_crossings) {
        const RVHandle made = SplitAtCrossing(step, crossing, halves, touched);
        if (!made) continue;
        step.RecordNewObject(made);
        gSDK->SetObjectSelected(made, 0);
        m_placeholders.push_back(made);
        // touched thus lists both the split placeholders and their new pieces.
        touched.push_back(made);
        // The run ends where the split does, so the two join there.
        (void)Norvaskel::InsertPointOnRun(run, Raised(crossing.Point, -elevation));
    }
    return touched;
}

std::optional<std::vector<RVHandle>> RVToolMEPPlaceholder_EventSink::PlaceRunPlaceholders(
    const UndoScope& step, const std::vector<RVPoint3D>& run) {
    std::vector<RVHandle> created;
    for (size_t l = 0; l + 1 < run.size(); ++l) {
        // Each segment becomes its own open two-point 3D polygon, and a polygon or placeholder
        // that cannot be made skips that segment only.
        const RVHandle path = gSDK->CreatePolygon3D({{run[l], run[l + 1]}, false});
        if (!path) continue;
        step.RecordNewObject(path);
        const RVHandle placeholder = Norvaskel::CreateMEPPlaceholderOnPath(path, m_discipline);
        if (!placeholder) continue;
        step.RecordNewObject(placeholder);
        // Returning here leaves the step's earlier objects to be discarded by the caller's
        // rollback.
        if (!Norvaskel::SetPlaceholderSection(placeholder, m_material.Name, m_section)) return std::nullopt;
        gSDK->RegenerateObject(placeholder);
        // Only the run's last placeholder stays selected.
        gSDK->SetObjectSelected(placeholder, l + 2 < run.size() ? 0 : 1);
        m_placeholders.push_back(placeholder);
        created.push_back(placeholder);
    }
    return created;
}

void RVToolMEPPlaceholder_EventSink::LeaveRunEndPending() const {
    if (!m_support) return;
    int32_t kind = ToCode(m_discipline);
    // Stored in world coordinates: a point at z 300 with elevation 1000 is stored as 1300, and
    // activation subtracts the elevation then active.
    m_support->SetStartPoint(kind, Raised(m_clickedPoints.back(), ActiveElevation()));
}

}  // namespace RVFC::PluginSupport
