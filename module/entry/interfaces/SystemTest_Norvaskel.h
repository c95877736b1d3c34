#pragma once
// The module's entry in the host's system-test runner.
#include <vector>

#include "HostCallback.h"
#include "ISystemTest.h"

namespace SystemTests {

class SystemTest_Norvaskel : public RVCOMImpl<RerureVidez::Debug::ISystemTest> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{563B0A80-BFA7-4938-AE84-374C3D9CB9AF}");
    using Routine = void (*)(SystemTest_Norvaskel& test, int32_t index);

    SystemTest_Norvaskel() = default;
    // The registration list constructs every class with the callback.
    explicit SystemTest_Norvaskel(HostCallback*) {}

    int32_t GetModuleName(TXString& name, int32_t& flags) override;
    int32_t GetContact(TXString& contact) override;
    int32_t CollectTests(int32_t& count) override;
    int32_t GetTestName(int32_t index, TXString& name) override;
    int32_t RunTest(int32_t index, void* context) override;
    int32_t RunAllTests(void* context) override;

    // The context of the run under way; null outside a run.
    void* GetContext() const { return m_context; }

private:
    struct Test {
        TXString name;
        Routine routine = nullptr;
    };

    std::vector<Test> m_tests;
    void* m_context = nullptr;
};

}  // namespace SystemTests
