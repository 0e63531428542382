// Setting up a site: a NUVO_HOME with the database created from the schema catalogue and the
// built modules registered through their DllRegisterServer.
#pragma once

#include <string>
#include <vector>

namespace host {

// The deliverables that are COM servers or plug-ins, by target name, in registration order.
const std::vector<std::string>& ModuleNames();

struct SetupReport {
  std::string home;
  std::string databasePath;
  std::vector<std::string> registeredModules;  // paths
  std::vector<std::string> missingModules;     // names not found in the module folder
  std::string clerksGroup;  // on PostgreSQL the clerks' group role (PostgresRoles.h), else ""
};

// Creates NUVO_HOME and its folders, the database (idempotent; on PostgreSQL with the clerks'
// group and its rights, PostgresRoles.h) with the sample company (and,
// when it loads it, the client switches that enable its project classes), and registers every
// deliverable found in `moduleFolder` (as lib<Name>.so or <Name>.so): COM servers through their
// DllRegisterServer, screen plug-ins by their program ids (ScreenSetup.h). Throws
// std::runtime_error naming the step that failed.
SetupReport SetUpSite(const std::string& moduleFolder);

}  // namespace host
