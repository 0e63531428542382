// The report file SYSDOC.TXT in the user's temporary folder (TMPDIR, else /tmp). The folder is
// shared with other users, so the file is opened without following a symbolic link, created with
// mode 0600, and an existing path is taken over only when it is a regular file of this user with
// no other name (a planted link, or another user's file, refuses the report). Start truncates it:
// each report replaces the one before.
#pragma once

#include <string>
#include <string_view>

namespace sysdoc {

// TMPDIR (when set and not empty), else /tmp, followed by "/SYSDOC.TXT".
std::string ReportPath();

class ReportFile {
 public:
  ReportFile() = default;
  ~ReportFile();
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  // Creates or truncates `path` as above; false (nothing changed) when the path is refused or
  // cannot be opened.
  bool Open(const std::string& path);
  bool IsOpen() const { return fd_ >= 0; }
  // Writes the bytes and flushes them to disk, so that a report cut short by a hanging probe
  // keeps every section written before it. Write errors are ignored: the report is best effort.
  void WriteAndFlush(std::string_view bytes);
  void Close();

 private:
  int fd_ = -1;
};

}  // namespace sysdoc
