// The report file SYSDOC.TXT in a folder of its own, made new under the user's temporary folder
// (TMPDIR, else /tmp) for each run: the temporary folder is shared with other users, who could
// otherwise hold the report's name or plant a link at it. The file itself is made new too: a
// temporary made beside the name (mode 0600) is renamed over it as the report starts, so that a
// link or a file planted at the name is replaced, never written through, and the report holds
// every section flushed so far. Each Start replaces the report before.
#pragma once

#include <string>
#include <string_view>

namespace sysdoc {

// "<folder>/SYSDOC.TXT" in a folder made new under TMPDIR (when set and not empty), else /tmp,
// readable by the user alone; "<TMPDIR>/SYSDOC.TXT" itself when no folder can be made there.
std::string ReportPath();

class ReportFile {
 public:
  ReportFile() = default;
  ~ReportFile();
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  // Makes the report at `path` new as above; false (nothing changed) when it cannot be made.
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
