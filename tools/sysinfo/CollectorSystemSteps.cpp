// Steps 3 to 11 of the report: the machine's name, registration, maker, date, processors, memory,
// system and folders.
#include "tools/sysinfo/ReportCollector.h"

#include <cstdint>
#include <string>

#include "tools/sysinfo/ReportText.h"
#include "tools/sysinfo/SysdocTexts.h"

namespace sysdoc {
namespace {

constexpr size_t kNameCapacity = 250;
constexpr size_t kOwnerCapacity = 260;
constexpr size_t kFolderCapacity = 260;

std::string Number(uint64_t value) {
  return std::to_string(value);
}

// "C:\WINDOWS" becomes "C:\WINDOWS\", while "C:\" is left as it is. An empty folder becomes a
// single backslash.
std::string WithBackslash(std::string folder) {
  if (folder.empty() || folder.back() != '\\')
    folder += '\\';
  return folder;
}

}  // namespace

// This step and the three after it only add to the chunk; their text goes out with the Write at
// the end of WriteProcessors.
void ReportCollector::WriteComputerName() {
  Add(T(1) + "\r\n\r\n" + T(8) + "\r\n\t");
  Add(CutToCapacity(probes_.ComputerName(), kNameCapacity));
  Add("\r\n");
}

void ReportCollector::WriteRegistration() {
  const RegisteredOwner owner = probes_.GetRegisteredOwner();
  Add("\r\n" + T(112) + "\r\n\t" + T(113) + "\t");
  Add(CutToCapacity(owner.owner, kOwnerCapacity));
  Add("\r\n\t" + T(114) + "\t");
  Add(CutToCapacity(owner.organization, kOwnerCapacity));
  Add("\r\n");
}

void ReportCollector::WriteOemInformation() {
  // The information file is read only when the first source has no answer. If neither has one, the
  // section is left out.
  std::optional<OemInformation> oem = probes_.GetOemInformation();
  if (!oem)
    oem = probes_.GetOemInfoFile();
  if (!oem)
    return;
  Add("\r\n" + T(102) + "\r\n");
  // Each field is tested by itself, so the heading can stand with one line or with none below it.
  if (!oem->manufacturer.empty())
    Add("\t" + T(103) + "=" + std::string(CutToCapacity(oem->manufacturer, kOwnerCapacity)) +
        "\r\n");
  if (!oem->model.empty())
    Add("\t" + T(104) + "=" + std::string(CutToCapacity(oem->model, kOwnerCapacity)) + "\r\n");
}

void ReportCollector::WriteSystemDate() {
  const SystemDate date = probes_.GetSystemDate();
  Add("\r\n" + T(9) + "\r\n\t" + date.longDate + "\t" + date.time + "\r\n");
}

void ReportCollector::WriteProcessors() {
  const ProcessorSet processors = probes_.GetProcessors();
  Add("\r\n" + T(10));
  if (processors.count >= 2)
    Add(Printf("(%d processors)", processors.count));
  Add("\r\n");
  for (const int32_t number : processors.allowed) {
    // Valid numbers run from 0 to count - 1. Others are dropped before GetProcessorLine is asked
    // about them: with a count of 4, number 4 is skipped.
    if (number < 0 || number >= processors.count)
      continue;
    // With one processor there is nothing to tell apart, so its line stands without a number.
    if (processors.count > 1)
      Add(Printf("      CPU #%d", number) + "\r\n");
    Add("\t" + std::string(CutToCapacity(probes_.GetProcessorLine(number), kNameCapacity)) +
        "\r\n");
  }
  Write();
}

void ReportCollector::WriteMemory() {
  Add("\r\n" + T(11) + "\r\n");
  const std::optional<MemoryStatus> status = probes_.GetMemoryStatus();
  // The legacy query is made only when the first gives no answer; `status` stays empty then, which
  // the last line of this method relies on.
  const MemoryStatus memory = status ? *status : probes_.GetMemoryStatusLegacy();
  // Bytes become whole kilobytes and are then rounded up to megabytes: 536346624 bytes are 523776
  // KB, which is 511.5 MB, and (523776 + 1023) / 1024 gives 512. The paging and virtual sizes
  // below are rounded down.
  Add(Substitute(T(12), {Number((memory.totalPhysical / 1024 + 1023) / 1024)}) + "\r\n");
  Add(Substitute(T(13), {Number(static_cast<uint64_t>(memory.load))}) + "\r\n");
  Add(Substitute(T(14), {Number(memory.totalPaging / 1048576)}) + "\r\n");
  // Virtual memory is reported only from the legacy figures.
  if (!status)
    Add(Substitute(T(15), {Number(memory.totalVirtual / 1048576)}) + "\r\n");
}

void ReportCollector::WriteOperatingSystem() {
  Add("\r\n" + T(20) + "\r\n\t");
  Add(CutToCapacity(probes_.GetOsName(), kNameCapacity));
  Add("\r\n");
  // This line and the two after it are independent: each is left out when there is nothing to say,
  // and UAC is mentioned only when enabled.
  if (const auto subVersion = probes_.GetSubVersionNumber())
    Add(T(16) + *subVersion + "\r\n");
  if (const auto ie = probes_.GetIeVersion())
    Add("\t" + *ie + "\r\n");
  if (probes_.IsUacEnabled())
    Add("\tUAC Enabled.\r\n");
}

void ReportCollector::WriteFreeResources() {
  // The three figures come together or not at all; without them the heading is left out as well.
  const std::optional<FreeResources> free = probes_.GetFreeResources();
  if (!free)
    return;
  Add("\r\n" + T(67) + "\r\n\t" + Substitute(T(68), {std::to_string(free->system)}) + "\r\n\t" +
      Substitute(T(69), {std::to_string(free->user)}) + "\r\n\t" +
      Substitute(T(70), {std::to_string(free->gdi)}) + "\r\n");
}

void ReportCollector::WriteFolders() {
  auto folder = [this](const std::optional<std::string>& path) {
    // The path is cut before the backslash is added, so a shortened path still ends in one. Text
    // 59, used when the folder is unknown, gets none.
    return path ? WithBackslash(std::string(CutToCapacity(*path, kFolderCapacity))) : T(59);
  };
  // Memory, system, resources and folders are still in the chunk after this, as none of these
  // steps writes; the first Write of WriteInputMethods, the next step, sends them off.
  Add("\r\n" + T(17) + "\r\n\t" + T(18) + folder(probes_.GetWindowsFolder()) + "\r\n\t" + T(19) +
      folder(probes_.GetSystemFolder()) + "\r\n");
}

}  // namespace sysdoc
