#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "model/placeholders/IMEPPlaceholderSupport.h"
#include "model/sizing/IMEPCalculationSupport.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;
using RerureVidez::Extension::IObjUpdateSupport;
using RerureVidez::Extension::IObjUpdateSupportContext;
using RerureVidez::Objects::IMEPCalculationSupport;
using RerureVidez::Objects::IMEPPlaceholderSupport;

namespace {

// A support of another module that listens for the placeholder notification.
class Listener final : public RVCOMImpl<IObjUpdateSupport> {
public:
    void Init(IObjUpdateSupportContext* context) override {
        context->Subscribe(IMEPPlaceholderSupport::kNotificationTag);
    }
    void OnNotification(IObjUpdateSupportContext* context) override { data.push_back(context->GetNotificationData()); }
    std::vector<int64_t> data;
};

Listener* gListener = nullptr;

int32_t ListenerModule(int32_t action, void* context, const RVGUID* id, IRVUnknown** object, HostCallback* callback) {
    static constexpr RVGUID kListener = RVGUID::Parse("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");
    if (action == PluginModule::kActionRegister) {
        IRVComponentServices* services = nullptr;
        HostCallback::ComponentServicesBlock block{2800, nullptr};
        callback->Call(HostCallback::kGetComponentServices, &block);
        services = block.services;
        return services->RegisterExtension(context, kListener, RVExtensionGroup::kUpdateSupports, true);
    }
    if (action == PluginModule::kActionCreate && id && *id == kListener) {
        *object = gListener = new Listener;
        return 0;
    }
    if (action == PluginModule::kActionRelease && object && *object == gListener) {
        delete gListener;
        gListener = nullptr;
    }
    return 0;
}

}  // namespace

class PlaceholderSupportTest : public ModuleFixture {
protected:
    PlaceholderSupportTest() : support(IMEPPlaceholderSupport::kID) {}
    RVFC::RVCOMPtr<IMEPPlaceholderSupport> support;
};

TEST_F(PlaceholderSupportTest, StartPointsArePendingUntilCleared) {
    ASSERT_TRUE(support);
    RVPoint3D point{7, 7, 7};
    for (int32_t kind = 1; kind <= 3; ++kind) EXPECT_FALSE(support->GetStartPoint(kind, point));
    int32_t duct = ToCode(Discipline::kDucting), pipe = ToCode(Discipline::kPiping),
            tray = ToCode(Discipline::kCableCarrier);
    const RVPoint3D p{100, 200, 3000};
    support->SetStartPoint(duct, p);
    EXPECT_TRUE(support->GetStartPoint(duct, point));
    EXPECT_EQ(point, p);
    EXPECT_FALSE(support->GetStartPoint(pipe, point));
    EXPECT_FALSE(support->GetStartPoint(tray, point));
    support->ClearStartPoint(duct);
    point = {};
    EXPECT_FALSE(support->GetStartPoint(duct, point));
    EXPECT_EQ(point, p) << "the point stays stored";

    // Kinds other than 1 to 3 are no kinds: nothing is read or kept.
    for (int32_t kind : {0, 4, -1}) {
        support->SetStartPoint(kind, p);
        point = {};
        EXPECT_FALSE(support->GetStartPoint(kind, point));
        EXPECT_EQ(point, RVPoint3D{});
        support->ClearStartPoint(kind);
    }
}

TEST_F(PlaceholderSupportTest, TheNotifiedObjectIsHandedOnceAndTheHostTellsTheListeners) {
    engine.AddModule({nullptr, &ListenerModule, nullptr}, "Listener");
    engine.Updates().Start();
    ASSERT_NE(gListener, nullptr);
    support->NotifyObjectChanged(nullptr);
    EXPECT_TRUE(gListener->data.empty());
    EXPECT_EQ(support->TakeNotifiedObject(), nullptr);

    const RVHandle group = gSDK->CreateEmptyGroup();
    const RVHandle other = gSDK->CreateEmptyGroup();
    support->NotifyObjectChanged(other);
    support->NotifyObjectChanged(group);
    EXPECT_EQ(gListener->data,
              (std::vector<int64_t>{gSDK->GetObjectInternalIndex(other), gSDK->GetObjectInternalIndex(group)}));
    // The module's own placeholder update support took each as it was told.
    EXPECT_EQ(support->TakeNotifiedObject(), nullptr);
}

TEST(CalculationSupportTest, CriteriaAreKeptPerDiscipline) {
    StandIn::Engine engine;
    engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
    RVFC::RVCOMPtr<IMEPCalculationSupport> support(IMEPCalculationSupport::kID);
    ASSERT_TRUE(support);
    EXPECT_EQ(support->m_lastChoice, SizingChoice());
    const RVGUID velocity = RVGUID::Parse("{63E1B361-1B38-4597-9F55-8825ADC2D6C7}");
    // What the method dialog does on OK for ducting.
    std::vector<RVGUID>* ducting = support->CriteriaOf(Discipline::kDucting);
    ASSERT_NE(ducting, nullptr);
    ducting->assign({velocity});
    EXPECT_TRUE(support->CriteriaOf(Discipline::kPiping)->empty());
    EXPECT_TRUE(support->CriteriaOf(Discipline::kElectrical)->empty());
    EXPECT_EQ(support->CriteriaOf(Discipline::kNone), nullptr);
    RVFC::RVCOMPtr<IMEPCalculationSupport> again(IMEPCalculationSupport::kID);
    EXPECT_EQ(again->m_ductingCriteria, std::vector<RVGUID>{velocity});
    ExpectNoUnknownFields(engine);
}
