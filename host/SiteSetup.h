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
  std::vector<std::string> installedForms;  // print forms copied into the site (file names)
  std::string siteGroup;  // the operating-system group the site's files are shared with, or ""
};

// Copies the print forms the build ships beside the modules (`moduleFolder`/forms/*.json) into
// the site's forms folder (PrintInterfaces.h), each one the site does not hold yet: a form the
// site keeps is its own and stays as it is. Answers the file names copied; throws
// std::runtime_error when a form cannot be copied.
std::vector<std::string> InstallPrintForms(const std::string& moduleFolder);

// Creates NUVO_HOME and its folders, the database (idempotent; on PostgreSQL with the clerks'
// group and its rights, PostgresRoles.h) with the sample company (and,
// when it loads it, the client switches that enable its project classes), and registers every
// deliverable found in `moduleFolder` (as lib<Name>.so or <Name>.so): COM servers through their
// DllRegisterServer, screen plug-ins by their program ids (ScreenSetup.h), and installs the print
// forms (InstallPrintForms). The folders the clerks write (journals, failure logs, prints, logs,
// locks, temporaries) are made then. Last, every folder and file of the site is made its owner's
// and, with `clerksGroup` (a group's name; else the group of a site an earlier setup shared, its
// folder set-gid with the group's rights: win::SiteGroup), that group's, and nobody else's
// (win::RestrictSite): a folder made beforehand, whatever its bits, is the account's own. Throws
// std::runtime_error naming the step that failed.
SetupReport SetUpSite(const std::string& moduleFolder, const std::string& clerksGroup = {});

}  // namespace host
