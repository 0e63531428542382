// A numbered import log: the rejected lines of one transfer pass, each with its check code.
//
// Folder <Documents>/Nuv/NUVO/Log/NHanyoImport; names from the slip type's name and the area
// ("受注伝票_0001"): the first log "<base>.log", then "<base>_1.log", "<base>_2.log" ... one more
// than the greatest number there. UTF-16LE with the byte-order mark FF FE, CR LF line ends.
//
// A pass reserves its log before its first line (created exclusively, so two passes never share
// one) and removes it at the end when nothing was written.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace transfer {

// The path the next log of `base` would take (not created).
std::string NextImportLogPath(std::string_view slipTypeName, int32_t areaId);

class ImportLog {
 public:
  ImportLog() = default;
  ImportLog(const ImportLog&) = delete;
  ImportLog& operator=(const ImportLog&) = delete;
  ~ImportLog();

  // Creates the next free log of the base with its byte-order mark; false when it cannot.
  bool Reserve(std::string_view slipTypeName, int32_t areaId);
  // Writes the text (UTF-8, lines ending in CR LF); false when the write failed.
  bool Write(std::string_view text);
  // Closes the log; removes it when nothing was written.
  void Finish();
  const std::string& path() const { return path_; }
  bool written() const { return written_; }

 private:
  std::ofstream file_;
  std::string path_;
  bool written_ = false;
};

}  // namespace transfer
