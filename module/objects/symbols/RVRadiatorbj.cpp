/*
 * Builds the plan and 3D contents of a radiator parametric object from its parameters. The
 * constructor reads the parameters into m_data and derives the dimensions text, the power balance,
 * the body offset and the plan rectangle. Regenerate then clears the previous contents, links the
 * radiator to the Space its point lies in and makes sure it has a number. It draws the finned
 * body, an extruded 3D model, a thermostat symbol, a tag and a label symbol whose record fields
 * carry the data, or a crossed placeholder when no body could be made. Finally it writes the power
 * balance and the class.
 */
#include "objects/symbols/RVRadiatorbj.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "Filing.h"
#include "core/geometry/ParametricContents.h"
#include "core/host/HostRoutines.h"
#include "core/host/LibrarySymbols.h"
#include "core/host/ObjectCollector.h"
#include "core/host/ObjectNames.h"
#include "core/host/ObjectParameters.h"
#include "core/records/SharedParams.h"
#include "model/radiators/RadiatorParams.h"
#include "model/spaces/SpaceParams.h"
#include "objects/symbols/RVSymbolObjectObj.h"
#include "rvfc/RVGroupObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/RVRecordObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKParametricObjects.h"
#include "sdk/SDKProperties.h"
#include "sdk/SDKResourceLists.h"

namespace Norvaskel {

// relativePosition 0 shifts the body by minus half its length, 2 by plus half, and any other value
// by nothing. A length of 1000 gives -500 or 500; a zero length uses the default length instead.
double RadiatorBodyOffset(int32_t relativePosition, double length) {
    const double half = length / 2;
    const double defaultHalf = RVFC::RVObjects::RVRadiatorbj::kDefaultLength / 2;
    if (relativePosition == 0) return half == 0 ? -defaultHalf : -half;
    if (relativePosition == 2) return half == 0 ? defaultHalf : half;
    return 0;
}

// Fins are symmetric about 0, one at 0 and then a pair for each spacing step. With spacing s and
// length 5s, i runs 0, 1, 2 (2s < 2.5s), giving 0, s, -s, 2s, -2s; a length of 0 or less gives
// none.
std::vector<double> RadiatorFinPositions(double length) {
    std::vector<double> positions;
    constexpr double kSpacing = RVFC::RVObjects::RVRadiatorbj::kFinSpacing;
    // Counted rather than summed, so that no rounding adds or drops a fin.
    for (int64_t i = 0; static_cast<double>(i) * kSpacing < length / 2; ++i) {
        const double x = static_cast<double>(i) * kSpacing;
        positions.push_back(x);
        if (i > 0) positions.push_back(-x);
    }
    return positions;
}

namespace {

TXString WholeNumber(double value) {
    char text[64];
    // "%.f" has precision 0, so the value is rounded to a whole number, e.g. 1499.6 prints as
    // "1500".
    std::snprintf(text, sizeof text, "%.f", value);
    return TXString(text);
}

constexpr const char* kSymbolsFolder = "Norvaskel/Radiator - Symbols/";
constexpr const char* kThermostat = "Radiator_Thermostat";
constexpr const char* kLibraryLabel = "Radiator_LabelSymbol";

// Returns null for an empty name, or when the object of that name is not a symbol definition.
RVHandle FindSymbolDefinition(const TXString& name) {
    if (name.IsEmpty()) return nullptr;
    const RVHandle found = gSDK->FindObjectByName(name);
    return found && gSDK->GetObjectTypeCode(found) == RVObjectType::kSymbolDefinition ? found : nullptr;
}

// The definition, brought from the module's radiator symbols when the
// document lacks it; null when neither has it. The library's own symbols are
// told of when missing; another name is the user's choice.
RVHandle EnsureSymbolDefinition(const TXString& name) {
    if (name == kThermostat || name == kLibraryLabel) return Norvaskel::EnsureLibrarySymbol(kSymbolsFolder, name);
    if (const RVHandle found = FindSymbolDefinition(name)) return found;
    if (name.IsEmpty()) return nullptr;
    // The name is looked up again after the import; it stays null when the folder lacks that
    // symbol.
    ImportResourceByName(RVResourceType::kSymbolDefinition, RVFolderSelector::kResources, kSymbolsFolder, name);
    return FindSymbolDefinition(name);
}

// Returns the class id; DrawTag calls it only so the tag class exists before MyTag::Draw looks it
// up by name.
int32_t ClassNamed(const TXString& name) { return gSDK->CreateClass(name); }

// The host SDK's comparison of coordinates: within 1e-13 of the larger
// magnitude, or absolutely when either lies that near zero.
bool NearlyEqual(double a, double b) {
    constexpr double kEpsilon = 1e-13;
    const double difference = std::fabs(a - b);
    if (std::fabs(a) <= kEpsilon || std::fabs(b) <= kEpsilon) return difference <= kEpsilon;
    // For example, 1000 and 1000 + 1e-11 differ by 1e-11, within 1e-13 * 1000 = 1e-10, so they
    // count as equal.
    return difference <= kEpsilon * std::max(std::fabs(a), std::fabs(b));
}

// Makes the label record format with ten text fields and their default texts; returns null when
// the format or any field could not be made.
RVHandle CreateLabelFormat() {
    RVFC::RVObjects::RVRecordFormatObj format = RVFC::RVObjects::RVRecordFormatObj::Create("Radiator_Label");
    if (!format) return nullptr;
    bool added = true;
    for (const auto& [name, value] : {std::pair{"Number", "#"},
                                      {"SpaceRoomName", ""},
                                      {"SpaceRoomNumber", ""},
                                      {"Dimensions", "....X....X...."},
                                      {"ThermalPower", "....W"},
                                      {"Regime", "75/65/20"},
                                      {"Type", ""},
                                      {"Brand", ""},
                                      {"Model", ""},
                                      {"SubModel", "Submodel"}})
        added = format.AddTextField(name, value) >= 0 && added;
    return added ? format.GetHandle() : nullptr;
}

}  // namespace

// For example, 1000, 100 and 600 give "1000x100x600".
TXString RadiatorDimensionsText(double length, double width, double height) {
    return WholeNumber(length) + "x" + WholeNumber(width) + "x" + WholeNumber(height);
}

bool MyTag::SetUp(RVHandle object, int32_t point1X, int32_t point2X, int32_t point3X, int32_t approachAngle,
                  int32_t shoulderAngle, int32_t orientation) {
    return InitTag(object, point1X, point2X, point3X, approachAngle, shoulderAngle, orientation, true, true);
}

// Draws in the class found by that name; DrawTag creates the class first.
void MyTag::Draw(const TXString& tagClass) { DrawInClass(gSDK->FindClassByName(tagClass)); }

}  // namespace Norvaskel

namespace RVFC::RVObjects {

using Norvaskel::ClassNamed;
using Norvaskel::CreateLabelFormat;
using Norvaskel::EnsureSymbolDefinition;
using Norvaskel::kThermostat;
using Norvaskel::NearlyEqual;
using Norvaskel::RadiatorData;
using Norvaskel::WholeNumber;

RVRadiatorbj::RVRadiatorbj(RVHandle object) : RVParametricObj(object) {
    // On an invalid handle nothing is read and m_data keeps its defaults.
    if (!*this) return;
    RadiatorData& d = m_data;
    d.length = Get(Norvaskel::RadiatorParam::kModelLength);
    d.width = Get(Norvaskel::RadiatorParam::kModelWidth);
    d.height = Get(Norvaskel::RadiatorParam::kModelHeight);
    d.dimensions = Norvaskel::RadiatorDimensionsText(d.length, d.width, d.height);
    d.modelPower = Get(Norvaskel::RadiatorParam::kModelThermalPower);
    d.requiredPower = Get(Norvaskel::RadiatorParam::kThermalPowerRequest);
    // A model power of 1200 against a request of 1000 gives a balance of 200; a negative balance
    // means the model falls short.
    d.powerBalance = d.modelPower - d.requiredPower;
    d.offsetX = Get(Norvaskel::SharedParam::kControlPoint01X);
    d.offsetY = Get(Norvaskel::SharedParam::kControlPoint01Y);
    d.offsetZ = Get(Norvaskel::RadiatorParam::kControlPoint01Z);
    d.type = Get(Norvaskel::SharedParam::kType);
    d.brand = Get(Norvaskel::RadiatorParam::kBrand);
    d.model = Get(Norvaskel::RadiatorParam::kModel);
    d.subModel = Get(Norvaskel::RadiatorParam::kSubModel);
    d.number = Get(Norvaskel::RadiatorParam::kNumber);
    d.spaceID = Get(Norvaskel::RadiatorParam::kInSpaceID);
    d.thermostatPosition = static_cast<int32_t>(Get(Norvaskel::RadiatorParam::kThermostatPosition).ToInteger());
    m_relativePosition = static_cast<int32_t>(Get(Norvaskel::RadiatorParam::kRelativePosition).ToInteger());
    m_offset = Norvaskel::RadiatorBodyOffset(m_relativePosition, d.length);

    const double x0 = CentreX();
    const double half = d.length / 2;
    // Corners and bounds span the body in plan. With CentreX 0, length 1000, offsetY 50 and width
    // 100, the bounds run from left -500 to right 500 and from bottom 50 to top 150.
    d.corners = {{{x0 - half, d.offsetY + d.width},
                  {x0 + half, d.offsetY + d.width},
                  {x0 + half, d.offsetY},
                  {x0 - half, d.offsetY}}};
    d.bounds = {d.offsetY + d.width, x0 - half, d.offsetY, x0 + half};
}

// The anchor is the midpoint of the body's top edge in plan.
RVPoint2D RVRadiatorbj::GetTagAnchor() const { return {CentreX(), m_data.offsetY + m_data.width}; }

bool RVRadiatorbj::Regenerate() {
    // Order matters: the name comes first because a fresh name resets the number, contents are
    // cleared before drawing, and the space link and number are settled before the label writes
    // them.
    const RVHandle object = GetHandle();
    bool named = false;
    m_data.objectName = Norvaskel::EnsureObjectNameReport(object, named);
    if (named) {
        // Harmless unwritten: EnsureNumber below writes a number all the same.
        RVFC::IgnoreWriteFailure(Set(Norvaskel::RadiatorParam::kNumber, 0));
        m_data.number = 0;
    }
    // What the last regeneration drew goes; the records stay.
    Norvaskel::DeleteParametricContents(object, false, false);
    UpdateSpaceLink();
    EnsureNumber();

    const int32_t shape = static_cast<int32_t>(Get(Norvaskel::RadiatorParam::kModelShape).ToInteger());
    const double radius = Get(Norvaskel::RadiatorParam::kRectangleRadius);
    const TXString className = gSDK->GetClassName(gSDK->GetObjectClassId(object));
    DrawBody(shape, radius);
    // Model, thermostat, tag and label are drawn only on a body; without one a placeholder stands
    // in.
    if (m_body) {
        DrawModel(className);
        DrawThermostat();
        // Made when the document lacks it, so labels without their own format can still carry the
        // fields.
        if (!gSDK->FindObjectByName(m_labelFormat)) CreateLabelFormat();
        // The label sits at the tag's label point, or at the anchor when no tag was drawn.
        DrawLabel(DrawTag(className));
    } else {
        DrawPlaceholder();
    }
    // The return value reflects this write only.
    const bool written = Set(Norvaskel::RadiatorParam::kThermalPowerBalance, m_data.powerBalance);
    Norvaskel::SetObjectClass(object, Get(Norvaskel::SharedParam::kClass), true);
    return written;
}

void RVRadiatorbj::EnsureNumber() {
    // A number already held is kept.
    if (m_data.number != 0) return;
    // Read back at once, so that the label of this pass shows the number.
    if (Norvaskel::AssignNextFreeNumber(GetHandle(), Norvaskel::RadiatorParam::kNumber, false))
        m_data.number = Get(Norvaskel::RadiatorParam::kNumber);
}

void RVRadiatorbj::DrawBody(int32_t shape, double radius) {
    // Reset first, so a failed draw leaves m_body null and Regenerate falls back to the
    // placeholder.
    m_body = nullptr;
    const RadiatorData& d = m_data;
    // Written as !(x > 0) so zero, negative and NaN sizes all draw nothing.
    if (!(d.length > 0) || !(d.width > 0)) return;
    const RVRect2D box = d.bounds;
    // Shape 0 or a zero radius gives a plain rectangle.
    m_body = shape == 0 || radius == 0 ? gSDK->CreateRectangle(box) : gSDK->CreateRoundedRectangle(box, radius, radius);
    if (!m_body) return;
    const double x0 = CentreX();
    // Each fin runs across the body's depth, inset by kFinInset from both long edges.
    for (double x : Norvaskel::RadiatorFinPositions(d.length))
        gSDK->CreateLine2D({x0 + x, d.offsetY + kFinInset}, {x0 + x, d.offsetY + d.width - kFinInset});
}

void RVRadiatorbj::DrawPlaceholder() const {
    // The box is the body widened by half the default length on each side and raised by the
    // default width at the top, then crossed by its two diagonals, so even a zero-size body shows
    // a visible mark.
    const RVRect2D& body = m_data.bounds;
    const double half = kDefaultLength / 2;
    const RVRect2D box{body.top + kDefaultWidth, body.left - half, body.bottom, body.right + half};
    gSDK->CreateRectangle(box);
    gSDK->CreateLine2D({box.left, box.top}, {box.right, box.bottom});
    gSDK->CreateLine2D({box.left, box.bottom}, {box.right, box.top});
}

void RVRadiatorbj::DrawModel(const TXString& className) const {
    const RadiatorData& d = m_data;
    // A height of zero or less gives no 3D model.
    if (!(d.height > 0)) return;
    const RVHandle extrude = gSDK->CreateExtrusion(m_body, d.offsetZ, d.offsetZ + d.height);
    if (!extrude) return;
    // The extrusion goes into the object's class with "-3D" appended.
    gSDK->SetObjectClassId(extrude, ClassNamed(className + "-3D"));
    const RVGroupObj group = RVGroupObj::CreateEmpty();
    if (!group) return;
    // Copies are grouped, so the body and extrusion themselves stay in the contents.
    for (RVHandle source : {m_body, extrude})
        if (const RVHandle copy = gSDK->DuplicateObject(source)) group.AddObject(copy);
    gSDK->AttachGroupToParametric(GetHandle(), group.GetHandle());
}

void RVRadiatorbj::DrawThermostat() const {
    const RadiatorData& d = m_data;
    const int32_t position = d.thermostatPosition;
    // Positions 1 and 3 are on the left, 1 and 2 high; any value outside 1 to 4 draws no
    // thermostat.
    if (position < 1 || position > 4) return;
    const double x0 = CentreX();
    const bool left = position == 1 || position == 3;
    const bool high = position == 1 || position == 2;
    const double x = left ? x0 - d.length / 2 : x0 + d.length / 2;
    // It sits kThermostatInset below the top or above the bottom of the body.
    const double z = high ? d.offsetZ + d.height - kThermostatInset : d.offsetZ + kThermostatInset;
    const RVHandle definition = EnsureSymbolDefinition(kThermostat);
    const RVHandle instance = definition ? gSDK->CreateSymbolInstance(definition, {0, 0, 0}, 0) : nullptr;
    if (!instance) return;
    gSDK->AddObjectToContainer(instance, GetHandle());
    RVTransformMatrix placement;
    if (left) {
        // Turned half a turn about the vertical axis.
        placement.row1 = {-1, 0, 0};
        placement.row2 = {0, -1, 0};
    }
    // Placed at mid-depth of the body, at the chosen end.
    placement.offset = {x, d.offsetY + d.width / 2, z};
    gSDK->SetObjectMatrix(instance, placement);
}

RVPoint2D RVRadiatorbj::DrawTag(const TXString& className) {
    const RVPoint2D anchor = GetTagAnchor();
    const int16_t type = gSDK->GetObjectTypeCode(m_body);
    // Only a rectangle or rounded rectangle body gets a tag; otherwise the anchor is returned for
    // the label.
    if (type != RVObjectType::kRectangle && type != RVObjectType::kRoundedRectangle) return anchor;
    const TXString tagClass = className + "-Tag";
    ClassNamed(tagClass);
    Norvaskel::MyTag tag;
    if (!tag.SetUp(GetHandle(), GetParamIndex(Norvaskel::SharedParam::kControlPoint02X),
                   GetParamIndex(Norvaskel::RadiatorParam::kControlPoint03X),
                   GetParamIndex(Norvaskel::RadiatorParam::kControlPoint04X),
                   GetParamIndex(Norvaskel::RadiatorParam::kLabelApproachAngle),
                   GetParamIndex(Norvaskel::RadiatorParam::kLabelShoulderAngle),
                   GetParamIndex(Norvaskel::RadiatorParam::kLabelOrientation)))
        return anchor;
    // The tag follows the body: when the anchor moved, all three points move
    // with it, before the tag is drawn.
    const RVPoint2D p3 = tag.GetControlPoint(3);
    // For example, if p3 is at (0,150) and the anchor has moved to (100,150), d is (-100,0), so p2
    // and p1 each shift by +100 in x.
    if (!NearlyEqual(p3.x, anchor.x) || !NearlyEqual(p3.y, anchor.y)) {
        const RVPoint2D d{p3.x - anchor.x, p3.y - anchor.y};
        const RVPoint2D p2 = tag.GetControlPoint(2);
        const RVPoint2D p1 = tag.GetControlPoint(1);
        tag.SetControlPoint(3, anchor);
        tag.SetControlPoint(2, {p2.x - d.x, p2.y - d.y});
        tag.SetControlPoint(1, {p1.x - d.x, p1.y - d.y});
    }
    tag.Draw(tagClass);
    // Control point 4 is hidden after the tag is drawn.
    gSDK->SetParametricOption(GetHandle(), RVParametricOption::kShowControlPoint4, false);
    return tag.GetLabelPoint();
}

void RVRadiatorbj::DrawLabel(const RVPoint2D& at) const {
    // The label symbol's name comes from a parameter and is imported from the radiator symbols
    // when the document lacks it; with no definition there is no label.
    const RVHandle definition = EnsureSymbolDefinition(Get(Norvaskel::RadiatorParam::kLabelSymbolName));
    const RVHandle label = definition ? gSDK->CreateSymbolInstance(definition, {at.x, at.y, 0}, 0) : nullptr;
    if (!label) return;
    gSDK->AddObjectToContainer(label, GetHandle());
    RVRecordObj record(RVObject(label).FindAttachedRecord(m_labelFormat));
    // A label without a record of that format is placed without texts.
    if (record) {
        const RadiatorData& d = m_data;
        // The label's format may be the user's own: it shows the fields it
        // has, and a field it has takes any text.
        const auto write = [&record](const char* field, const TXString& value) {
            if (record.HasField(field)) RVFC::IgnoreWriteFailure(record.SetFieldText(field, value));
        };
        // Each field is written only when the label's format has it.
        write("Number", TXString::FromInteger(d.number));
        write("SpaceBuilding", d.building);
        write("SpaceRoomName", d.roomName);
        write("SpaceRoomNumber", d.roomNumber);
        write("Dimensions", d.dimensions);
        write("ThermalPower", WholeNumber(d.modelPower) + "W");
        write("Regime", "75/65/20");
        write("Type", d.type);
        write("Brand", d.brand);
        write("Model", d.model);
        write("SubModel", d.subModel);
    }
    // The reset comes after every field is written.
    gSDK->ResetObject(label);
}

// The link's texts only show what is found again at every regeneration, and
// an old object may lack their parameters: a text left unwritten is harmless.
void RVRadiatorbj::UpdateSpaceLink() {
    RadiatorData& d = m_data;
    const RVPoint3D point{CentreX(), d.offsetY, 0};
    // A stored Space ID that still holds the point keeps the link and only refreshes its texts.
    RVHandle space = d.spaceID.IsEmpty() ? nullptr : gSDK->FindObjectByName(d.spaceID);
    if (space && IsInSpace(space, point)) {
        const RVParametricObj s = Norvaskel::SpaceOf(space);
        d.building = s.Get(Norvaskel::SpaceParam::kBuilding);
        d.roomName = s.Get(Norvaskel::SpaceParam::kName);
        // Falls back to the custom name when the name is empty or "Custom".
        if (d.roomName.IsEmpty() || d.roomName == "Custom") d.roomName = s.Get(Norvaskel::SpaceParam::kCustomName);
        d.roomNumber = s.Get(Norvaskel::SpaceParam::kNumber);
        RVFC::IgnoreWriteFailure(Set(Norvaskel::RadiatorParam::kInSpaceBuilding, d.building));
        RVFC::IgnoreWriteFailure(Set(Norvaskel::RadiatorParam::kInSpaceRoomName, d.roomName));
        RVFC::IgnoreWriteFailure(Set(Norvaskel::RadiatorParam::kInSpaceRoomNumber, d.roomNumber));
        return;
    }
    // A stored Space that no longer holds the point is unlinked before the search below; with no
    // stored ID, the search runs directly.
    if (space) {
        d.building = d.roomName = d.roomNumber = d.spaceID = TXString();
        // Clearing what the radiator no longer stands in: an old object without
        // one of these parameters has nothing to clear.
        for (const RVFC::RVParam<TXString>& param :
             {Norvaskel::RadiatorParam::kInSpaceID, Norvaskel::RadiatorParam::kInSpaceBuilding,
              Norvaskel::RadiatorParam::kInSpaceRoomName, Norvaskel::RadiatorParam::kInSpaceRoomNumber})
            RVFC::IgnoreWriteFailure(Set(param, TXString()));
    }
    // The first Space in the walk that holds the point wins; when none does, the link stays
    // cleared.
    Norvaskel::ObjectHandleList spaces;
    Norvaskel::ObjectCollector().CollectByTypeAndName(spaces, RVTraversal::kAllDrawing, RVObjectType::kParametric,
                                                      "Space");
    for (RVHandle candidate : spaces) {
        if (!IsInSpace(candidate, point)) continue;
        const RVParametricObj s(candidate);
        d.roomName = s.Get(Norvaskel::SpaceParam::kName);
        if (d.roomName == "Custom") d.roomName = s.Get(Norvaskel::SpaceParam::kCustomName);
        d.roomNumber = s.Get(Norvaskel::SpaceParam::kNumber);
        d.building = s.Get(Norvaskel::SpaceParam::kBuilding);
        d.spaceID = s.GetName();
        RVFC::IgnoreWriteFailure(Set(Norvaskel::RadiatorParam::kInSpaceID, d.spaceID));
        RVFC::IgnoreWriteFailure(Set(Norvaskel::RadiatorParam::kInSpaceRoomName, d.roomName));
        RVFC::IgnoreWriteFailure(Set(Norvaskel::RadiatorParam::kInSpaceRoomNumber, d.roomNumber));
        RVFC::IgnoreWriteFailure(Set(Norvaskel::RadiatorParam::kInSpaceBuilding, d.building));
        return;
    }
}

bool RVRadiatorbj::IsInSpace(RVHandle space, const RVPoint3D& point) const {
    bool sameLevel = false;
    // The point in the drawing's directions: a turned radiator turns it.
    RVTransformMatrix turn = GetTransformMatrix();
    // The offset is zeroed so only the object's rotation is applied to the point.
    turn.offset = {0, 0, 0};
    if (!Norvaskel::IsInsideObjectBoundary(GetHandle(), turn.TransformPoint(point), space, sameLevel, 0)) return false;
    // A point inside on the same level needs no height check.
    if (sameLevel) return true;
    const RVParametricObj s = Norvaskel::SpaceOf(space);
    const double netHeight = s ? s.Get(Norvaskel::SpaceParam::kNetHeight) : 0;
    // A Space on another level with no positive net height never holds the point.
    if (netHeight <= 0) return false;
    const double height = gSDK->GetObjectLayerElevation(GetHandle()) + point.z + GetTransformMatrix().offset.z;
    const double base = gSDK->GetObjectLayerElevation(space) + RVObject(space).GetTransformMatrix().offset.z;
    // The band excludes the base and includes the top: with base 3000 and net height 2700, 3000 is
    // outside and 5700 inside.
    return height > base && height <= base + netHeight;
}

}  // namespace RVFC::RVObjects
