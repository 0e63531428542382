// The site a test runs on: a fresh NUVO_HOME, the schema (and the sample company where asked),
// the modules the test program was built with registered there, and the account the business
// calls see as their caller, made a user of the company. Each area's fixture derives from it and
// says what its site holds; the helpers here are the ones every area reads its rows back with.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "support/TempHome.h"

namespace nuvo_test {

// What a test's site holds.
struct Site {
  // The catalogue's tables created in the home's database.
  bool schema = true;
  // The sample company loaded (the schema with it).
  bool sampleCompany = false;
  // The module files registered in the home, in this order (the NUVO_<NAME>_MODULE_PATH of the
  // modules the test program names).
  std::vector<std::string> modules = {};
  // The account business calls see as their caller; none leaves the process's own account.
  std::optional<std::string> caller = std::nullopt;
  // Whether the caller is added as a user of the company (the sample has its own users).
  bool callerIsSiteUser = true;
};

class SiteFixture : public ::testing::Test {
 protected:
  explicit SiteFixture(Site site) : site_(std::move(site)) {}

  void SetUp() override;
  void TearDown() override;

 public:
  static database::Session& session() { return *database::Database::ThreadSession(); }

  // The class's interface T, created through the class registry by CLSID or by ProgID.
  template <class T>
  static com::ComPtr<T> Create(const com::CLSID& clsid) {
    com::ComPtr<T> object;
    EXPECT_EQ(com::CreateInstance(clsid, object), com::S_OK) << "creating " << clsid;
    return object;
  }
  template <class T>
  static com::ComPtr<T> Create(std::string_view progId) {
    com::ComPtr<T> object;
    EXPECT_EQ(com::CreateInstance(progId, object), com::S_OK) << progId;
    return object;
  }

  // The first column of the first row of a query (VT_EMPTY when there is no row).
  static com::Variant Value(const std::string& sql);
  static int64_t Count(const std::string& table, const std::string& where = "");

  // A value of the server settings (HKEY_LOCAL_MACHINE\SOFTWARE\Nuv\NUVO\SERVER).
  static void SetServerDword(std::string_view name, uint32_t value);

  // The description the last failing call left (taken).
  static std::string LastError();

 protected:
  TempHome home_;

 private:
  Site site_;
};

}  // namespace nuvo_test
