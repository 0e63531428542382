// A screen plug-in as the client host reaches it: its library loaded by path with its exports
// looked up by name, a registrar that records the command names it registers, and a program run
// through the shell with its exit status and output (site setup, the client host).
#pragma once

#include <dlfcn.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/HostContract.h"

namespace nuvo_test {

class PluginLibrary {
 public:
  explicit PluginLibrary(const char* path) : handle_(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {}
  ~PluginLibrary() {
    if (handle_ != nullptr)
      dlclose(handle_);
  }
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;

  template <class Fn>
  Fn Export(const char* name) const {
    return reinterpret_cast<Fn>(dlsym(handle_, name));
  }
  bool loaded() const { return handle_ != nullptr; }

 private:
  void* handle_;
};

class RecordingRegistrar : public ui::ICommandRegistrar {
 public:
  int32_t RegisterCommand(const char16_t* name, ui::UINT id) override {
    commands.emplace_back(ui::FieldText(name), id);
    return static_cast<int32_t>(commands.size());
  }
  std::vector<std::pair<std::u16string, ui::UINT>> commands;
};

// The exit status (-1 when it did not exit) and the output, standard error included, of a shell
// command the test composed itself.
inline std::pair<int, std::string> RunShellCommand(const std::string& command) {
  std::string out;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  char buffer[512];
  while (pipe != nullptr && fgets(buffer, sizeof buffer, pipe) != nullptr)
    out += buffer;
  const int status = pipe ? pclose(pipe) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Site setup (nuvo-host) and the client host (nuvo-client) run as programs on a site's home, on
// the offscreen platform.
class HostPrograms {
 public:
  HostPrograms(const std::string& home, std::string hostPath, std::string clientPath)
      : env_("NUVO_HOME='" + home + "' QT_QPA_PLATFORM=offscreen "),
        host_(std::move(hostPath)),
        client_(std::move(clientPath)) {}

  // `nuvo-host setup` with the modules of `moduleFolder`.
  std::pair<int, std::string> SetUp(const std::string& moduleFolder) const {
    return RunShellCommand(env_ + "'" + host_ + "' setup --modules '" + moduleFolder + "'");
  }
  // nuvo-client with `arguments` ("--list", "--open J6360 --exit-after-open").
  std::pair<int, std::string> Client(const std::string& arguments) const {
    return RunShellCommand(env_ + "'" + client_ + "' " + arguments);
  }

  // Site setup with the modules of `moduleFolder`, which must register `libraryFile`, then the
  // client listing and opening each of `programIds`: "" when every step did, else what failed
  // with the programs' output.
  std::string SetUpAndOpenEach(const std::string& moduleFolder, const std::string& libraryFile,
                               const std::vector<std::string>& programIds) const {
    const auto [setUp, setUpOutput] = SetUp(moduleFolder);
    if (setUp != 0 || setUpOutput.find(libraryFile) == std::string::npos)
      return "setup: " + setUpOutput;
    const auto [listed, listOutput] = Client("--list");
    std::string failures;
    for (const std::string& id : programIds) {
      if (listOutput.find(id) == std::string::npos)
        failures += id + " not listed: " + listOutput + "\n";
      const auto [opened, openOutput] = Client("--open " + id + " --exit-after-open");
      if (opened != 0 || openOutput.find("opened " + id) == std::string::npos)
        failures += id + " not opened: " + openOutput + "\n";
    }
    return failures;
  }

 private:
  std::string env_;
  std::string host_;
  std::string client_;
};

}  // namespace nuvo_test
