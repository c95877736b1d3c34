/*
 * Sizes MEP components from the selection in one undoable command. OnExecute reads the first
 * selected object to fix the discipline, family, settings, material and family type, asks the user
 * for a sizing choice and criteria, and builds the sizing method and criterion interfaces. It then
 * hands every object reached from the first one to a SizingRun, which keeps only components of
 * that discipline and family, builds size candidates, judges them against each component's medium
 * and flow, and writes the chosen size. Components not sized as asked land in three name lists,
 * reported together in one alert at the end.
 */
#include "commands/CMenu_DuctSizing.h"

#include <map>
#include <memory>
#include <optional>

#include "core/host/ObjectNames.h"
#include "core/host/StandardAlerts.h"
#include "core/host/UndoScope.h"
#include "core/records/SharedParams.h"
#include "dialogs/settings/CMEPSettingsDialog_ChooseMethod.h"
#include "model/components/ComponentFactory.h"
#include "model/components/RVMEPComponentObj.h"
#include "model/sizing/CandidateChoice.h"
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

// Passed as the filling value to every criterion call, the same for all candidates and components.
constexpr double kFullSection = 1.0;

int32_t ToInt(const TXString& text) { return static_cast<int32_t>(text.ToInteger()); }

// What the criteria need of the medium, read once per family type and
// command: for piping the family type's fluid, for ducting the air.
class MediumCache {
public:
    // The first component of a family type supplies the medium through AsDimensioningSubject;
    // later ones reuse that cached subject and replace only its Properties with their own, so
    // within one run components of one family type share density and viscosity.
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
    // Both paths return the criterion's verdict as an integer; the caller compares it with
    // SizeVerdict::kAccepted, so any other value rejects the candidate.
    return criterion.CheckSize(method, &component, candidate, &flow, &choice.MaxVelocity, &choice.MaxPressureDrop,
                               &filling);
}

TXString NameOf(RVHandle object) {
    const TXString name = EnsureObjectName(object);
    // An object without a name still appears in the report, as "?".
    return name.IsEmpty() ? TXString("?") : name;
}

TXString JoinNames(const std::vector<TXString>& names) {
    TXString joined;
    // The separator goes only before names after the first: ["A", "B"] gives "A, B", and an empty
    // list gives empty text.
    for (const TXString& name : names) joined += (joined.IsEmpty() ? "" : ", ") + name;
    return joined;
}

// One message for everything the user must know about the run.
void ReportUnsized(const std::vector<TXString>& withoutMedium, const std::vector<TXString>& lastCandidate,
                   const std::vector<TXString>& notWritten) {
    // No alert at all when every component was sized as asked.
    if (withoutMedium.empty() && lastCandidate.empty() && notWritten.empty()) return;
    TXString details;
    // Each non-empty list adds one line of localized label and names, in the order no medium, no
    // size accepted, not written; empty lists add nothing, so no blank lines appear.
    const auto add = [&details](const char* key, const std::vector<TXString>& names) {
        if (names.empty()) return;
        if (!details.IsEmpty()) details += "\n";
        details += TXString::LoadLocalized("MEPSizing", key) + " " + JoinNames(names);
    };
    add("Sizing_NoMedium", withoutMedium);
    add("Sizing_NoSizeAccepted", lastCandidate);
    add("Sizing_NotWritten", notWritten);
    gSDK->ShowInformationAlert(TXString::LoadLocalized("MEPSizing", "Sizing_Incomplete_Title"), details, 0);
}

// A component the command can size, with its discipline.
struct SizableComponent {
    Norvaskel::Discipline Discipline = Norvaskel::Discipline::kNone;
    std::unique_ptr<RVMEPComponentObj> Component;
};

std::optional<SizableComponent> ReadSizableComponent(RVHandle object) {
    SizableComponent read;
    ComponentType type = ComponentType::kUnknown;
    // Objects that are not MEP components, or that the factory cannot wrap, give none and are
    // skipped without a report.
    if (!IdentifyMEPComponent(object, read.Discipline, type)) return std::nullopt;
    read.Component = CreateMEPComponentObj(object, read.Discipline, type);
    if (!read.Component) return std::nullopt;
    return read;
}

// What the user chose in the dialog.
struct SizingRequest {
    SizingChoice Choice;
    std::vector<DimensioningCriterionInfo> Criteria;
};

// None when the user cancels.
std::optional<SizingRequest> AskSizingRequest(Discipline discipline, const TXString& family,
                                              const MaterialRecord& material, const MEPSettings& settings) {
    CMEPSettingsDialog_ChooseMethod dialog(discipline, family.ToInteger(), material, settings);
    // Any result other than 1 counts as cancel, so nothing is sized and no undo step is opened.
    if (dialog.RunDialog({}) != 1) return std::nullopt;
    SizingRequest request;
    CMEPSettingsDialog_ChooseMethod::GetLastChoice(request.Choice);
    dialog.GetChosenCriteria(request.Criteria);
    return request;
}

// One interface per chosen criterion, in order; one the component model does
// not give stays empty and accepts nothing.
std::vector<std::unique_ptr<CriterionPtr>> MakeCriteria(const std::vector<DimensioningCriterionInfo>& chosen) {
    std::vector<std::unique_ptr<CriterionPtr>> criteria;
    criteria.reserve(chosen.size());
    // Each criterion is built from its GUID; when the component model gives none the pointer stays
    // empty, and the judge check in Size then rejects every candidate for it.
    for (const DimensioningCriterionInfo& info : chosen) criteria.push_back(std::make_unique<CriterionPtr>(info.Guid));
    return criteria;
}

// One run of the command over the selection: sizes each component of the
// first one's discipline and family, and keeps the names of those it could
// not size as asked, for the one message at the end.
class SizingRun {
public:
    // The run keeps references to the sink, settings, choice, criteria and material support, so
    // these must outlive it, as OnExecute's locals do; the material catalogue is fetched once here
    // and is null without material support.
    SizingRun(const CMenu_DuctSizing_EventSink& sink, const MEPSettings& settings, const SizingChoice& choice,
              IMEPSizingSupport_Abstract* method, const std::vector<std::unique_ptr<CriterionPtr>>& criteria,
              const RVFC::RVCOMPtr<IMEPMaterialSupport>& materials, Discipline discipline, TXString family)
        : m_sink(sink),
          m_settings(settings),
          m_choice(choice),
          m_method(method),
          m_criteria(criteria),
          m_materials(materials),
          m_catalogue(materials ? materials->GetMaterials(ToCode(discipline)) : nullptr),
          m_discipline(discipline),
          m_family(std::move(family)) {}

    void Size(RVHandle object, const UndoScope& step) {
        const std::optional<SizableComponent> read = ReadSizableComponent(object);
        if (!read) return;
        RVMEPComponentObj& component = *read->Component;
        MEPComponentProperties properties = component.Properties();
        // Components of another discipline or family (compared without case) are left untouched,
        // not recorded for undo and not reported.
        if (read->Discipline != m_discipline || !properties.Family.EqualNoCase(m_family)) return;
        // Recorded before any change, since ApplyConstraints may already set width and height.
        step.RecordBeforeModify(object);

        const MaterialRecord own =
            m_materials ? m_materials->GetMaterial(ToCode(m_discipline), properties.Material) : MaterialRecord{};
        if (m_catalogue) component.SetMaterialCatalogue(*m_catalogue);
        SectionSize start;
        component.GetSection(start, false);
        // With constraints on, the choice's names and locks replace the component's in properties
        // and start, so the candidates below use the choice's locks; a component that rejects them
        // is reported as not written.
        if (m_choice.UseConstraints && !ApplyConstraints(component, own, properties, start)) {
            m_notWritten.push_back(NameOf(object));
            return;
        }

        const std::vector<SectionSize> candidates =
            m_sink.BuildSizeCandidates(own.Dimensions, properties.LockWidth, properties.LockHeight, m_settings, start);
        // No candidate means nothing to judge; such a component is skipped without a report.
        if (candidates.empty()) return;

        // A size computed from a missing medium would be a guess: the
        // component keeps its size and the user is told.
        const DimensioningSubject subject = m_media.SubjectOf(component);
        // Written as !(x > 0) so that zero, negative and NaN values all count as a missing medium.
        if (!(subject.Density > 0) || !(subject.DynamicViscosity > 0)) {
            m_withoutMedium.push_back(NameOf(object));
            return;
        }
        // The flow does not depend on the candidate: one update per component.
        if (!component.UpdateHydraulicResults()) {
            m_notWritten.push_back(NameOf(object));
            return;
        }
        const double flow = component.Get(SharedParam::kFlow);

        // The criteria's verdicts are combined per candidate as CombineWithAnd asks; the result
        // indexes candidates, or is none when no candidate passes.
        const std::optional<size_t> accepted = FirstAcceptedCandidate(
            candidates.size(), m_criteria.size(), m_choice.CombineWithAnd, [&](size_t candidate, size_t criterion) {
                const CriterionPtr& judge = *m_criteria[criterion];
                return judge && Judge(*judge.get(), m_method, component, subject, candidates[candidate], flow,
                                      m_choice) == SizeVerdict::kAccepted;
            });
        if (!accepted) m_lastCandidate.push_back(NameOf(object));
        // Without an accepted candidate the last one is used, which is valid because the list is
        // not empty here; the component's name is still reported.
        const SectionSize& chosen = accepted ? candidates[*accepted] : candidates.back();
        // An unchanged size skips both the write and the object reset.
        if (!SizeChanges(chosen, start)) return;
        if (!SetComponentSize(object, chosen.Width.Nominal, chosen.Height.Nominal))
            m_notWritten.push_back(NameOf(object));
        // Runs whether or not the write succeeded.
        gSDK->ResetObject(object);
    }

    const std::vector<TXString>& WithoutMedium() const { return m_withoutMedium; }
    const std::vector<TXString>& LastCandidate() const { return m_lastCandidate; }
    const std::vector<TXString>& NotWritten() const { return m_notWritten; }

private:
    // The choice's names and locks, on the component where its material has
    // the size, and on what the candidates start from; false when the
    // component did not take them.
    bool ApplyConstraints(RVMEPComponentObj& component, const MaterialRecord& own, MEPComponentProperties& properties,
                          SectionSize& start) const {
        // Properties and start take the choice's names even where the material lacks a dimension;
        // the component itself is changed only for dimensions the material has.
        properties.Width = m_choice.WidthName;
        properties.LockWidth = m_choice.LockWidth;
        properties.Height = m_choice.HeightName;
        properties.LockHeight = m_choice.LockHeight;
        start.Width.Nominal = m_choice.WidthName;
        start.Height.Nominal = m_choice.HeightName;
        if (MaterialHasDimension(own, m_choice.WidthName) &&
            !component.SetWidth(m_choice.WidthName, m_choice.LockWidth))
            return false;
        // Height is tried only after width did not fail; a material without the width name still
        // goes on to the height check.
        return !MaterialHasDimension(own, m_choice.HeightName) ||
               component.SetHeight(m_choice.HeightName, m_choice.LockHeight);
    }

    const CMenu_DuctSizing_EventSink& m_sink;
    const MEPSettings& m_settings;
    const SizingChoice& m_choice;
    IMEPSizingSupport_Abstract* m_method;
    const std::vector<std::unique_ptr<CriterionPtr>>& m_criteria;
    const RVFC::RVCOMPtr<IMEPMaterialSupport>& m_materials;
    std::shared_ptr<const IMEPMaterialSupport::MaterialList> m_catalogue;
    Discipline m_discipline;
    TXString m_family;
    MediumCache m_media;
    // The three name lists ReportUnsized shows, each in the order the components were met.
    std::vector<TXString> m_withoutMedium;
    std::vector<TXString> m_lastCandidate;
    std::vector<TXString> m_notWritten;
};

}  // namespace

std::vector<SectionSize> CMenu_DuctSizing_EventSink::BuildSizeCandidates(const std::vector<DimensionRecord>& sizes,
                                                                         bool lockWidth, bool lockHeight,
                                                                         const MEPSettings& settings,
                                                                         const SectionSize& current) const {
    return Norvaskel::BuildSizeCandidates(sizes, lockWidth, lockHeight, settings.MaxDimensionRatio, current);
}

void CMenu_DuctSizing_EventSink::OnExecute(int32_t /*chunk*/) {
    // The method list is filled on the first execution and kept in m_methods for later ones.
    if (m_methods.empty()) ListSizingMethods(m_methods, {});

    const RVHandle first = gSDK->GetFirstSelectedObject();
    if (!first) {
        ShowNoObjectsSelectedAlert();
        return;
    }
    Discipline discipline = Discipline::kNone;
    ComponentType componentType = ComponentType::kUnknown;
    // Cable carriers, and a first object that is not an MEP component, end the command silently.
    if (!IdentifyMEPComponent(first, discipline, componentType) || discipline == Discipline::kCableCarrier) return;
    const std::unique_ptr<RVMEPComponentObj> firstComponent = CreateMEPComponentObj(first, discipline, componentType);
    if (!firstComponent) return;

    PipingSettings piping;
    DuctSettings duct;
    piping.Load();
    duct.Load();
    // Both settings are loaded; piping settings serve piping, and duct settings every other
    // discipline.
    const MEPSettings& settings = discipline == Discipline::kPiping ? static_cast<const MEPSettings&>(piping) : duct;

    const MEPComponentProperties firstProperties = firstComponent->Properties();
    // Family and family type are held as text and looked up by their integer values.
    const FamilyTypeRecord familyType =
        FindFamilyType(discipline, ToInt(firstProperties.Family), ToInt(firstProperties.FamilyType));
    const RVFC::RVCOMPtr<IMEPMaterialSupport> materials(IMEPMaterialSupport::kID);
    const MaterialRecord material =
        materials ? materials->GetMaterial(ToCode(discipline), firstProperties.Material) : MaterialRecord{};

    const std::optional<SizingRequest> request =
        AskSizingRequest(discipline, firstProperties.Family, material, settings);
    if (!request) return;
    const SizingMethodInfo* methodInfo = ChooseSizingMethod(m_methods, familyType.CalculationMethod);
    const RVFC::RVCOMPtr<IMEPSizingSupport_Abstract> method(methodInfo ? methodInfo->Guid : RVGUID{});
    const std::vector<std::unique_ptr<CriterionPtr>> criteria = MakeCriteria(request->Criteria);

    // Opened only after the dialog was accepted, so a cancel leaves no undo step; every object the
    // run changes belongs to this one step.
    const UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "MEP Sizing");
    SizingRun run{*this,    settings,  request->Choice, method.get(),
                  criteria, materials, discipline,      firstProperties.Family};
    // Iteration starts at the first selected object, so the first component is sized like every
    // other.
    for (RVFC::RVObjects::RVObjectIterator it(first); it; it.Next()) run.Size(it.Current(), step);
    // One report after all objects, with whatever the three lists gathered.
    ReportUnsized(run.WithoutMedium(), run.LastCandidate(), run.NotWritten());
}

}  // namespace Norvaskel
