#include <gtest/gtest.h>

#include "ModuleFixture.h"
#include "model/components/ComponentFactory.h"
#include "model/components/RVMEPComponentObj.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/sizing/IMEPTransferSupport.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

class FlowTransferTest : public ModuleFixture {
protected:
    RVHandle Duct(const char* name) {
        const RVHandle object = gSDK->CreateParametricAtPoint("NK_DuctComponent", 0, 0, 0, 0);
        RVParametricObj(object).SetParamText("ComponentType", "1");
        gSDK->SetObjectName(object, name);
        return object;
    }
    RVHandle Connector(const char* name, const char* configuration, double flow) {
        const RVHandle object = gSDK->CreateParametricAtPoint("NK_DuctConnector", 0, 0, 0, 0);
        RVParametricObj(object).SetParamText("FlowConfiguration", configuration);
        RVParametricObj(object).SetParamReal("Flow", flow);
        gSDK->SetObjectName(object, name);
        return object;
    }
    std::unique_ptr<RVMEPComponentObj> Wrap(RVHandle object) {
        int32_t discipline = 0;
        int32_t type = 0;
        return CreateMEPComponentObj(object, discipline, type);
    }
    RerureVidez::Math::IMEPTransferSupport transfer{nullptr};
};

TEST_F(FlowTransferTest, AConnectorFeedsTheNextComponentItsFlow) {
    const RVHandle from = Connector("Outlet", "1", 300);
    const RVHandle to = Duct("Next");
    RVParametricObj(to).SetParamReal("AdditionalFlow", 20);
    RVDuctConnectorObj connector(from);
    auto next = Wrap(to);
    transfer.TransferFlow(nullptr, &connector, next.get(), nullptr, 0);
    EXPECT_EQ(RVParametricObj(from).GetParamText("OnPrevious"), TXString("Next"));
    EXPECT_EQ(RVParametricObj(to).GetParamReal("__Flow"), 300);
    EXPECT_EQ(RVParametricObj(to).GetParamReal("Flow"), 320);
}

TEST_F(FlowTransferTest, AComponentFeedsTheNextComponentItsTotalAndAPresetConnectorItsOwnFlow) {
    const RVHandle first = Duct("First");
    RVParametricObj(first).SetParamReal("__Flow", 100);
    RVParametricObj(first).SetParamReal("AdditionalFlow", 50);
    auto component = Wrap(first);
    component->UpdateTotalFlow();
    const RVHandle second = Duct("Second");
    auto next = Wrap(second);
    transfer.TransferFlow(component.get(), nullptr, next.get(), nullptr, 0);
    EXPECT_EQ(RVParametricObj(second).GetParamReal("__Flow"), 150);

    const RVHandle preset = Connector("Preset", "1", 7);
    const RVHandle calculated = Connector("Calculated", "0", 7);
    RVDuctConnectorObj presetWrapper(preset);
    RVDuctConnectorObj calculatedWrapper(calculated);
    transfer.TransferFlow(component.get(), nullptr, nullptr, &presetWrapper, 0);
    transfer.TransferFlow(component.get(), nullptr, nullptr, &calculatedWrapper, 0);
    EXPECT_EQ(RVParametricObj(preset).GetParamReal("Flow"), 100);
    EXPECT_EQ(RVParametricObj(calculated).GetParamReal("Flow"), 7);
}

TEST_F(FlowTransferTest, OnlyANextObjectHasItsIncomingFlowZeroed) {
    const RVHandle duct = Duct("Alone");
    RVParametricObj(duct).SetParamReal("__Flow", 40);
    auto next = Wrap(duct);
    transfer.TransferFlow(nullptr, nullptr, next.get(), nullptr, 0);
    EXPECT_EQ(RVParametricObj(duct).GetParamReal("__Flow"), 0);
    const RVHandle connector = Connector("Lone", "1", 9);
    RVDuctConnectorObj wrapper(connector);
    transfer.TransferFlow(nullptr, nullptr, nullptr, &wrapper, 0);
    EXPECT_EQ(RVParametricObj(connector).GetParamReal("Flow"), 0);
    EXPECT_EQ(transfer.GetDisciplines(), (std::vector<int64_t>{2, 1}));
}

}  // namespace
