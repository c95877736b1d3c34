/*
 * Regenerates a parametric symbol object that places a chosen symbol definition, and optionally a
 * label symbol with a leader, inside itself. The constructor reads the parameters once, and Update
 * then works through them in a fixed order: it numbers the object, attaches records, clears the
 * old contents, places replicas, finds the Space and polygon, draws, and writes the coordinates
 * back. The space and polygon links run before drawing because the label record takes its room and
 * polygon texts from them. The shared DrawingCensus is validated before any numbering or lookup
 * and settled at the end. The Norvaskel functions below give the plan containment test, the height
 * check and next-free numbering.
 */
#include "objects/symbols/RVSymbolObjectObj.h"

#include <algorithm>
#include <cmath>

#include "Filing.h"
#include "core/geometry/ParametricContents.h"
#include "core/host/HostRoutines.h"
#include "core/host/ModuleRecordFormats.h"
#include "core/host/NumericHelpers.h"
#include "core/host/ObjectParameters.h"
#include "core/host/RecordOperations.h"
#include "core/host/UndoScope.h"
#include "core/kinds/Symbols.h"
#include "core/records/SharedParams.h"
#include "model/WriteTally.h"
#include "model/spaces/SpaceParams.h"
#include "model/symbols/SymbolObjectParams.h"
#include "objects/symbols/DrawingCensus.h"
#include "rvfc/RVRecordObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKProperties.h"
#include "sdk/SDKResourceLists.h"
#include "ui/dialogs/CSelectLayersDialog.h"

namespace RVFC::RVObjects {
namespace {

// The fields of this record hold internal indices of layers to replicate onto, read in order up to
// the first -1.
constexpr const char* kLayersFormat = "SymbolObject_Layers";
// These two library names are the only ones imported from resources when no definition of that
// name exists.
constexpr const char* kLibrarySymbol = "SymbolObject_Symbol";
constexpr const char* kLibraryLabel = "SymbolObject_LabelSymbol";
// A new layers format starts with Layer1 to Layer10; SetReferencedLayers adds fields when more
// layers are set.
constexpr int32_t kInitialLayerFields = 10;
// The layer kind of an object outside any layer: every listed layer fits.
constexpr int16_t kAnyLayerKind = RVFC::RVUI::CSelectLayersDialog::kAllLayers;

// An empty name is never looked up, and an object of another type with the same name counts as not
// found.
RVHandle FindDefinition(const TXString& name) {
    if (name.IsEmpty()) return nullptr;
    const RVHandle found = gSDK->FindObjectByName(name);
    return found && gSDK->GetObjectTypeCode(found) == RVObjectType::kSymbolDefinition ? found : nullptr;
}

// Returns null unless the named object is a record format, so a same-named object of another type
// is not used.
RVHandle FindRecordFormat(const TXString& name) {
    const RVHandle found = gSDK->FindObjectByName(name);
    return found && gSDK->GetObjectTypeCode(found) == RVObjectType::kRecordFormat ? found : nullptr;
}

// The records attached to the object, in their stored order.
std::vector<RVHandle> AttachedRecords(RVHandle object) {
    // Only record objects are kept; other aux objects on the list are skipped.
    std::vector<RVHandle> records;
    for (RVHandle aux = gSDK->GetFirstAuxObject(object); aux; aux = gSDK->GetNextObject(aux))
        if (gSDK->GetObjectTypeCode(aux) == RVObjectType::kRecord) records.push_back(aux);
    return records;
}

// The duplicate is what gets attached, so the source record stays on its owner; nothing is
// attached if duplication fails.
void AttachCopy(RVHandle record, RVHandle object) {
    if (const RVHandle copy = gSDK->DuplicateObject(record)) gSDK->AttachRecordToObject(copy, object);
}

// Scale kind 1 takes the x factor for all three axes.
RVPoint3D ReadScale(const RVParametricObj& object, int32_t kind, const RVFC::RVParam<double>& x,
                    const RVFC::RVParam<double>& y, const RVFC::RVParam<double>& z) {
    // Any kind other than 1 reads y and z from their own parameters; for example kind 1 with x = 2
    // gives (2, 2, 2).
    const double fx = object.Get(x);
    if (kind == 1) return {fx, fx, fx};
    return {fx, object.Get(y), object.Get(z)};
}

void ApplyScale(RVHandle instance, int32_t kind, const RVPoint3D& scale) {
    // The host's scale mode is the stored kind plus one, so stored kind 0 becomes mode 1;
    // SetReferenceSymbolScale subtracts the one again.
    gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleMode, kind + 1);
    gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleX, scale.x);
    gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleY, scale.y);
    gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleZ, scale.z);
}

// The comma goes in only once the text is non-empty, so {"1","2","3"} gives "1,2,3", while an
// empty first part drops its comma: {"","5"} gives "5".
TXString JoinComma(std::initializer_list<TXString> parts) {
    TXString text;
    for (const TXString& part : parts) {
        if (!text.IsEmpty()) text += ",";
        text += part;
    }
    return text;
}

}  // namespace

RVSymbolObjectObj::RVSymbolObjectObj(RVHandle object) : RVParametricObj(object) {
    m_coordinateReference = static_cast<int32_t>(Get(Norvaskel::SymbolObjectParam::kReference).ToInteger());
    // The absolute position is the placement offset; every later containment and coordinate step
    // uses this value.
    m_position = GetTransformMatrix().offset;
    RVPoint2D origin;
    if (!gSDK->GetUserOrigin(origin)) origin = {0, 0};
    // Only x and y are shifted by the user origin, so position (500, 300, 20) with origin (100,
    // 100) gives (400, 200, 20); if the origin cannot be read, the relative position equals the
    // absolute one.
    m_relativePosition = {m_position.x - origin.x, m_position.y - origin.y, m_position.z};
    m_controlPoint = {Get(Norvaskel::SharedParam::kControlPoint01X), Get(Norvaskel::SharedParam::kControlPoint01Y)};
    m_shiftLabel = Get(Norvaskel::SymbolObjectParam::kShiftLabelSymbol);
    m_referenceSymbol = Get(Norvaskel::SymbolObjectParam::kReferenceSymbol);
    m_labelSymbol = Get(Norvaskel::SharedParam::kLabelSymbol);
    m_spaceID = Get(Norvaskel::SymbolObjectParam::kSpaceID);
    m_polygonName = Get(Norvaskel::SymbolObjectParam::kPolyName);
    m_showLabel = Get(Norvaskel::SymbolObjectParam::kShowLabelSymbol);
    m_showLeader = Get(Norvaskel::SymbolObjectParam::kShowLabelSymbolLeader);
    m_referenceScaleKind = static_cast<int32_t>(Get(Norvaskel::SymbolObjectParam::kReferenceSymbolScale).ToInteger());
    m_labelScaleKind = static_cast<int32_t>(Get(Norvaskel::SharedParam::kLabelSymbolScale).ToInteger());
    m_referenceScale =
        ReadScale(*this, m_referenceScaleKind, Norvaskel::SymbolObjectParam::kRefSymbolScaleX,
                  Norvaskel::SymbolObjectParam::kRefSymbolScaleY, Norvaskel::SymbolObjectParam::kRefSymbolScaleZ);
    m_labelScale = ReadScale(*this, m_labelScaleKind, Norvaskel::SharedParam::kLabelSymbolScaleX,
                             Norvaskel::SharedParam::kLabelSymbolScaleY, Norvaskel::SharedParam::kLabelSymbolScaleZ);
}

// Returns false only when one of the six coordinate writes or the replica count write fails; all
// other writes along the way are ignored.
bool RVSymbolObjectObj::Update() {
    const RVHandle object = GetHandle();
    Norvaskel::DrawingCensus& census = Norvaskel::DrawingCensus::Instance();
    // Validated before numbering and before the space and shape searches, all of which read the
    // census.
    census.Validate();
    m_id = Get(Norvaskel::SharedParam::kID);
    // An ID of 0 means unnumbered; it is read back because the new number is only known from the
    // parameter.
    if (m_id == 0) {
        Norvaskel::AssignNextFreeNumber(object, Norvaskel::SharedParam::kID, false);
        m_id = Get(Norvaskel::SharedParam::kID);
    }
    // Run first so that a fields record carried over from the definition is the one kept; the
    // record below is created only when none is attached.
    CopyDefinitionRecords();
    if (const RVHandle fields = Norvaskel::GetOrCreateSymbolObjectFieldsRecord();
        fields && gSDK->GetObjectTypeCode(fields) == RVObjectType::kRecordFormat &&
        !FindAttachedRecord(gSDK->GetObjectName(fields)))
        gSDK->CreateRecord(fields, object);
    // Loads m_referencedLayers only when a layers record was already attached; a record created
    // now leaves the list as it was.
    EnsureLayerRecord();

    // What the last recalculation drew goes; the records stay.
    Norvaskel::DeleteParametricContents(object, false, false);
    // Must follow EnsureLayerRecord, which supplies the layer list this walks.
    PlaceReplicas();
    gSDK->CreateLocus3D({0, 0, 0});
    // The space and polygon names are found before DrawSymbols because WriteLabelRecord writes
    // m_building, m_roomName, m_roomNumber and m_polygonName.
    UpdateSpaceLink();
    UpdatePolygonLink();

    if (!FindDefinition(m_referenceSymbol) && m_referenceSymbol.EqualNoCase(kLibrarySymbol))
        Norvaskel::ImportResourceByName(RVResourceType::kSymbolDefinition, RVFolderSelector::kResources,
                                        TXString("Norvaskel") + "/SymbolObject - Symbols/", m_referenceSymbol);
    // The label symbol is imported only when the label is shown.
    if (m_showLabel && !FindDefinition(m_labelSymbol) && m_labelSymbol.EqualNoCase(kLibraryLabel))
        Norvaskel::ImportResourceByName(RVResourceType::kSymbolDefinition, RVFolderSelector::kResources,
                                        TXString("Norvaskel") + "/SymbolObject - Symbols/", kLibraryLabel);
    DrawSymbols();

    Norvaskel::WriteTally written;
    written(Set(Norvaskel::SymbolObjectParam::kAbsoluteCoordinateX, m_position.x));
    written(Set(Norvaskel::SymbolObjectParam::kAbsoluteCoordinateY, m_position.y));
    written(Set(Norvaskel::SymbolObjectParam::kAbsoluteCoordinateZ, m_position.z));
    written(Set(Norvaskel::SymbolObjectParam::kRelativeCoordinateX, m_relativePosition.x));
    written(Set(Norvaskel::SymbolObjectParam::kRelativeCoordinateY, m_relativePosition.y));
    written(Set(Norvaskel::SymbolObjectParam::kRelativeCoordinateZ, m_relativePosition.z));
    written(Set(Norvaskel::SymbolObjectParam::kNumReferencedObjects, m_replicaCount));
    // The class is applied from the parameter at every update, so a class change takes effect at
    // the next regeneration.
    Norvaskel::SetObjectClass(object, Get(Norvaskel::SharedParam::kClass), false);
    // Settled only after every lookup and numbering step of this update has used the census.
    census.Settle();
    return written.AllWritten();
}

// FindAttachedRecord is checked for each record as it comes, so only the first record of each
// format is copied, and a record already on the object keeps its own values.
void RVSymbolObjectObj::CopyDefinitionRecords() const {
    const RVHandle definition = FindDefinition(m_referenceSymbol);
    if (!definition) return;
    for (RVHandle record : AttachedRecords(definition)) {
        const TXString format = RVRecordObj(record).GetFormatName();
        if (!FindAttachedRecord(format)) AttachCopy(record, GetHandle());
    }
}

void RVSymbolObjectObj::EnsureLayerRecord() {
    // A missing format is created with ten integer fields defaulting to -1, so an empty record
    // reads as no layers.
    RVHandle format = gSDK->FindObjectByName(kLayersFormat);
    if (!format) {
        format = gSDK->CreateRecordFormat(kLayersFormat);
        if (format) {
            for (int32_t i = 1; i <= kInitialLayerFields; ++i)
                gSDK->AddFieldInt(format, TXString("Layer") + TXString::FromInteger(i), RVFieldType::kInteger, -1);
            // Hidden from format lists.
            gSDK->SetObjectPropertyByCode(format, RVPropertyCode::kShownInFormatLists, false);
        }
    }
    if (!FindAttachedRecord(kLayersFormat)) {
        // If the name belongs to an object that is not a record format, no record is attached.
        if (format && gSDK->GetObjectTypeCode(format) == RVObjectType::kRecordFormat)
            gSDK->CreateRecord(format, GetHandle());
        return;
    }
    LoadReferencedLayers();
}

// Fields are read from the first on and reading stops at the first -1 or failed read; fields 12,
// 40, -1, 7 give {12, 40}.
void RVSymbolObjectObj::LoadReferencedLayers() {
    m_referencedLayers.clear();
    const RVHandle record = FindAttachedRecord(kLayersFormat);
    const int32_t count = record ? gSDK->GetFieldCount(record) : 0;
    for (int32_t i = 0; i < count; ++i) {
        int32_t value = -1;
        if (!gSDK->GetFieldInt(record, i, value) || value == -1) break;
        m_referencedLayers.push_back(value);
    }
}

// Skips indices that no longer resolve, the object's own layer and non-layers. Inside a layer,
// only layers of the same layer type get a replica; outside any layer, every listed layer fits.
// Only replicas that were created are counted.
void RVSymbolObjectObj::PlaceReplicas() {
    const RVHandle object = GetHandle();
    const RVHandle ownLayer = FindContainingLayer();
    const int16_t ownKind = ownLayer ? gSDK->GetLayerType(ownLayer) : kAnyLayerKind;
    for (int32_t index : m_referencedLayers) {
        const RVHandle layer = gSDK->GetObjectByInternalIndex(index);
        if (!layer || layer == ownLayer || gSDK->GetObjectTypeCode(layer) != RVObjectType::kLayer) continue;
        if (ownKind != kAnyLayerKind && gSDK->GetLayerType(layer) != ownKind) continue;
        if (gSDK->CreateReplicaOnLayer(object, layer)) ++m_replicaCount;
    }
}

void RVSymbolObjectObj::DrawSymbols() {
    const RVHandle object = GetHandle();
    const RVHandle definition = FindDefinition(m_referenceSymbol);
    const RVHandle instance = definition ? gSDK->CreateSymbolInstance(definition, {0, 0, 0}, 0) : nullptr;
    // Without a definition or an instance, only two loci at the origin are drawn and no label
    // follows.
    if (!instance) {
        gSDK->CreateLocus2D({0, 0});
        gSDK->CreateLocus3D({0, 0, 0});
        return;
    }
    gSDK->AddObjectToContainer(instance, object);
    gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kCurvePlaneFlag, false);
    ApplyScale(instance, m_referenceScaleKind, m_referenceScale);
    // Every attached record except the object's own parametric record is copied onto the instance.
    const RVHandle ownRecord = gSDK->GetParametricRecord(object);
    for (RVHandle record : AttachedRecords(object))
        if (record != ownRecord) AttachCopy(record, instance);
    gSDK->ResetObject(instance);

    // The shift happens only while the control point is within 0.1 of the origin (squared length
    // below 0.01) and the symbol's right edge is at least 0.1 from zero. For example, bounds with
    // max.x 250 move the point to (250, y); y is unchanged.
    if (m_shiftLabel && m_controlPoint.x * m_controlPoint.x + m_controlPoint.y * m_controlPoint.y < 0.01) {
        RVBox3D bounds;
        if (gSDK->GetObjectBounds3D(instance, bounds) && !bounds.IsEmpty() && std::fabs(bounds.max.x) >= 0.1) {
            m_controlPoint.x = bounds.max.x;
            // Harmless unwritten: a point left at the origin is shifted the
            // same way at the next regeneration.
            RVFC::IgnoreWriteFailure(Set(Norvaskel::SharedParam::kControlPoint01X, m_controlPoint.x));
        }
    }
    // Drawn after the shift so the label stands at the updated control point.
    if (m_showLabel) DrawLabel(instance);
}

void RVSymbolObjectObj::DrawLabel(RVHandle referenceInstance) {
    const RVHandle object = GetHandle();
    const RVHandle definition = FindDefinition(m_labelSymbol);
    if (!definition) return;
    const RVTransformMatrix placement = GetTransformMatrix();
    // Reads the object's turn from its first row, so row1 (0, 1) gives 90 degrees; the label is
    // placed at -90 to counter that turn.
    const double rotation = std::atan2(placement.row1.y, placement.row1.x) * 180.0 / M_PI;
    const RVHandle label = gSDK->CreateSymbolInstance(definition, {m_controlPoint.x, m_controlPoint.y, 0}, -rotation);
    if (!label) return;
    // The coordinate and space texts are written before the fields record is copied over.
    WriteLabelRecord(label);
    const RVHandle ownFields = FindAttachedRecord("SymbolObject_Fields");
    const RVHandle labelFields = RVObject(label).FindAttachedRecord("SymbolObject_Fields");
    // A field the label's format cannot take keeps its default until the
    // next regeneration draws the label again.
    if (ownFields && labelFields)
        RVFC::IgnoreWriteFailure(Norvaskel::CopyRecordFieldValues(RVRecordObj(ownFields), RVRecordObj(labelFields)));
    gSDK->AddObjectToContainer(label, object);
    ApplyScale(label, m_labelScaleKind, m_labelScale);
    gSDK->SetObjectPropertyByCode(label, RVPropertyCode::kCurvePlaneFlag, false);
    gSDK->ResetObject(label);

    // The leader runs from the object's origin to the control point, takes its attributes from the
    // reference instance, and has no fill.
    if (!m_showLeader) return;
    RVPolyline2D leader;
    leader.vertices = {{{0, 0}}, {m_controlPoint}};
    const RVHandle line = gSDK->CreatePolygon2D(leader);
    if (!line) return;
    gSDK->SetObjectPropertyByCode(line, RVPropertyCode::kCurvePlaneFlag, false);
    gSDK->CopyObjectAttributes(referenceInstance, line);
    gSDK->SetObjectFillStyle(line, RVFillStyle::kNone);
}

void RVSymbolObjectObj::WriteLabelRecord(RVHandle label) const {
    const RVHandle format = Norvaskel::GetOrCreateSymbolObjectLabelRecord();
    if (!format) return;
    const RVHandle record = RVObject(label).FindAttachedRecord(gSDK->GetObjectName(format));
    if (!record) return;
    RVDocumentUnits units;
    // If the document units cannot be read, or their decimals are negative, truncation keeps 0
    // decimals.
    if (!gSDK->GetDocumentUnits(units)) units.lengthDecimals = 0;
    const auto decimals = static_cast<uint64_t>(std::max(units.lengthDecimals, 0));
    // A reference of 0 shows absolute coordinates; any other value shows coordinates relative to
    // the user origin.
    RVPoint3D at = m_coordinateReference == 0 ? m_position : m_relativePosition;
    // Cut, not rounded: a label never shows a coordinate the object has not reached.
    for (double* value : {&at.x, &at.y, &at.z}) Norvaskel::TruncateInPlace(value, decimals);
    const TXString x = gSDK->LengthToText(at.x);
    const TXString y = gSDK->LengthToText(at.y);
    const TXString z = gSDK->LengthToText(at.z);
    RVRecordObj fields(record);
    // A label format the document already held is used as it is and may lack
    // a field: the label shows the fields it has.
    RVFC::IgnoreWriteFailure(fields.SetFieldInt("ID", m_id));
    const auto write = [&fields](const char* name, const TXString& text) {
        RVFC::IgnoreWriteFailure(fields.SetFieldText(name, text));
    };
    write("CoordinateX", x);
    write("CoordinateY", y);
    write("CoordinateZ", z);
    // The combined fields join the same texts, for example "400,200,20" and "400,200".
    write("CoordinateXYZ", JoinComma({x, y, z}));
    write("CoordinateXY", JoinComma({x, y}));
    // These texts are the ones UpdateSpaceLink and UpdatePolygonLink left in the members during
    // this update.
    write("SpaceBuilding", m_building);
    write("SpaceRoomName", m_roomName);
    write("SpaceRoomNumber", m_roomNumber);
    write("PolyName", m_polygonName);
}

// The link's texts only show what is found again at every recalculation, and
// an old object may lack their parameters: a text left unwritten is harmless.
void RVSymbolObjectObj::UpdateSpaceLink() {
    // A stored Space that still holds the object is kept, and its texts are read again. A stored
    // one that no longer holds it clears all four values, and then the census spaces are searched.
    // The first candidate that passes MayHold and IsInsideSpace wins.
    const RVHandle stored = m_spaceID.IsEmpty() ? nullptr : gSDK->FindObjectByName(m_spaceID);
    if (stored && IsInsideSpace(stored, {0, 0, 0})) {
        const RVParametricObj space = Norvaskel::SpaceOf(stored);
        // This branch reads the display name, while the search below reads the name and replaces
        // "Custom" with the custom name.
        m_building = space.Get(Norvaskel::SpaceParam::kBuilding);
        m_roomName = space.Get(Norvaskel::SpaceParam::kNameDisplay);
        m_roomNumber = space.Get(Norvaskel::SpaceParam::kNumber);
        RVFC::IgnoreWriteFailure(Set(Norvaskel::SymbolObjectParam::kSpaceBuilding, m_building));
        RVFC::IgnoreWriteFailure(Set(Norvaskel::SymbolObjectParam::kSpaceRoomName, m_roomName));
        RVFC::IgnoreWriteFailure(Set(Norvaskel::SymbolObjectParam::kSpaceRoomNumber, m_roomNumber));
        return;
    }
    if (stored) {
        m_building = m_roomName = m_roomNumber = m_spaceID = TXString();
        // Clearing what the object no longer stands in: an old object without
        // one of these parameters has nothing to clear.
        for (const RVFC::RVParam<TXString>& param :
             {Norvaskel::SymbolObjectParam::kSpaceID, Norvaskel::SymbolObjectParam::kSpaceBuilding,
              Norvaskel::SymbolObjectParam::kSpaceRoomName, Norvaskel::SymbolObjectParam::kSpaceRoomNumber})
            RVFC::IgnoreWriteFailure(Set(param, TXString()));
    }
    for (const Norvaskel::DrawingCensus::Candidate& found : Norvaskel::DrawingCensus::Instance().Spaces()) {
        const RVHandle candidate = found.object;
        // MayHold is a quick check on x and y; IsInsideSpace then does the exact outline and
        // height test.
        if (!found.MayHold(m_position.x, m_position.y) || !IsInsideSpace(candidate, {0, 0, 0})) continue;
        const RVParametricObj space = Norvaskel::SpaceOf(candidate);
        m_roomName = space.Get(Norvaskel::SpaceParam::kName);
        if (m_roomName == "Custom") m_roomName = space.Get(Norvaskel::SpaceParam::kCustomName);
        m_roomNumber = space.Get(Norvaskel::SpaceParam::kNumber);
        m_building = space.Get(Norvaskel::SpaceParam::kBuilding);
        m_spaceID = space.GetName();
        RVFC::IgnoreWriteFailure(Set(Norvaskel::SymbolObjectParam::kSpaceID, m_spaceID));
        RVFC::IgnoreWriteFailure(Set(Norvaskel::SymbolObjectParam::kSpaceRoomName, m_roomName));
        RVFC::IgnoreWriteFailure(Set(Norvaskel::SymbolObjectParam::kSpaceRoomNumber, m_roomNumber));
        RVFC::IgnoreWriteFailure(Set(Norvaskel::SymbolObjectParam::kSpaceBuilding, m_building));
        return;
    }
}

// The polygon is looked for again at every recalculation, the stored name
// first: a name left unwritten is harmless.
void RVSymbolObjectObj::UpdatePolygonLink() {
    // A stored polygon that still holds the object ends the search; a stale one is cleared, and
    // the census shapes are searched in order, taking the first that holds the object.
    if (!m_polygonName.IsEmpty()) {
        const RVHandle stored = gSDK->FindObjectByName(m_polygonName);
        if (stored && IsInsideSpace(stored, {0, 0, 0})) return;
        if (stored) {
            m_polygonName = TXString();
            RVFC::IgnoreWriteFailure(Set(Norvaskel::SymbolObjectParam::kPolyName, m_polygonName));
        }
    }
    for (const Norvaskel::DrawingCensus::Candidate& shape : Norvaskel::DrawingCensus::Instance().Shapes()) {
        const RVHandle candidate = shape.object;
        if (!shape.MayHold(m_position.x, m_position.y) || !IsInsideSpace(candidate, {0, 0, 0})) continue;
        m_polygonName = gSDK->GetObjectName(candidate);
        RVFC::IgnoreWriteFailure(Set(Norvaskel::SymbolObjectParam::kPolyName, m_polygonName));
        return;
    }
}

// Points on the same level count at once. Otherwise the candidate must be a parametric object with
// a positive net height, and the object's height must lie in (base, base + net height]. With base
// 0 and net height 2700, heights 1200 and 2700 count but 0 does not. A plain polygon is therefore
// accepted only on the same level.
bool RVSymbolObjectObj::IsInsideSpace(RVHandle candidate, const RVPoint3D& offset) const {
    bool sameLevel = false;
    if (!Norvaskel::IsInsideObjectBoundary(GetHandle(), offset, candidate, sameLevel, 0)) return false;
    if (sameLevel) return true;
    const RVParametricObj space = Norvaskel::SpaceOf(candidate);
    const double netHeight = space ? space.Get(Norvaskel::SpaceParam::kNetHeight) : 0;
    if (netHeight <= 0) return false;
    const double height = gSDK->GetObjectLayerElevation(GetHandle()) + offset.z + m_position.z;
    const double base = gSDK->GetObjectLayerElevation(candidate) + RVObject(candidate).GetTransformMatrix().offset.z;
    return height > base && height <= base + netHeight;
}

bool RVSymbolObjectObj::SetReferenceSymbol(const TXString& name) {
    // The member changes even when the parameter write fails.
    m_referenceSymbol = name;
    return Set(Norvaskel::SymbolObjectParam::kReferenceSymbol, name);
}

bool RVSymbolObjectObj::SetReferenceSymbolScale(int32_t hostKind, double x, double y, double z) {
    Norvaskel::WriteTally written;
    // Stored as one less than the host's kind, so host kind 2 is stored as "1", which ReadScale
    // treats as uniform scale.
    written(Set(Norvaskel::SymbolObjectParam::kReferenceSymbolScale, TXString::FromInteger(hostKind - 1)));
    written(Set(Norvaskel::SymbolObjectParam::kRefSymbolScaleX, x));
    written(Set(Norvaskel::SymbolObjectParam::kRefSymbolScaleY, y));
    written(Set(Norvaskel::SymbolObjectParam::kRefSymbolScaleZ, z));
    return written.AllWritten();
}

bool RVSymbolObjectObj::SetClass(const TXString& className) { return Set(Norvaskel::SharedParam::kClass, className); }

bool RVSymbolObjectObj::ResetControlPoint() {
    // Y is written only if the X write succeeds; m_controlPoint itself is not changed.
    return Set(Norvaskel::SharedParam::kControlPoint01X, 0) && Set(Norvaskel::SharedParam::kControlPoint01Y, 0);
}

bool RVSymbolObjectObj::TransformControlPoint(RVTransformMatrix matrix) {
    matrix.offset = {0, 0, 0};
    const RVPoint2D p = m_controlPoint;
    // Only the 2x2 part of the matrix is applied, so row1 (0, -1) and row2 (1, 0) turn (100, 0)
    // into (0, 100).
    m_controlPoint = {p.x * matrix.row1.x + p.y * matrix.row1.y, p.x * matrix.row2.x + p.y * matrix.row2.y};
    return Set(Norvaskel::SharedParam::kControlPoint01X, m_controlPoint.x) &&
           Set(Norvaskel::SharedParam::kControlPoint01Y, m_controlPoint.y);
}

void RVSymbolObjectObj::SetReferencedLayers(const std::vector<int32_t>& layers) {
    // The member is set even when no layers record is attached.
    m_referencedLayers = layers;
    const RVHandle record = FindAttachedRecord(kLayersFormat);
    if (!record) return;
    // Undo is recorded before the record, and later the format, is changed.
    const Norvaskel::UndoScope recorder;
    recorder.RecordBeforeModify(record);
    const int32_t count = gSDK->GetFieldCount(record);
    for (int32_t i = 0; i < count; ++i)
        gSDK->SetFieldInt(record, i, i < static_cast<int32_t>(layers.size()) ? layers[static_cast<size_t>(i)] : -1);
    const RVHandle format = FindRecordFormat(kLayersFormat);
    // With 12 layers and 10 fields, Layer11 and Layer12 are added to the format and filled; with
    // fewer layers nothing is added.
    if (static_cast<int32_t>(layers.size()) <= count || !format) return;
    recorder.RecordBeforeModify(format);
    for (int32_t j = count; j < static_cast<int32_t>(layers.size()); ++j) {
        gSDK->AddFieldInt(format, TXString("Layer") + TXString::FromInteger(j + 1), RVFieldType::kInteger, -1);
        gSDK->SetFieldInt(record, j, layers[static_cast<size_t>(j)]);
    }
}

}  // namespace RVFC::RVObjects

namespace Norvaskel {

// Only a parametric object carrying a record named after the SymbolObject kind counts.
bool IsSymbolObject(RVHandle object) {
    return object && gSDK->GetObjectTypeCode(object) == RVObjectType::kParametric &&
           RVFC::RVObjects::RVObject(object).FindAttachedRecord(Norvaskel::Kinds::SymbolObject::kName) != nullptr;
}

namespace {

// The projection is clamped to the segment, and a zero-length segment measures to a; for example,
// p (5, 5) with a (0, 0) and b (10, 0) gives t = 0.5 and distance 5.
double SegmentDistance(const RVPoint2D& p, const RVPoint2D& a, const RVPoint2D& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Even-odd crossing test; an edge counts when its y range holds the point's
// y, lower end included, and the point lies left of it.
bool InsideOutline(const RVPolyline2D& outline, const RVPoint2D& p, double tolerance) {
    const std::vector<RVPolyVertex2D>& v = outline.vertices;
    // Fewer than three vertices never contain a point.
    if (v.size() < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const RVPoint2D& a = v[i].point;
        const RVPoint2D& b = v[j].point;
        // With a positive tolerance, a point that close to any edge counts as outside.
        if (tolerance > 0 && SegmentDistance(p, a, b) <= tolerance) return false;
        const bool spans = (a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y);
        // A spanning edge never has b.y equal to a.y, so the division is defined. For the square
        // (0,0)-(10,10) and p (5, 5), only the edge at x = 10 lies right of p, so the point is
        // inside.
        if (spans && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

}  // namespace

// The tested point is the object's placement plus the offset, raised by its layer elevation when
// it sits in a layer. sameLevel is only ever set true here, so callers must start it false.
bool IsInsideObjectBoundary(RVHandle object, const RVPoint3D& offset, RVHandle candidate, bool& sameLevel,
                            double tolerance) {
    const RVFC::RVObjects::RVObject self(object);
    const RVPoint3D at = self.GetTransformMatrix().offset;
    RVPoint3D q{offset.x + at.x, offset.y + at.y, offset.z + at.z};
    if (self.FindContainingLayer()) q.z += gSDK->GetObjectLayerElevation(object);

    const int16_t type = gSDK->GetObjectTypeCode(candidate);
    RVTransformMatrix frame = RVFC::RVObjects::RVObject(candidate).GetTransformMatrix();
    RVPolyline2D outline;
    // A parametric candidate supplies its path outline only when the tested object is also
    // parametric; then its frame z is raised by the candidate's layer elevation.
    if (gSDK->GetObjectTypeCode(object) == RVObjectType::kParametric && type == RVObjectType::kParametric) {
        const RVHandle path = RVFC::RVObjects::RVParametricObj(candidate).GetPathHandle();
        if (!path || !gSDK->GetPolygon2D(path, outline)) return false;
        if (RVFC::RVObjects::RVObject(candidate).FindContainingLayer())
            frame.offset.z += gSDK->GetObjectLayerElevation(candidate);
    } else if (type == RVObjectType::kPolygon2D || type == RVObjectType::kPolyline2D) {
        if (!gSDK->GetPolygon2D(candidate, outline)) return false;
    } else {
        // Any other candidate type never contains the point.
        return false;
    }
    // The point in the candidate's own plan: a turned Space holds what lies
    // inside its turned outline.
    const RVPoint3D local = frame.InverseTransformPoint({q.x, q.y, frame.offset.z});
    if (!InsideOutline(outline, {local.x, local.y}, tolerance)) return false;
    // Same level means the two heights differ by less than 0.01.
    if (std::fabs(frame.offset.z - q.z) < 0.01) sameLevel = true;
    return true;
}

RVFC::RVObjects::RVParametricObj SpaceOf(RVHandle object) {
    // A non-parametric object gives an empty wrapper, which callers test before reading from it.
    return IsParametricObject(object) ? RVFC::RVObjects::RVParametricObj(object) : RVFC::RVObjects::RVParametricObj();
}

// Returns false when the object is not parametric, lacks the parameter, or the write fails. The
// census gives the lowest free number for this format and parameter index, with the object's
// current number passed in. NoteNumber records the new number so the next call sees it in use.
// Update passes reset false because it is already regenerating the object.
bool AssignNextFreeNumber(RVHandle object, const RVFC::RVParam<int32_t>& parameter, bool reset) {
    if (!IsParametricObject(object)) return false;
    RVFC::RVObjects::RVParametricObj target(object);
    if (!target.Has(parameter)) return false;
    const int32_t index = target.GetParamIndex(parameter);
    // The numbers in use come from one walk while the drawing stays as the
    // census saw it, so numbering many objects in a row stays linear.
    DrawingCensus& census = DrawingCensus::Instance();
    census.Validate();
    const TXString type = target.GetFormatName();
    const int32_t own = target.GetParamInt(index);
    const int32_t number = census.LowestFreeNumber(type, index, own);
    if (!target.Set(parameter, number)) return false;
    census.NoteNumber(type, index, own, number);
    if (reset) target.ResetObject();
    return true;
}

}  // namespace Norvaskel
