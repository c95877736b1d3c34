/*
 * Keeps custom levels as pairs of field defaults in one record format and moves objects to the
 * height of their level. Loading reads each pair as index (the text field's name), name and
 * offset, and keeps only valid levels, sorted highest first. Adding appends a pair under the index
 * after the last pair's; updating and clearing find the pair whose name matches the index.
 * ApplyCustomLevel reads an object's level index from a parameter and either moves the object or
 * resets that parameter.
 */
#include "settings/CustomLevels.h"

#include <algorithm>
#include <cmath>

#include "core/host/ObjectParameters.h"
#include "core/host/RecordOperations.h"
#include "core/host/UndoScope.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

using RVFC::RVObjects::RVParametricObj;
using RVFC::RVObjects::RVRecordFormatObj;

namespace {

constexpr const char* kFormatName = "CustomLevels";
// A text field for the name, then a real field for the offset; every loop steps by this.
constexpr int32_t kFieldsPerLevel = 2;
// Heights closer than this count as equal: the object is not moved.
constexpr double kHeightTolerance = 0.001;

// Walks the whole parent chain; true as soon as any ancestor is a layer.
bool LiesOnLayer(HostSDK& sdk, RVHandle object) {
    for (RVHandle up = sdk.GetParentObject(object); up; up = sdk.GetParentObject(up))
        if (sdk.GetObjectTypeCode(up) == RVObjectType::kLayer) return true;
    return false;
}

}  // namespace

RVHandle GetCustomLevelsFormat() { return EnsureRecordFormat(kFormatName, false); }

std::vector<CustomLevel> LoadCustomLevels() {
    std::vector<CustomLevel> levels;
    const RVRecordFormatObj format(GetCustomLevelsFormat());
    const int32_t count = format.GetFieldCount();
    for (int32_t field = 0; field < count; field += kFieldsPerLevel) {
        CustomLevel level;
        // The index comes from the field's name, so a pair named "3" and "3_OFFSET" gives Index 3.
        level.Index = static_cast<int32_t>(format.GetFieldName(field).ToInteger());
        level.Name = format.GetFieldText(field);
        level.Offset = format.GetFieldReal(field + 1);
        if (level.IsValid()) levels.push_back(level);
    }
    // Stable, so levels of equal offset keep their field order; operator< puts higher offsets
    // first.
    std::stable_sort(levels.begin(), levels.end());
    return levels;
}

CustomLevel FindCustomLevel(int32_t index) {
    for (const CustomLevel& level : LoadCustomLevels())
        if (level.Index == index) return level;
    return {};
}

bool AddCustomLevel(CustomLevel& level) {
    RVRecordFormatObj format = FormatForChange(GetCustomLevelsFormat());
    if (!format) return false;
    const int32_t count = format.GetFieldCount();
    // The first field of the last pair: 4 fields give (3)/2*2 = 2, so the new index is that
    // field's name plus 1; an empty format starts at 1.
    const int32_t lastGroup = (count - 1) / kFieldsPerLevel * kFieldsPerLevel;
    level.Index = count == 0 ? 1 : static_cast<int32_t>(format.GetFieldName(lastGroup).ToInteger()) + 1;
    const TXString name = TXString::FromInteger(level.Index);
    return format.AddTextField(name, level.Name) >= 0 && format.AddRealField(name + "_OFFSET", level.Offset) >= 0;
}

bool CustomLevel::Update() const {
    RVRecordFormatObj format = FormatForChange(GetCustomLevelsFormat());
    if (!format) return false;
    const int32_t count = format.GetFieldCount();
    for (int32_t field = 0; field < count; field += kFieldsPerLevel) {
        // The first pair whose name matches this level's index; false when there is none.
        if (format.GetFieldName(field).ToInteger() != Index) continue;
        return format.SetFieldText(field, Name) && format.SetFieldReal(field + 1, Offset);
    }
    return false;
}

bool CustomLevel::Clear() {
    // An empty name makes the level invalid, so loading and lookup skip it while its fields keep
    // the index taken.
    Name.Clear();
    Offset = 0.0;
    return Update();
}

void ApplyCustomLevel(RVHandle object, const RVFC::RVParam<TXString>& param) {
    HostSDK* sdk = gSDK;
    if (!IsParametricObject(object)) return;
    RVParametricObj parametric(object);
    if (!parametric.Has(param)) return;
    // A parameter text naming no valid level yields a default level with Index -1.
    const int64_t index = parametric.Get(param).ToInteger();
    const CustomLevel level = FindCustomLevel(static_cast<int32_t>(index));
    if (level.IsValid()) {
        RVTransformMatrix matrix;
        // Only objects under a layer are moved, and nothing happens when the matrix cannot be
        // read.
        if (!LiesOnLayer(*sdk, object) || !sdk->GetObjectMatrix(object, matrix)) return;
        // An object already at the level's height gets neither a move nor an undo entry.
        if (std::fabs(matrix.offset.z - level.Offset) < kHeightTolerance) return;
        UndoScope().RecordBeforeModify(object);
        matrix.offset.z = level.Offset;
        sdk->SetObjectMatrix(object, matrix);
    } else if (index != -1) {
        UndoScope().RecordBeforeModify(object);
        RVFC::IgnoreWriteFailure(parametric.Set(param, "-1"));  // present, as asked above
    }
}

}  // namespace Norvaskel
