// Helpers of the framework tests: a business object whose protected parts the tests reach, a
// fresh NUVO_HOME with the schema, registry settings, and factories that count creations.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/classes/ClassRegistry.h"
#include "platform/complus/ObjectContext.h"
#include "platform/complus/TestCaller.h"
#include "platform/database/Database.h"
#include "platform/win/Registry.h"
#include "server/framework/BOHanCommon.h"
#include "support/SiteUser.h"
#include "support/TempHome.h"

namespace framework_test {

// A business object as a server class derives it.
class TestObject : public framework::CBOHanCommon {
 public:
  using CBOCommon::RunMethod;
};

inline void SetServerDword(std::string_view name, uint32_t value) {
  win::Registry::SetDword(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\SERVER", name,
                          value);
}

// A fresh home with the schema created; the caller account of business calls is "tanaka".
class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    database::Database::CreateSchema();
    complus::testing::SetCallerAccountName("tanaka");
    nuvo_test::AddSiteUser("tanaka");
  }
  void TearDown() override {
    complus::testing::SetCallerAccountName(std::nullopt);
    database::Database::CloseThreadSession();
  }

  nuvo_test::TempHome home_;
};

// Creating the class fails with `hr` (as an unregistered or broken component would), and every
// attempt is counted.
class FailingClass {
 public:
  FailingClass(const com::CLSID& clsid, com::HRESULT hr)
      : override_(clsid, [this, hr](const com::IID&, void** out) {
          ++attempts_;
          *out = nullptr;
          return hr;
        }) {}
  int attempts() const { return attempts_; }

 private:
  std::atomic<int> attempts_{0};
  com::ClassOverride override_;
};

}  // namespace framework_test
