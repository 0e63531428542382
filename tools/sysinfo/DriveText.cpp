#include "tools/sysinfo/DriveText.h"

#include <cmath>

#include "tools/sysinfo/ProbeSource.h"
#include "tools/sysinfo/ReportText.h"
#include "tools/sysinfo/SysdocTexts.h"

namespace sysdoc {
namespace {

int32_t KindText(DriveKind kind) {
  switch (kind) {
    case DriveKind::kFloppy:
      return 49;
    case DriveKind::kRemovable:
      return 50;
    case DriveKind::kRemote:
      return 51;
    case DriveKind::kFixed:
      return 52;
    case DriveKind::kCdrom:
      return 53;
    case DriveKind::kRamDisk:
      return 54;
    case DriveKind::kUnknown:
      break;
  }
  return 0;
}

bool IsExamined(const DriveFacts& drive) {
  switch (drive.kind) {
    case DriveKind::kRemovable:
      return drive.mediumPresent;
    case DriveKind::kFixed:
    case DriveKind::kRemote:
    case DriveKind::kRamDisk:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string FormatSize(uint64_t kb) {
  static const char* const kUnits[] = {"KB", "MB", "GB", "TB"};
  double x = static_cast<double>(kb);
  size_t unit = 0;
  // Rounded, 999.5 would show as 1000: it moves on to the next unit instead.
  while (x >= 999.5 && unit + 1 < std::size(kUnits)) {
    x /= 1024;
    ++unit;
  }
  if (x < 9.995) {
    const auto hundredths = static_cast<int64_t>(std::llround(x * 100));
    return Printf("%1d.%02d%s", static_cast<int>(hundredths / 100),
                  static_cast<int>(hundredths % 100), kUnits[unit]);
  }
  if (x < 99.95) {
    const auto tenths = static_cast<int64_t>(std::llround(x * 10));
    return Printf("%2d.%01d%s", static_cast<int>(tenths / 10), static_cast<int>(tenths % 10),
                  kUnits[unit]);
  }
  return Printf("%3lld%s", static_cast<long long>(std::llround(x)), kUnits[unit]);
}

std::string DriveLine(const DriveFacts& drive, const TextTable& texts) {
  const int32_t kindText = KindText(drive.kind);
  if (kindText == 0)
    return {};
  std::string line = "\t" + drive.root + " " + texts.Get(kindText);
  if (IsExamined(drive)) {
    if (!drive.fileSystem) {
      line += "\t" + texts.Get(56);
    } else {
      line += "\t" + *drive.fileSystem;
      if (!drive.space) {
        line += "\t" + texts.Get(56);
      } else {
        line += "\t" + Printf("%8s ", FormatSize(drive.space->freeKb).c_str()) + texts.Get(66) +
                Printf("/%8s", FormatSize(drive.space->totalKb).c_str());
        if (drive.compressedVolume) {
          line += "\t" + texts.Get(101);
        } else if (drive.compressedRoot) {
          line += "\t" + texts.Get(55);
        }
      }
    }
  }
  return line + "\r\n";
}

std::string FolderProtectionText(const std::optional<FolderProtection>& protection,
                                 const TextTable& texts) {
  std::string text = "\r\n" + texts.Get(151);
  if (!protection)
    return text + "\r\n\tなし";
  if (!protection->enabled)
    return text + "\r\n\tオフ";
  text += "\r\n\tオン\r\n\t" + texts.Get(152);
  for (const std::string& folder : protection->protectedFolders)
    text += "\r\n\t  " + folder;
  text += "\r\n\t" + texts.Get(153);
  for (const std::string& application : protection->allowedApplications)
    text += "\r\n\t  " + application;
  return text;
}

}  // namespace sysdoc
