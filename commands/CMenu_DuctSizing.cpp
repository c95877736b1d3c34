#include "commands/CMenu_DuctSizing.h"

#include <map>
#include <memory>

#include "core/host/ObjectNames.h"
#include "core/host/StandardAlerts.h"
#include "core/host/UndoScope.h"
#include "dialogs/settings/CMEPSettingsDialog_ChooseMethod.h"
#include "model/components/ComponentFactory.h"
#include "model/components/RVMEPComponentObj.h"
#include "model/sizing/INRSK_MEP_Dimensioning.h"
#include "model/sizing/SizeCandidates.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVObjectIterator.h"
#include "rvfc/SDKLayer.h"
#include "settings/DuctSettings.h"
#include "settings/FamilyTypes.h"
#include "settings/IMEPMaterialSupport.h"
#include "settings/PipingSettings.h"

namespace Norvaskel {
namespace {

using RerureVidez::Extension::INRSK_MEP_Dimensioning;
using RerureVidez::Extension::MEPDimensioningCriterion;
using RerureVidez::Math::IMEPSizingSupport_Abstract;
using RerureVidez::Objects::IMEPMaterialSupport;
using CriterionPtr = RVFC::RVCOMPtr<INRSK_MEP_Dimensioning>;

constexpr double kFullSection = 1.0;

int32_t ToInt(const TXString& text) { return static_cast<int32_t>(text.ToInteger()); }

// The method whose identifier the family type names; the first method when
// none does; none for an empty list.
const SizingMethodInfo* ChooseMethod(const std::vector<SizingMethodInfo>& methods, const TXString& named) {
    for (const SizingMethodInfo& method : methods)
        if (method.GuidText.EqualNoCase(named) || ("{" + method.GuidText + "}").EqualNoCase(named)) return &method;
    return methods.empty() ? nullptr : &methods.front();
}

// A round section has no height to compare.
bool SizeChanges(const SectionSize& chosen, const SectionSize& current) {
    if (chosen.Shape == SectionShape::kRound && current.Shape == SectionShape::kRound)
        return SizesDiffer(chosen.Width, current.Width);
    return SectionsDiffer(chosen, current);
}

// What the criteria need of the medium, read once per family type and
// command: for piping the family type's fluid, for ducting the air.
class MediumCache {
public:
    [[nodiscard]] DimensioningSubject SubjectOf(const RVMEPComponentObj& component) {
        const MEPComponentProperties& properties = component.Properties();
        auto found = m_media.find(properties.FamilyType);
        if (found == m_media.end())
            found = m_media.emplace(properties.FamilyType, component.AsDimensioningSubject()).first;
        DimensioningSubject subject = found->second;
        subject.Properties = properties;
        return subject;
    }

private:
    std::map<TXString, DimensioningSubject> m_media;
};

int32_t Judge(INRSK_MEP_Dimensioning& criterion, IMEPSizingSupport_Abstract* method, const RVMEPComponentObj& component,
              const DimensioningSubject& subject, const SectionSize& candidate, double flow,
              const SizingChoice& choice) {
    const double filling = kFullSection;
    // The module's own criteria judge the subject read once; others are
    // handed the component.
    if (auto* own = dynamic_cast<MEPDimensioningCriterion*>(&criterion))
        return own->CheckSubject(method, &subject, candidate, &flow, &choice.MaxVelocity, &choice.MaxPressureDrop,
                                 &filling);
    return criterion.CheckSize(method, &component, candidate, &flow, &choice.MaxVelocity, &choice.MaxPressureDrop,
                               &filling);
}

TXString NameOf(RVHandle object) {
    const TXString name = EnsureObjectName(object);
    return name.IsEmpty() ? TXString("?") : name;
}

TXString JoinNames(const std::vector<TXString>& names) {
    TXString joined;
    for (const TXString& name : names) joined += (joined.IsEmpty() ? "" : ", ") + name;
    return joined;
}

// One message for everything the user must know about the run.
void ReportUnsized(const std::vector<TXString>& withoutMedium, const std::vector<TXString>& lastCandidate) {
    if (withoutMedium.empty() && lastCandidate.empty()) return;
    TXString details;
    if (!withoutMedium.empty())
        details += TXString::LoadLocalized("MEPSizing", "Sizing_NoMedium") + " " + JoinNames(withoutMedium);
    if (!lastCandidate.empty()) {
        if (!details.IsEmpty()) details += "\n";
        details += TXString::LoadLocalized("MEPSizing", "Sizing_NoSizeAccepted") + " " + JoinNames(lastCandidate);
    }
    gSDK->ShowInformationAlert(TXString::LoadLocalized("MEPSizing", "Sizing_Incomplete_Title"), details, 0);
}

}  // namespace

std::vector<SectionSize> CMenu_DuctSizing_EventSink::BuildSizeCandidates(const std::vector<DimensionRecord>& sizes,
                                                                         bool lockWidth, bool lockHeight,
                                                                         const MEPSettings& settings,
                                                                         const SectionSize& current) const {
    return Norvaskel::BuildSizeCandidates(sizes, lockWidth, lockHeight, settings.MaxDimensionRatio, current);
}

void CMenu_DuctSizing_EventSink::OnExecute(int32_t /*chunk*/) {
    if (m_methods.empty()) ListSizingMethods(m_methods, {});

    const RVHandle first = gSDK->GetFirstSelectedObject();
    if (!first) {
        ShowNoObjectsSelectedAlert();
        return;
    }
    Discipline discipline = Discipline::kNone;
    ComponentType componentType = ComponentType::kUnknown;
    if (!IdentifyMEPComponent(first, discipline, componentType) || discipline == Discipline::kCableCarrier) return;
    const std::unique_ptr<RVMEPComponentObj> firstComponent = CreateMEPComponentObj(first, discipline, componentType);
    if (!firstComponent) return;

    PipingSettings piping;
    DuctSettings duct;
    piping.Load();
    duct.Load();
    const MEPSettings& settings = discipline == Discipline::kPiping ? static_cast<const MEPSettings&>(piping) : duct;

    const MEPComponentProperties firstProperties = firstComponent->Properties();
    const FamilyTypeRecord familyType =
        FindFamilyType(discipline, ToInt(firstProperties.Family), ToInt(firstProperties.FamilyType));
    const RVFC::RVCOMPtr<IMEPMaterialSupport> materials(IMEPMaterialSupport::kID);
    const MaterialRecord material =
        materials ? materials->GetMaterial(ToCode(discipline), firstProperties.Material) : MaterialRecord{};

    CMEPSettingsDialog_ChooseMethod dialog(discipline, firstProperties.Family.ToInteger(), material, settings);
    if (dialog.RunDialog({}) != 1) return;
    SizingChoice choice;
    CMEPSettingsDialog_ChooseMethod::GetLastChoice(choice);
    std::vector<DimensioningCriterionInfo> chosenCriteria;
    dialog.GetChosenCriteria(chosenCriteria);

    const SizingMethodInfo* methodInfo = ChooseMethod(m_methods, familyType.CalculationMethod);
    const RVFC::RVCOMPtr<IMEPSizingSupport_Abstract> method(methodInfo ? methodInfo->Guid : RVGUID{});
    std::vector<std::unique_ptr<CriterionPtr>> criteria;
    criteria.reserve(chosenCriteria.size());
    for (const DimensioningCriterionInfo& info : chosenCriteria)
        criteria.push_back(std::make_unique<CriterionPtr>(info.Guid));
    const size_t wanted = chosenCriteria.size();

    const UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "MEP Sizing");
    const std::shared_ptr<const IMEPMaterialSupport::MaterialList> catalogue =
        materials ? materials->GetMaterials(ToCode(discipline)) : nullptr;
    MediumCache media;
    std::vector<TXString> withoutMedium;
    std::vector<TXString> lastCandidate;

    for (RVFC::RVObjects::RVObjectIterator it(first); it; it.Next()) {
        const RVHandle object = it.Current();
        Discipline objectDiscipline = Discipline::kNone;
        ComponentType type = ComponentType::kUnknown;
        if (!IdentifyMEPComponent(object, objectDiscipline, type)) continue;
        const std::unique_ptr<RVMEPComponentObj> component = CreateMEPComponentObj(object, objectDiscipline, type);
        if (!component) continue;
        MEPComponentProperties properties = component->Properties();
        if (objectDiscipline != discipline || !properties.Family.EqualNoCase(firstProperties.Family)) continue;
        step.RecordBeforeModify(object);

        const MaterialRecord own =
            materials ? materials->GetMaterial(ToCode(discipline), properties.Material) : MaterialRecord{};
        if (catalogue) component->SetMaterialCatalogue(*catalogue);
        SectionSize start;
        component->GetSection(start, false);
        if (choice.UseConstraints) {
            properties.Width = choice.WidthName;
            properties.LockWidth = choice.LockWidth;
            properties.Height = choice.HeightName;
            properties.LockHeight = choice.LockHeight;
            start.Width.Nominal = choice.WidthName;
            start.Height.Nominal = choice.HeightName;
            if (MaterialHasDimension(own, choice.WidthName)) component->SetWidth(choice.WidthName, choice.LockWidth);
            if (MaterialHasDimension(own, choice.HeightName))
                component->SetHeight(choice.HeightName, choice.LockHeight);
        }

        const std::vector<SectionSize> candidates =
            BuildSizeCandidates(own.Dimensions, properties.LockWidth, properties.LockHeight, settings, start);
        if (candidates.empty()) continue;

        // A size computed from a missing medium would be a guess: the
        // component keeps its size and the user is told.
        const DimensioningSubject subject = media.SubjectOf(*component);
        if (!(subject.Density > 0) || !(subject.DynamicViscosity > 0)) {
            withoutMedium.push_back(NameOf(object));
            continue;
        }
        // The flow does not depend on the candidate: one update per component.
        component->UpdateHydraulicResults();
        const double flow = component->GetParamReal("Flow");

        const SectionSize* chosen = nullptr;
        for (const SectionSize& candidate : candidates) {
            size_t accepted = 0;
            for (const std::unique_ptr<CriterionPtr>& criterion : criteria) {
                if (!*criterion) continue;
                if (Judge(*criterion->get(), method.get(), *component, subject, candidate, flow, choice) ==
                    SizeVerdict::kAccepted)
                    ++accepted;
                if (!choice.CombineWithAnd && accepted > 0) break;
            }
            if (accepted > 0 && (!choice.CombineWithAnd || accepted == wanted)) {
                chosen = &candidate;
                break;
            }
        }
        if (!chosen) {
            chosen = &candidates.back();
            lastCandidate.push_back(NameOf(object));
        }
        if (!SizeChanges(*chosen, start)) continue;
        SetComponentSize(object, chosen->Width.Nominal, chosen->Height.Nominal);
        gSDK->ResetObject(object);
    }
    ReportUnsized(withoutMedium, lastCandidate);
}

}  // namespace Norvaskel
