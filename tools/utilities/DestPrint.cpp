// DestPrint: run with "-self" by a program that a self-extracting package started, it prints the
// package's path without its extension: the folder the package extracts into. The package is the
// process that started this one's parent, found in /proc (no process is opened). Every road ends
// with exit code 0; a wrong argument only shows a warning.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/ui/Application.h"
#include "platform/ui/Interaction.h"

namespace {

constexpr const char* kWrongStart = "自己解凍ファイルから実行してください";

// The parent of process `pid`, from the fourth field of /proc/<pid>/stat; nullopt when it cannot
// be read or is 0.
std::optional<long> ParentOf(long pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  if (!std::getline(in, stat))
    return std::nullopt;
  // The command, in parentheses, may hold blanks and parentheses itself.
  const size_t close = stat.rfind(')');
  if (close == std::string::npos)
    return std::nullopt;
  std::istringstream fields(stat.substr(close + 1));
  std::string state;
  long parent = 0;
  if (!(fields >> state >> parent) || parent == 0)
    return std::nullopt;
  return parent;
}

// The program of process `pid`; "" when it cannot be read.
std::string ProgramOf(long pid) {
  std::string path(4096, '\0');
  const std::string link = "/proc/" + std::to_string(pid) + "/exe";
  const ssize_t length = ::readlink(link.c_str(), path.data(), path.size());
  if (length <= 0 || static_cast<size_t>(length) >= path.size())
    return {};
  path.resize(static_cast<size_t>(length));
  const std::string_view deleted = " (deleted)";
  if (path.ends_with(deleted))
    path.resize(path.size() - deleted.size());
  return path;
}

// The path without the last extension of its file name.
std::string WithoutExtension(const std::string& path) {
  const size_t name = path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1;
  const size_t dot = path.rfind('.');
  return dot != std::string::npos && dot >= name ? path.substr(0, dot) : path;
}

bool HasWindowSystem() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0')
      return true;
  }
  return false;
}

void Warn(int argc, char** argv) {
  if (!HasWindowSystem()) {
    std::fprintf(stderr, "%s\n", kWrongStart);
    return;
  }
  ui::Application application(argc, argv, "DestPrint");
  ui::MessageBoxRequest request;
  request.text = kWrongStart;
  request.caption = " ";  // the box has no title
  request.type = ui::MB_OK | ui::MB_ICONWARNING;
  ui::ShowMessageBox(request);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || std::string_view(argv[1]) != "-self") {
    Warn(argc, argv);
    return 0;
  }
  const std::optional<long> parent = ParentOf(::getpid());
  const std::optional<long> grandparent = parent ? ParentOf(*parent) : std::nullopt;
  if (!grandparent)
    return 0;
  const std::string program = ProgramOf(*grandparent);
  if (program.empty())
    return 0;
  std::printf("%s\n", WithoutExtension(program).c_str());
  std::fflush(stdout);
  return 0;
}
