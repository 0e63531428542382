/*
 * Builds the site a benchmark runs against and finds the path of the running program. MakeSite
 * works in a fixed order: the home, the schema, the sample data and administrator through this
 * thread's session, then the modules. It closes that session before handing the home to the
 * caller, and a failed load or registration throws.
 */
#include "BenchSite.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/classes/ClassRegistry.h"
#include "platform/complus/ObjectContext.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/sample/SampleCompany.h"

namespace nuvo_bench {

std::string ThisProgram() {
  std::error_code failed;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", failed);
  // If the link cannot be read, its own name is returned instead of an exception.
  return failed ? std::string("/proc/self/exe") : path.string();
}

std::unique_ptr<nuvo_test::TempHome> MakeSite(bool postgres,
                                              std::initializer_list<const char*> modules) {
  const std::string server = nuvo_test::TestDatabase();
  // The variable is hidden only while TempHome is constructed. The value read before goes back
  // right after, so the process's environment keeps it.
  if (!postgres)
    unsetenv("NUVO_TEST_DATABASE");
  auto home = std::make_unique<nuvo_test::TempHome>();
  if (!server.empty())
    setenv("NUVO_TEST_DATABASE", server.c_str(), 1);
  database::Database::CreateSchema();
  auto& session = *database::Database::ThreadSession();
  if (!components::LoadSampleCompany(session))
    throw std::runtime_error("cannot load the sample company");
  session.Execute(
      "UPDATE CompLast SET CompLastSiwakeCloseDate = 0, CompLastDenCloseDateUri = 0, "
      "CompLastDenCloseDateShiire = 0, CompLastStartDate = 20240101, "
      "CompLastDenApproveModeUriage = 0, CompLastDenApproveModeJucyu = 0, "
      "CompLastDenApproveModeCyumon = 0, CompLastDenApproveModeSyukka = 0");
  components::AddAdministrator(session, database::Database::AuthenticatedAccount().value_or(
                                            complus::ObjectContext::CallerAccountName()));
  for (const char* module : modules) {
    if (com::FAILED(com::RegisterModule(module)))
      throw std::runtime_error(std::string("cannot register ") + module);
  }
  database::Database::CloseThreadSession();
  return home;
}

}  // namespace nuvo_bench
