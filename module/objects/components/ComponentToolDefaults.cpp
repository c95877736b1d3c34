/*
 * Moves tool settings between MEPComponentProperties and the default record of the object type
 * named by FormatName. It also reads the cable-carrier extras and picks a catalogue size. Both
 * directions go through DefaultsOf: without a format, apply and read leave their input unchanged
 * and store returns false. Height and lock height are optional fields, read with GetOptional and
 * written only where the format has them. Additional flow is copied only for duct and pipe
 * components.
 */
#include "objects/components/ComponentToolDefaults.h"

#include "core/kinds/Components.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentParams.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKRecords.h"

namespace Norvaskel {
namespace {

using RVFC::RVObjects::RVRecordFormatObj;

// The name check ignores case, so only duct and pipe names match and cable carriers skip
// additional flow.
bool CarriesAdditionalFlow(const TXString& name) {
    return name.EqualNoCase(Kinds::DuctComponent::kName) || name.EqualNoCase(Kinds::PipeComponent::kName);
}

// The defaults of a type the document can define; an empty format otherwise.
RVRecordFormatObj DefaultsOf(const TXString& name) {
    // An empty name returns before the host is asked for a definition.
    if (name.IsEmpty() || !gSDK->GetParametricDefinition(name, RVParametricDefinitionMode::kEnsure)) return {};
    return RVRecordFormatObj(name);
}

}  // namespace

void ApplyComponentToolDefaults(MEPComponentProperties& p) {
    const RVRecordFormatObj format = DefaultsOf(p.FormatName);
    if (!format) return;
    // A negative class index leaves the set's current Class untouched.
    const int32_t classId = gSDK->FindClassByName(format.Get(SharedParam::kClass));
    if (classId >= 0) p.Class = classId;
    p.ComponentType = ComponentType::kUnknown;
    p.ComponentType = StoredComponentType(static_cast<int32_t>(format.Get(SharedParam::kComponentType).ToInteger()));
    p.FamilyType = format.Get(SharedParam::kFamilyType);
    p.Family = format.Get(SharedParam::kFamily);
    p.Radius = format.Get(SharedParam::kRadius);
    p.TaperAngle = format.Get(ComponentParam::kTaperAngle);
    p.Width = format.Get(SharedParam::kWidthText);
    p.Height = format.GetOptional(SharedParam::kHeightText);  // pipes have no height
    p.Material = format.Get(SharedParam::kMaterial);
    p.RoundElbow = format.Get(ComponentParam::kRoundElbow);
    p.numElbowSegments = format.Get(ComponentParam::kNumElbowSegments);
    // Display and Shape are stored as text and parsed to integers here. Store writes them back
    // with TXString::FromInteger.
    p.Display = static_cast<int32_t>(format.Get(SharedParam::kDisplay).ToInteger());
    p.ShowDirection = format.Get(SharedParam::kShowDirection);
    p.StartSection.Shape = static_cast<int32_t>(format.Get(SharedParam::kShape).ToInteger());
    p.LockWidth = format.Get(SharedParam::kLockWidth);
    p.LockHeight = format.GetOptional(SharedParam::kLockHeight);
    p.ProfileRotation = format.Get(SharedParam::kProfileRotation);
    p.InheritConnectorSettings = format.Get(SharedParam::kInheritConnectorSettings);
    p.ConstraintConnectorDirection = format.Get(SharedParam::kConstraintConnectorDirection);
    p.Insulation.ID = format.Get(SharedParam::kInsulationID);
    p.Insulation.Thickness = format.Get(SharedParam::kInsulationThickness);
    p.Insulation.ThicknessByRange = format.Get(SharedParam::kInsulationThicknessByRange);
    p.Lining.ID = format.Get(SharedParam::kLiningID);
    p.Lining.Thickness = format.Get(SharedParam::kLiningThickness);
    p.Lining.ThicknessByRange = format.Get(SharedParam::kLiningThicknessByRange);
    if (CarriesAdditionalFlow(p.FormatName)) p.AdditionalFlow = format.Get(SharedParam::kAdditionalFlow);
}

bool StoreComponentToolDefaults(const MEPComponentProperties& p) {
    RVRecordFormatObj format = DefaultsOf(p.FormatName);
    if (!format) return false;
    bool written = true;
    // Set is called before the && with written, so every field is still attempted after one fails.
    // Swapping the operands would short-circuit and skip the remaining writes.
    written = format.Set(SharedParam::kClass, gSDK->GetClassName(p.Class)) && written;
    written = format.Set(SharedParam::kFamilyType, p.FamilyType) && written;
    written = format.Set(SharedParam::kFamily, p.Family) && written;
    written = format.Set(SharedParam::kRadius, p.Radius) && written;
    written = format.Set(ComponentParam::kTaperAngle, p.TaperAngle) && written;
    written = format.Set(SharedParam::kWidthText, p.Width) && written;
    // Formats without a height field, such as pipes', skip this write rather than counting a
    // failure.
    if (format.Has(SharedParam::kHeightText)) written = format.Set(SharedParam::kHeightText, p.Height) && written;
    written = format.Set(SharedParam::kMaterial, p.Material) && written;
    written = format.Set(ComponentParam::kRoundElbow, p.RoundElbow) && written;
    written = format.Set(ComponentParam::kNumElbowSegments, static_cast<int32_t>(p.numElbowSegments)) && written;
    written = format.Set(SharedParam::kDisplay, TXString::FromInteger(p.Display)) && written;
    written = format.Set(SharedParam::kShowDirection, p.ShowDirection) && written;
    written = format.Set(SharedParam::kShape, TXString::FromInteger(p.StartSection.Shape)) && written;
    written = format.Set(SharedParam::kLockWidth, p.LockWidth) && written;
    if (format.Has(SharedParam::kLockHeight)) written = format.Set(SharedParam::kLockHeight, p.LockHeight) && written;
    written = format.Set(SharedParam::kProfileRotation, p.ProfileRotation) && written;
    written = format.Set(SharedParam::kInheritConnectorSettings, p.InheritConnectorSettings) && written;
    written = format.Set(SharedParam::kConstraintConnectorDirection, p.ConstraintConnectorDirection) && written;
    // "0" is written whatever ComponentType the set holds.
    written = format.Set(SharedParam::kComponentType, "0") && written;
    if (CarriesAdditionalFlow(p.FormatName))
        written = format.Set(SharedParam::kAdditionalFlow, p.AdditionalFlow) && written;
    written = format.Set(SharedParam::kInsulationID, p.Insulation.ID) && written;
    written = format.Set(SharedParam::kInsulationThickness, p.Insulation.Thickness) && written;
    written = format.Set(SharedParam::kInsulationThicknessByRange, p.Insulation.ThicknessByRange) && written;
    written = format.Set(SharedParam::kLiningID, p.Lining.ID) && written;
    written = format.Set(SharedParam::kLiningThickness, p.Lining.Thickness) && written;
    written = format.Set(SharedParam::kLiningThicknessByRange, p.Lining.ThicknessByRange) && written;
    // True only if every attempted write succeeded.
    return written;
}

void ReadCableCarrierToolDefaults(CableCarrierData& data) {
    // Always reads the cable-carrier type's defaults, whatever the caller's properties name.
    const RVRecordFormatObj format = DefaultsOf(Kinds::CableCarrierComponent::kName);
    if (!format) return;
    data.CableTrayHasCover = format.Get(SharedParam::kCableTrayHasCover);
    data.NumCompartments = format.Get(SharedParam::kNumCompartments);
    data.Type = static_cast<int32_t>(format.Get(SharedParam::kType).ToInteger());
}

// Example: inner sizes 100, 150 and 200, all usable as width. A size of 120 returns 150; a size of
// 250 returns 200, the last entry, even when that entry is not usable in the requested direction.
DimensionRecord FindDimensionBySize(const std::vector<DimensionRecord>& sizes, double size, bool width) {
    // The empty check is needed before back(), which must not be called on an empty vector.
    if (sizes.empty()) return {};
    for (const DimensionRecord& d : sizes)
        if ((width ? d.UseAsWidth : d.UseAsHeight) && d.Inner >= size) return d;
    return sizes.back();
}

}  // namespace Norvaskel
