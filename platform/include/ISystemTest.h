#pragma once
// Self-tests a module offers to the host's test runner.
#include "RVCOM.h"
#include "TXString.h"

namespace RerureVidez::Debug {

class ISystemTest : public IRVUnknown {
public:
    virtual int32_t GetModuleName(TXString& name, int32_t& flags) = 0;
    virtual int32_t GetContact(TXString& contact) = 0;
    virtual int32_t CollectTests(int32_t& count) = 0;
    virtual int32_t GetTestName(int32_t index, TXString& name) = 0;
    virtual int32_t RunTest(int32_t index, void* context) = 0;
    virtual int32_t RunAllTests(void* context) = 0;
};

}  // namespace RerureVidez::Debug
