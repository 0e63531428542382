/*
 * Builds the process list by walking the numeric folders of /proc. For each process it takes the
 * name from the exe link or comm, the session from stat, the word size from the ELF header and the
 * service from cgroup. Processes can end at any moment, so each read has a fallback and only a
 * missing name drops the entry. The two text parsers work on plain strings and touch no files.
 */
#include "tools/sysinfo/LinuxProcesses.h"

#include <elf.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/sysinfo/LinuxFacts.h"

namespace sysdoc::linux_processes {
namespace {

namespace fs = std::filesystem;

// Process folders are named by their pid; this keeps out entries such as "self" and "meminfo".
bool IsNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Whether the file is a 32-bit ELF program (read through /proc, which reaches it even when
// the path has been replaced since it started).
bool Is32Bit(const fs::path& exe) {
  std::ifstream in(exe, std::ios::binary);
  unsigned char ident[EI_NIDENT] = {};
  in.read(reinterpret_cast<char*>(ident), sizeof ident);
  // A file that cannot be opened or is too short fails the length test and counts as not 32-bit.
  return in.gcount() == EI_NIDENT && ident[EI_MAG0] == ELFMAG0 && ident[EI_MAG1] == ELFMAG1 &&
         ident[EI_MAG2] == ELFMAG2 && ident[EI_MAG3] == ELFMAG3 && ident[EI_CLASS] == ELFCLASS32;
}

std::string ProgramName(const fs::path& process) {
  std::error_code error;
  std::string path = fs::read_symlink(process / "exe", error).string();
  if (!error && !path.empty()) {
    // The kernel adds this suffix to the link once the program file is removed, for example by an
    // upgrade during the run.
    const std::string deleted = " (deleted)";
    if (path.ends_with(deleted))
      path.resize(path.size() - deleted.size());
    return path;
  }
  // Kernel threads have no program file, and the links of other users' processes may be
  // unreadable; comm still gives a name, which the kernel cuts to 15 characters.
  return linux_facts::ReadLine((process / "comm").string()).value_or("");
}

}  // namespace

// Counts four fields after the last ")": in "42 (a) b) S 1 42 7 0" they are S, 1, 42 and 7, so the
// session is 7. Text that ends too early gives -1.
int32_t SessionOfStat(std::string_view stat) {
  // "pid (comm) state ppid pgrp session ..."; the command may hold blanks and parentheses.
  const size_t close = stat.rfind(')');
  if (close == std::string_view::npos)
    return -1;
  std::string_view rest = stat.substr(close + 1);
  for (int field = 0; field < 4; ++field) {
    const size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos)
      return -1;
    const size_t end = rest.find(' ', start);
    if (field == 3)
      return std::atoi(std::string(rest.substr(start, end - start)).c_str());
    if (end == std::string_view::npos)
      return -1;
    rest = rest.substr(end);
  }
  return -1;
}

std::string ServiceOfCgroup(std::string_view cgroup) {
  std::string service;
  size_t at = 0;
  while (at < cgroup.size()) {
    const size_t end = std::min(cgroup.find('\n', at), cgroup.size());
    const std::string_view line = cgroup.substr(at, end - at);
    at = end + 1;
    const std::string_view path = line.substr(line.rfind(':') + 1);
    size_t part = 0;
    while (part < path.size()) {
      const size_t next = std::min(path.find('/', part), path.size());
      const std::string_view unit = path.substr(part, next - part);
      if (unit.ends_with(".service"))
        service = std::string(unit);
      part = next + 1;
    }
    if (!service.empty())
      break;
  }
  return service;
}

std::optional<std::vector<ProcessEntry>> ReadProcesses() {
  std::error_code error;
  fs::directory_iterator it("/proc", error);
  if (error)
    return std::nullopt;
  // Judged by this program's own pointer size; a 32-bit build marks no process.
  const bool system64 = sizeof(void*) == 8;
  std::vector<ProcessEntry> entries;
  // Processes come and go while the list is read: errors only skip them.
  for (; it != fs::directory_iterator(); it.increment(error)) {
    const fs::directory_entry& entry = *it;
    const std::string pid = entry.path().filename().string();
    if (!IsNumber(pid))
      continue;
    ProcessEntry process;
    process.name = ProgramName(entry.path());
    if (process.name.empty())
      continue;  // ended while it was being read
    // An unreadable stat file becomes empty text, which gives session -1.
    process.session =
        SessionOfStat(linux_facts::ReadLine((entry.path() / "stat").string()).value_or(""));
    if (system64 && Is32Bit(entry.path() / "exe"))
      process.bitness = "32 ビット";
    process.services =
        ServiceOfCgroup(linux_facts::ReadFile((entry.path() / "cgroup").string()).value_or(""));
    entries.push_back(std::move(process));
  }
  return entries;
}

}  // namespace sysdoc::linux_processes
