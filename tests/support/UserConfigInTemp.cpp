// Every test runs with XDG_CONFIG_HOME pointed at a folder of the test
// program's own, so that no test, nor any rvhost it starts, reads or writes
// the user's own saved settings.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "TempFolder.h"

namespace {

class UserConfigInTemp : public ::testing::Environment {
public:
    void SetUp() override {
        m_folder = std::make_unique<TempFolder>();
        if (::setenv("XDG_CONFIG_HOME", m_folder->path().c_str(), 1) != 0)
            FAIL() << "cannot point XDG_CONFIG_HOME at a temporary folder";
    }
    void TearDown() override { m_folder.reset(); }

private:
    std::unique_ptr<TempFolder> m_folder;
};

// Registered as the program starts, before any test runs; the framework owns it.
::testing::Environment* const kUserConfigInTemp = ::testing::AddGlobalTestEnvironment(new UserConfigInTemp);

}  // namespace
