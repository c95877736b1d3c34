#include "ModuleFixture.h"
#include "model/sizing/IMEPSizingSupport_Abstract.h"
#include "model/sizing/INRSK_MEP_Dimensioning.h"
#include "model/sizing/SizingMethods.h"

using namespace Norvaskel;

namespace {

// Members another module registers in the two groups.
class AnyDisciplineMethod final : public RVCOMImpl<RerureVidez::Math::IMEPSizingSupport_Abstract> {
public:
    TXString GetMethodName() override { return "Any discipline"; }
    double CalcFrictionFactor(double, double, double) override { return 0.02; }
};
class UnnamedMethod final : public RVCOMImpl<RerureVidez::Math::IMEPSizingSupport_Abstract> {
public:
    double CalcFrictionFactor(double, double, double) override { return 0.02; }
};
class Criterion final : public RVCOMImpl<RerureVidez::Extension::INRSK_MEP_Dimensioning> {
public:
    Criterion(const char* name, std::vector<DimensioningScope> scopes) : m_name(name), m_scopes(std::move(scopes)) {}
    TXString GetName() override { return m_name; }
    TXString GetDescription() override { return "test"; }
    TXString GetProviderName() override { return "Other"; }
    std::vector<DimensioningScope> GetOptions() override { return m_scopes; }
    int32_t CheckSize(RerureVidez::Math::IMEPSizingSupport_Abstract*, const Norvaskel::RVMEPComponentObj*, SectionSize,
                      const double*, const double*, const double*, const double*) override {
        return 0;
    }

private:
    const char* m_name;
    std::vector<DimensioningScope> m_scopes;
};

constexpr RVGUID kAnyMethod = RVGUID::Parse("{10000000-0000-0000-0000-000000000001}");
constexpr RVGUID kUnnamedMethod = RVGUID::Parse("{10000000-0000-0000-0000-000000000002}");
constexpr RVGUID kNoScopes = RVGUID::Parse("{10000000-0000-0000-0000-000000000003}");
constexpr RVGUID kSomeFamilies = RVGUID::Parse("{10000000-0000-0000-0000-000000000004}");

int32_t OtherModule(int32_t action, void* context, const RVGUID* id, IRVUnknown** object, HostCallback* callback) {
    if (action == PluginModule::kActionRegister) {
        HostCallback::ComponentServicesBlock block{2800, nullptr};
        callback->Call(HostCallback::kGetComponentServices, &block);
        block.services->RegisterExtension(context, kUnnamedMethod, kFrictionFactorMethodsGroup, true);
        block.services->RegisterExtension(context, kAnyMethod, kFrictionFactorMethodsGroup, true);
        block.services->RegisterExtension(context, kNoScopes, kDimensioningCriteriaGroup, true);
        block.services->RegisterExtension(context, kSomeFamilies, kDimensioningCriteriaGroup, true);
        return 0;
    }
    if (action == PluginModule::kActionCreate && id) {
        if (*id == kAnyMethod) *object = new AnyDisciplineMethod;
        if (*id == kUnnamedMethod) *object = new UnnamedMethod;
        if (*id == kNoScopes) *object = new Criterion("No scopes", {});
        if (*id == kSomeFamilies) *object = new Criterion("Some families", {{Discipline::kDucting, {0, 1, 3}}});
        return *object ? 0 : 12;
    }
    if (action == PluginModule::kActionRelease && object) delete *object;
    return 0;
}

std::vector<TXString> MethodNames(const std::vector<int32_t>& disciplines) {
    std::vector<SizingMethodInfo> methods;
    ListSizingMethods(methods, disciplines);
    std::vector<TXString> names;
    for (const SizingMethodInfo& method : methods) names.push_back(method.Name);
    return names;
}

std::vector<TXString> CriterionNames(Discipline discipline, const std::vector<int64_t>& families) {
    std::vector<DimensioningCriterionInfo> criteria;
    ListDimensioningCriteria(criteria, discipline, families);
    std::vector<TXString> names;
    for (const DimensioningCriterionInfo& criterion : criteria) names.push_back(criterion.Name);
    return names;
}

const std::vector<TXString> kOwnMethods = {"Altshul-Tsal equation", "Zigrang equation", "Colebrook-White equation",
                                           "Haaland equation", "Serghide equation"};

}  // namespace

using SizingMethodListsTest = ModuleFixture;

TEST_F(SizingMethodListsTest, TheModulesOwnMethodsServePipingAndDucting) {
    EXPECT_EQ(MethodNames({ToCode(Discipline::kPiping)}), kOwnMethods);
    EXPECT_EQ(MethodNames({ToCode(Discipline::kDucting)}), kOwnMethods);
    EXPECT_EQ(MethodNames({}), kOwnMethods);
    EXPECT_TRUE(MethodNames({ToCode(Discipline::kElectrical)}).empty());

    std::vector<SizingMethodInfo> methods;
    ASSERT_TRUE(ListSizingMethods(methods, {}));
    EXPECT_EQ(methods[0].Provider, "Norvaskel");
    EXPECT_EQ(methods[0].GuidText, methods[0].Guid.ToString().substr(1, 36));
    EXPECT_EQ(methods[0].Disciplines, (std::vector<int32_t>{1, 2}));
    // A list that holds entries keeps them; a second call appends equal entries.
    ASSERT_TRUE(ListSizingMethods(methods, {}));
    ASSERT_EQ(methods.size(), 10u);
    EXPECT_EQ(methods[0], methods[5]);
}

TEST_F(SizingMethodListsTest, TheModulesOwnCriteriaServePipingAndDucting) {
    EXPECT_EQ(CriterionNames(Discipline::kPiping, {}), (std::vector<TXString>{"Velocity", "Friction"}));
    EXPECT_EQ(CriterionNames(Discipline::kDucting, {2}), std::vector<TXString>{"Velocity"});
    std::vector<DimensioningCriterionInfo> criteria;
    EXPECT_FALSE(ListDimensioningCriteria(criteria, Discipline::kElectrical, {}));
    EXPECT_TRUE(criteria.empty());
}

TEST_F(SizingMethodListsTest, MembersOtherModulesRegisterAreListedByTheirOwnAnswers) {
    engine.AddModule({nullptr, &OtherModule, nullptr}, "Other");
    // A method without a name never appears; one without disciplines serves every list.
    std::vector<TXString> expected = kOwnMethods;
    expected.push_back("Any discipline");
    EXPECT_EQ(MethodNames({ToCode(Discipline::kPiping)}), expected);
    EXPECT_EQ(MethodNames({ToCode(Discipline::kElectrical)}), std::vector<TXString>{"Any discipline"});

    // A criterion without scopes serves everything, and the ones after it are still examined.
    EXPECT_EQ(CriterionNames(Discipline::kDucting, {1}),
              (std::vector<TXString>{"Velocity", "Friction", "No scopes", "Some families"}));
    EXPECT_EQ(CriterionNames(Discipline::kDucting, {2}), (std::vector<TXString>{"Velocity", "No scopes"}));
    EXPECT_EQ(CriterionNames(Discipline::kElectrical, {}), std::vector<TXString>{"No scopes"});
}
