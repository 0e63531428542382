/*
 * Answers the report's probes from /proc, /sys, /etc, the environment and the linked libraries.
 * Methods either read a fact here or hand over to the linux_* helpers, and a fact that cannot be
 * had comes back as nullopt, an empty value or a default. The settings loaded by the constructor
 * steer the product, registry and certificate probes. Locale facts come from a temporary locale
 * object, so the process-wide locale stays as it is. The module list and the install log both hang
 * on the folder that GetCommonPath derives from the running program.
 */
#include "tools/sysinfo/LinuxProbeSource.h"

#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>

#include "platform/ui/SystemMetrics.h"
#include "platform/win/Clock.h"
#include "platform/win/Folders.h"
#include "tools/sysinfo/Certificates.h"
#include "tools/sysinfo/DatabaseProbe.h"
#include "tools/sysinfo/LinuxAccount.h"
#include "tools/sysinfo/LinuxCpu.h"
#include "tools/sysinfo/LinuxDevices.h"
#include "tools/sysinfo/LinuxFacts.h"
#include "tools/sysinfo/LinuxPackages.h"
#include "tools/sysinfo/LinuxPrinters.h"
#include "tools/sysinfo/LinuxProcesses.h"
#include "tools/sysinfo/RegistryDump.h"
#include "tools/sysinfo/ReportText.h"

namespace sysdoc {
namespace {

namespace fs = std::filesystem;
using linux_facts::ReadFile;
using linux_facts::ReadLine;

// How far back GetUpdateHistory looks, in days before today.
constexpr int32_t kHistoryDays = 365;
constexpr const char* kCertificateFolder = "/etc/ssl/certs";
// The platform libraries the system loads, by the start of their file names.
constexpr const char* kPlatformLibraries[] = {"libc.so",         "libstdc++.so",  "libsqlite3.so",
                                              "libpq.so",        "libQt6Core.so", "libQt6Gui.so",
                                              "libQt6Widgets.so"};

// The locale the user's settings name, for the region facts; "C" when it is not installed.
class UserLocale {
 public:
  // LC_ALL overrides LANG, and a variable that is set but empty counts as unset. The name is kept
  // even when that locale cannot be opened, so name() can give the user's setting while the facts
  // come from "C".
  UserLocale() {
    for (const char* variable : {"LC_ALL", "LANG"}) {
      const char* value = std::getenv(variable);
      if (value != nullptr && *value != '\0') {
        name_ = value;
        break;
      }
    }
    locale_ = newlocale(LC_ALL_MASK, name_.c_str(), nullptr);
    if (locale_ == nullptr)
      locale_ = newlocale(LC_ALL_MASK, "C", nullptr);
  }
  ~UserLocale() {
    if (locale_ != nullptr)
      freelocale(locale_);
  }
  // The object owns the locale handle; a copy would free it twice.
  UserLocale(const UserLocale&) = delete;
  UserLocale& operator=(const UserLocale&) = delete;

  const std::string& name() const { return name_; }
  // Returns a copy because the library's text is not guaranteed to outlive the locale or a later
  // call.
  std::string Info(nl_item item) const {
    const char* text = locale_ != nullptr ? nl_langinfo_l(item, locale_) : nullptr;
    return text != nullptr ? text : "";
  }
  std::string Decimal() const {
    // localeconv takes no locale argument, so the calling thread is switched to this locale for
    // the moment. The decimal text must be copied before the switch back, since the conventions
    // belong to the locale in force. With a null handle uselocale only queries and changes
    // nothing.
    const locale_t previous = uselocale(locale_);
    const lconv* conventions = localeconv();
    std::string decimal = conventions != nullptr && conventions->decimal_point != nullptr
                              ? conventions->decimal_point
                              : ".";
    uselocale(previous);
    return decimal;
  }
  std::string Time(const char* format, const std::tm& time) const {
    char buffer[256] = {};
    // strftime_l returns 0 when the text does not fit the buffer, which gives an empty string
    // here.
    const size_t n = strftime_l(buffer, sizeof buffer, format, &time, locale_);
    return std::string(buffer, n);
  }

 private:
  std::string name_ = "C";
  locale_t locale_ = nullptr;
};

// The registry texts of the original's OEM values: a missing value is "not set", a lone blank
// "blank".
std::string OemValue(const std::optional<std::string>& value) {
  // An absent value and an empty one read the same in the report; only a single blank is told
  // apart.
  if (!value || value->empty())
    return "(設定されていません)";
  if (*value == " ")
    return "(空白)";
  return *value;
}

FileTime LocalFileTime(time_t seconds) {
  std::tm t{};
  localtime_r(&seconds, &t);
  // tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2 and leaves as
  // 2024 and 3.
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

// Lists the regular files in the folder whose names end in exactly ".so", so a name such as
// "libx.so.1" is passed over. A folder that cannot be opened gives an empty list.
std::vector<FileVersionEntry> OwnModules(const std::string& folder) {
  std::vector<FileVersionEntry> entries;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(".so") || !entry.is_regular_file(error))
      continue;
    FileVersionEntry file;
    file.name = name;
    struct stat st {};
    if (::stat(entry.path().c_str(), &st) == 0)
      file.time = LocalFileTime(st.st_mtime);
    // The version is not read from the file: each module is reported with the version of the
    // running build.
    file.version = FileVersionInfo{VersionParts(BuildVersion()), BuildVersion(), std::nullopt};
    entries.push_back(std::move(file));
  }
  // Directory order is unspecified; sorting keeps the report stable between runs.
  std::sort(entries.begin(), entries.end(),
            [](const FileVersionEntry& a, const FileVersionEntry& b) { return a.name < b.name; });
  return entries;
}

// The platform libraries this process has loaded, by path, from its memory map.
std::vector<std::string> LoadedPlatformLibraries() {
  std::vector<std::string> paths;
  const std::string maps = ReadFile("/proc/self/maps").value_or("");
  size_t at = 0;
  while (at < maps.size()) {
    const size_t end = std::min(maps.find('\n', at), maps.size());
    const std::string line = maps.substr(at, end - at);
    at = end + 1;
    // The fields before the path hold no slash, so the first one starts the path. Anonymous
    // mappings and entries such as [heap] have none and are skipped.
    const size_t slash = line.find('/');
    if (slash == std::string::npos)
      continue;
    const std::string path = line.substr(slash);
    const std::string name = path.substr(path.rfind('/') + 1);
    for (const char* library : kPlatformLibraries) {
      // A library is mapped in several segments, each with its own line, so a path already
      // collected is not added again. The prefix test lets "libpq.so" match "libpq.so.5".
      if (name.starts_with(library) && std::find(paths.begin(), paths.end(), path) == paths.end())
        paths.push_back(path);
    }
  }
  return paths;
}

// Pairs each loaded library with its file time and its owning package. A library without a known
// owner is still listed, but without a version.
std::vector<FileVersionEntry> PlatformLibraries() {
  const std::vector<std::string> paths = LoadedPlatformLibraries();
  std::vector<std::string> names;
  for (const std::string& path : paths)
    names.push_back(path.substr(path.rfind('/') + 1));
  // All paths go into one call, so dpkg-query runs once instead of once per library.
  const std::map<std::string, std::string> owners = linux_packages::OwningPackages(paths);
  std::vector<FileVersionEntry> entries;
  for (size_t i = 0; i < paths.size(); ++i) {
    FileVersionEntry file;
    file.name = names[i];
    struct stat st {};
    if (::stat(paths[i].c_str(), &st) == 0)
      file.time = LocalFileTime(st.st_mtime);
    if (const auto owner = owners.find(paths[i]); owner != owners.end()) {
      const std::string& text = owner->second;
      // The owner text is "package version", and package names hold no blank. From "libpq5 15.6-0"
      // the parts are taken from "15.6-0", while the whole text is kept for display.
      file.version =
          FileVersionInfo{VersionParts(text.substr(text.find(' ') + 1)), text, std::nullopt};
    }
    entries.push_back(std::move(file));
  }
  return entries;
}

}  // namespace

// products_ is built from settings_, so the settings must be loaded first; the declaration order
// in the class ensures that.
LinuxProbeSource::LinuxProbeSource(const std::string& settingsPath)
    : settings_(LoadToolSettings(settingsPath)),
      products_(settings_, win::CommonAppDataFolder() + "/") {}

// Takes the kernel release as the system version. atoi stops at the first non-digit, so
// "6.1.0-18-amd64" gives major 6 and, from the text after the first dot, minor 1. If uname fails
// the version keeps its defaults.
OsVersion LinuxProbeSource::GetOsVersion() {
  OsVersion version;
  utsname name{};
  if (uname(&name) == 0) {
    version.major = std::atoi(name.release);
    const char* dot = std::strchr(name.release, '.');
    version.minor = dot != nullptr ? std::atoi(dot + 1) : 0;
  }
  return version;
}

std::string LinuxProbeSource::ComputerName() {
  char name[256] = {};
  // gethostname need not terminate a name it truncates; the zeroed buffer with its last byte held
  // back guarantees an end.
  if (gethostname(name, sizeof name - 1) != 0)
    return {};
  return name;
}

std::optional<OemInformation> LinuxProbeSource::GetOemInformation() {
  const std::optional<std::string> vendor = ReadLine("/sys/class/dmi/id/sys_vendor");
  const std::optional<std::string> product = ReadLine("/sys/class/dmi/id/product_name");
  // One readable attribute is enough for an answer; OemValue words the other as not set.
  if (!vendor && !product)
    return std::nullopt;
  return OemInformation{OemValue(vendor), OemValue(product)};
}

SystemDate LinuxProbeSource::GetSystemDate() {
  const UserLocale locale;
  const win::LocalTime now = win::Now();
  std::tm t{};
  t.tm_year = now.year - 1900;
  t.tm_mon = now.month - 1;
  t.tm_mday = now.day;
  t.tm_hour = now.hour;
  t.tm_min = now.minute;
  t.tm_sec = now.second;
  // A negative flag makes mktime work out for itself whether summer time applies.
  t.tm_isdst = -1;
  std::tm normalised = t;
  std::mktime(&normalised);  // fills in the day of the week
  const bool japanese = locale.name().starts_with("ja");
  // The "-" in the formats is a GNU extension that drops the padding: 5 March 2024 reads
  // "2024年3月5日" in a Japanese locale and "Tuesday, March 5, 2024" in an English one. The time is
  // printed from the clock reading itself, not from the normalised copy.
  return {locale.Time(japanese ? "%Y年%-m月%-d日" : "%A, %B %-d, %Y", normalised),
          Printf("%02d:%02d:%02d", now.hour, now.minute, now.second)};
}

ProcessorSet LinuxProbeSource::GetProcessors() {
  return linux_cpu::ReadProcessorSet();
}

std::string LinuxProbeSource::GetProcessorLine(int32_t number) {
  return linux_cpu::ProcessorLineOn(number);
}

std::optional<MemoryStatus> LinuxProbeSource::GetMemoryStatus() {
  return linux_facts::ParseMemInfo(ReadFile("/proc/meminfo").value_or(""));
}

// Builds a line such as "Debian GNU/Linux 12 (bookworm) 64bit (kernel 6.1.0)". The file under
// /usr/lib is read only when the one in /etc cannot be, and "Linux" stands in when neither names
// the system.
std::string LinuxProbeSource::GetOsName() {
  std::optional<std::string> release = ReadFile("/etc/os-release");
  if (!release)
    release = ReadFile("/usr/lib/os-release");
  std::string name = linux_facts::ShellValue(release.value_or(""), "PRETTY_NAME").value_or("Linux");
  utsname system{};
  if (uname(&system) == 0) {
    // Goes by the machine name of the running kernel: "x86_64" and "aarch64" contain "64", "i686"
    // does not.
    name += std::string_view(system.machine).find("64") != std::string_view::npos ? " 64bit "
                                                                                  : " 32bit ";
    name += std::string("(kernel ") + system.release + ")";
  }
  return name;
}

std::optional<InputMethodGroup> LinuxProbeSource::GetInputMethods() {
  // Keeps a variable that is set but empty apart from one that is not set.
  auto variable = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
  };
  // The arguments must stay in this order, because InputMethodLines tells the variables apart by
  // position.
  const std::string lines = linux_facts::InputMethodLines(
      variable("QT_IM_MODULE"), variable("GTK_IM_MODULE"), variable("XMODIFIERS"));
  if (lines.empty())
    return std::nullopt;
  return InputMethodGroup{"IM", lines};
}

LocaleInfo LinuxProbeSource::GetLocale() {
  const UserLocale locale;
  return {locale.Info(_NL_ADDRESS_COUNTRY_NAME), locale.Decimal(), "Locale=" + locale.name()};
}

std::optional<std::string> LinuxProbeSource::GetCodePages() {
  const UserLocale locale;
  // With ja_JP.UTF-8 installed and selected this reads "ANSI Code Page:UTF-8(ja_JP.UTF-8)".
  return "\tANSI Code Page:" + locale.Info(CODESET) + "(" + locale.name() + ")\r\n";
}

std::optional<ScreenInfo> LinuxProbeSource::GetScreen() {
  const std::optional<ui::ScreenCaps> caps = ui::PrimaryScreenCaps();
  if (!caps)
    return std::nullopt;
  return ScreenInfo{caps->width, caps->height, caps->logPixelsY, caps->bitsPerPixel};
}

std::optional<KeyboardFacts> LinuxProbeSource::GetKeyboard() {
  const std::optional<std::string> file = ReadFile("/etc/default/keyboard");
  if (!file)
    return std::nullopt;
  const std::optional<std::string> model = linux_facts::ShellValue(*file, "XKBMODEL");
  // A file without a model, or with an empty one, counts as no keyboard facts at all.
  if (!model || model->empty())
    return std::nullopt;
  KeyboardFacts keyboard;
  keyboard.xkbModel = *model;
  return keyboard;
}

std::vector<VideoController> LinuxProbeSource::GetVideoControllers() {
  return linux_devices::ReadVideoControllers();
}

NetworkFacts LinuxProbeSource::GetNetwork() {
  return linux_devices::ReadNetwork();
}

std::vector<DriveFacts> LinuxProbeSource::GetDrives() {
  return linux_devices::ReadDrives();
}

std::optional<std::vector<Printer>> LinuxProbeSource::GetPrinters() {
  return linux_printers::ReadPrinters();
}

std::optional<std::string> LinuxProbeSource::GetEnvironment(std::string_view name) {
  // getenv needs a terminated string, which a string_view does not promise, hence the copy.
  const char* value = std::getenv(std::string(name).c_str());
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

// Finds the lib folder beside the program's own: /opt/app/bin/tool gives "/opt/app/lib/". The
// result ends in a slash in each case, and InstallLogPath relies on that when it appends a file
// name.
std::string LinuxProbeSource::GetCommonPath() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error)
    return "/";
  // weakly_canonical accepts a folder that does not exist, so a missing lib folder still yields
  // its path. The program's own folder is used only if resolving fails.
  const fs::path folder = fs::weakly_canonical(exe.parent_path() / ".." / "lib", error);
  return (error ? exe.parent_path() : folder).string() + "/";
}

// Own modules come first, sorted by name, followed by the platform libraries in the order of the
// memory map.
FileVersionList LinuxProbeSource::GetFileVersions() {
  FileVersionList list;
  list.files = OwnModules(GetCommonPath());
  for (FileVersionEntry& entry : PlatformLibraries())
    list.files.push_back(std::move(entry));
  return list;
}

std::optional<std::string> LinuxProbeSource::GetDataAccessVersions() {
  // Both versions are asked of the libraries at run time, so they describe what is loaded and not
  // the headers built against.
  return std::string("\tSQLite Version:") + sqlite3_libversion() +
         "\r\n\tlibpq Version:" + linux_facts::LibpqVersionText(PQlibVersion());
}

std::optional<LogonAccount> LinuxProbeSource::GetLogonAccount() {
  return linux_account::ReadLogonAccount();
}

std::optional<bool> LinuxProbeSource::IsUserAdmin() {
  return linux_account::IsAdministrator();
}

SessionInfo LinuxProbeSource::GetSession() {
  return linux_account::ReadSession();
}

std::optional<LocalGroups> LinuxProbeSource::GetLocalGroups() {
  return linux_account::ReadLocalGroups();
}

std::optional<std::string> LinuxProbeSource::GetDatabaseClientSettings() {
  return database_probe::ClientSettings();
}

std::optional<std::string> LinuxProbeSource::GetDatabaseServers(bool connect) {
  return database_probe::Servers(connect);
}

std::optional<std::string> LinuxProbeSource::DumpRegistry(RegistryHive hive, std::string_view key) {
  return DumpRegistryTree(hive, key, settings_.registrySkipPrefix);
}

std::optional<std::string> LinuxProbeSource::GetProductBlock(ProductProbe probe, int32_t index) {
  return products_.Block(probe, index);
}

std::optional<std::string> LinuxProbeSource::GetCertificates() {
  // The settings name the certificates to look for, and the folder supplies the fingerprints to
  // compare them with.
  return CertificateLines(settings_.certificateThumbprints,
                          CertificateFingerprints(kCertificateFolder));
}

std::optional<std::vector<ProgramRecord>> LinuxProbeSource::GetInstalledPrograms() {
  return linux_packages::InstalledPackages();
}

std::optional<std::vector<ProcessEntry>> LinuxProbeSource::GetProcesses() {
  return linux_processes::ReadProcesses();
}

std::optional<std::vector<UpdateRecord>> LinuxProbeSource::GetUpdateHistory() {
  const int32_t today = win::Now().Yyyymmdd();
  // The cutoff is a calendar day in yyyymmdd form, the form in which PackageUpdates expects it.
  return linux_packages::PackageUpdates(linux_facts::DaysBefore(today, kHistoryDays));
}

std::string LinuxProbeSource::InstallLogPath() {
  return GetCommonPath() + "INSTALL.LOG";
}

std::optional<uint64_t> LinuxProbeSource::GetInstallLogSize() {
  struct stat st {};
  // A missing log and a path that is not a regular file, such as a folder, both count as no log.
  if (::stat(InstallLogPath().c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return std::nullopt;
  return static_cast<uint64_t>(st.st_size);
}

// Returns at most `length` bytes from `offset`, fewer near the end of the file, and an empty
// string when the file cannot be opened or read or the offset lies at or past its end. The file is
// opened anew on each call, so no position carries over between calls.
std::string LinuxProbeSource::ReadInstallLog(uint64_t offset, size_t length) {
  std::string bytes(length, '\0');
  const int fd = ::open(InstallLogPath().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return {};
  const ssize_t got = ::pread(fd, bytes.data(), length, static_cast<off_t>(offset));
  ::close(fd);
  // pread returns -1 on failure, which must not reach resize as a huge unsigned size.
  bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return bytes;
}

// The macro must expand to a string; OwnModules stamps the same text on each module it lists.
const char* BuildVersion() {
  return NUVO_VERSION;
}

}  // namespace sysdoc
