// The drive lines of the report, the size text and the folder protection block.
//
// A drive line is "\t", the drive's root (a drive letter on Windows, the mount point on Linux),
// " " and its kind; a drive that is examined continues with its file system and its free and
// total space as "\t%8s <free>/%8s". Floppy and optical drives, and removable drives without a
// medium, are not examined; drives of unknown kind give no line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sysdoc {

class TextTable;
struct FolderProtection;

enum class DriveKind { kFloppy, kRemovable, kFixed, kRemote, kCdrom, kRamDisk, kUnknown };

struct DiskSpace {
  uint64_t totalKb = 0;
  uint64_t freeKb = 0;  // the space available to the user
};

struct DriveFacts {
  std::string root;
  DriveKind kind = DriveKind::kFixed;
  bool mediumPresent = true;
  std::optional<std::string> fileSystem;  // nullopt: the volume cannot be read
  std::optional<DiskSpace> space;         // nullopt: the sizes cannot be read
  bool compressedVolume = false;
  bool compressedRoot = false;
};

// A size of `kb` kilobytes as at most three significant digits and a unit: below 10 with two
// decimals ("1.50MB"), below 100 with one ("10.0KB"), else whole ("150GB"), each rounded to its
// last digit; a value that rounds up to the next form takes that form. Units go from KB by
// 1024 up to TB.
std::string FormatSize(uint64_t kb);

// The drive's line with its "\r\n", or "" for a drive of unknown kind.
std::string DriveLine(const DriveFacts& drive, const TextTable& texts);

// The folder protection block: "\r\n", text 151 and the state (nullopt: the setting is missing).
std::string FolderProtectionText(const std::optional<FolderProtection>& protection,
                                 const TextTable& texts);

}  // namespace sysdoc
