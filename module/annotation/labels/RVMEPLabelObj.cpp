/*
 * Reads a segment label's parameters and the object named in its "__OnID", then redraws the
 * label's contents from them. The constructor reads the label, then the labelled object (a
 * component, a placeholder or an air terminal), then the catalogue sizes of its material. It takes
 * the material from the shared MEPLabelSettings reading when a scope is open. Regenerate clears
 * the contents and either draws "UNREFERENCED", or lifts the label to the object's top and places
 * the label symbol with its record fields filled through FieldTexts. It then draws the leader and
 * the locus. The labelled object's values come from what the constructor read, not from the
 * document afresh.
 */
#include "annotation/labels/RVMEPLabelObj.h"

#include <cmath>
#include <memory>

#include "annotation/labels/MEPLabelSettings.h"
#include "core/geometry/ParametricContents.h"
#include "core/host/LibrarySymbols.h"
#include "core/host/ObjectParameters.h"
#include "core/host/Units.h"
#include "core/kinds/Equipment.h"
#include "core/records/SharedParams.h"
#include "model/annotation/SegmentLabelParams.h"
#include "model/components/ComponentFactory.h"
#include "model/components/ComponentParams.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "rvfc/RVLayerObj.h"
#include "rvfc/RVRecordObj.h"
#include "rvfc/RVTextBlockObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKProperties.h"
#include "settings/Families.h"
#include "settings/FamilyTypes.h"
#include "shared/ObjectPathPoint.h"

namespace RVFC::RVObjects {

using Norvaskel::Discipline;
using Norvaskel::IsParametricObject;

namespace {

// Regenerate fetches a symbol from kSymbolFolder only when the label names this one, so any other
// symbol must already be in the document.
constexpr const char* kDefaultSymbol = "MEPLabel_Symbol_Outer";
constexpr const char* kSymbolFolder = "Norvaskel/MEP - Symbols/";
constexpr const char* kFieldsFormat = "MEPLabel_Fields";
constexpr const char* kUnreferenced = "UNREFERENCED";
constexpr const char* kNoLabel = "NO LABEL ASSIGNED";
// Scale modes of the label, and the host's scaling types one above them.
constexpr int32_t kScaleUniform = 1;
// "DimensionString": the catalogue's nominal text, or its sizes as lengths.
constexpr int32_t kNominalSizes = 0;
constexpr int32_t kLengthSizes = 1;
// Catalogue directions of FindDimensionByNominal.
constexpr int32_t kWidthDirection = 0;
constexpr int32_t kHeightDirection = 1;
// Cable carriers are never round, whatever their "Shape" holds.
constexpr int32_t kNotRound = 1;
// The instance is dropped to the label's ground when it stands this far off.
constexpr double kHeightTolerance = 1.0;
// The host's nearly-equal test of a coordinate against zero.
constexpr double kNearZero = 1e-13;

// Gives null for an empty name and for a name held by anything other than a symbol definition.
// PlaceSymbol then draws "NO LABEL ASSIGNED" instead.
RVHandle SymbolDefinition(const TXString& name) {
    if (name.IsEmpty()) return nullptr;
    const RVHandle found = gSDK->FindObjectByName(name);
    return found && gSDK->GetObjectTypeCode(found) == RVObjectType::kSymbolDefinition ? found : nullptr;
}

RVPoint3D Offset(RVHandle object) { return RVObject(object).GetTransformMatrix().GetOffset(); }

TXString Number(double value) {
    TXString text;
    gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0, value, text);
    return text;
}

// Example: "12.5", shown, "l/s" gives "12.5 l/s"; not shown gives "12.5".
TXString WithMark(const TXString& number, bool shown, const TXString& mark) {
    return shown ? number + " " + mark : number;
}

// Empty text gives 0 without parsing. Any other text goes through ToInteger and is narrowed to 32
// bits.
int32_t Identifier(const TXString& text) { return text.IsEmpty() ? 0 : static_cast<int32_t>(text.ToInteger()); }

}  // namespace

RVMEPLabelObj::RVMEPLabelObj(RVHandle label) : RVParametricObj(label) {
    m_dimensionString = static_cast<int32_t>(Get(Norvaskel::SegmentLabelParam::kDimensionString).ToInteger());
    m_labelledName = Get(Norvaskel::SharedParam::kOnID);
    m_showLeader = Get(Norvaskel::SegmentLabelParam::kShowLeader);
    m_className = Get(Norvaskel::SharedParam::kClass);
    m_symbol = Get(Norvaskel::SharedParam::kLabelSymbol);
    m_scaleMode = static_cast<int32_t>(Get(Norvaskel::SharedParam::kLabelSymbolScale).ToInteger());
    m_scaleX = Get(Norvaskel::SharedParam::kLabelSymbolScaleX);
    m_scaleY = Get(Norvaskel::SharedParam::kLabelSymbolScaleY);
    m_scaleZ = Get(Norvaskel::SharedParam::kLabelSymbolScaleZ);
    // In uniform mode the label's own Y and Z values are ignored and X serves all three axes.
    if (m_scaleMode == kScaleUniform) m_scaleY = m_scaleZ = m_scaleX;
    // With no labelled name, m_labelled stays null and Regenerate draws only a locus and
    // "UNREFERENCED".
    if (m_labelledName.IsEmpty()) return;
    ReadLabelledObject();
    // Outside a scope, a settings reading is built and dropped for this single label.
    // ResetAllMEPLabels opens a scope so that this happens only once.
    if (const Norvaskel::MEPLabelSettings* shared = Norvaskel::MEPLabelSettingsScope::Current()) {
        ReadMaterial(*shared);
    } else {
        ReadMaterial(Norvaskel::MEPLabelSettings());
    }
}

void RVMEPLabelObj::ReadLabelledObject() {
    const RVHandle found = gSDK->FindObjectByName(m_labelledName);
    // A missing or non-parametric object leaves m_labelled null and discipline kNone, and returns
    // before family names or affixes are read.
    if (!IsParametricObject(found)) return;
    m_labelled = found;
    const RVParametricObj object(found);
    // The || runs the placeholder test only when the component test fails.
    if (Norvaskel::IdentifyMEPComponent(found, m_discipline, m_componentType) ||
        Norvaskel::IdentifyMEPPlaceholder(found, m_discipline, m_componentType)) {
        const bool piping = m_discipline == Discipline::kPiping;
        const bool electrical = m_discipline == Discipline::kCableCarrier;
        m_family = object.Get(Norvaskel::SharedParam::kFamily);
        m_familyType = object.Get(Norvaskel::SharedParam::kFamilyType);
        m_materialName = object.Get(Norvaskel::SharedParam::kMaterial);
        // Cable carriers always count as not round, so they take the rectangular affixes and show
        // a separator and a height.
        m_shape = electrical ? kNotRound : static_cast<int32_t>(object.Get(Norvaskel::SharedParam::kShape).ToInteger());
        m_width = object.Get(Norvaskel::SharedParam::kWidthText);
        // Pipes have no height, so m_height stays empty.
        if (!piping) m_height = object.Get(Norvaskel::SharedParam::kHeightText);
        // Cable carriers give no velocity, pressure drop or flow. These stay 0 and their texts are
        // formatted from 0.
        if (!electrical) {
            m_velocity = object.Get(Norvaskel::SharedParam::kVelocity);
            m_pressureDrop = object.Get(Norvaskel::SharedParam::kPressureDrop);
            m_flow = object.Get(Norvaskel::SharedParam::kFlow);
        }
        m_slope = object.Get(Norvaskel::SharedParam::kSlope);
        m_topElevation = object.Get(Norvaskel::SharedParam::kTopElevation);
        m_bottomElevation = object.Get(Norvaskel::SharedParam::kBottomElevation);
        m_length = object.Get(Norvaskel::SharedParam::kLength);
        // Only transitions read an end size. For every other component the end sizes stay empty
        // and so do the End fields.
        if (m_componentType == Norvaskel::ComponentType::kTransition) {
            m_endWidth = object.Get(Norvaskel::ComponentParam::kEndWidth);
            if (!piping) m_endHeight = object.Get(Norvaskel::ComponentParam::kEndHeight);
        }
    } else {
        m_discipline = Discipline::kNone;
        m_componentType = Norvaskel::ComponentType::kUnknown;
        // Any other parametric object keeps m_labelled but leaves discipline kNone. It returns
        // before names and affixes, so FillFields later writes nothing.
        if (!object.GetFormatName().EqualNoCase(Norvaskel::Kinds::AirTerminal::kName)) return;
        // A terminal gives its size and flow only; its family, type and
        // material are those of the ducting catalogue's first entries.
        m_discipline = Discipline::kDucting;
        m_shape = static_cast<int32_t>(object.Get(Norvaskel::SharedParam::kShape).ToInteger());
        m_width = object.Get(Norvaskel::SharedParam::kWidthText);
        m_height = object.Get(Norvaskel::SharedParam::kHeightText);
        m_flow = object.Get(Norvaskel::SharedParam::kFlow);
    }
    // For a terminal, m_family and m_familyType are empty, so both identifiers are 0.
    m_familyName = Norvaskel::GetFamilyName(m_discipline, Identifier(m_family));
    m_familyTypeName = Norvaskel::GetFamilyTypeName(m_discipline, Identifier(m_family), Identifier(m_familyType));
    m_affixes = {Get(Norvaskel::SegmentLabelParam::kPrefix), Get(Norvaskel::SegmentLabelParam::kSeparator),
                 Get(Norvaskel::SegmentLabelParam::kSuffix)};
}

void RVMEPLabelObj::ReadMaterial(const Norvaskel::MEPLabelSettings& settings) {
    // With discipline kNone, Material gives an empty record, so every size below is looked up in
    // an empty list.
    m_material = settings.Material(m_discipline, m_materialName);
    const auto& sizes = m_material.Dimensions;
    // The widths are matched in the width direction and the heights in the height direction. Each
    // size text is compared against the catalogue's nominal texts.
    m_startWidth = Norvaskel::FindDimensionByNominal(sizes, m_width, kWidthDirection);
    m_endWidthSize = Norvaskel::FindDimensionByNominal(sizes, m_endWidth, kWidthDirection);
    m_startHeight = Norvaskel::FindDimensionByNominal(sizes, m_height, kHeightDirection);
    m_endHeightSize = Norvaskel::FindDimensionByNominal(sizes, m_endHeight, kHeightDirection);
}

TXString RVMEPLabelObj::FormatInnerSize(const Norvaskel::DimensionRecord& size) const {
    // In nominal mode inner and outer give the same text, so the Inner and Outer fields match.
    if (m_dimensionString == kNominalSizes) return size.Nominal;
    return m_dimensionString == kLengthSizes ? gSDK->LengthToText(size.Inner) : TXString();
}

TXString RVMEPLabelObj::FormatOuterSize(const Norvaskel::DimensionRecord& size) const {
    if (m_dimensionString == kNominalSizes) return size.Nominal;
    return m_dimensionString == kLengthSizes ? gSDK->LengthToText(size.Outer) : TXString();
}

// Flow, velocity and pressure are converted from the base unit into the settings' unit and
// precision before formatting. Lengths and elevations go through the document's length format.
Norvaskel::LabelFieldTexts RVMEPLabelObj::FieldTexts(const Norvaskel::MEPSettings& s) const {
    using namespace Norvaskel;
    LabelFieldTexts texts;
    texts.Flow =
        WithMark(Number(ConvertFlowFromBase(m_flow, s.Unit_Flow_Volume, s.Unit_Flow_Time, s.UnitPrecision_Flow)),
                 s.ShowUnitMark_Flow, GetFlowUnitMark(s.Unit_Flow_Volume, s.Unit_Flow_Time));
    texts.Velocity =
        WithMark(Number(ConvertVelocityFromBase(m_velocity, s.Unit_Velocity_Length, s.Unit_Velocity_Time,
                                                s.UnitPrecision_Velocity)),
                 s.ShowUnitMark_Velocity, GetVelocityUnitMark(s.Unit_Velocity_Length, s.Unit_Velocity_Time));
    // Pressure drop and slope always carry their marks.
    texts.PressureDrop =
        WithMark(Number(ConvertPressureFromBase(s.Unit_Pressure, m_pressureDrop, s.UnitPrecision_Pressure)), true,
                 GetPressureUnitMark(s.Unit_Pressure));
    // Slope is held as a ratio and shown as a percent: 0.02 becomes 2 before formatting, followed
    // by the percent mark.
    texts.Slope = WithMark(Number(m_slope * 100), true, GetPercentUnitMark(0));
    texts.Length = gSDK->LengthToText(m_length);
    texts.BottomElevation = gSDK->LengthToText(m_bottomElevation);
    texts.TopElevation = gSDK->LengthToText(m_topElevation);
    texts.Material = m_materialName;
    texts.FamilyName = m_familyName;
    texts.FamilyTypeName = m_familyTypeName;

    // A label whose object gave no shape keeps -1 and so counts as not round.
    const bool round = IsRound();
    const LabelSizeAffixes affixes = ResolveSizeAffixes(m_affixes, round, m_discipline, s);
    // Inner and outer differ only in the format function; both use the same affixes and shape.
    const auto size = [&](const DimensionRecord& width, const DimensionRecord& height, bool inner) {
        const auto format = [&](const DimensionRecord& d) { return inner ? FormatInnerSize(d) : FormatOuterSize(d); };
        return ComposeSizeText(affixes, round, s.ShowDiameterSymbol, format(width), format(height));
    };
    texts.Size_Inner_Start = size(m_startWidth, m_startHeight, true);
    texts.Size_Outer_Start = size(m_startWidth, m_startHeight, false);
    // For non-transitions the two End texts stay empty.
    if (m_componentType == ComponentType::kTransition) {
        texts.Size_Inner_End = size(m_endWidthSize, m_endHeightSize, true);
        texts.Size_Outer_End = size(m_endWidthSize, m_endHeightSize, false);
    }
    return texts;
}

void RVMEPLabelObj::Regenerate() {
    const RVHandle label = GetHandle();
    if (!label) return;
    // The contents are drawn afresh on every recalculation.
    Norvaskel::DeleteParametricContents(label, false, false);
    // With the object gone, only the locus and the text are drawn: no class, no symbol and no
    // leader.
    if (!m_labelled) {
        gSDK->CreateLocus2D({0, 0});
        RVTextBlockObj(kUnreferenced, {0, 0});
        return;
    }
    FollowHeight();
    Norvaskel::SetObjectClass(label, m_className, false);
    // Only the default symbol is fetched from the library folder when it is missing.
    if (m_symbol == kDefaultSymbol) Norvaskel::EnsureLibrarySymbol(kSymbolFolder, kDefaultSymbol);
    // PlaceSymbol passes the shared reading on to FillFields; null makes FillFields build its own
    // reading.
    if (const Norvaskel::MEPLabelSettings* shared = Norvaskel::MEPLabelSettingsScope::Current()) {
        PlaceSymbol(shared);
    } else {
        PlaceSymbol(nullptr);
    }
    DrawLeader();
}

void RVMEPLabelObj::FollowHeight() const {
    RVBox3D bounds;
    RVPoint3D top;
    // When the bounds fail, or max.z lies below min.z, top keeps its default value.
    if (gSDK->GetObjectBounds3D(m_labelled, bounds) && bounds.max.z >= bounds.min.z) top = bounds.max;
    // Taking off the layer's elevation makes the height relative to the object's layer.
    if (const RVHandle layer = RVObject(m_labelled).FindContainingLayer()) top.z -= RVLayerObj(layer).GetElevation();
    RVTransformMatrix matrix = GetTransformMatrix();
    RVPoint3D offset = matrix.GetOffset();
    // Only the offset's z changes; the rest of the label's matrix is written back as it was.
    offset.z = top.z;
    matrix.SetOffset(offset);
    SetTransformMatrix(matrix);
}

void RVMEPLabelObj::PlaceSymbol(const Norvaskel::MEPLabelSettings* settings) const {
    const RVHandle definition = SymbolDefinition(m_symbol);
    if (!definition) {
        RVTextBlockObj(kNoLabel, {0, 0});
        return;
    }
    const RVHandle instance = gSDK->CreateSymbolInstance(definition, {0, 0, 0}, 0);
    if (!instance) return;
    // The host's types sit one above the label's modes: uniform mode 1 becomes host type 2.
    gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleMode, m_scaleMode + 1);
    gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleX, m_scaleX);
    gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleY, m_scaleY);
    gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleZ, m_scaleZ);
    gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kCurvePlaneFlag, false);
    // A symbol without a "MEPLabel_Fields" record is still placed, with its fields as defined.
    if (const RVHandle record = RVObject(instance).FindAttachedRecord(kFieldsFormat)) FillFields(record, settings);
    RVTransformMatrix matrix = RVObject(instance).GetTransformMatrix();
    // An offset z within 1 of zero is kept; a larger one is set to 0. Example: z 0.5 stays, while
    // z 3 or -2 becomes 0.
    if (std::abs(matrix.GetOffset().z) >= kHeightTolerance) {
        RVPoint3D offset = matrix.GetOffset();
        offset.z = 0;
        matrix.SetOffset(offset);
        RVObject(instance).SetTransformMatrix(matrix);
    }
    AddObject(instance);
    RVObject(instance).ResetObject();
}

void RVMEPLabelObj::FillFields(RVHandle record, const Norvaskel::MEPLabelSettings* shared) const {
    // For an unidentified object the record keeps the texts the symbol defines.
    if (m_discipline == Discipline::kNone) return;
    // Read here, when no reset of every label shares one reading.
    std::unique_ptr<Norvaskel::MEPLabelSettings> own;
    if (!shared) {
        own = std::make_unique<Norvaskel::MEPLabelSettings>();
        shared = own.get();
    }
    // For gives null only for a discipline outside the three it knows.
    const Norvaskel::MEPSettings* settings = shared->For(m_discipline);
    if (!settings) return;
    const Norvaskel::LabelFieldTexts texts = FieldTexts(*settings);
    RVRecordObj fields(record);
    // A label record of an older format lacks the newer fields; the label
    // shows the fields it has.
    for (const Norvaskel::LabelField& field : Norvaskel::kLabelFields)
        RVFC::IgnoreWriteFailure(fields.SetFieldText(field.name, texts.*field.text));
}

void RVMEPLabelObj::DrawLeader() const {
    // The leader end is built relative to the label's origin by adding the parent's offset (for a
    // parametric parent), the object's offset and its path point, then subtracting the label's
    // offset. Example: parent (0,0), object (100,50), path point (10,0), label (60,20) gives end
    // (50,30).
    const RVPoint3D target = Norvaskel::ObjectPathPoint(m_labelled);
    RVPoint3D container;
    // Only a parametric parent's offset counts; for any other parent, container keeps its default.
    if (const RVHandle parent = gSDK->GetParentObject(m_labelled); IsParametricObject(parent))
        container = Offset(parent);
    const RVPoint3D object = Offset(m_labelled);
    const RVPoint3D self = GetTransformMatrix().GetOffset();
    const RVPoint2D end{container.x + object.x + target.x - self.x, container.y + object.y + target.y - self.y};
    // No leader is drawn when both coordinates lie within 1e-13 of zero. The locus is always
    // placed at the end.
    if (m_showLeader && (std::abs(end.x) > kNearZero || std::abs(end.y) > kNearZero)) gSDK->CreateLine2D({0, 0}, end);
    gSDK->CreateLocus2D(end);
}

}  // namespace RVFC::RVObjects
