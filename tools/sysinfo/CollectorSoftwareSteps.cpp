// Steps 21 to 28 of the report: the shared folder, file versions, data access, component
// services, the account and its groups, and the boot files of the Windows 9x family.
#include "tools/sysinfo/ReportCollector.h"

#include <string>

#include "tools/sysinfo/ReportText.h"
#include "tools/sysinfo/SysdocTexts.h"

namespace sysdoc {
namespace {

constexpr size_t kPathCapacity = 260;
constexpr size_t kLineCapacity = 250;

// Only marks at the very end are removed; one in the middle stays with the text after it. Bytes
// that are nothing but marks become empty.
std::string WithoutEndOfFileMarks(std::string bytes) {
  while (!bytes.empty() && bytes.back() == '\x1A')
    bytes.pop_back();
  return bytes;
}

}  // namespace

void ReportCollector::WriteCommonPath() {
  // The member keeps the path as cut, so it is the same text that the report shows.
  commonPath_ = std::string(CutToCapacity(probes_.GetCommonPath(), kPathCapacity));
  Add("\r\n" + T(93) + "\r\n\t" + commonPath_ + "\r\n");
  Write();
  // Set at the end because the next step, WriteFileVersions, sets no progress text of its own:
  // this one stays up while the versions are gathered.
  progress_.SetProgress(T(60));
}

void ReportCollector::WriteFileVersions() {
  const FileVersionList list = probes_.GetFileVersions();
  Add("\r\n" + T(31) + "\r\n");
  for (const FileVersionEntry& entry : list.files)
    Add("\t" + std::string(CutToCapacity(FileVersionLine(entry, texts_), kLineCapacity)) + "\r\n");
  // No list at all leaves the subheading out, whereas a list that is present but empty still gets
  // it.
  if (list.x64Files) {
    Add("\t(x64 System DLLs)\r\n");
    for (const FileVersionEntry& entry : *list.x64Files)
      Add("\t" + std::string(CutToCapacity(FileVersionLine(entry, texts_), kLineCapacity)) +
          "\r\n");
  }
  Write();
}

void ReportCollector::WriteDataAccess() {
  if (const auto versions = probes_.GetDataAccessVersions()) {
    Add("\r\n" + T(105) + "\r\n");
    AddProbeText(*versions);
    Add("\r\n");
    Write();
  }
  // Outside the condition, so the progress moves on even when there are no versions to report.
  progress_.SetProgress(T(126));
}

void ReportCollector::WriteComponentServices() {
  const auto settings = probes_.GetComponentServices();
  if (!settings)
    return;
  Add("\r\n" + T(111) + "\r\n");
  AddProbeText(*settings);
  Add("\r\n");
  Write();
}

void ReportCollector::WriteLogon() {
  if (const auto account = probes_.GetLogonAccount()) {
    std::string text;
    if (os_.platformId == 1) {
      text = T(97) + "\r\n\t" + (account->domain.empty() ? T(99) : account->domain) + "\r\n" +
             T(98) + "\r\n\t" + (account->user.empty() ? T(99) : account->user);
    } else {
      text = T(96) + "\r\n\t" + account->domain + "\\" + account->user;
    }
    Add("\r\n");
    AddProbeText(text);
    Add("\r\n");
    // When it is not known whether the user is an administrator, the line is left out and neither
    // text is chosen.
    if (const std::optional<bool> admin = probes_.IsUserAdmin())
      Add("\t" + T(*admin ? 106 : 107) + "\r\n");
    const SessionInfo session = probes_.GetSession();
    // The session's number matters only for a remote session, and a remote session without one is
    // reported as unknown.
    if (!session.remote) {
      Add("\t現在のセッションはコンソールセッションです。");
    } else if (session.id) {
      Add(Printf("\t現在のセッションはリモートセッションです。(セッションID: %d)", *session.id));
    } else {
      Add("\t現在のセッションはリモートセッションです。(セッションID: 不明)");
    }
    Add("\r\n");
    Write();
  }
  progress_.SetProgress(T(127));
}

void ReportCollector::WriteLocalGroups() {
  const std::optional<LocalGroups> groups = probes_.GetLocalGroups();
  if (!groups)
    return;
  std::string text = T(65) + "(" + (groups->server.empty() ? T(95) : groups->server) + ")";
  // If the groups could not be listed, only the heading with the server's name remains. An empty
  // server name is replaced by text 95.
  if (groups->listed) {
    // The limit of 255 applies to each name by itself, so a long one does not shorten the others.
    for (const std::string& group : groups->groups)
      text += "\r\n\t" + std::string(FitCp932(group, 255));
    text += "\r\n";
  }
  Add("\r\n");
  AddProbeText(text);
  Add("\r\n");
  Write();
}

void ReportCollector::WriteDomainController() {
  const auto controller = probes_.GetDomainController();
  if (!controller)
    return;
  Add("\r\n");
  AddProbeText(*controller);
  Add("\r\n");
  Write();
}

void ReportCollector::WriteBootFiles() {
  // On other systems nothing is added, and only the Write at the end runs.
  if (os_.platformId == 1) {
    progress_.SetProgress(T(129));
    const std::pair<const char*, int32_t> files[] = {{"CONFIG.SYS", 32}, {"AUTOEXEC.BAT", 33}};
    for (const auto& [name, heading] : files) {
      const std::optional<std::string> bytes = probes_.GetBootFile(name);
      // A file that is absent takes its heading with it; the other one is still reported.
      if (!bytes)
        continue;
      Add("\r\n" + T(heading) + "\r\n\r\n");
      chunk_.AppendBytes(WithoutEndOfFileMarks(*bytes));
    }
    Add("\r\n\r\n");
  }
  Write();
}

}  // namespace sysdoc
