// nuvo-host: sets up a site and runs the system's work from the command line.
//   nuvo-host setup [--modules DIR] [--clerks-group GROUP]
//                                     fresh database and module registration in NUVO_HOME; its
//                                     files the owner's and GROUP's alone (SiteFiles.h)
//   nuvo-host add-clerk NAME          a clerk's role (PostgreSQL) and user (ClerkSetup.h)
//   nuvo-host run                     the main job, as far as the system is built
//   nuvo-host list                    the registered classes
//   nuvo-host check-books             the book check: stored figures against the live slips
//   nuvo-host statements make|print|delete billing|payment YYYYMMDD [--closing-day N] [CODE ...]
//                                     the statements of a closing date (StatementCommand.h)
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/BookCheck.h"
#include "host/ClerkSetup.h"
#include "host/MainJob.h"
#include "host/SiteSetup.h"
#include "host/StatementCommand.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/tools/HeapSettings.h"
#include "platform/ui/Application.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: nuvo-host setup [--modules DIR] [--clerks-group GROUP] | add-clerk NAME | "
               "run | list | check-books |\n"
               "       statements make|print|delete billing|payment YYYYMMDD [--closing-day N] "
               "[CODE ...]\n");
  return 2;
}

void PrintRegisteredClasses() {
  const auto classes = com::ListRegisteredClasses();
  std::printf("%zu registered classes\n", classes.size());
  for (const auto& c : classes) {
    std::printf("  %s  %-36s %s\n", c.clsid.ToString().c_str(), c.progId.c_str(),
                c.modulePath.c_str());
  }
}

int Setup(int argc, char** argv) {
  std::string modules = ".";
  std::string group;
  for (int i = 2; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--modules" && i + 1 < argc) {
      modules = argv[++i];
    } else if (std::string_view(argv[i]) == "--clerks-group" && i + 1 < argc) {
      group = argv[++i];
    } else {
      return Usage();
    }
  }
  const auto report = host::SetUpSite(modules, group);
  std::printf("NUVO_HOME: %s\n", report.home.c_str());
  std::printf("database:  %s\n", report.databasePath.c_str());
  if (!report.clerksGroup.empty())
    std::printf("clerks' group: %s\n", report.clerksGroup.c_str());
  if (!report.siteGroup.empty())
    std::printf("site files shared with the group %s\n", report.siteGroup.c_str());
  for (const auto& path : report.registeredModules)
    std::printf("registered %s\n", path.c_str());
  if (!report.installedForms.empty())
    std::printf("print forms installed: %zu\n", report.installedForms.size());
  return 0;
}

int AddClerk(int argc, char** argv) {
  if (argc != 3)
    return Usage();
  const std::string name = argv[2];
  const std::string group = host::AddClerk(name, host::ReadClerkPassword(name));
  std::printf("clerk %s added%s\n", name.c_str(), group.empty() ? "" : (" to " + group).c_str());
  return 0;
}

int Statements(int argc, char** argv) {
  std::string error;
  const std::optional<host::StatementCommand> command =
      host::ParseStatementCommand(std::vector<std::string>(argv + 2, argv + argc), error);
  if (!command) {
    std::fprintf(stderr, "nuvo-host: %s\n", error.c_str());
    return Usage();
  }
  // A print draws its pages through the window layer; no display is needed for a file.
  std::optional<ui::Application> application;
  if (command->action == host::StatementCommand::Action::Print) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    application.emplace(argc, argv, "nuvo-host");
  }
  return host::RunStatementCommand(*command, stdout);
}

}  // namespace

int main(int argc, char** argv) {
  nuvtools::KeepFreedHeapForNextCalls();
  if (argc < 2)
    return Usage();
  const std::string_view command = argv[1];
  try {
    if (command == "setup")
      return Setup(argc, argv);
    if (command == "add-clerk")
      return AddClerk(argc, argv);
    if (command == "run")
      return host::RunMainJob(stdout);
    if (command == "check-books")
      return host::RunBookCheck(stdout);
    if (command == "statements")
      return Statements(argc, argv);
    if (command == "list") {
      PrintRegisteredClasses();
      return 0;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "nuvo-host: %s\n", e.what());
    return 1;
  }
  return Usage();
}
