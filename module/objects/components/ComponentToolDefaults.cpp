#include "objects/components/ComponentToolDefaults.h"

#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKRecords.h"

namespace Norvaskel {
namespace {

using RVFC::RVObjects::RVRecordFormatObj;

constexpr const char* kCableCarrierName = "NK_CablecarrierComponent";

bool CarriesAdditionalFlow(const TXString& name) {
    return name.EqualNoCase("NK_DuctComponent") || name.EqualNoCase("NK_PipeComponent");
}

// The defaults of a type the document can define; an empty format otherwise.
RVRecordFormatObj DefaultsOf(const TXString& name) {
    if (name.IsEmpty() || !gSDK->GetParametricDefinition(name, RVParametricDefinitionMode::kEnsure)) return {};
    return RVRecordFormatObj(name);
}

}  // namespace

void ApplyComponentToolDefaults(MEPComponentProperties& p) {
    const RVRecordFormatObj format = DefaultsOf(p.FormatName);
    if (!format) return;
    const int32_t classId = gSDK->FindClassByName(format.GetFieldText("Class"));
    if (classId >= 0) p.Class = classId;
    p.ComponentType = ComponentType::kUnknown;
    p.ComponentType = StoredComponentType(static_cast<int32_t>(format.GetFieldText("ComponentType").ToInteger()));
    p.FamilyType = format.GetFieldText("FamilyType");
    p.Family = format.GetFieldText("Family");
    p.Radius = format.GetFieldReal("Radius");
    p.TaperAngle = format.GetFieldReal("TaperAngle");
    p.Width = format.GetFieldText("Width");
    p.Height = format.GetOptionalFieldText("Height");  // pipes have no height
    p.Material = format.GetFieldText("Material");
    p.RoundElbow = format.GetFieldBool("RoundElbow");
    p.numElbowSegments = format.GetFieldInt("numElbowSegments");
    p.Display = static_cast<int32_t>(format.GetFieldText("Display").ToInteger());
    p.ShowDirection = format.GetFieldBool("ShowDirection");
    p.StartSection.Shape = static_cast<int32_t>(format.GetFieldText("Shape").ToInteger());
    p.LockWidth = format.GetFieldBool("LockWidth");
    p.LockHeight = format.GetOptionalFieldBool("LockHeight");
    p.ProfileRotation = format.GetFieldReal("ProfileRotation");
    p.InheritConnectorSettings = format.GetFieldBool("InheritConnectorSettings");
    p.ConstraintConnectorDirection = format.GetFieldBool("ConstraintConnectorDirection");
    p.Insulation.ID = format.GetFieldInt("InsulationID");
    p.Insulation.Thickness = format.GetFieldReal("InsulationThickness");
    p.Insulation.ThicknessByRange = format.GetFieldBool("InsulationThicknessByRange");
    p.Lining.ID = format.GetFieldInt("LiningID");
    p.Lining.Thickness = format.GetFieldReal("LiningThickness");
    p.Lining.ThicknessByRange = format.GetFieldBool("LiningThicknessByRange");
    if (CarriesAdditionalFlow(p.FormatName)) p.AdditionalFlow = format.GetFieldReal("AdditionalFlow");
}

bool StoreComponentToolDefaults(const MEPComponentProperties& p) {
    RVRecordFormatObj format = DefaultsOf(p.FormatName);
    if (!format) return false;
    bool written = true;
    written = format.SetFieldText("Class", gSDK->GetClassName(p.Class)) && written;
    written = format.SetFieldText("FamilyType", p.FamilyType) && written;
    written = format.SetFieldText("Family", p.Family) && written;
    written = format.SetFieldReal("Radius", p.Radius) && written;
    written = format.SetFieldReal("TaperAngle", p.TaperAngle) && written;
    written = format.SetFieldText("Width", p.Width) && written;
    if (format.HasField("Height")) written = format.SetFieldText("Height", p.Height) && written;
    written = format.SetFieldText("Material", p.Material) && written;
    written = format.SetFieldBool("RoundElbow", p.RoundElbow) && written;
    written = format.SetFieldInt("numElbowSegments", static_cast<int32_t>(p.numElbowSegments)) && written;
    written = format.SetFieldText("Display", TXString::FromInteger(p.Display)) && written;
    written = format.SetFieldBool("ShowDirection", p.ShowDirection) && written;
    written = format.SetFieldText("Shape", TXString::FromInteger(p.StartSection.Shape)) && written;
    written = format.SetFieldBool("LockWidth", p.LockWidth) && written;
    if (format.HasField("LockHeight")) written = format.SetFieldBool("LockHeight", p.LockHeight) && written;
    written = format.SetFieldReal("ProfileRotation", p.ProfileRotation) && written;
    written = format.SetFieldBool("InheritConnectorSettings", p.InheritConnectorSettings) && written;
    written = format.SetFieldBool("ConstraintConnectorDirection", p.ConstraintConnectorDirection) && written;
    written = format.SetFieldText("ComponentType", "0") && written;
    if (CarriesAdditionalFlow(p.FormatName))
        written = format.SetFieldReal("AdditionalFlow", p.AdditionalFlow) && written;
    written = format.SetFieldInt("InsulationID", p.Insulation.ID) && written;
    written = format.SetFieldReal("InsulationThickness", p.Insulation.Thickness) && written;
    written = format.SetFieldBool("InsulationThicknessByRange", p.Insulation.ThicknessByRange) && written;
    written = format.SetFieldInt("LiningID", p.Lining.ID) && written;
    written = format.SetFieldReal("LiningThickness", p.Lining.Thickness) && written;
    written = format.SetFieldBool("LiningThicknessByRange", p.Lining.ThicknessByRange) && written;
    return written;
}

void ReadCableCarrierToolDefaults(CableCarrierData& data) {
    const RVRecordFormatObj format = DefaultsOf(kCableCarrierName);
    if (!format) return;
    data.CableTrayHasCover = format.GetFieldBool("CableTrayHasCover");
    data.NumCompartments = format.GetFieldInt("NumCompartments");
    data.Type = static_cast<int32_t>(format.GetFieldText("Type").ToInteger());
}

DimensionRecord FindDimensionBySize(const std::vector<DimensionRecord>& sizes, double size, bool width) {
    if (sizes.empty()) return {};
    for (const DimensionRecord& d : sizes)
        if ((width ? d.UseAsWidth : d.UseAsHeight) && d.Inner >= size) return d;
    return sizes.back();
}

}  // namespace Norvaskel
