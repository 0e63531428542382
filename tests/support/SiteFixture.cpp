/*
 * Setup builds the database first, then registers the modules, then sets the caller, whose user
 * row needs the tables to exist. Teardown gives the process its own account back and closes the
 * thread's session while the temporary home, a member, still exists.
 */
#include "support/SiteFixture.h"

#include "platform/com/ErrorInfo.h"
#include "platform/complus/TestCaller.h"
#include "platform/database/Statement.h"
#include "platform/sample/SampleCompany.h"
#include "platform/win/Registry.h"
#include "support/SiteUser.h"

namespace nuvo_test {

void SiteFixture::SetUp() {
  if (site_.sampleCompany) {
    components::LoadSampleCompany(session());
  } else if (site_.schema) {
    database::Database::CreateSchema();
  }
  // A failed ASSERT returns from SetUp at once, so the later modules and the caller are not set
  // up.
  for (const std::string& module : site_.modules)
    ASSERT_EQ(com::RegisterModule(module), com::S_OK) << module;
  if (site_.caller) {
    complus::testing::SetCallerAccountName(*site_.caller);
    if (site_.callerIsSiteUser)
      AddSiteUser(*site_.caller);
  }
  // Drops any error left by the setup calls, so that LastError reports only what the test caused.
  com::SetErrorInfo(std::nullopt);
}

void SiteFixture::TearDown() {
  if (site_.caller)
    complus::testing::SetCallerAccountName(std::nullopt);
  database::Database::CloseThreadSession();
}

com::Variant SiteFixture::Value(const std::string& sql) {
  database::Statement query = session().Prepare(sql);
  return query.Step() ? query.Get(0) : com::Variant();
}

int64_t SiteFixture::Count(const std::string& table, const std::string& where) {
  // The count may arrive as VT_I4 or as a wider integer, so both are read.
  const com::Variant n =
      Value("SELECT COUNT(*) FROM " + table + (where.empty() ? "" : " WHERE " + where));
  return n.vt() == com::VT_I4 ? n.i4() : n.integer();
}

void SiteFixture::SetServerDword(std::string_view name, uint32_t value) {
  win::Registry::SetDword(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\SERVER", name,
                          value);
}

std::string SiteFixture::LastError() {
  const auto info = com::GetErrorInfo();
  return info ? info->description : std::string();
}

}  // namespace nuvo_test
