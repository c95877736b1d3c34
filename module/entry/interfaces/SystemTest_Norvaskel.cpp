/*
 * Registers the module with the host's system-test runner under a single test whose routine has an
 * empty body. CollectTests rebuilds the list on every call, and RunTest and RunAllTests call it
 * before running, so their indices refer to a fresh list; GetTestName reads the list as last
 * collected.
 */
#include "entry/interfaces/SystemTest_Norvaskel.h"

namespace SystemTests {
namespace {
// Has no body, so running it reports success with nothing checked.
void TestHttp(SystemTest_Norvaskel&, int32_t) {}
}  // namespace

int32_t SystemTest_Norvaskel::GetModuleName(TXString& name, int32_t& flags) {
    name = "Norvaskel";
    flags = 0;
    return 0;
}

int32_t SystemTest_Norvaskel::GetContact(TXString& contact) {
    contact = "Norvaskel support <support@norvaskel.example>";
    return 0;
}

int32_t SystemTest_Norvaskel::CollectTests(int32_t& count) {
    m_tests.clear();
    m_tests.push_back({"test http", &TestHttp});
    count = static_cast<int32_t>(m_tests.size());
    return count;
}

int32_t SystemTest_Norvaskel::GetTestName(int32_t index, TXString& name) {
    // An index outside the collected list gives 1, e.g. index 1 with the one test; before any
    // CollectTests call the list is empty and every index gives 1.
    if (index < 0 || index >= static_cast<int32_t>(m_tests.size())) return 1;
    name = m_tests[index].name;
    return 0;
}

int32_t SystemTest_Norvaskel::RunTest(int32_t index, void* context) {
    int32_t count = 0;
    CollectTests(count);
    if (index < 0 || index >= count) return 1;
    const Test& test = m_tests[index];
    if (!test.routine) return 1;
    m_context = context;
    test.routine(*this, index);
    m_context = nullptr;
    return 0;
}

int32_t SystemTest_Norvaskel::RunAllTests(void* context) {
    m_context = context;
    int32_t count = 0;
    CollectTests(count);
    if (count > 0) {
        // The preparation step would open a scripts document; this module
        // ships none, so there is nothing to prepare.
        for (int32_t i = 0; i < count; ++i)
            if (m_tests[i].routine) m_tests[i].routine(*this, i);
    }
    m_context = nullptr;
    return 0;
}

}  // namespace SystemTests
