/*
 * Answers package questions from dpkg's own text files and runs dpkg-query only to learn which
 * package ships a file. The status file gives both the installed list and the version added to
 * each owner, while the logs are read oldest to newest and filtered by a cutoff day. A missing
 * database or log yields nullopt, but a failed ownership query yields an empty map.
 */
#include "tools/sysinfo/LinuxPackages.h"

#include <filesystem>
#include <string_view>

#include "tools/sysinfo/CommandCapture.h"
#include "tools/sysinfo/LinuxFacts.h"

namespace sysdoc::linux_packages {
namespace {

constexpr const char* kStatusFile = "/var/lib/dpkg/status";
constexpr const char* kLogFile = "/var/log/dpkg.log";
constexpr int kMaxRotations = 9;
constexpr uint32_t kQueryTimeLimitMs = 10000;
constexpr size_t kQueryOutputLimit = 1048576;

// Resolves symbolic links so that two spellings of one file compare equal; a path that cannot be
// resolved is compared as written.
std::string Canonical(const std::string& path) {
  std::error_code error;
  const std::filesystem::path canonical = std::filesystem::canonical(path, error);
  return error ? path : canonical.string();
}

}  // namespace

std::optional<std::vector<ProgramRecord>> InstalledPackages() {
  const std::optional<std::string> status = linux_facts::ReadFile(kStatusFile);
  if (!status)
    return std::nullopt;
  return linux_facts::ParseDpkgStatus(*status);
}

// An empty list means a log was read but held nothing since the cutoff; nullopt means no log could
// be read.
std::optional<std::vector<UpdateRecord>> PackageUpdates(int32_t cutoff) {
  std::optional<std::vector<UpdateRecord>> records;
  // The newest log last, so that a package's "installed" line follows its install line.
  for (int n = kMaxRotations; n >= 0; --n) {
    const std::string path = n == 0 ? kLogFile : std::string(kLogFile) + "." + std::to_string(n);
    const std::optional<std::string> log = linux_facts::ReadFile(path);
    if (!log)
      continue;
    if (!records)
      records.emplace();
    for (UpdateRecord& record : ParseDpkgLog(*log, cutoff))
      records->push_back(std::move(record));
  }
  return records;
}

std::map<std::string, std::string> OwningPackages(const std::vector<std::string>& paths) {
  std::map<std::string, std::string> owners;
  if (paths.empty())
    return owners;
  std::map<std::string, std::string> byFile;  // canonical path -> the path asked for
  std::vector<std::string> argv = {"dpkg-query", "-S"};
  for (const std::string& path : paths) {
    byFile[Canonical(path)] = path;
    argv.push_back("*/" + path.substr(path.rfind('/') + 1));
  }
  const std::optional<CommandResult> result =
      RunCommandCapture(argv, kQueryTimeLimitMs, kQueryOutputLimit);
  if (!result)
    return owners;
  const std::string status = linux_facts::ReadFile(kStatusFile).value_or("");
  std::string_view output = result->output;
  while (!output.empty()) {
    const size_t end = std::min(output.find('\n'), output.size());
    const std::string_view line = output.substr(0, end);
    output.remove_prefix(std::min(end + 1, output.size()));
    // "libc6:amd64: /lib/x86_64-linux-gnu/libc.so.6"; several packages are joined by ", ".
    const size_t separator = line.find(": /");
    if (separator == std::string_view::npos)
      continue;
    const auto asked = byFile.find(Canonical(std::string(line.substr(separator + 2))));
    // The first matching line decides the owner.
    if (asked == byFile.end() || owners.contains(asked->second))
      continue;
    // Keeps the first of several joined packages, then cuts the architecture: "libc6:amd64"
    // becomes "libc6".
    std::string_view package = line.substr(0, std::min(line.find(", "), separator));
    package = package.substr(0, package.find(':'));
    if (const auto version = linux_facts::PackageVersion(status, package))
      owners[asked->second] = std::string(package) + " " + *version;
  }
  return owners;
}

}  // namespace sysdoc::linux_packages
