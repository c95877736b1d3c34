#include <gtest/gtest.h>

#include <functional>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentFactory.h"
#include "model/components/RVMEPComponentObj.h"
#include "model/components/RVMEPJunctionObj.h"
#include "model/connectors/ConnectorParams.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/flow/IMEPTransferSupport.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

class FlowTransferTest : public ModuleFixture {
protected:
    RVHandle Duct(const char* name) {
        const RVHandle object = gSDK->CreateParametricAtPoint("NK_DuctComponent", 0, 0, 0, 0);
        EXPECT_TRUE(RVParametricObj(object).Set(SharedParam::kComponentType, "1"));
        gSDK->SetObjectName(object, name);
        return object;
    }
    RVHandle Connector(const char* name, const char* configuration, double flow) {
        const RVHandle object = gSDK->CreateParametricAtPoint("NK_DuctConnector", 0, 0, 0, 0);
        EXPECT_TRUE(RVParametricObj(object).Set(ConnectorParam::kFlowConfiguration, configuration));
        EXPECT_TRUE(RVParametricObj(object).Set(SharedParam::kFlow, flow));
        gSDK->SetObjectName(object, name);
        return object;
    }
    // A duct junction with two legs leaving its run, the second one carrying 10.
    RVHandle Junction(const TXString& name) {
        const RVHandle path = gSDK->CreatePolygon3D({{{0, 0, 0}, {600, 0, 0}}, false});
        const RVHandle object = gSDK->CreateParametricOnPath("NK_DuctComponent", path, nullptr);
        EXPECT_TRUE(RVParametricObj(object).Set(SharedParam::kComponentType,
                                                TXString::FromInteger(ToCode(ComponentType::kJunction))));
        gSDK->SetObjectName(object, name);
        JunctionLeg up;
        up.Direction = {0, 1, 0};
        up.Width = "200";
        up.Height = "200";
        JunctionLeg down = up;
        down.Direction = {0, -1, 0};
        down.Flow = 10;
        RVFC::RVObjects::RVMEPJunctionObj(object).WriteLegs({up, down});
        return object;
    }
    std::unique_ptr<RVMEPComponentObj> Wrap(RVHandle object) {
        Discipline discipline = Discipline::kNone;
        ComponentType type = ComponentType::kUnknown;
        return CreateMEPComponentObj(object, discipline, type);
    }
    RerureVidez::Math::IMEPTransferSupport transfer{nullptr};
};

TEST_F(FlowTransferTest, AConnectorFeedsTheNextComponentItsFlow) {
    const RVHandle from = Connector("Outlet", "1", 300);
    const RVHandle to = Duct("Next");
    EXPECT_TRUE(RVParametricObj(to).Set(SharedParam::kAdditionalFlow, 20));
    RVDuctConnectorObj connector(from);
    auto next = Wrap(to);
    EXPECT_TRUE(transfer.TransferFlow(nullptr, &connector, next.get(), nullptr, 0));
    EXPECT_EQ(RVParametricObj(from).Get(SharedParam::kOnPrevious), TXString("Next"));
    EXPECT_EQ(RVParametricObj(to).Get(SharedParam::kFlowHidden), 300);
    EXPECT_EQ(RVParametricObj(to).Get(SharedParam::kFlow), 320);
}

TEST_F(FlowTransferTest, AComponentFeedsTheNextComponentItsTotalAndAPresetConnectorItsOwnFlow) {
    const RVHandle first = Duct("First");
    EXPECT_TRUE(RVParametricObj(first).Set(SharedParam::kFlowHidden, 100));
    EXPECT_TRUE(RVParametricObj(first).Set(SharedParam::kAdditionalFlow, 50));
    auto component = Wrap(first);
    EXPECT_TRUE(component->UpdateTotalFlow());
    const RVHandle second = Duct("Second");
    auto next = Wrap(second);
    EXPECT_TRUE(transfer.TransferFlow(component.get(), nullptr, next.get(), nullptr, 0));
    EXPECT_EQ(RVParametricObj(second).Get(SharedParam::kFlowHidden), 150);

    const RVHandle preset = Connector("Preset", "1", 7);
    const RVHandle calculated = Connector("Calculated", "0", 7);
    RVDuctConnectorObj presetWrapper(preset);
    RVDuctConnectorObj calculatedWrapper(calculated);
    EXPECT_TRUE(transfer.TransferFlow(component.get(), nullptr, nullptr, &presetWrapper, 0));
    EXPECT_TRUE(transfer.TransferFlow(component.get(), nullptr, nullptr, &calculatedWrapper, 0));
    EXPECT_EQ(RVParametricObj(preset).Get(SharedParam::kFlow), 100);
    EXPECT_EQ(RVParametricObj(calculated).Get(SharedParam::kFlow), 7);
}

TEST_F(FlowTransferTest, AComponentFeedsTheJunctionLegItEntersAndTheJunctionSumsItsLegs) {
    const struct {
        uint64_t leg;
        double up;
        double down;
    } cases[] = {{2, 150, 10}, {3, 0, 150}, {1, 0, 10}, {4, 0, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leg);
        const TXString tee = TXString("Tee ") + TXString::FromInteger(static_cast<int64_t>(c.leg));
        const RVHandle first = Duct("");
        EXPECT_TRUE(RVParametricObj(first).Set(SharedParam::kFlowHidden, 100));
        EXPECT_TRUE(RVParametricObj(first).Set(SharedParam::kAdditionalFlow, 50));
        auto component = Wrap(first);
        EXPECT_TRUE(component->UpdateTotalFlow());
        const RVHandle junction = Junction(tee);
        EXPECT_TRUE(RVParametricObj(junction).Set(SharedParam::kFlowHidden, 5));
        auto next = Wrap(junction);
        EXPECT_TRUE(transfer.TransferFlow(component.get(), nullptr, next.get(), nullptr, c.leg));
        const RVFC::RVObjects::RVMEPJunctionObj after(junction);
        ASSERT_EQ(after.Legs().size(), 2u);
        EXPECT_EQ(after.Legs()[0].Flow, c.up);
        EXPECT_EQ(after.Legs()[1].Flow, c.down);
        // The run keeps what it carried; the legs add to its total.
        EXPECT_EQ(RVParametricObj(junction).Get(SharedParam::kFlowHidden), 5);
        EXPECT_EQ(RVParametricObj(junction).Get(SharedParam::kFlow), 5 + c.up + c.down);
        EXPECT_EQ(RVParametricObj(first).Get(SharedParam::kOnPrevious), tee);
    }
}

TEST_F(FlowTransferTest, ACableCarrierOnlyNamesWhatFollowsIt) {
    const RVHandle path = gSDK->CreatePolygon3D({{{0, 0, 0}, {1000, 0, 0}}, false});
    const RVHandle tray = gSDK->CreateParametricOnPath("NK_CablecarrierComponent", path, nullptr);
    EXPECT_TRUE(RVParametricObj(tray).Set(SharedParam::kComponentType, "1"));
    auto first = Wrap(tray);
    const RVHandle second = Duct("After");
    EXPECT_TRUE(RVParametricObj(second).Set(SharedParam::kFlowHidden, 33));
    auto next = Wrap(second);
    EXPECT_TRUE(transfer.TransferFlow(first.get(), nullptr, next.get(), nullptr, 0));
    EXPECT_EQ(RVParametricObj(tray).Get(SharedParam::kOnPrevious), TXString("After"));
    EXPECT_EQ(RVParametricObj(second).Get(SharedParam::kFlowHidden), 33);
}

TEST_F(FlowTransferTest, EveryObjectATransferWritesIsUndoneWithTheCallersStep) {
    const RVHandle first = Duct("First");
    EXPECT_TRUE(RVParametricObj(first).Set(SharedParam::kFlowHidden, 100));
    auto component = Wrap(first);
    EXPECT_TRUE(component->UpdateTotalFlow());
    auto duct = Wrap(Duct("Next duct"));
    auto tee = Wrap(Junction("Next tee"));
    RVDuctConnectorObj outlet(Connector("Outlet", "1", 300));
    RVDuctConnectorObj preset(Connector("Preset", "1", 7));
    const struct {
        const char* what;
        std::function<void()> transfer;
    } cases[] = {
        {"component to component",
         [&] { (void)transfer.TransferFlow(component.get(), nullptr, duct.get(), nullptr, 0); }},
        {"component to junction leg",
         [&] { (void)transfer.TransferFlow(component.get(), nullptr, tee.get(), nullptr, 2); }},
        {"component to connector", [&] { (void)transfer.TransferFlow(component.get(), nullptr, nullptr, &preset, 0); }},
        {"connector to component", [&] { (void)transfer.TransferFlow(nullptr, &outlet, duct.get(), nullptr, 0); }},
        {"connector to connector", [&] { (void)transfer.TransferFlow(nullptr, &outlet, nullptr, &preset, 0); }},
    };
    for (const auto& c : cases) EXPECT_TRUE(UndoneByItsStep(engine, c.transfer)) << c.what;
}

TEST_F(FlowTransferTest, OnlyANextObjectHasItsIncomingFlowZeroed) {
    const RVHandle duct = Duct("Alone");
    EXPECT_TRUE(RVParametricObj(duct).Set(SharedParam::kFlowHidden, 40));
    auto next = Wrap(duct);
    EXPECT_TRUE(transfer.TransferFlow(nullptr, nullptr, next.get(), nullptr, 0));
    EXPECT_EQ(RVParametricObj(duct).Get(SharedParam::kFlowHidden), 0);
    const RVHandle connector = Connector("Lone", "1", 9);
    RVDuctConnectorObj wrapper(connector);
    EXPECT_TRUE(transfer.TransferFlow(nullptr, nullptr, nullptr, &wrapper, 0));
    EXPECT_EQ(RVParametricObj(connector).Get(SharedParam::kFlow), 0);
    EXPECT_EQ(transfer.GetDisciplines(), (std::vector<int64_t>{2, 1}));
}

}  // namespace
